#pragma once
// What a modal window holds back besides keys and clicks. Qt keeps mouse and keyboard from
// the windows a modal window blocks, but not a press by an accessibility action (a screen
// reader, voice control), a timer or a queued call. So the program remembers which button or
// menu item started the signals running now, and the handler guard (errors.h) drops a press
// of a blocked window, as the window framework did by disabling every other window.
// And while a box or dialog waits in its exec(), no window it belongs to is deleted under it.
#include <functional>

class QObject;
class QWidget;

namespace platform {

// Starts (or stops) noting the signals running on each thread: the application object does,
// while it lives.
void watchSignalSenders(bool on);

// The application object opens one of these around each event it delivers to `receiver`: the
// signals of that event run inside it, the ones of the event around it do not count as its press.
class EventFrame {
public:
    explicit EventFrame(const QObject* receiver = nullptr);
    ~EventFrame();
    EventFrame(const EventFrame&) = delete;
    EventFrame& operator=(const EventFrame&) = delete;

private:
    unsigned long long depth;
};

// True when a modal window that Qt shows now blocks `widget`'s window, with or without a loop
// of its own, by Qt's rule: an application-modal window blocks every window but itself and its
// own (its child windows, at any depth, as the help window opened from a modal window is).
bool blockedByModal(const QWidget* widget);

// True while `widget`'s window does work of its own that hands the event loop over (BusyWindow).
bool busy(const QWidget* widget);

// True when `widget`'s window takes no press now: a modal window blocks it, or it is busy.
bool blocked(const QWidget* widget);

// True when the handler about to run was started by a button or menu item (a widget or an
// action) of a window that took no press at that moment.
bool pressOfBlockedWindow();

// The window of the button or menu item whose press started the handler running now, while
// that window exists; none for a timer or a queued call.
QWidget* pressWindow();

// The window whose work runs now: the window of the press that started the handler, or else the
// window of what the event delivered now was sent to (a timer's or a queued call's object, or one
// inside it), while that window exists; none where neither lies in a window.
QWidget* workWindow();

// Runs `call` from the event loop, in `context`'s thread, as part of the press running now:
// the press is judged here, where and when it was made, not again when `call` runs. A press
// of a blocked window queues nothing.
void pressLater(QObject* context, std::function<void()> call);

// Marks `window` as busy while it lives: work of its own that hands the event loop over (a copy
// loop) runs, and the window takes no press until it is done.
class BusyWindow {
public:
    explicit BusyWindow(QWidget* window);
    ~BusyWindow();
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;

private:
    QWidget* window;
};

// For test doubles that show a modal window without its loop and return at once: while shown,
// `window` holds back only what Qt does, so the test can go on and drive the other windows.
void markShownWithoutLoop(QWidget* window);

// Marks `object` (and with it every window it lies in) as used by the code waiting on the
// stack while it lives: a box or dialog in its exec(), a window in its own modal loop. As such
// a loop starts, a signal hook that is no longer the program's is reported in the log: the
// presses could then not be judged.
class StackUse {
public:
    explicit StackUse(QObject* object);
    ~StackUse();
    StackUse(const StackUse&) = delete;
    StackUse& operator=(const StackUse&) = delete;
};

// True when `object` or anything inside it is used by code on the stack.
bool usedOnStack(const QObject* object);

// Deletes `object` now, or, while something on the stack uses it, hides it (a widget) and
// deletes it from the event loop once the last use has ended.
void deleteWhenUnused(QObject* object);

// For the application object: a deferred deletion of an object in use is held back until
// its last use ends; true when it was held back.
bool holdBackDeletion(QObject* receiver);

} // namespace platform
