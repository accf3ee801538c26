#include "modality.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

// QtCore's hook for following signals (the one its test library's signal dump uses): the
// functions it calls as each signal begins and ends, on the thread that emits it.
struct QSignalSpyCallbackSet {
    using BeginCallback = void (*)(QObject* caller, int signalOrMethodIndex, void** argv);
    using EndCallback = void (*)(QObject* caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback, slot_begin_callback;
    EndCallback signal_end_callback, slot_end_callback;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet* callbackSet);

namespace platform {
namespace {

// What each running signal came from, judged as it began: nothing is dereferenced later, so
// a sender deleted by its own signal leaves nothing behind.
enum class Entry : unsigned char { Event, Other, Press, BlockedPress };

// One stack a thread, of plain values: it is never destroyed, so a signal of an object that
// goes as its thread or the program ends still finds it. Nesting beyond it counts as Other.
class Running {
public:
    size_t size() const { return count; }
    void push(Entry e, const QWidget* window = nullptr)
    {
        if (count < capacity) {
            entries[count] = e;
            windows[count] = window;
        }
        ++count;
    }
    void pop() { --count; }
    void resize(size_t n) { count = n; }
    Entry at(size_t i) const { return i < capacity ? entries[i] : Entry::Other; }
    // The window of a press: only compared, never dereferenced, since it may be gone.
    const QWidget* windowAt(size_t i) const { return i < capacity ? windows[i] : nullptr; }
    Entry back() const { return at(count - 1); }
    bool empty() const { return count == 0; }

private:
    static constexpr size_t capacity = 1024;
    Entry entries[capacity];
    const QWidget* windows[capacity];
    size_t count;
};
thread_local Running running;

struct Use {
    const StackUse* owner;
    QPointer<QObject> object;
};
std::vector<Use> uses;                  // what the code waiting on the stack uses
std::vector<QPointer<QObject>> waiting; // deletions held back until their last use ends

bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The widget a press of `sender` belongs to: the widget itself, or the window or menu that
// holds a menu item; none for timers, models and the like.
const QWidget* pressedWidget(const QObject* sender)
{
    if (sender->isWidgetType())
        return static_cast<const QWidget*>(sender);
    const auto* action = qobject_cast<const QAction*>(sender);
    if (!action)
        return nullptr;
    for (const QObject* p = action->parent(); p; p = p->parent())
        if (p->isWidgetType())
            return static_cast<const QWidget*>(p);
    for (const QObject* o : action->associatedObjects())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o);
    return nullptr;
}

void signalBegins(QObject* sender, int, void**)
{
    const QWidget* widget = onWindowThread() ? pressedWidget(sender) : nullptr;
    if (!widget)
        running.push(Entry::Other);
    else
        running.push(blockedByModal(widget) ? Entry::BlockedPress : Entry::Press, widget->window());
}

void signalEnds(QObject*, int)
{
    // An exception that left a signal unended is cleared by the frame of its event.
    if (!running.empty() && running.back() != Entry::Event)
        running.pop();
}


void deleteFromEventLoop(QObject* object)
{
    // As deleteLater() does, at the loop level of this moment: the code that waited on the
    // stack has returned, and the object goes once control is back in the event loop.
    QCoreApplication::postEvent(object, new QDeferredDeleteEvent());
}

void releaseUnused()
{
    std::vector<QPointer<QObject>> still;
    for (const QPointer<QObject>& object : std::exchange(waiting, {})) {
        if (!object)
            continue;
        if (usedOnStack(object))
            still.push_back(object);
        else
            deleteFromEventLoop(object);
    }
    waiting.insert(waiting.end(), still.begin(), still.end());
}

void wait(QObject* object)
{
    if (std::find(waiting.begin(), waiting.end(), object) == waiting.end())
        waiting.emplace_back(object);
}

} // namespace

void watchSignalSenders(bool on)
{
    static QSignalSpyCallbackSet callbacks{signalBegins, nullptr, signalEnds, nullptr};
    qt_register_signal_spy_callbacks(on ? &callbacks : nullptr);
}

EventFrame::EventFrame() : depth(running.size())
{
    running.push(Entry::Event);
}

EventFrame::~EventFrame()
{
    running.resize(depth);
}

bool blockedByModal(const QWidget* widget)
{
    // A modal window runs while its loop, or that of a box or dialog, waits on the stack.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !widget || uses.empty())
        return false;
    const QWidget* window = widget->window();
    if (modal->windowModality() == Qt::WindowModal) {
        // Only the windows it stands on are blocked.
        for (const QWidget* p = modal->parentWidget(); p; p = p->parentWidget())
            if (p->window() == window)
                return true;
        return false;
    }
    for (const QWidget* p = window; p; p = p->parentWidget())
        if (p == modal)
            return false;
    return true;
}

namespace {

// The first press since the event began, as its place in `running`; none when there is none.
// What a handler of the modal window itself does to another window's controls is no press of
// that window.
std::optional<size_t> firstPress()
{
    std::optional<size_t> press;
    for (size_t i = running.size(); i > 0 && running.at(i - 1) != Entry::Event; --i)
        if (running.at(i - 1) != Entry::Other)
            press = i - 1;
    return press;
}

} // namespace

bool pressOfBlockedWindow()
{
    const std::optional<size_t> press = firstPress();
    return press && running.at(*press) == Entry::BlockedPress;
}

QWidget* pressWindow()
{
    const std::optional<size_t> press = firstPress();
    const QWidget* window = press ? running.windowAt(*press) : nullptr;
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w == window)
            return w;
    return nullptr; // gone meanwhile
}

StackUse::StackUse(QObject* object)
{
    uses.push_back({this, object});
}

StackUse::~StackUse()
{
    std::erase_if(uses, [this](const Use& u) { return u.owner == this; });
    releaseUnused();
}

bool usedOnStack(const QObject* object)
{
    for (const Use& use : uses)
        for (const QObject* p = use.object; p; p = p->parent())
            if (p == object)
                return true;
    return false;
}

void deleteWhenUnused(QObject* object)
{
    if (!object)
        return;
    if (!usedOnStack(object)) {
        delete object;
        return;
    }
    if (object->isWidgetType())
        static_cast<QWidget*>(object)->hide();
    wait(object);
}

bool holdBackDeletion(QObject* receiver)
{
    if (!onWindowThread() || !usedOnStack(receiver))
        return false;
    wait(receiver);
    return true;
}

} // namespace platform
