// The program's windows on a desktop of two monitors side by side, as organisers show the plan on
// a projector beside the laptop (tests/support/window_manager.sh --two-monitors): a window keeps
// the place the organiser gave it on either monitor, maximised it fills the work area of its own
// monitor, and a window whose monitor is removed while it is away comes back into the nearest
// monitor, moved only as far as needed.
#include "desktop_fixture.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace {

const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1600, 1000);

// A frame's top left corner and the inner area's size, as a drag of the frame gives them.
struct Placing {
    QPoint at;
    QSize inner;
};
const Placing OnLaptop{{100, 60}, {902, 560}};
const Placing OnProjector{{1566, 50}, {902, 625}};

class TwoMonitors : public Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        ASSERT_TRUE(seen({Laptop, Projector}, Laptop)) << "two monitors: tests/support/window_manager.sh --two-monitors";
    }
    // The program sees `monitors`, `primary` first among them, and the window manager keeps its
    // work area within them.
    bool seen(std::vector<QRect> monitors, const QRect& primary)
    {
        std::sort(monitors.begin(), monitors.end(), before);
        return waitFor([&] {
            std::vector<QRect> screens;
            for (const QScreen* s : QGuiApplication::screens())
                screens.push_back(s->geometry());
            std::sort(screens.begin(), screens.end(), before);
            QRect all;
            for (const QRect& m : monitors)
                all |= m;
            return screens == monitors && QGuiApplication::primaryScreen()->geometry() == primary &&
                   all.contains(x.workArea());
        });
    }
    static bool before(const QRect& a, const QRect& b) { return a.x() < b.x(); }
    // The work area the window manager keeps on `monitor`: where a window maximised there stands.
    QRect workAreaOf(const QRect& monitor) { return x.workArea() & monitor; }
    static QRect monitorAt(const Placing& p) { return Laptop.contains(p.at) ? Laptop : Projector; }
};

// The main window and one large window, each placed by hand on a monitor of its own: each comes
// back exactly where it was put, three times from minimised through its task bar button and three
// times from maximised, during which its frame fills the work area of its own monitor; the other
// window meanwhile stays where it is. With the laptop, and with the projector, as the primary
// monitor.
TEST_F(TwoMonitors, EachWindowComesBackWhereItWasPutOnEitherMonitor)
{
    const struct {
        const char* what;
        bool projectorPrimary;
        std::function<QWidget*()> open;
        Placing main, other;
    } cases[] = {
        {"split doubles plan on the projector", false, [this] { return openPlan(Kinds[3]); }, OnLaptop, OnProjector},
        {"result list on the laptop, main window on the projector", false, [this] { return openResultList(); },
         OnProjector, OnLaptop},
        {"print window on the projector, the projector primary", true, [this] { return openPrintWindow(); },
         OnLaptop, OnProjector},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto primaryAgain = qScopeGuard([&] {
            if (c.projectorPrimary) {
                desktop::setMonitor("laptop", Laptop, true, true);
                EXPECT_TRUE(seen({Laptop, Projector}, Laptop));
            }
        });
        if (c.projectorPrimary) {
            ASSERT_TRUE(desktop::setMonitor("projector", Projector, true, false));
            ASSERT_TRUE(seen({Laptop, Projector}, Projector));
        }
        QWidget* other = c.open();
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(framed(other) && framed(Form1));
        const struct {
            QWidget* w;
            QRect placed, monitor;
        } windows[] = {
            {Form1, placeByHand(Form1, c.main.at, c.main.inner), monitorAt(c.main)},
            {other, placeByHand(other, c.other.at, c.other.inner), monitorAt(c.other)},
        };
        for (const auto& [w, placed, monitor] : windows)
            ASSERT_TRUE(monitor.contains(placed)) << describe(placed);
        for (const auto& [w, placed, monitor] : windows) {
            SCOPED_TRACE(w == Form1 ? "main window" : "the other window");
            expectBackWhereItWas(w, placed, workAreaOf(monitor));
        }
        for (const auto& [w, placed, monitor] : windows)
            EXPECT_EQ(x.frame(w), placed) << describe(x.frame(w));
        programm_beenden();
    }
}

// A result list placed on the projector stays there, until the projector is removed while the
// list is minimised: brought back through its task bar button, it comes into the laptop's work
// area, moved along only as far as needed and with its size.
TEST_F(TwoMonitors, AWindowWhoseMonitorWasRemovedComesBackIntoTheNearestOne)
{
    ResultList* list = openResultList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(framed(list));
    const QRect placed = placeByHand(list, OnProjector.at, OnProjector.inner);
    minimiseAndRestore(list);
    expectAt(list, placed);

    const auto projectorAgain = qScopeGuard([this] {
        desktop::setMonitor("projector", Projector, false, false);
        EXPECT_TRUE(seen({Laptop, Projector}, Laptop));
    });
    x.minimise(list);
    ASSERT_TRUE(waitFor([&] { return !x.shown(list); }));
    ASSERT_TRUE(desktop::removeMonitor("projector"));
    const QRect laptopWork(0, 0, 1366, 768 - 32); // the window manager's band now at the laptop's bottom
    ASSERT_TRUE(seen({Laptop}, Laptop) && known(laptopWork)) << describe(x.workArea());
    x.activate(list);
    expectAt(list, QRect(QPoint(laptopWork.right() + 1 - placed.width(), placed.y()), placed.size()));
}

} // namespace
