#include "platform/desktop/after_first_paint.h"
#include "support/waits.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AfterFirstPaint, WorkWaitsForTheMainWindowsFirstPaintThenRunsOnce)
{
    auto* mainWindow = new QWidget;
    mainWindow->resize(200, 100);
    platform::deferUntilPainted(mainWindow);
    int runs = 0;
    platform::afterFirstPaint([&] { ++runs; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the main window was shown";
    EXPECT_TRUE(platform::firstPaintPending());

    mainWindow->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, waits::Deadline));
    EXPECT_FALSE(platform::firstPaintPending());
    mainWindow->update();
    platform::afterFirstPaint([&] { ++runs; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 2; }, waits::Deadline)) << "later work runs at once";
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 2);
    delete mainWindow;
}

// Work handed on while the windows are made, before the main window is named, waits as well.
TEST(AfterFirstPaint, WorkHandedOnBeforeTheMainWindowIsNamedWaitsForItsPaint)
{
    int runs = 0;
    platform::afterFirstPaint([&] { ++runs; });
    auto* mainWindow = new QWidget;
    mainWindow->resize(200, 100);
    platform::deferUntilPainted(mainWindow);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before the main window was shown";

    mainWindow->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, waits::Deadline));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    delete mainWindow;
}

// What the paint leaves queued (here another watcher of the first paint, which marks the moment
// the paint has reached the screen, as the start-up probe does) runs before the work waiting.
class PaintMark : public QObject {
public:
    explicit PaintMark(std::vector<std::string>& order) : order(order) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !marked) {
            marked = true;
            QTimer::singleShot(0, qApp, [this] { order.push_back("painted"); });
        }
        return false;
    }

private:
    std::vector<std::string>& order;
    bool marked = false;
};

TEST(AfterFirstPaint, WorkRunsAfterWhatThePaintLeftQueued)
{
    std::vector<std::string> order;
    auto* mainWindow = new QWidget;
    mainWindow->resize(200, 100);
    PaintMark mark(order);
    mainWindow->installEventFilter(&mark); // before the window is named, as the probe does it
    platform::deferUntilPainted(mainWindow);
    platform::afterFirstPaint([&] { order.push_back("work"); });
    mainWindow->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return order.size() == 2; }, waits::Deadline));
    EXPECT_EQ(order, (std::vector<std::string>{"painted", "work"}));
    delete mainWindow;
}

TEST(AfterFirstPaint, AMainWindowDeletedUnpaintedLetsTheWorkRun)
{
    auto* mainWindow = new QWidget;
    platform::deferUntilPainted(mainWindow);
    bool ran = false;
    platform::afterFirstPaint([&] { ran = true; });
    delete mainWindow;
    EXPECT_FALSE(platform::firstPaintPending());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, waits::Deadline));
}

TEST(AfterFirstPaint, WithoutAMainWindowWorkRunsAtTheNextTurnOfTheLoop)
{
    bool ran = false;
    platform::afterFirstPaint([&] { ran = true; });
    EXPECT_FALSE(ran) << "runs from the event loop, not inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, waits::Deadline));
}

} // namespace
