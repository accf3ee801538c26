#include "platform/desktop/frame_fit.h"

#include "platform/desktop/desktop_watch.h"

#include <QEvent>
#include <QMoveEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

// The window manager has answered once nothing new came for this long.
constexpr int Quiet = 150; // ms
// A watch waits for that quiet at most this long; then the fit acts on what it has.
constexpr int LongestWatch = 5000; // ms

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
void placeFrame(QWidget* w, const QRect& frame, const QMargins& around)
{
    w->resize(frame.size().shrunkBy(around));
    if (QWindow* handle = w->windowHandle())
        handle->setFramePosition(frame.topLeft());
    else
        w->move(frame.topLeft());
}

qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect both = a & b;
    return qint64(both.width()) * both.height();
}

qint64 squaredDistance(const QRect& a, const QRect& b)
{
    const qint64 dx = std::max({0, b.left() - a.right(), a.left() - b.right()});
    const qint64 dy = std::max({0, b.top() - a.bottom(), a.top() - b.bottom()});
    return dx * dx + dy * dy;
}

} // namespace

QRect keptInside(const QRect& frame, const QRect& work)
{
    const int width = std::min(frame.width(), work.width());
    const int height = std::min(frame.height(), work.height());
    return QRect(std::clamp(frame.x(), work.left(), work.left() + work.width() - width),
                 std::clamp(frame.y(), work.top(), work.top() + work.height() - height), width, height);
}

platform::Monitor nearestMonitor(const QRect& frame, const std::vector<platform::Monitor>& monitors)
{
    if (monitors.empty())
        return {frame, frame};
    // Among equals the first, the primary monitor.
    return *std::min_element(monitors.begin(), monitors.end(), [&](const auto& a, const auto& b) {
        const qint64 inA = overlap(frame, a.area), inB = overlap(frame, b.area);
        if (inA != inB)
            return inA > inB;
        return squaredDistance(frame, a.area) < squaredDistance(frame, b.area);
    });
}

std::optional<platform::Monitor> monitorOf(const QRect& frame, const std::vector<platform::Monitor>& monitors)
{
    const platform::Monitor m = nearestMonitor(frame, monitors);
    if (monitors.empty() || overlap(frame, m.area) == 0)
        return std::nullopt;
    return m;
}

QRect broughtBack(const QRect& frame, const platform::Monitor& left, const std::vector<platform::Monitor>& monitors)
{
    const auto same = std::find_if(monitors.begin(), monitors.end(),
                                   [&](const platform::Monitor& m) { return m.area == left.area; });
    if (same != monitors.end())
        return cutBy(frame, left.workArea, same->workArea) ? keptInside(frame, same->workArea) : frame;
    return keptInside(frame, nearestMonitor(frame, monitors).workArea);
}

bool cutBy(const QRect& frame, const QRect& before, const QRect& now)
{
    return QRegion(before).subtracted(QRegion(now)).intersects(frame);
}

FrameFit* FrameFit::existing(const QWidget* window)
{
    return window->findChild<FrameFit*>(QString(), Qt::FindDirectChildrenOnly);
}

FrameFit& FrameFit::of(QWidget* window)
{
    if (FrameFit* fit = existing(window))
        return *fit;
    return *new FrameFit(window);
}

FrameFit::FrameFit(QWidget* window) : QObject(window), window(window)
{
    quiet.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, this, &FrameFit::settle);
    window->installEventFilter(this);
    connect(&platform::DesktopWatch::instance(), &platform::DesktopWatch::changed, this, &FrameFit::desktopChanged);
}

bool FrameFit::settling(const QWidget* window)
{
    const FrameFit* fit = existing(window);
    return fit && fit->quiet.isActive();
}

bool FrameFit::watching(const QWidget* window)
{
    const FrameFit* fit = existing(window);
    return fit && !fit->watchEnds.hasExpired();
}

void FrameFit::fitToWorkArea()
{
    opening = true;
    target = platform::screen().workArea();
    if (normal()) // a maximised window keeps what the user chose
        place(target);
}

bool FrameFit::normal() const
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

bool FrameFit::onScreen() const
{
    const QWindow* handle = window->windowHandle();
    return window->isVisible() && normal() && handle && handle->isExposed();
}

QMargins FrameFit::around() const
{
    // Just back from maximised, the window manager may not have told the frame of the normal state
    // yet; and Qt knows no frame for a moment after a placement of the frame's position.
    const QMargins now = frameOf(window);
    return (backFromMaximised || now.isNull()) && !normalFrame.isNull() ? normalFrame : now;
}

QRect FrameFit::frame() const
{
    return (reported.isValid() ? reported : window->geometry()).marginsAdded(around());
}

void FrameFit::place(const QRect& frame)
{
    asked = frame;
    askedWith = around();
    askedInner = frame.size().shrunkBy(askedWith);
    placeFrame(window, frame, askedWith);
    placedByFrame = true; // its resize above is no placement of the program's
}

void FrameFit::mapping()
{
    QWindow* handle = window->windowHandle();
    if (!normal()) {
        placedByFrame = false; // placed by the window manager
        // Mapped maximised, a native window made anew (Qt makes one after a close) has no frame of
        // the normal state that the window manager knows: given the one it last stood at, the
        // window manager brings it back there, not at its maximised frame.
        if (window->isMaximized() && restingAt) {
            handle->resize(restingAt->size().shrunkBy(normalFrame));
            handle->setFramePosition(restingAt->topLeft());
        }
        return;
    }
    // Given as the frame's, the position keeps the frame's place. Given as the inner area's (as Qt
    // gives it for a placement of its own or the program's), openbox brings a window it has moved
    // back from maximised displaced by the frame; and it puts a window it lets go at its frame's
    // corner, which Qt keeps as the inner area's position while the window is hidden.
    if (opening)
        handle->setFramePosition(target.topLeft());
    else if (leftAt && !movedSinceLeft)
        handle->setFramePosition(*leftAt);
    else
        return; // where the program or Qt placed it; given by its frame once at rest
    placedByFrame = true;
}

void FrameFit::leave()
{
    // Minimised from maximised, it left its place as it was maximised.
    if (away)
        return;
    away = true;
    left = monitorOf(frame(), platform::screen().monitors());
}

void FrameFit::arrived()
{
    away = false;
    left.reset();
}

void FrameFit::watch()
{
    watchedFrame = frameOf(window);
    // An answer to a placement asked for before is no answer to what this watch asks.
    asked = QRect();
    askedInner = QSize();
    watchEnds.setRemainingTime(LongestWatch);
    quiet.start(Quiet);
}

void FrameFit::awaitQuiet()
{
    if (!watchEnds.hasExpired())
        quiet.start(int(std::min<qint64>(Quiet, watchEnds.remainingTime())));
}

bool FrameFit::correct(bool askAgain)
{
    if (!onScreen())
        return false;
    const QRect now = frame();
    if (opening) {
        // Its size tells whether the frame fills the work area: after a placement by the frame's
        // position, openbox may report the frame's corner as the inner area's.
        if (now.size() == target.size())
            return false;
        // Its answers are not asked again each time: once the window manager has gone quiet.
        if (askAgain || target != asked || around() != askedWith)
            place(target);
        return true;
    }
    if (!left)
        return false;
    const QRect back = broughtBack(now, *left, platform::screen().monitors());
    if (back == now)
        return false;
    // Once: the position reported after the placement may be the frame's corner.
    arrived();
    place(back);
    return true;
}

void FrameFit::settle()
{
    if (!window->isVisible() || !normal())
        return; // away; its return begins a new watch
    backFromMaximised = false; // its news have come in
    if (!onScreen() || correct(true)) {
        awaitQuiet(); // not framed yet, or placed: the window manager's answer is awaited
        return;
    }
    normalFrame = frameOf(window);
    opening = false;
    arrived();
    restingAt = frame();
    standing = monitorOf(*restingAt, platform::screen().monitors());
    if (!std::exchange(placedByFrame, true))
        window->windowHandle()->setFramePosition(frame().topLeft()); // where it stands
}

bool FrameFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window->windowHandle()) {
        if (event->type() == QEvent::Show)
            mapping();
        else
            heard(event);
        return false;
    }
    if (watched != window)
        return false;
    switch (event->type()) {
    case QEvent::WindowStateChange:
        if (!normal())
            leave();
        else if (const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
                 old & (Qt::WindowMaximized | Qt::WindowMinimized)) {
            backFromMaximised = old & Qt::WindowMaximized;
            comeBack();
            // Back from minimised, the frame is the one it had; back from maximised, it is still
            // the maximised one until the window manager has given the window its own size.
            if (!backFromMaximised)
                correct(false);
        } else
            awaitQuiet();
        break;
    case QEvent::Hide:
        if (normal() && reported.isValid())
            leftAt = frame().topLeft();
        else
            leftAt.reset();
        movedSinceLeft = false;
        leave();
        break;
    case QEvent::Show:
        // The native window, perhaps made anew, reports from now on.
        if (QWindow* handle = window->windowHandle()) {
            handle->installEventFilter(this);
            reported = handle->geometry();
        }
        // Shown again where it was: not placed anew by Qt (a dialog in the middle of its owner).
        if (leftAt && !movedSinceLeft)
            window->setAttribute(Qt::WA_Moved);
        // Its frame is acted on once it is on screen: the showing still places the native window
        // where the widget stands.
        if (normal())
            comeBack();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Placed by the program or Qt (not the window manager's news): while hidden, its showing
        // takes that place; while shown, its frame's position is given once it has come to rest.
        if (!event->spontaneous()) {
            if (!window->isVisible())
                movedSinceLeft = movedSinceLeft || event->type() == QEvent::Move;
            else
                placedByFrame = false;
        }
        awaitQuiet();
        break;
    default:
        break;
    }
    return false;
}

void FrameFit::comeBack()
{
    watch();
    if (!opening)
        return;
    // Made at the start and shown later: the work area of the moment. Back from maximised before
    // it ever stood in the normal state, the frame around it is still the maximised one: the work
    // area is filled once the window manager has told the frame of the normal state.
    if (backFromMaximised && normalFrame.isNull())
        target = platform::screen().workArea();
    else
        fitToWorkArea();
}

void FrameFit::desktopChanged()
{
    if (!onScreen())
        return; // away: its return looks at the monitors then
    if (opening) {
        comeBack(); // the work area of the moment
        return;
    }
    if (!standing)
        return;
    const std::vector<platform::Monitor> monitors = platform::screen().monitors();
    const auto same = std::find_if(monitors.begin(), monitors.end(),
                                   [&](const platform::Monitor& m) { return m.area == standing->area; });
    if (same != monitors.end() && !cutBy(frame(), standing->workArea, same->workArea)) {
        standing = *same; // untouched by the change, it stays where it is
        return;
    }
    // Its monitor is gone, or its work area now cuts the frame: brought in as on a return, once
    // the window manager (which may move it too) has gone quiet.
    away = true;
    left = standing;
    standing.reset();
    watch();
}

void FrameFit::heard(QEvent* event)
{
    // The window manager's answers; the frame is acted on once it has gone quiet.
    switch (event->type()) {
    case QEvent::Move:
        if (!event->spontaneous())
            return;
        reported.moveTopLeft(static_cast<QMoveEvent*>(event)->pos());
        break;
    case QEvent::Resize:
        if (!event->spontaneous())
            return;
        reported.setSize(static_cast<QResizeEvent*>(event)->size());
        // The answer to the fill asked for last: the window stands opened.
        if (opening && onScreen() && reported.size() == askedInner && frame().size() == target.size())
            opening = false;
        break;
    case QEvent::Expose:
        break;
    default:
        return;
    }
    // Moved by the organiser or the window manager: a monitor removed later is known as its own.
    // (The news of a monitor removed come before the window manager's moves that follow it.)
    if (event->type() != QEvent::Expose && !away && onScreen())
        standing = monitorOf(frame(), platform::screen().monitors());
    // A new frame (the window framed, or maximised or back) begins a watch of its own.
    if (watchEnds.hasExpired() && frameOf(window) != watchedFrame && normal())
        watch();
    else
        awaitQuiet();
}
