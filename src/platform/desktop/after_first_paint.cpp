#include "platform/desktop/after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace platform {
namespace {

std::vector<std::function<void()>>& waiting()
{
    static std::vector<std::function<void()>> work;
    return work;
}

// Runs from the event loop, after what the paint left queued (the window manager's answers). Work
// handed on before the main window was named (while the windows are made) waits for its paint too.
void runLater(std::function<void()> work)
{
    QTimer::singleShot(0, qApp, [work = std::move(work)]() mutable {
        if (firstPaintPending())
            waiting().push_back(std::move(work));
        else
            work();
    });
}

void releaseWaiting()
{
    std::vector<std::function<void()>> work;
    work.swap(waiting());
    // A turn of the loop later: what the paint itself left queued (the paint's flush to the screen,
    // others watching for it) comes first.
    QTimer::singleShot(0, qApp, [work = std::move(work)]() mutable {
        for (auto& w : work)
            runLater(std::move(w));
    });
}

class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    ~FirstPaintWatch() override
    {
        if (active()) {
            current() = nullptr;
            releaseWaiting();
        }
    }
    bool active() const { return current() == this; }
    static FirstPaintWatch*& current()
    {
        static FirstPaintWatch* watch = nullptr;
        return watch;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && active()) {
            current() = nullptr;
            watched->removeEventFilter(this);
            releaseWaiting();
            deleteLater();
        }
        return false;
    }
};

} // namespace

void deferUntilPainted(QWidget* mainWindow)
{
    if (!mainWindow || FirstPaintWatch::current())
        return;
    FirstPaintWatch::current() = new FirstPaintWatch(mainWindow);
}

bool firstPaintPending()
{
    return FirstPaintWatch::current() != nullptr;
}

void afterFirstPaint(std::function<void()> work)
{
    if (firstPaintPending())
        waiting().push_back(std::move(work));
    else
        runLater(std::move(work));
}

} // namespace platform
