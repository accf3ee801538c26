#include "platform/after_first_paint.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr int deadlineMs = 20000;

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, deadlineMs));
    EXPECT_FALSE(platform::firstPaintPending());
    mainWindow->update();
    platform::afterFirstPaint([&] { ++runs; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 2; }, deadlineMs)) << "later work runs at once";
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, deadlineMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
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
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, deadlineMs));
}

TEST(AfterFirstPaint, WithoutAMainWindowWorkRunsAtTheNextTurnOfTheLoop)
{
    bool ran = false;
    platform::afterFirstPaint([&] { ran = true; });
    EXPECT_FALSE(ran) << "runs from the event loop, not inside the call";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, deadlineMs));
}

} // namespace
