#include "frame_fit.h"

#include "services.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

constexpr int CheckInterval = 100; // ms
constexpr int Checks = 5;

// The frame around the inner area as the window manager reports it now; none before the window
// is on screen.
QMargins frameOf(const QWidget* w)
{
    const QWindow* handle = w->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// Places the window's frame at `frame`. The position is given as the frame's, so that the
// window manager keeps the frame where it stood when it gives the window back its size after
// maximised; given as the inner area's, some (openbox) bring it back moved by the frame.
void placeFrame(QWidget* w, const QRect& frame)
{
    w->resize(frame.size().shrunkBy(frameOf(w)));
    if (QWindow* handle = w->windowHandle())
        handle->setFramePosition(frame.topLeft());
    else
        w->move(frame.topLeft());
}

} // namespace

QRect keptInside(const QRect& frame, const QRect& work)
{
    const int width = std::min(frame.width(), work.width());
    const int height = std::min(frame.height(), work.height());
    return QRect(std::clamp(frame.x(), work.left(), work.left() + work.width() - width),
                 std::clamp(frame.y(), work.top(), work.top() + work.height() - height), width, height);
}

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
    opening = true;
    target = platform::screen().workArea();
    fill();
}

bool FrameFit::normal() const
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QRect FrameFit::frame() const
{
    return window->geometry().marginsAdded(frameOf(window));
}

void FrameFit::fill()
{
    if (normal()) // a maximised window keeps what the user chose
        placeFrame(window, target);
}

void FrameFit::keepInside()
{
    const QRect now = frame();
    const QRect inside = keptInside(now, platform::screen().workArea());
    if (inside != now)
        placeFrame(window, inside);
}

void FrameFit::watch()
{
    watchedFrame = frameOf(window);
    lastSeen = QRect();
    checksLeft = Checks;
    settling.start();
}

void FrameFit::check()
{
    if (--checksLeft <= 0)
        settling.stop();
    if (!window->isVisible() || !normal())
        return;
    if (opening) {
        if (frame() != target)
            fill();
        opening = checksLeft > 0;
        return;
    }
    // A frame seen only once may join a size and a frame of different moments, one of them
    // still on its way from the window manager: only a frame seen alike twice is brought in.
    const QRect now = frame();
    if (now == lastSeen)
        keepInside();
    lastSeen = now;
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window || !normal())
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Back from maximised or minimised, the window manager gives back the frame the window
        // had before, reported in its own order; the work area may have changed meanwhile.
        if (static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
            if (opening)
                fitToWorkArea();
            watch();
        }
        break;
    case QEvent::Show:
        if (opening)
            fitToWorkArea(); // made at the start and shown later: the work area of the moment
        watch();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager has framed the window, or changes its frame. Whether that comes
        // with a maximising may show only later, so the window waits for the checks.
        if (frameOf(window) != watchedFrame)
            watch();
        break;
    default:
        break;
    }
    return false;
}
