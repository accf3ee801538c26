// The program's windows on a desktop of two monitors side by side, as organisers show the plan on
// a projector beside the laptop (tests/support/window_manager.sh --two-monitors), with a task bar
// on the laptop only: every window opens and comes back inside the laptop's work area, a window
// keeps the place the organiser gave it on either monitor, maximised it fills the work area of
// its own monitor and back from there it takes its own size again, a window whose monitor is
// removed, while it is away or shown, comes into the nearest monitor, and one that a task bar comes
// to cover, while it is shown or closed, comes inside its monitor's work area, each moved only as
// far as needed.
#include "desktop_fixture.h"

#include "app/einstellungen.h"
#include "participants/adressen.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help_files.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>

#include <algorithm>

namespace {

const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1600, 1000);
// The laptop's work area, below the task bar along its top (window_manager.sh makes it).
const QRect LaptopWork(0, 32, 1366, 736);
// The window manager's one work area of the whole desktop, which loses the task bar's band along
// the projector too.
const QRect DesktopWork(0, 32, 2966, 968);
// The laptop's task bar at its top, where window_manager.sh makes it, or moved to its bottom, and
// the laptop's work area then.
const QRect LaptopTopBar(0, 0, 1366, 32);
const QRect LaptopBottomBar(0, 736, 1366, 32);
const QRect LaptopWorkAboveBar(0, 0, 1366, 736);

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
        ASSERT_EQ(x.workArea(), DesktopWork) << "the laptop's task bar: tests/support/window_manager.sh --two-monitors";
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
    static QRect workAreaOf(const QRect& monitor) { return monitor == Laptop ? LaptopWork : monitor; }
    // The monitors as the program takes them, for failure messages.
    static std::string monitors()
    {
        std::string all;
        for (const platform::Monitor& m : platform::screen().monitors())
            all += describe(m.area) + " work " + describe(m.workArea) + "; ";
        return all;
    }
    // The program takes `monitor`'s work area as `work`.
    static bool knows(const QRect& monitor, const QRect& work)
    {
        const std::vector<platform::Monitor> all = platform::screen().monitors();
        return std::find(all.begin(), all.end(), platform::Monitor{monitor, work}) != all.end();
    }
    static QRect monitorAt(const Placing& p) { return Laptop.contains(p.at) ? Laptop : Projector; }

    // The laptop's task bar moved to its bottom edge, or back to its top, as the organiser drags
    // it; it goes back to the top at the end of the test.
    void moveLaptopBar(bool toTop)
    {
        if (!laptopBar) {
            const std::vector<uint32_t> bars = x.panels();
            ASSERT_EQ(bars.size(), 1u) << "the laptop's task bar: tests/support/window_manager.sh --two-monitors";
            laptopBar = bars.front();
        }
        x.movePanel(laptopBar, toTop ? LaptopTopBar : LaptopBottomBar, toTop);
        ASSERT_TRUE(waitFor([&] { return knows(Laptop, toTop ? LaptopWork : LaptopWorkAboveBar); })) << monitors();
    }
    void TearDown() override
    {
        if (laptopBar) {
            x.movePanel(laptopBar, LaptopTopBar, true);
            EXPECT_TRUE(waitFor([this] { return x.workArea() == DesktopWork; })) << describe(x.workArea());
        }
        Desktop::TearDown();
    }
    uint32_t laptopBar = 0; // once moved

    // The program started with the real help and the help file shipped beside it.
    void startWithHelp()
    {
        platform::install(std::unique_ptr<platform::HelpService>());
        savedgames::prepare(folder, savedgames::Modes[0]);
        folder.write("Zarpel_Turnier-Hilfe.chm", helpfiles::shipped());
        startShown();
    }
    // The help window as "Hilfe" opens it; null when it did not come.
    static platform::helpfile::HelpWindow* helpWindow()
    {
        return static_cast<platform::RealHelpService&>(platform::help()).window();
    }
    QWidget* openHelp()
    {
        Form1->Hilfe1Click();
        return waitFor([] { return helpWindow() && helpWindow()->isVisible(); }) ? helpWindow() : nullptr;
    }
};

// Every window fills the laptop's work area as it opens, above the task bar, and comes back there
// from minimised and from maximised; the main window and the print window also from the maximised
// state the program shows them in. The projector keeps its whole area as its work area.
TEST_F(TwoMonitors, EveryWindowOpensAndComesBackInsideTheLaptopsWorkArea)
{
    EXPECT_TRUE(waitFor([] { return knows(Laptop, LaptopWork) && knows(Projector, Projector); })) << monitors();
    for (const Opening& c : windowsThatFill()) {
        SCOPED_TRACE(c.what);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(framed(w));
        if (w->isMaximized()) { // as the program shows the main window and the print window
            EXPECT_TRUE(waitFor([&] { return x.maximised(w) && x.frame(w) == LaptopWork; }))
                << describe(x.frame(w));
            x.restore(w);
        }
        expectAt(w, LaptopWork);
        {
            SCOPED_TRACE("from minimised");
            minimiseAndRestore(w);
            expectAt(w, LaptopWork);
        }
        {
            SCOPED_TRACE("from maximised");
            maximiseAndRestoreOnce(w);
            expectAt(w, LaptopWork);
        }
        programm_beenden();
    }
}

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
    ASSERT_TRUE(seen({Laptop}, Laptop) && known(LaptopWork)) << describe(x.workArea());
    x.activate(list);
    expectAt(list, QRect(QPoint(LaptopWork.right() + 1 - placed.width(), placed.y()), placed.size()));
}

// A result list moved onto the projector a while after it opened, shown there when the projector
// is removed, comes at once into the laptop's work area, moved along only as far as needed and
// with its size.
TEST_F(TwoMonitors, AWindowShownOnTheProjectorComesOntoTheLaptopWhenTheProjectorIsRemoved)
{
    ResultList* list = openResultList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(framed(list));
    // A while after: the fit no longer watches the opening.
    ASSERT_TRUE(waitFor([&] { return !FrameFit::watching(list); }));
    const QRect placed = placeByHand(list, OnProjector.at, OnProjector.inner);
    expectAt(list, placed);

    const auto projectorAgain = qScopeGuard([this] {
        desktop::setMonitor("projector", Projector, false, false);
        EXPECT_TRUE(seen({Laptop, Projector}, Laptop));
    });
    ASSERT_TRUE(desktop::removeMonitor("projector"));
    ASSERT_TRUE(seen({Laptop}, Laptop));
    expectAt(list, QRect(QPoint(LaptopWork.right() + 1 - placed.width(), placed.y()), placed.size()));
}

// A window on the projector, maximised, comes back with its own size when the projector's work
// area changed meanwhile, moved only as far as the new work area needs: a task bar came along the
// projector's top, or the projector changed its resolution.
TEST_F(TwoMonitors, AWindowBackFromMaximisedTakesItsOwnSizeInItsChangedWorkArea)
{
    uint32_t taskBar = 0;
    const struct {
        const char* what;
        std::function<bool()> change, undo;
        QRect monitor, work;
        int down; // how far the frame must move
    } cases[] = {
        {"a task bar along the projector's top",
         [&] { return (taskBar = x.addPanel({1366, 0, 1600, 80}, true)) != 0; },
         [&] {
             x.removePanel(taskBar);
             return waitFor([] { return knows(Projector, Projector); });
         },
         Projector, {1366, 80, 1600, 920}, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultList* list = openResultList();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(framed(list));
        const QRect placed = placeByHand(list, OnProjector.at, OnProjector.inner);
        expectAt(list, placed);
        x.maximise(list);
        ASSERT_TRUE(waitFor([&] { return x.maximised(list) && list->isMaximized(); }));
        ASSERT_TRUE(c.change());
        ASSERT_TRUE(waitFor([&] { return knows(c.monitor, c.work); })) << monitors();
        x.restore(list);
        expectAt(list, placed.translated(0, c.down));
        programm_beenden();
        EXPECT_TRUE(c.undo());
    }
}

// A plan window placed by hand on the projector, its bottom at 985, while a task bar comes along
// the projector's bottom and then grows: each time the window is moved up at once, only as far
// as the bar needs, its size kept while it fits and made lower only where it cannot; the main
// window on the laptop, which the bar does not reach, stays where it is. Minimised, or maximised,
// and brought back, the plan window stays inside.
TEST_F(TwoMonitors, AShownWindowThatATaskBarComesToCoverIsMovedInsideAtOnce)
{
    PlanWindow* plan = openPlan(Kinds[3]);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(framed(plan));
    const QRect placed = placeByHand(plan, {1700, 260}, {902, 701});
    ASSERT_EQ(placed.bottom(), 985) << describe(placed);
    const QRect main = placeByHand(Form1, OnLaptop.at, OnLaptop.inner);
    uint32_t bar = 0;
    const auto noBar = qScopeGuard([&] {
        if (bar)
            x.removePanel(bar);
        EXPECT_TRUE(waitFor([] { return knows(Projector, Projector); })) << monitors();
    });
    const struct {
        const char* what;
        int height; // the bar's
        QRect expected;
    } steps[] = {
        {"a bar of 32 pixels comes", 32, placed.translated(0, 967 - placed.bottom())},
        {"the bar grows to 320 pixels", 320, QRect(placed.x(), 0, placed.width(), 680)},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const QRect band(Projector.x(), Projector.bottom() + 1 - step.height, Projector.width(), step.height);
        if (bar)
            x.movePanel(bar, band, false);
        else
            bar = x.addPanel(band, false);
        ASSERT_TRUE(waitFor([&] { return knows(Projector, Projector.adjusted(0, 0, 0, -step.height)); })) << monitors();
        expectAt(plan, step.expected);
        EXPECT_EQ(x.frame(Form1), main) << describe(x.frame(Form1));
    }
    const QRect inside = steps[1].expected;
    {
        SCOPED_TRACE("from minimised");
        minimiseAndRestore(plan);
        expectAt(plan, inside);
    }
    {
        SCOPED_TRACE("from maximised");
        maximiseAndRestoreOnce(plan);
        expectAt(plan, inside);
    }
}

// The laptop's task bar moved from its bottom edge to its top while two windows are shown there:
// the plan window at the top, whose title bar the bar would now cover, is moved down only as far
// as the bar needs, with its size; the main window lower down, which the bar does not reach,
// stays exactly where it is.
TEST_F(TwoMonitors, ATaskBarMovedToTheTopMovesDownOnlyTheWindowItCovers)
{
    moveLaptopBar(false);
    PlanWindow* plan = openPlan(Kinds[3]);
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(framed(plan));
    const QRect covered = placeByHand(plan, {100, 0}, {902, 560});
    const QRect clear = placeByHand(Form1, {300, 200}, {902, 500});
    ASSERT_TRUE(LaptopWork.contains(clear) && LaptopWorkAboveBar.contains(clear)) << describe(clear);

    moveLaptopBar(true);
    expectAt(plan, covered.translated(0, LaptopWork.top()));
    expectAt(Form1, clear);
}

// The plan that "Altes Spiel laden" shows again after the laptop's task bar moved opens where it
// was closed where that place lies inside the laptop's work area of now, and otherwise moved in
// only as far as needed; and stays so through a minimise and a restore. The bar moved from the
// bottom to the top while the plan was shown, or from the top to the bottom after it was closed.
TEST_F(TwoMonitors, ThePlanOfAnOldGameOpensInsideTheWorkAreaAfterTheTaskBarMoved)
{
    const struct {
        const char* what;
        bool barToTop;     // else to the bottom
        bool closedBefore; // the plan closed before the bar moved, else after
        Placing placing;
        int down; // how far the frame must move
    } cases[] = {
        {"at the top, the bar moved there while the plan was shown", true, false, {{100, 0}, {902, 560}}, 32},
        {"as high as the work area, the bar moved to the bottom while the plan was closed", false, true,
         {{100, 32}, {902, 736 - 25}}, -32},
        {"clear of the bar, which moved to the bottom while the plan was closed", false, true,
         {{100, 200}, {902, 400}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        moveLaptopBar(!c.barToTop);
        PlanWindow* plan = openOldGame(savedgames::Modes[1]);
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(framed(plan));
        const QRect placed = placeByHand(plan, c.placing.at, c.placing.inner);
        if (c.closedBefore)
            plan->Button3->click(); // "Beenden"
        moveLaptopBar(c.barToTop);
        if (!c.closedBefore)
            plan->Button3->click();
        ASSERT_TRUE(waitFor([&] { return !x.shown(plan); }));

        ASSERT_EQ(loadOldGame(), plan);
        ASSERT_TRUE(framed(plan));
        expectAt(plan, placed.translated(0, c.down));
        minimiseAndRestore(plan);
        expectAt(plan, placed.translated(0, c.down));
        programm_beenden();
    }
}

} // namespace

namespace {

// The singles plan that "Altes Spiel laden" shows after the day's plan was closed, placed by hand
// on the laptop and on the projector, hidden by its "Laden" until the chooser's "Beenden", twice:
// each time it comes back with its frame where it was.
TEST_F(TwoMonitors, APlanHiddenForItsChooserComesBackWhereItWas)
{
    const savedgames::ModeSetup& singles = savedgames::Modes[0];
    for (const Placing& placing : {Placing{{300, 40}, {902, 560}}, OnProjector}) {
        SCOPED_TRACE(describe(QRect(placing.at, placing.inner)));
        PlanWindow* plan = openOldGame(singles, singles);
        ASSERT_EQ(plan, Form6);
        ASSERT_TRUE(framed(plan));
        plan->Button3->click(); // "Beenden"
        ASSERT_TRUE(waitFor([&] { return !x.shown(plan); }));
        Form1->urnierplananzeigen1Click(); // the day's plan, modal
        ASSERT_TRUE(plan->isModal() && framed(plan));
        plan->Button3->click();
        ASSERT_TRUE(waitFor([&] { return !x.shown(plan); }));
        ASSERT_EQ(loadOldGame(), plan);
        ASSERT_TRUE(framed(plan));
        const QRect placed = placeByHand(plan, placing.at, placing.inner);
        for (int i = 1; i <= 2; ++i) {
            SCOPED_TRACE(i);
            plan->Button2->click(); // "Laden"
            ASSERT_TRUE(waitFor([&] { return !x.shown(plan) && Form12 && Form12->isVisible(); }));
            Form12->Button2->click(); // "Beenden"
            expectAt(plan, placed);
        }
        programm_beenden();
    }
}

} // namespace

namespace {

// The help window placed by hand on the projector comes back with its frame where it was: three
// times from minimised, three times from maximised, and opened again after its close box.
TEST_F(TwoMonitors, TheHelpWindowComesBackWhereItWas)
{
    startWithHelp();
    QWidget* window = openHelp();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(framed(window));
    const QRect placed = placeByHand(window, {1600, 200}, {820, 640});
    expectBackWhereItWas(window, placed, Projector);
    x.askToClose(window);
    ASSERT_TRUE(waitFor([&] { return !x.shown(window); }));
    ASSERT_EQ(openHelp(), window);
    {
        SCOPED_TRACE("opened after a close");
        expectAt(window, placed);
    }

    // Closed while maximised, it opens maximised again, and back in the normal state it stands
    // where it stood before, also at its next opening.
    x.maximise(window);
    ASSERT_TRUE(waitFor([&] { return x.maximised(window) && window->isMaximized(); }));
    x.askToClose(window);
    ASSERT_TRUE(waitFor([&] { return !x.shown(window); }));
    ASSERT_EQ(openHelp(), window);
    ASSERT_TRUE(waitFor([&] { return x.maximised(window) && x.frame(window) == Projector; }))
        << describe(x.frame(window));
    x.restore(window);
    {
        SCOPED_TRACE("back from maximised");
        expectAt(window, placed);
    }
    x.askToClose(window);
    ASSERT_TRUE(waitFor([&] { return !x.shown(window); }));
    ASSERT_EQ(openHelp(), window);
    SCOPED_TRACE("opened again");
    expectAt(window, placed);
}

// The windows that neither fill the work area nor open at a remembered place (the settings, the
// modal address book, the help window), placed by hand on the projector, when a task bar comes
// there over their buttons, or the projector is unplugged and the screen shrinks to the laptop:
// each comes inside the new work area once the window manager is quiet, moved only as far as
// needed and with its size, its buttons clear of the bar; the main window on the laptop, which
// neither change cuts, stays where it is.
TEST_F(TwoMonitors, EveryWindowIsKeptInsideItsMonitorsWorkArea)
{
    const struct {
        const char* what;
        std::function<QWidget*()> open;
        QSize inner;
        std::function<std::vector<QWidget*>()> buttons;
        bool buttonsAtTop;
    } windows[] = {
        {"settings", [] { Form1->Einstellungen1Click(); return static_cast<QWidget*>(Form10); }, {600, 420},
         [] { return std::vector<QWidget*>{Form10->Button1, Form10->Button2}; }, false},
        {"address book", [] { Form1->Namenerfassen1Click(); return static_cast<QWidget*>(Adressen); }, {760, 460},
         [] { return std::vector<QWidget*>{Adressen->Button1, Adressen->Button2, Adressen->Button3, Adressen->Button4}; },
         false},
        {"help window", [this] { return openHelp(); }, {820, 640},
         [] { return std::vector<QWidget*>{helpWindow()->back, helpWindow()->forward, helpWindow()->contents}; },
         true},
    };
    // Where `b` stands on the screen, as the X server places its window.
    const auto onScreen = [this](QWidget* w, QWidget* b) {
        return QRect(x.inner(w).topLeft() + b->mapTo(w, QPoint(0, 0)), b->size());
    };
    for (const auto& w : windows)
        for (const bool unplugged : {false, true}) {
            SCOPED_TRACE(std::string(w.what) + (unplugged ? ", projector unplugged" : ", a bar over its buttons"));
            startWithHelp();
            const QRect main = placeByHand(Form1, OnLaptop.at, OnLaptop.inner);
            QWidget* window = w.open();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(framed(window));
            QRect placed = placeByHand(window, {1700, 300}, w.inner);
            uint32_t bar = 0;
            const auto undo = qScopeGuard([&] {
                if (bar)
                    x.removePanel(bar);
                if (unplugged) {
                    EXPECT_TRUE(desktop::setScreenSize({2966, 1000}));
                    desktop::setMonitor("projector", Projector, false, false);
                }
                EXPECT_TRUE(seen({Laptop, Projector}, Laptop) &&
                            waitFor([] { return knows(Projector, Projector); })) << monitors();
            });
            QRect work, expected;
            if (unplugged) {
                ASSERT_TRUE(desktop::removeMonitor("projector") && desktop::setScreenSize(Laptop.size()));
                ASSERT_TRUE(seen({Laptop}, Laptop));
                work = LaptopWork;
                expected = QRect(QPoint(LaptopWork.right() + 1 - placed.width(),
                                        std::min(placed.y(), LaptopWork.bottom() + 1 - placed.height())),
                                 placed.size());
            } else {
                // Along the projector's edge where the buttons are, the frame reaching to that edge.
                const int depth = w.buttonsAtTop ? 80 : 100;
                const int y = w.buttonsAtTop ? 0 : Projector.bottom() - 14 - placed.height() + 1;
                placed = placeByHand(window, {1700, y}, w.inner);
                const QRect band(Projector.x(), w.buttonsAtTop ? 0 : Projector.bottom() + 1 - depth, Projector.width(),
                                 depth);
                const std::vector<QWidget*> buttons = w.buttons();
                ASSERT_TRUE(std::any_of(buttons.begin(), buttons.end(),
                                        [&](QWidget* b) { return band.intersects(onScreen(window, b)); }));
                bar = x.addPanel(band, w.buttonsAtTop);
                work = Projector.adjusted(0, w.buttonsAtTop ? depth : 0, 0, w.buttonsAtTop ? 0 : -depth);
                ASSERT_TRUE(waitFor([&] { return knows(Projector, work); })) << monitors();
                expected = placed.translated(0, w.buttonsAtTop ? depth - placed.y() : work.bottom() - placed.bottom());
            }
            expectAt(window, expected);
            for (QWidget* b : w.buttons())
                EXPECT_TRUE(work.contains(onScreen(window, b))) << b->objectName().toStdString();
            expectAt(Form1, main);
            programm_beenden();
        }
}

} // namespace
