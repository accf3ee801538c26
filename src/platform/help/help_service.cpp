#include "help_service.h"

#include "chm_archive.h"
#include "help_window.h"

#include <QApplication>

namespace platform {

RealHelpService::~RealHelpService()
{
    // Once the application object is gone, no widget may be deleted any more.
    if (QCoreApplication::instance())
        delete shown.data();
}

void RealHelpService::showContext(int context)
{
    using helpfile::ChmArchive;
    ChmArchive::Failure why = ChmArchive::Failure::None;
    std::shared_ptr<const ChmArchive> archive = ChmArchive::open(file, &why);
    if (!archive) {
        if (why == ChmArchive::Failure::Missing)
            messages().show(MsgKind::Plain, QStringLiteral("Hilfe-Datei nicht gefunden\n") + file);
        else
            reportDamaged();
        return;
    }
    // Opened from a modal window, the help window belongs to it: a modal window blocks
    // every window but its own.
    QWidget* owner = QApplication::activeModalWidget();
    if (!shown) {
        shown = new helpfile::HelpWindow(owner);
        QObject::connect(shown, &helpfile::HelpWindow::damaged, shown, [this] { reportDamaged(); });
    } else if (shown->parentWidget() != owner) {
        shown->setParent(owner, shown->windowFlags());
    }
    if (!shown->showPage(archive, archive->pageOf(context))) {
        // No page to show: a window that was not open yet stays closed.
        if (!shown->isVisible())
            delete shown.data();
        return;
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void RealHelpService::reportDamaged() const
{
    messages().show(MsgKind::Error, QStringLiteral("Die Hilfe-Datei kann nicht gelesen werden: Sie ist "
                                                   "beschädigt oder keine Hilfe-Datei.\n") + file);
}

helpfile::HelpWindow* RealHelpService::window() const
{
    return shown;
}

void RealHelpService::quit()
{
    delete shown.data();
}

} // namespace platform
