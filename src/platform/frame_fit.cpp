#include "frame_fit.h"

#include "services.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace {

constexpr int CheckInterval = 100; // ms
constexpr int Checks = 5;

// The frame around the inner area as the window manager reports it now; none before the
// window is on screen.
QMargins frameOf(const QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

} // namespace

FrameFit& FrameFit::of(QWidget* window)
{
    if (auto* fit = window->findChild<FrameFit*>(QString(), Qt::FindDirectChildrenOnly))
        return *fit;
    return *new FrameFit(window);
}

FrameFit::FrameFit(QWidget* window) : QObject(window), window(window)
{
    settling.setInterval(CheckInterval);
    connect(&settling, &QTimer::timeout, this, &FrameFit::check);
    window->installEventFilter(this);
}

void FrameFit::fitToWorkArea()
{
    target = platform::screen().workArea();
    fit();
}

bool FrameFit::normal() const
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void FrameFit::fit()
{
    if (!normal())
        return; // a maximised window keeps what the user chose
    fittedFor = frameOf(window);
    window->setGeometry(target.marginsRemoved(fittedFor));
}

void FrameFit::watch()
{
    checksLeft = Checks;
    settling.start();
}

void FrameFit::check()
{
    if (--checksLeft <= 0)
        settling.stop();
    if (window->isVisible() && window->geometry().marginsAdded(frameOf(window)) != target)
        fit();
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window || !normal())
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Un-maximised, the window manager gives back the size the window had before, with the
        // frame of a normal window reported in its own order; the work area may have changed.
        if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized) {
            fitToWorkArea();
            watch();
        }
        break;
    case QEvent::Show:
        if (platform::screen().workArea() != target)
            fitToWorkArea(); // made at the start and shown later: the work area of the moment
        else if (frameOf(window) != fittedFor)
            fit();
        watch();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager has framed the window, or changes its frame. Whether that comes
        // with a maximising may show only later, so the fit waits for the checks.
        if (frameOf(window) != fittedFor)
            watch();
        break;
    default:
        break;
    }
    return false;
}
