#include "platform/desktop/desktop_watch.h"
#include "platform/desktop/frame_fit.h"
#include "support/fake_services.h"
#include "support/presses_landed.h"
#include "support/waits.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using platform::Monitor;

// Lets the program run until no fit of `windows` waits for the window manager's answers.
bool settled(const std::vector<const QWidget*>& windows)
{
    return QTest::qWaitFor(
        [&] { return std::none_of(windows.begin(), windows.end(), &FrameFit::settling); }, waits::Deadline);
}

// A laptop with a task bar at its bottom and a projector at its right.
const Monitor Laptop{{0, 0, 1366, 768}, {0, 0, 1366, 736}};
const Monitor Projector{{1366, 0, 1600, 1000}, {1366, 0, 1600, 968}};
// A third monitor below the projector.
const Monitor Below{{1366, 1000, 1600, 900}, {1366, 1000, 1600, 900}};

// A frame is brought into the work area by the least move, and shrunk only along a side where
// it is larger than the work area: a frame inside stays as it is.
TEST(FrameFit, AFrameIsBroughtInOnlyAsFarAsNeeded)
{
    const QRect work(0, 30, 1600, 938); // a task bar along the top
    const struct {
        const char* what;
        QRect frame, expected;
    } cases[] = {
        {"inside", {200, 120, 904, 650}, {200, 120, 904, 650}},
        {"on the edges", work, work},
        {"beyond the right edge", {1000, 120, 904, 650}, {696, 120, 904, 650}},
        {"beyond the bottom", {200, 500, 904, 650}, {200, 318, 904, 650}},
        {"under the task bar", {200, 0, 904, 650}, {200, 30, 904, 650}},
        {"beyond the left and top", {-50, -10, 904, 650}, {0, 30, 904, 650}},
        {"higher than the work area", {200, 0, 904, 968}, {200, 30, 904, 938}},
        {"wider and beyond the right", {100, 120, 1700, 650}, {0, 120, 1600, 650}},
        {"larger both ways", {-1, -1, 1602, 1002}, work},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptInside(c.frame, work), c.expected) << c.what;
}

// A frame stands on the monitor that holds the most of it, on the primary one (the first) where
// two hold as much; a frame outside every monitor stands on none, and its nearest monitor is the
// one nearest to it.
TEST(FrameFit, AFrameStandsOnTheMonitorThatHoldsMostOfIt)
{
    const std::vector<Monitor> monitors{Laptop, Projector, Below};
    const struct {
        const char* what;
        QRect frame;
        Monitor nearest;
        bool onIt;
    } cases[] = {
        {"on the laptop", {100, 60, 904, 585}, Laptop, true},
        {"on the projector", {1566, 50, 904, 650}, Projector, true},
        {"538 of 904 on the projector", {1000, 50, 904, 650}, Projector, true},
        {"566 of 904 on the laptop", {800, 50, 904, 650}, Laptop, true},
        {"half on each", {914, 50, 904, 650}, Laptop, true},
        {"more on the one below the projector", {1566, 800, 904, 650}, Below, true},
        {"a pixel on the projector", {2965, 50, 904, 650}, Projector, true},
        {"beyond the projector's right edge", {3000, 50, 904, 650}, Projector, false},
        {"below the laptop", {100, 900, 904, 200}, Laptop, false},
        {"further below the one below the projector", {1500, 1950, 400, 100}, Below, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearestMonitor(c.frame, monitors), c.nearest) << c.what;
        EXPECT_EQ(monitorOf(c.frame, monitors), c.onIt ? std::optional(c.nearest) : std::nullopt) << c.what;
    }
}

// A frame that comes back stays where it is, on whichever monitor and however far beyond its
// edges, unless the work area of the monitor it stood on as it went away has changed since so
// that it cuts the frame: then it is brought into that work area as far as needed, as a shown
// frame is; or into the work area of the monitor it stands on or nearest to when that monitor is
// gone.
TEST(FrameFit, AFrameComesBackWhereItWasUnlessItsWorkAreaCutsIt)
{
    const Monitor laptopWithoutBar{Laptop.area, Laptop.area};
    const Monitor laptopBarAtTop{Laptop.area, {0, 32, 1366, 736}};
    const Monitor projectorWithBar{Projector.area, {1366, 30, 1600, 970}};
    const struct {
        const char* what;
        QRect frame;
        Monitor left;
        std::vector<Monitor> now;
        QRect expected;
    } cases[] = {
        {"on the projector", {1566, 50, 904, 650}, Projector, {Laptop, Projector}, {1566, 50, 904, 650}},
        {"on the laptop, the projector primary", {100, 60, 904, 585}, Laptop, {Projector, Laptop},
         {100, 60, 904, 585}},
        {"beyond the projector's right edge", {2500, 50, 904, 650}, Projector, {Laptop, Projector},
         {2500, 50, 904, 650}},
        {"under the laptop's task bar", {100, 200, 904, 585}, Laptop, {Laptop, Projector}, {100, 200, 904, 585}},
        {"a task bar came at the laptop's bottom", {100, 200, 904, 585}, laptopWithoutBar, {Laptop, Projector},
         {100, 151, 904, 585}},
        {"a task bar came at the laptop's bottom, the frame above it", {100, 60, 904, 585}, laptopWithoutBar,
         {Laptop, Projector}, {100, 60, 904, 585}},
        {"a task bar came on the other monitor", {100, 200, 904, 585}, Laptop, {Laptop, projectorWithBar},
         {100, 200, 904, 585}},
        {"a task bar came at the projector's top", {1566, 0, 904, 650}, Projector, {Laptop, projectorWithBar},
         {1566, 30, 904, 650}},
        {"reaching onto the projector, the laptop's bar moved to the top clear of it", {1000, 60, 904, 585}, Laptop,
         {laptopBarAtTop, Projector}, {1000, 60, 904, 585}},
        {"reaching onto the projector, the laptop's bar moved to the top over it", {1000, 0, 904, 585}, Laptop,
         {laptopBarAtTop, Projector}, {462, 32, 904, 585}},
        {"on the projector, removed", {1566, 50, 904, 650}, Projector, {Laptop}, {462, 50, 904, 650}},
        {"larger than the laptop, the projector removed", {1400, 0, 1500, 900}, Projector, {Laptop},
         {0, 0, 1366, 736}},
        {"the projector removed, the monitor below it nearer", {1566, 700, 904, 250}, Projector, {Laptop, Below},
         {1566, 1000, 904, 250}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(broughtBack(c.frame, c.left, c.now), c.expected) << c.what;
}

// A work area that changes cuts a frame where the frame covers some of what the work area no
// longer holds, and only there: not where it lies in what the work area keeps or gains, nor where
// it reaches beyond it elsewhere.
TEST(FrameFit, AChangedWorkAreaCutsOnlyTheFramesInWhatItGaveUp)
{
    const QRect barAtTheBottom(0, 0, 1366, 736), barAtTheTop(0, 32, 1366, 736), noBar(0, 0, 1366, 768);
    const struct {
        const char* what;
        QRect frame, before, now;
        bool cut;
    } cases[] = {
        {"the bar moved to the top, over the title bar", {100, 0, 904, 585}, barAtTheBottom, barAtTheTop, true},
        {"the bar moved to the top, the frame a pixel below it", {100, 32, 904, 585}, barAtTheBottom, barAtTheTop,
         false},
        {"the bar moved to the top, the frame in the band it left", {100, 300, 904, 468}, barAtTheBottom,
         barAtTheTop, false},
        {"a bar came at the bottom, the frame into it", {100, 200, 904, 537}, noBar, barAtTheBottom, true},
        {"a bar came at the bottom, the frame just above it", {100, 200, 904, 536}, noBar, barAtTheBottom, false},
        {"the bar went", {100, 0, 904, 585}, barAtTheTop, noBar, false},
        {"the bar moved to the top, the frame beyond the right edge below it", {1000, 100, 904, 585},
         barAtTheBottom, barAtTheTop, false},
        {"the bar moved to the top, the frame beyond the right edge under it", {1000, 0, 904, 585}, barAtTheBottom,
         barAtTheTop, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutBy(c.frame, c.before, c.now), c.cut) << c.what;
}

// A window of the program on a second monitor, hidden and shown again: it stays where the
// organiser put it; when that monitor was removed meanwhile, it comes into the primary monitor's
// work area, moved along only as far as needed.
TEST(FrameFit, AWindowKeepsItsPlaceOnASecondMonitor)
{
    fake::Services doubles;
    doubles.screen->screenRect = Laptop.area;
    doubles.screen->work = Laptop.workArea;
    doubles.screen->others = {Projector};
    QWidget window;
    FrameFit::of(&window).fitToWorkArea();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.frameGeometry(), Laptop.workArea);
    const QRect placed(1566, 50, 904, 650);
    const auto placeByHand = [&] {
        window.resize(placed.size() - (window.frameGeometry().size() - window.geometry().size()));
        window.move(placed.topLeft());
    };
    // Placed by hand once the window has stood filled; the opening ends when nothing moves.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        placeByHand();
        return waits::loopTurned() && settled({&window}) && window.frameGeometry() == placed;
    }, waits::Deadline));
    window.hide();
    window.show();
    EXPECT_TRUE(settled({&window}));
    EXPECT_EQ(window.frameGeometry(), placed);

    window.hide();
    doubles.screen->others.clear();
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == QRect(462, 50, 904, 650); }, waits::Deadline));
}

} // namespace

namespace {

// The window, with its fit, shown and its frame moved and sized to `frame` as a drag does.
void showAt(QWidget& window, const QRect& frame)
{
    FrameFit::of(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(frame.size() - (window.frameGeometry().size() - window.geometry().size()));
    window.move(frame.topLeft());
}

// Shown as `showAt` does, and come to rest there.
void restingAt(QWidget& window, const QRect& frame)
{
    showAt(window, frame);
    ASSERT_TRUE(settled({&window}));
    ASSERT_EQ(window.frameGeometry(), frame);
}

// The fit of windows on a laptop with a task bar at its bottom, as the program alone knows it.
class FrameFitOnALaptop : public ::testing::Test {
protected:
    FrameFitOnALaptop()
    {
        doubles.screen->screenRect = Laptop.area;
        doubles.screen->work = Laptop.workArea;
    }
    fake::Services doubles;
};

// A frame on no monitor the program knows (a second screen Qt cannot see) is left where it is when
// it comes back, even though the work area of the monitor nearest to it changed meanwhile.
TEST_F(FrameFitOnALaptop, AFrameOnNoKnownMonitorIsLeftWhereItIs)
{
    QWidget window;
    const QRect placed(1566, 50, 904, 650);
    restingAt(window, placed);

    window.hide();
    doubles.screen->work = QRect(0, 40, 1366, 728); // the task bar moved to the top
    window.show();
    EXPECT_TRUE(settled({&window}));
    EXPECT_EQ(window.frameGeometry(), placed);
}

// A window shown on a second monitor when that monitor is removed comes at once into the nearest
// monitor's work area, moved along only as far as needed, also when it was moved there long after
// it came to rest; one on the monitor that stays is left.
TEST_F(FrameFitOnALaptop, AShownWindowWhoseMonitorIsRemovedComesIntoTheNearestOne)
{
    doubles.screen->others = {Projector};
    const struct {
        QRect placed, movedLater, expected;
    } windows[] = {
        {{1566, 50, 904, 650}, {}, {462, 50, 904, 650}},
        {{100, 60, 904, 585}, {}, {100, 60, 904, 585}},
        {{100, 60, 904, 585}, {1700, 80, 904, 585}, {462, 80, 904, 585}},
    };
    std::vector<std::unique_ptr<QWidget>> shown;
    for (const auto& w : windows)
        showAt(*shown.emplace_back(std::make_unique<QWidget>()), w.placed);
    std::vector<const QWidget*> all;
    for (const auto& w : shown)
        all.push_back(w.get());
    const auto atRest = [&](auto placedOf) {
        return QTest::qWaitFor([&] {
            for (size_t i = 0; i < shown.size(); ++i)
                if (!shown[i]->isVisible() || shown[i]->frameGeometry().topLeft() != placedOf(windows[i]).topLeft())
                    return false;
            return true;
        }, waits::Deadline) && settled(all);
    };
    ASSERT_TRUE(atRest([](const auto& w) { return w.placed; })) << "each comes to rest where it was put";
    for (size_t i = 0; i < shown.size(); ++i)
        if (!windows[i].movedLater.isNull())
            shown[i]->move(windows[i].movedLater.topLeft());
    ASSERT_TRUE(atRest([](const auto& w) { return w.movedLater.isNull() ? w.placed : w.movedLater; }));
    doubles.screen->others.clear();
    emit platform::DesktopWatch::instance().changed();
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown[i]->frameGeometry() == windows[i].expected; }, waits::Deadline))
            << i << ": " << shown[i]->frameGeometry().x() << "," << shown[i]->frameGeometry().y();
    EXPECT_TRUE(settled({shown[0].get(), shown[1].get(), shown[2].get()}));
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i]->frameGeometry(), windows[i].expected) << i;
}

// Windows shown on the laptop while its task bar moves from the bottom edge to the top, and then
// grows: each window that the new work area cuts is moved in at once, only as far as needed, and
// made lower only where it cannot fit; each one the change does not cut stays where it is.
TEST_F(FrameFitOnALaptop, AShownWindowThatItsWorkAreaComesToCutIsMovedInside)
{
    const QRect works[] = {{0, 32, 1366, 736}, {0, 300, 1366, 468}}; // the bar at the top, then grown
    const struct {
        QRect placed, expected[2]; // in each of those work areas
    } windows[] = {
        {{100, 0, 904, 585}, {{100, 32, 904, 585}, {100, 300, 904, 468}}},
        {{300, 200, 904, 500}, {{300, 200, 904, 500}, {300, 300, 904, 468}}},
        {{200, 400, 600, 300}, {{200, 400, 600, 300}, {200, 400, 600, 300}}},
    };
    std::vector<std::unique_ptr<QWidget>> shown;
    for (const auto& w : windows)
        restingAt(*shown.emplace_back(std::make_unique<QWidget>()), w.placed);
    const std::vector<const QWidget*> all{shown[0].get(), shown[1].get(), shown[2].get()};
    for (size_t step = 0; step < std::size(works); ++step) {
        doubles.screen->work = works[step];
        emit platform::DesktopWatch::instance().changed();
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(QTest::qWaitFor([&] { return shown[i]->frameGeometry() == windows[i].expected[step]; },
                                        waits::Deadline))
                << "step " << step << ", window " << i;
        EXPECT_TRUE(settled(all));
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(shown[i]->frameGeometry(), windows[i].expected[step]) << "step " << step << ", window " << i;
    }
}

// A window maximised, then back in the normal state after the work area changed meanwhile, takes
// its own size again, moved only as far as the new work area needs.
TEST_F(FrameFitOnALaptop, AWindowBackFromMaximisedTakesItsOwnSize)
{
    doubles.screen->work = Laptop.area; // no task bar yet
    QWidget window;
    const QRect placed(100, 10, 904, 585);
    restingAt(window, placed);

    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
    ASSERT_TRUE(settled({&window}));
    doubles.screen->work = QRect(0, 40, 1366, 728); // a task bar came at the top
    window.showNormal();
    const QRect expected = placed.translated(0, 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry() == expected; }, waits::Deadline));
    EXPECT_TRUE(settled({&window}));
    EXPECT_EQ(window.frameGeometry(), expected);
}

} // namespace
