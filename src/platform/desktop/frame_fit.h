#pragma once
// Every window of the program has one (every_window.h); a window that asks for it fills the primary
// monitor's work area from its top left corner with its outer frame, title bar and borders
// included, when it is opened: when it is made, and again at its first showing in the normal
// state, on the work area of that moment. After that the organiser's placement stands, on
// whichever monitor it is: the window is moved only when it comes back (shown again, or from
// minimised or maximised) and the work area of the monitor it stood on changed while it was away
// so that it cuts the frame (a task bar came over it, the monitor was removed), and then only as
// far as needed, into that monitor's work area, or the nearest monitor's when that one is gone;
// and, while it is shown, when the work area of the monitor it stands on changes so that it cuts
// the frame (a task bar came, moved or grew there), into that work area, or when that monitor is
// removed, into the nearest one. A frame on no monitor the program knows is left where it is. A maximised or
// minimised window is left as it is; maximised, the window manager fills the work area of its
// monitor. Its position is given as its frame's, so that the window manager keeps the frame's place
// through hiding, maximising and back; shown maximised in a native window made anew (after a close),
// it gives the window manager the frame it last stood at, to come back to.
// The window manager's news of state, size and frame come in an order of their own, sometimes
// late and far apart, so the fit judges the frame by the inner area the window manager last
// reported and acts once it has gone quiet, on its last answer; a window manager that never goes
// quiet is answered after a few seconds all the same. Only back from minimised, where the frame is
// the one the window had, does it act at once (back from maximised, the window manager gives the
// window its own size first, and only then is the frame of the normal state known); while opening
// it fills the work area at each showing and return, and at each change of the desktop, and stands
// opened once the answer to its last fill has the work area's size.
#include "platform/services.h"

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>
#include <vector>

class QWidget;

// `frame` moved into `work` by the least distance, and shrunk where it is larger than `work`.
QRect keptInside(const QRect& frame, const QRect& work);

// The monitor `frame` stands on: the one that holds the most of it; none when it lies on none.
std::optional<platform::Monitor> monitorOf(const QRect& frame, const std::vector<platform::Monitor>& monitors);

// The monitor that holds the most of `frame`, or else the one nearest to it.
platform::Monitor nearestMonitor(const QRect& frame, const std::vector<platform::Monitor>& monitors);

// Where a frame that comes back belongs, given the monitor it stood on as it went away (`left`,
// with the work area of then) and the monitors now: where it is, unless that monitor's work
// area now cuts it or the monitor is gone; then kept inside the work area of that monitor, or of
// the monitor it stands on or nearest to.
QRect broughtBack(const QRect& frame, const platform::Monitor& left, const std::vector<platform::Monitor>& monitors);

// Whether the work area of a monitor, changed from `before` to `now`, cuts `frame`: the frame
// covers some of what the work area no longer holds.
bool cutBy(const QRect& frame, const QRect& before, const QRect& now);

class FrameFit : public QObject {
    Q_OBJECT
public:
    // The window's fit, made at the first call; it belongs to the window.
    static FrameFit& of(QWidget* window);
    // Fills the primary work area of the moment with the frame, and again at the first showing
    // in the normal state.
    void fitToWorkArea();
    // Whether the window's fit waits for the window manager to go quiet, to act on its answers.
    static bool settling(const QWidget* window);
    // Whether a watch of the window's frame is under way: its news are taken as the answers to what
    // began it (its opening, a return, a change of the desktop) until the watch ends.
    static bool watching(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FrameFit(QWidget* window);
    // The window's fit, where it has one.
    static FrameFit* existing(const QWidget* window);
    // The window is going away from its place: minimised, maximised or hidden.
    void leave();
    // Shown again, or back from minimised or maximised.
    void comeBack();
    // One of the window manager's answers about the native window.
    void heard(QEvent* event);
    // A monitor came, went or changed, or a work area did.
    void desktopChanged();
    // Where it stood as it went away is acted on, or needs no acting on.
    void arrived();
    // Its frame is watched until the window manager has gone quiet.
    void watch();
    // More news within a watch: quiet is awaited anew, up to the watch's end.
    void awaitQuiet();
    // Acts on the frame as the window manager last reported it: true when it is not yet where it
    // belongs. A frame already asked for is asked for again only when `askAgain`.
    bool correct(bool askAgain);
    // The window manager has gone quiet: the frame is where it belongs, the window has arrived.
    void settle();
    void place(const QRect& frame);
    // The native window is about to be mapped: given the position of the frame it belongs at.
    void mapping();
    bool normal() const;
    bool onScreen() const;
    // The frame around the inner area.
    QMargins around() const;
    QRect frame() const;

    QWidget* window;
    bool opening = false;  // fills the work area until it has stood once shown and normal
    QRect target;          // the work area the frame fills while opening
    bool away = false;     // gone away, and not yet acted on since
    std::optional<platform::Monitor> left;     // the monitor it stood on as it went away, if any
    std::optional<platform::Monitor> standing; // the monitor it stood on when it last came to rest
    // The inner area as the window manager last reported it: the widget's own geometry runs ahead
    // with every placement asked for.
    QRect reported;
    // The frame last asked for, the frame around the inner area reckoned with, and the inner area
    // asked for.
    QRect asked;
    QMargins askedWith;
    QSize askedInner;
    QMargins normalFrame;  // the frame around the inner area when it last stood in the normal state
    bool backFromMaximised = false; // until the window manager's news of the return have come in
    QMargins watchedFrame; // the frame around the inner area when the watch began
    QTimer quiet;
    QDeadlineTimer watchEnds; // the quiet is not awaited beyond it
    std::optional<QPoint> leftAt; // the frame's corner as it was last hidden in the normal state
    std::optional<QRect> restingAt; // the frame where it last came to rest in the normal state
    bool movedSinceLeft = false;  // placed by the program since it was hidden
    // Its position last given as its frame's, so that the window manager keeps the frame's place
    // (placements of the program's or Qt's give the inner area's).
    bool placedByFrame = false;
};
