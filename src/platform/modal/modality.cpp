#include "platform/modal/modality.h"

#include "platform/modal/signal_hook.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QtDebug>

#include <algorithm>
#include <optional>
#include <vector>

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
    // The window of a press or an event: only compared, never dereferenced, since it may be gone.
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

// The window `object` lies in: its own, or that of the first widget it lies in; none for an
// object outside every widget (a window system's window, the application).
const QWidget* windowOf(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent())
        if (o->isWidgetType())
            return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

// The window `window` names, while it is still a window of the program: a noted window is only
// compared, never dereferenced, since it may be gone.
QWidget* stillThere(const QWidget* window)
{
    if (!window)
        return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w == window)
            return w;
    return nullptr;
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

// A signal of this object shows whether the hook still calls the program.
QObject* hookProbe = nullptr;
bool probeHeard = false;

void signalBegins(QObject* sender, int, void**)
{
    if (sender == hookProbe)
        probeHeard = true;
    const QWidget* widget = onWindowThread() ? pressedWidget(sender) : nullptr;
    if (!widget)
        running.push(Entry::Other);
    else
        running.push(blocked(widget) ? Entry::BlockedPress : Entry::Press, widget->window());
}

void signalEnds(QObject*, int)
{
    // An exception that left a signal unended is cleared by the frame of its event.
    if (!running.empty() && running.back() != Entry::Event)
        running.pop();
}

// Whether the signals still reach signalBegins: another part of the process may have put its
// own hook in the program's place.
bool hookIsTheProgramsOwn()
{
    if (!hookProbe) {
        hookProbe = new QObject(QCoreApplication::instance());
        QObject::connect(hookProbe, &QObject::destroyed, [] { hookProbe = nullptr; });
    }
    probeHeard = false;
    hookProbe->setObjectName(hookProbe->objectName().isEmpty() ? QStringLiteral("x") : QString());
    return probeHeard;
}

void reportAForeignHook()
{
    if (onWindowThread() && QCoreApplication::instance() && !hookIsTheProgramsOwn())
        qWarning("Zarpel: Der Signal-Haken von QtCore ist nicht mehr der des Programms; "
                 "Knopfdrücke in Fenstern, die ein modales Fenster sperrt, werden nicht mehr erkannt.");
}

// `window` itself or one of its own windows, at any depth.
bool liesIn(const QWidget* window, const QWidget* owner)
{
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner)
            return true;
    return false;
}

std::vector<QPointer<QWidget>> busyWindows;
std::vector<QPointer<QWidget>> withoutLoop; // modal windows that test doubles show without a loop

bool shownWithoutLoop(const QWidget* window)
{
    return std::find(withoutLoop.begin(), withoutLoop.end(), window) != withoutLoop.end();
}

enum class Verdict { Free, Blocked, Open };

// Qt's rule for one modal window (QGuiApplication's, over the windows' owners): by the modal
// window's own modality, whatever the judged window's is (a window-modal window is blocked by an
// application-modal one above it like any other).
Verdict judgedBy(const QWidget* modal, const QWidget* window)
{
    if (liesIn(window, modal))
        return Verdict::Free;
    switch (modal->windowModality()) {
    case Qt::ApplicationModal:
        return Verdict::Blocked;
    case Qt::WindowModal:
        // The windows it stands on, and theirs, are blocked.
        for (const QWidget* w = window; w; w = w->parentWidget())
            if (liesIn(modal, w))
                return Verdict::Blocked;
        return Verdict::Open;
    default:
        return Verdict::Open;
    }
}

// The modal windows shown now, the one on top first; Qt keeps the order of the others to
// itself, and they count only below a window-modal one.
std::vector<const QWidget*> modalWindows()
{
    std::vector<const QWidget*> list;
    const QWidget* top = QApplication::activeModalWidget();
    if (top && !shownWithoutLoop(top))
        list.push_back(top);
    if (top && (shownWithoutLoop(top) || top->windowModality() != Qt::ApplicationModal))
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w != top && w->isVisible() && w->isModal() && !shownWithoutLoop(w))
                list.push_back(w);
    return list;
}

void unmarkAtHiding(QWidget* window)
{
    struct Watch : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide && watched == parent()) {
                std::erase(withoutLoop, static_cast<QWidget*>(parent()));
                deleteLater();
            }
            return false;
        }
    };
    auto* watch = new Watch;
    watch->setParent(window);
    window->installEventFilter(watch);
}

void deleteFromEventLoop(QObject* object)
{
    // As deleteLater() does, at the loop level of this moment: the code that waited on the
    // stack has returned, and the object goes once control is back in the event loop.
    QCoreApplication::postEvent(object, new QDeferredDeleteEvent());
}

// Runs as a use ends, in StackUse's destructor, so it takes no memory but the event's: a deletion
// that memory running out keeps from being posted stays waiting for the next use to end.
void releaseUnused() noexcept
{
    std::erase(waiting, nullptr);
    for (auto at = waiting.begin(); at != waiting.end();) {
        bool posted = false;
        if (!usedOnStack(*at)) {
            try {
                deleteFromEventLoop(*at);
                posted = true;
            } catch (...) {
            }
        }
        at = posted ? waiting.erase(at) : at + 1;
    }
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

EventFrame::EventFrame(const QObject* receiver) : depth(running.size())
{
    running.push(Entry::Event, windowOf(receiver));
}

EventFrame::~EventFrame()
{
    running.resize(depth);
}

bool blockedByModal(const QWidget* widget)
{
    if (!widget || !QGuiApplication::modalWindow())
        return false;
    const QWidget* window = widget->window();
    for (const QWidget* modal : modalWindows()) {
        const Verdict v = judgedBy(modal, window);
        if (v != Verdict::Open)
            return v == Verdict::Blocked;
    }
    return false;
}

bool busy(const QWidget* widget)
{
    return widget && std::find(busyWindows.begin(), busyWindows.end(), widget->window()) != busyWindows.end();
}

bool blocked(const QWidget* widget)
{
    return busy(widget) || blockedByModal(widget);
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
    return stillThere(press ? running.windowAt(*press) : nullptr);
}

QWidget* workWindow()
{
    if (QWidget* press = pressWindow())
        return press;
    size_t i = running.size();
    while (i > 0 && running.at(i - 1) != Entry::Event)
        --i;
    return stillThere(i > 0 ? running.windowAt(i - 1) : nullptr);
}

void pressLater(QObject* context, std::function<void()> call)
{
    if (pressOfBlockedWindow())
        return;
    QMetaObject::invokeMethod(
        context,
        [call = std::move(call), window = QPointer<QWidget>(pressWindow())] {
            // The call's signals belong to the press judged above, not to the queued event.
            const EventFrame frame;
            running.push(Entry::Press, window.data());
            call();
        },
        Qt::QueuedConnection);
}

BusyWindow::BusyWindow(QWidget* window) : window(window)
{
    busyWindows.emplace_back(window);
}

BusyWindow::~BusyWindow()
{
    const auto at = std::find(busyWindows.begin(), busyWindows.end(), window);
    if (at != busyWindows.end())
        busyWindows.erase(at);
    std::erase(busyWindows, nullptr);
}

void markShownWithoutLoop(QWidget* window)
{
    std::erase(withoutLoop, nullptr);
    if (!window || shownWithoutLoop(window))
        return;
    withoutLoop.emplace_back(window);
    unmarkAtHiding(window);
}

StackUse::StackUse(QObject* object)
{
    reportAForeignHook();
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
