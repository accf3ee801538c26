// The desktop watch on a desktop of two monitors (tests/support/window_manager.sh --two-monitors:
// a laptop with a task bar along its top, a projector beside it), as other programs change it: it
// tells of each change of a monitor's work area once, and wakes for nothing else.
#include "platform/desktop/desktop_watch.h"
#include "support/x11_desktop.h"
#include "support/waits.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using platform::Monitor;

const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1600, 1000);
const QRect LaptopWork(0, 32, 1366, 736);

std::string described(const std::vector<Monitor>& monitors)
{
    std::string all;
    for (const Monitor& m : monitors)
        all += desktop::describe(m.area) + " work " + desktop::describe(m.workArea) + "; ";
    return all;
}

class DesktopWatching : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(desktop::waitFor([&] { return watch.monitors() == monitors(Projector); }, waits::Deadline))
            << "two monitors and a task bar on the laptop: tests/support/window_manager.sh --two-monitors; "
            << described(watch.monitors());
        QObject::connect(&watch, &platform::DesktopWatch::changed, &counter, [this] { ++changes; });
    }
    // The laptop below its task bar, the projector with `projectorWork`.
    static std::vector<Monitor> monitors(const QRect& projectorWork)
    {
        return {{Laptop, LaptopWork}, {Projector, projectorWork}};
    }
    // Qt has heard what the window manager says of its work area: every screen is cut by it (or,
    // as Qt has it with several monitors, left whole).
    bool qtAgrees()
    {
        const QRect whole = x.workArea();
        const QList<QScreen*> screens = QGuiApplication::screens();
        return std::all_of(screens.begin(), screens.end(), [&](const QScreen* s) {
            return s->availableGeometry() == s->geometry() || s->availableGeometry() == (s->geometry() & whole);
        });
    }
    // Returns once the watch has taken in all the X server has told it so far: no event comes to it
    // between two round trips of the server.
    void caughtUp()
    {
        long before = -1;
        for (QDeadlineTimer deadline(waits::Deadline); !deadline.hasExpired();) {
            x.sync();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents(); // what its news queued
            if (watch.taken().events == before)
                return;
            before = watch.taken().events;
        }
        ADD_FAILURE() << "the watch took events without end";
    }
    bool listed(uint32_t window)
    {
        const std::vector<uint32_t> all = x.clients();
        return std::find(all.begin(), all.end(), window) != all.end();
    }

    desktop::X11 x;
    platform::DesktopWatch& watch = platform::DesktopWatch::instance();
    QObject counter;
    int changes = 0;
};

// Each step of other programs on the desktop, one after the other: what the watch then takes the
// projector's work area to be (the laptop's stays below its task bar), and how often it tells of a
// change. A title that another program changes a thousand times wakes it for nothing; a dock mapped
// and withdrawn is told once each; a strut that would leave the projector one pixel is no task bar;
// and the monitors' work areas that a program names on the root window count only while the window
// manager lists them as supported (openbox does not).
TEST_F(DesktopWatching, TellsOfEachChangeOfAWorkAreaOnceAndWakesForNothingElse)
{
    const uint32_t other = x.addWindow(QRect(100, 100, 400, 300));
    ASSERT_TRUE(desktop::waitFor([&] { return listed(other); }, waits::Deadline));
    // The window manager goes on taking the window in for a while (activating, stacking it).
    ASSERT_TRUE(x.quiet());
    uint32_t dock = 0, broken = 0;
    const QRect named(1366, 0, 1600, 950);
    const struct {
        const char* what;
        std::function<void()> step;
        std::function<bool()> done; // the window manager and Qt have answered it
        QRect projectorWork;
        int changes;
    } steps[] = {
        {"a thousand title changes of another program's window",
         [&] {
             for (int i = 0; i < 1000; ++i)
                 x.setTitle(other, "Titel " + std::to_string(i));
         },
         [] { return true; }, Projector, 0},
        {"a dock mapped along the projector's bottom",
         [&] { dock = x.addPanel(QRect(1366, 960, 1600, 40), false); },
         [&] { return x.workArea() == QRect(0, 32, 2966, 928) && qtAgrees(); }, QRect(1366, 0, 1600, 960), 1},
        {"the dock withdrawn", [&] { x.unmap(dock); },
         [&] { return !listed(dock) && x.workArea() == QRect(0, 32, 2966, 968) && qtAgrees(); }, Projector, 1},
        {"a strut that leaves the projector one pixel",
         [&] { broken = x.addPanel(QRect(1366, 1, 1600, 999), false); }, [&] { return listed(broken) && qtAgrees(); },
         Projector, 0},
        {"that strut gone", [&] { x.removePanel(broken); }, [&] { return !listed(broken) && qtAgrees(); }, Projector, 0},
        {"work areas named by a program while the window manager does not list them",
         [&] { x.setRootCardinals("_GTK_WORKAREAS_D0", {0, 32, 1366, 736, 1366, 0, 1600, 950}); },
         [] { return true; }, Projector, 0},
        {"the window manager listing them", [&] { x.setSupported("_GTK_WORKAREAS", true); }, [] { return true; },
         named, 1},
        {"no longer listing them", [&] { x.setSupported("_GTK_WORKAREAS", false); }, [] { return true; }, Projector, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        caughtUp();
        const platform::DesktopWatch::Taken before = watch.taken();
        changes = 0;
        s.step();
        EXPECT_TRUE(desktop::waitFor(s.done, waits::Deadline));
        EXPECT_TRUE(desktop::waitFor([&] { return watch.monitors() == monitors(s.projectorWork); }, waits::Deadline))
            << described(watch.monitors());
        caughtUp();
        EXPECT_EQ(changes, s.changes);
        if (&s == &steps[0]) {
            EXPECT_EQ(watch.taken().events, before.events) << "woken by another window's title";
            EXPECT_EQ(watch.taken().readings, before.readings);
        }
    }
    x.deleteRootProperty("_GTK_WORKAREAS_D0");
}

} // namespace
