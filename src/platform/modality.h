#pragma once
// What a modal window holds back besides keys and clicks. Qt keeps mouse and keyboard from
// the windows a modal window blocks, but not a press by an accessibility action (a screen
// reader, voice control), a timer or a queued call. So the program remembers which button or
// menu item started the signals running now, and the handler guard (errors.h) drops a press
// of a blocked window, as the window framework did by disabling every other window.
// And while a box or dialog waits in its exec(), no window it belongs to is deleted under it.
class QObject;
class QWidget;

namespace platform {

// Starts (or stops) noting the signals running on each thread: the application object does,
// while it lives.
void watchSignalSenders(bool on);

// The application object opens one of these around each event it delivers: the signals of
// that event run inside it, the ones of the event around it do not count as its press.
class EventFrame {
public:
    EventFrame();
    ~EventFrame();
    EventFrame(const EventFrame&) = delete;
    EventFrame& operator=(const EventFrame&) = delete;

private:
    unsigned long long depth;
};

// True when a modal window runs (some box, dialog or window waits in its modal loop, as a
// StackUse below), and `widget`'s window is neither the modal window open on top nor one of
// its own (a child window of it, at any depth).
bool blockedByModal(const QWidget* widget);

// True when the handler about to run was started by a button or menu item (a widget or an
// action) of a window that the modal window open now blocks.
bool pressOfBlockedWindow();

// The window of the button or menu item whose press started the handler running now, while
// that window exists; none for a timer or a queued call.
QWidget* pressWindow();

// Marks `object` (and with it every window it lies in) as used by the code waiting on the
// stack while it lives: a box or dialog in its exec(), a window in its own modal loop.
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
