#include "platform/real_services.h"

#include "platform/desktop/every_window.h"
#include "platform/modal/modality.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace platform {
namespace {

QString captionFor(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return QStringLiteral("Information");
    case MsgKind::Warning: return QStringLiteral("Warnung");
    case MsgKind::Error: return QStringLiteral("Fehler");
    case MsgKind::Confirmation: return QStringLiteral("Bestätigung");
    case MsgKind::Plain:
    case MsgKind::Exception: break;
    }
    return QApplication::applicationName();
}

QMessageBox::Icon iconFor(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return QMessageBox::Information;
    case MsgKind::Warning: return QMessageBox::Warning;
    case MsgKind::Error:
    case MsgKind::Exception: return QMessageBox::Critical;
    case MsgKind::Confirmation: return QMessageBox::Question;
    case MsgKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

// A box stands over the window whose work raised it: the window of the press, or of the timer or
// queued call, or where that is hidden or minimised the window that holds it; and so on that
// window's monitor. Without one, over the program's window that was active last, or else the main
// window: Qt puts a box without a window on the monitor under the mouse pointer, which may be the
// projector.
QWidget* boxParent()
{
    const auto standsOn = [](const QWidget* w) { return w && w->isVisible() && !w->isMinimized(); };
    for (QWidget* w = workWindow(); w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (standsOn(w))
            return w;
    for (QWidget* w : {QApplication::activeWindow(), lastActiveWindow()})
        if (standsOn(w))
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && standsOn(w))
            return w;
    return nullptr;
}

} // namespace

void RealMessageService::show(MsgKind kind, const QString& text)
{
    if (open > 0) {
        // Boxes do not stack: this one follows once the box open now is answered.
        later.emplace_back(kind, text);
        return;
    }
    ask(kind, text, ButtonOk);
}

Answer RealMessageService::ask(MsgKind kind, const QString& text, int buttons, int defaultButton)
{
    // Questions do not stack: one asked while another waits for its answer (from a timer or a
    // queued call) is refused with the answer of closing it.
    if (open > 0)
        return closedAnswer(buttons);
    // On the heap: should its window go after all, the box goes with it, not twice.
    const QPointer<QMessageBox> box =
        new QMessageBox(iconFor(kind), captionFor(kind), text, QMessageBox::NoButton, boxParent());
    struct Choice { Button button; QMessageBox::ButtonRole role; const char* label; Answer answer; };
    const Choice choices[] = {
        {ButtonOk, QMessageBox::AcceptRole, "OK", Answer::Ok},
        {ButtonYes, QMessageBox::YesRole, "Ja", Answer::Yes},
        {ButtonNo, QMessageBox::NoRole, "Nein", Answer::No},
        {ButtonCancel, QMessageBox::RejectRole, "Abbrechen", Answer::Cancel},
    };
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (const Choice& c : choices) {
        if (!(buttons & c.button))
            continue;
        QPushButton* b = box->addButton(QString::fromUtf8(c.label), c.role);
        made.emplace_back(b, c.answer);
        if (c.button == defaultButton)
            box->setDefaultButton(b);
    }
    {
        // The box and the window it stands over stay until it is answered.
        const StackUse waiting(box);
        ++open;
        box->exec();
        --open;
    }
    const QAbstractButton* clicked = box ? box->clickedButton() : nullptr;
    delete box.data();
    if (open == 0 && !later.empty())
        QTimer::singleShot(0, &queue, [this] { showNext(); });
    for (const auto& [button, answer] : made)
        if (clicked && clicked == button)
            return answer;
    return closedAnswer(buttons);
}

Answer RealMessageService::closedAnswer(int buttons)
{
    // Closed by the title bar: the answer of the escape button, else the first one.
    if (buttons & ButtonCancel) return Answer::Cancel;
    if (buttons & ButtonNo) return Answer::No;
    return (buttons & ButtonYes) && !(buttons & ButtonOk) ? Answer::Yes : Answer::Ok;
}

void RealMessageService::showNext()
{
    if (open > 0 || later.empty())
        return;
    const auto [kind, text] = later.front();
    later.erase(later.begin());
    show(kind, text); // which calls for the next one once it is answered
}

int RealWindowService::execModal(QDialog* window)
{
    const StackUse running(window);
    return window->exec();
}

void RealShellService::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

int RealShellService::startProgram(const QString& path, const QString& workingFolder)
{
    if (!QDir(workingFolder).exists())
        return 3;
    const QFileInfo info(path);
    if (!info.exists())
        return 2;
    if (!info.isExecutable())
        return 5;
    // The program file itself, no shell: nothing in its name is interpreted.
    if (!QProcess::startDetached(info.absoluteFilePath(), {}, workingFolder))
        return 11;
    return 42;
}

std::optional<QRect> RealScreenService::taskbar() const
{
    if (!QGuiApplication::primaryScreen())
        return std::nullopt;
    return taskbarBand(screen(), workArea());
}

QRect taskbarBand(const QRect& screen, const QRect& work)
{
    if (work.bottom() < screen.bottom())
        return QRect(screen.left(), work.bottom() + 1, screen.width(), screen.bottom() - work.bottom());
    if (work.top() > screen.top())
        return QRect(screen.left(), screen.top(), screen.width(), work.top() - screen.top());
    if (work.left() > screen.left())
        return QRect(screen.left(), screen.top(), work.left() - screen.left(), screen.height());
    if (work.right() < screen.right())
        return QRect(work.right() + 1, screen.top(), screen.right() - work.right(), screen.height());
    // No band: an empty strip below the screen's bottom edge.
    return QRect(screen.left(), screen.bottom() + 1, screen.width(), 0);
}

QString RealFileDialogService::openFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter)
{
    const StackUse asking(parent);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString RealFileDialogService::saveFile(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter, Replacing replacing)
{
    QFileDialog::Options options;
    if (replacing == Replacing::Silent)
        options |= QFileDialog::DontConfirmOverwrite;
    QString filters = filter;
    if (!filter.trimmed().endsWith(QLatin1Char(')'))) {
        // Only a hint to the user: shown alone, every file listed.
        filters += QStringLiteral(" (*)");
        options |= QFileDialog::HideNameFilterDetails;
    }
    const StackUse asking(parent);
    return QFileDialog::getSaveFileName(parent, caption, folder, filters, nullptr, options);
}

QString RealFileDialogService::chooseFolder(QWidget* parent, const QString& caption, const QString& folder)
{
    const StackUse asking(parent);
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

bool RealColourDialogService::chooseColour(QWidget* parent, QColor& colour, std::array<QColor, 16>& custom)
{
    for (int i = 0; i < 16; ++i)
        QColorDialog::setCustomColor(i, custom[i]);
    const StackUse asking(parent);
    const QColor chosen = QColorDialog::getColor(colour, parent, QStringLiteral("Farbe"));
    for (int i = 0; i < 16; ++i)
        custom[i] = QColorDialog::customColor(i);
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

bool RealPrintService::choosePrinter(QWidget* parent, QPrinter& printer)
{
    const StackUse asking(parent);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

RealSoundService::RealSoundService(const QString& moduleFolder) : folder(moduleFolder) {}

RealSoundService::~RealSoundService() = default;

bool RealSoundService::play(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    if (!loaded) {
        loaded = true;
        // Only from the given folder, never from a search path.
        QLibrary module((folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) +
                        QStringLiteral("/turnier_sound"));
        using Create = SoundService* (*)();
        if (const auto create = reinterpret_cast<Create>(module.resolve("turnier_sound_create")))
            player.reset(create());
    }
    return player && player->play(path);
}

} // namespace platform
