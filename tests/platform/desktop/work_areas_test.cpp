#include "platform/desktop/work_areas.h"

#include <gtest/gtest.h>

namespace {

using platform::Strut;

// The desktop of a laptop (1366x768 at 0,0) and a projector (1600x1000 at its right) on one screen.
const QSize Screen(2966, 1000);
const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1600, 1000);

// _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then left and right from/to y, top and bottom
// from/to x.
std::vector<uint32_t> partial(uint32_t left, uint32_t right, uint32_t top, uint32_t bottom, uint32_t from,
                              uint32_t to)
{
    return {left, right, top, bottom, left ? from : 0, left ? to : 0, right ? from : 0, right ? to : 0,
            top ? from : 0, top ? to : 0, bottom ? from : 0, bottom ? to : 0};
}

// Each monitor loses only the bands that lie on it, measured from the screen's edges: a task bar
// on the laptop leaves the projector whole, where the window manager's one work area would cut the
// same band off both.
TEST(WorkAreas, EachMonitorLosesTheBandsThatLieOnIt)
{
    const struct {
        const char* what;
        std::vector<std::vector<uint32_t>> struts;
        QRect laptop, projector;
    } cases[] = {
        {"no task bar", {}, Laptop, Projector},
        {"a task bar along the laptop's bottom", {partial(0, 0, 0, 264, 0, 1365)}, {0, 0, 1366, 736}, Projector},
        {"a task bar along the laptop's top", {partial(0, 0, 32, 0, 0, 1365)}, {0, 32, 1366, 736}, Projector},
        {"one along the top of both", {partial(0, 0, 30, 0, 0, 2965)}, {0, 30, 1366, 738}, {1366, 30, 1600, 970}},
        {"the older strut, along the whole bottom edge", {{0, 0, 0, 32}}, Laptop, {1366, 0, 1600, 968}},
        {"a dock at the laptop's left", {partial(48, 0, 0, 0, 0, 767)}, {48, 0, 1318, 768}, Projector},
        {"a dock at the projector's right", {partial(0, 60, 0, 0, 0, 999)}, Laptop, {1366, 0, 1540, 1000}},
        {"bars on both, deepest counts", {partial(0, 0, 32, 0, 0, 1365), partial(0, 0, 50, 0, 1366, 2965),
                                          partial(0, 0, 20, 0, 1366, 2965)},
         {0, 32, 1366, 736}, {1366, 50, 1600, 950}},
        {"a band over the whole laptop leaves it whole", {partial(0, 0, 0, 1000, 0, 1365)}, Laptop, Projector},
        {"a property of another length", {{0, 0, 32}}, Laptop, Projector},
        {"a band that leaves the projector one pixel", {partial(0, 0, 0, 999, 1366, 2965)}, Laptop, Projector},
        {"a band that leaves the projector just room", {partial(0, 0, 0, 760, 1366, 2965)}, Laptop,
         {1366, 0, 1600, 240}},
        {"a band of one pixel's room beside a task bar", {partial(1365, 0, 0, 0, 0, 767), partial(0, 0, 32, 0, 0, 1365)},
         {0, 32, 1366, 736}, Projector},
        {"bands that together leave too little", {partial(0, 0, 500, 0, 1366, 2965), partial(0, 0, 0, 400, 1366, 2965)},
         Laptop, Projector},
    };
    for (const auto& c : cases) {
        std::vector<Strut> struts;
        for (const auto& values : c.struts)
            if (const auto s = platform::strutOf(values, Screen))
                struts.push_back(*s);
        EXPECT_EQ(platform::workAreaOf(Laptop, struts, Screen), c.laptop) << c.what;
        EXPECT_EQ(platform::workAreaOf(Projector, struts, Screen), c.projector) << c.what;
    }
}

// A strut's values are bounded by the screen before they place a band: the largest value a
// property can hold reaches the screen's edge and no further; no band wraps around.
TEST(WorkAreas, AStrutIsBoundedByTheScreen)
{
    const std::optional<Strut> s = platform::strutOf({0, 0, 0xffffffffu, 0, 0, 0, 0, 0, 0, 0xffffffffu, 0, 0}, Screen);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->top, 1000);
    EXPECT_EQ(s->topEndX, 2966);
    EXPECT_EQ(platform::workAreaOf(Projector, {*s}, Screen), Projector);
    EXPECT_FALSE(platform::strutOf({}, Screen));
    EXPECT_FALSE(platform::strutOf(std::vector<uint32_t>(13, 1), Screen));
}

// The work areas the desktop names itself: for each monitor the one inside it, whatever their
// order; none for a monitor it names none for.
TEST(WorkAreas, TheDesktopsOwnWorkAreasGoToTheirMonitors)
{
    const std::vector<QRect> given{{1366, 40, 1600, 960}, {0, 0, 1366, 736}};
    EXPECT_EQ(platform::givenWorkArea(Laptop, given), QRect(0, 0, 1366, 736));
    EXPECT_EQ(platform::givenWorkArea(Projector, given), QRect(1366, 40, 1600, 960));
    EXPECT_EQ(platform::givenWorkArea(QRect(2966, 0, 800, 600), given), std::nullopt);
    EXPECT_EQ(platform::givenWorkArea(Laptop, {QRect(0, 0, 2966, 736)}), std::nullopt); // spans both
    EXPECT_EQ(platform::givenWorkArea(Laptop, {QRect(0, 0, 200, 200)}), std::nullopt);  // no room
}

// A monitor alone has the window manager's one work area, several have their own; a work area
// that leaves less room than a window needs counts as none, wherever it comes from.
TEST(WorkAreas, AWorkAreaThatLeavesNoRoomCountsAsNone)
{
    const platform::Strut bar = *platform::strutOf(partial(0, 0, 32, 0, 0, 1365), Screen);
    const struct {
        const char* what;
        platform::Reservations desktop;
        bool alone;
        QRect laptop;
    } cases[] = {
        {"alone, below the window manager's task bar", {Screen, {}, {}, {0, 32, 2966, 968}}, true, {0, 32, 1366, 736}},
        {"alone, the window manager leaving a pixel", {Screen, {}, {}, {0, 0, 2966, 1}}, true, Laptop},
        {"alone, a work area elsewhere", {Screen, {}, {}, {2000, 0, 900, 900}}, true, Laptop},
        {"alone, none set", {Screen, {}, {}, {}}, true, Laptop},
        {"among several, the work area named", {Screen, {bar}, {{0, 40, 1366, 700}}, {}}, false, {0, 40, 1366, 700}},
        {"among several, a work area named without room", {Screen, {bar}, {{0, 0, 200, 200}}, {}}, false,
         {0, 32, 1366, 736}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::ownWorkArea(Laptop, c.desktop, c.alone), c.laptop) << c.what;
}

} // namespace
