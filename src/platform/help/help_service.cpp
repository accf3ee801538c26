#include "help_service.h"

#include "chm_archive.h"
#include "help_window.h"
#include "platform/modal/modality.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace platform {
namespace {

// `widget` is `window` or lies in it (a window of its own, such as its message box, included).
bool within(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}

} // namespace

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
    // A box over the help window itself is no owner: the window would become a child of its own
    // child. It keeps the owner it has.
    QWidget* owner = QApplication::activeModalWidget();
    if (shown && within(owner, shown))
        owner = shown->parentWidget();
    if (!shown) {
        shown = makeWindow(owner);
    } else if (shown->parentWidget() != owner) {
        shown->setParent(owner, shown->windowFlags());
    }
    bringToFront = true;
    shown->showPage(archive, archive->pageOf(context), QApplication::activeWindow());
}

helpfile::HelpWindow* RealHelpService::makeWindow(QWidget* owner)
{
    auto* window = new helpfile::HelpWindow(owner, &spares);
    QObject::connect(window, &helpfile::HelpWindow::admitted, window, [this, window] {
        if (window == shown)
            bringUp();
    });
    QObject::connect(window, &helpfile::HelpWindow::decided, window, [this, window](helpfile::Verdict verdict) {
        if (window == shown)
            concluded(verdict);
    });
    return window;
}

void RealHelpService::bringUp()
{
    if (std::exchange(bringToFront, false)) {
        shown->show();
        shown->raise();
        shown->activateWindow();
    }
}

void RealHelpService::concluded(helpfile::Verdict verdict)
{
    using helpfile::Verdict;
    if (verdict == Verdict::Prepared) {
        bringUp();
        return;
    }
    bringToFront = false;
    // No page to show: a window that was not open yet stays closed. It is the sender of
    // this verdict, so it goes once that is over.
    if (!shown->isVisible()) {
        shown->deleteLater();
        shown = nullptr;
    }
    // From the event loop once the check has ended, never inside its signal: while the message
    // is open, anything may happen to the window.
    QMetaObject::invokeMethod(&messagesLater, [this, verdict] { report(verdict); }, Qt::QueuedConnection);
}

void RealHelpService::report(helpfile::Verdict verdict) const
{
    if (verdict == helpfile::Verdict::Refused)
        reportDamaged();
    else
        messages().show(MsgKind::Warning, QStringLiteral("Die Hilfeseite kann im Moment nicht angezeigt werden. "
                                                         "Bitte versuchen Sie es später noch einmal."));
}

void RealHelpService::reportDamaged() const
{
    messages().show(MsgKind::Error, QStringLiteral("Die Hilfe-Datei kann nicht gelesen werden: Sie ist "
                                                   "beschädigt oder keine Hilfe-Datei.\n") + file);
}

void RealHelpService::getReady()
{
    if (!QFileInfo::exists(file))
        return;
    spares.keepOneReady();
    // A turn of the loop later, so the checker's start goes first.
    QTimer::singleShot(0, &windowLater, [this] {
        if (!shown)
            shown = makeWindow(nullptr);
        shown->getReady();
    });
}

helpfile::HelpWindow* RealHelpService::window() const
{
    return shown;
}

void RealHelpService::quit()
{
    if (!shown)
        return;
    // Its check ends now; the window itself goes once no box over it waits any more.
    shown->page->dropRequest();
    deleteWhenUnused(std::exchange(shown, nullptr).data());
}

} // namespace platform
