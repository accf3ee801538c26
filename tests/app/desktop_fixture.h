#pragma once
// The program's large windows on a desktop with a window manager (tests/support/window_manager.sh),
// opened as the organiser opens them and handled from outside the program as the title bar's
// buttons, a task bar and a drag of the frame handle them.
#include "participants/adressen_drucken.h"
#include "platform/desktop/frame_fit.h"
#include "results/ergebnisse.h"
#include "results/result_bytes.h"
#include "score_typing.h"
#include "support/x11_desktop.h"
#include "support/waits.h"

#include <QTest>

#include <algorithm>

using desktop::describe;
using desktop::waitFor;
using typing::Kinds;
using typing::PlanKind;

constexpr int StoredTableHeight = 12;

class Desktop : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected() && x.managed()) << "an X display with a window manager: tests/support/window_manager.sh";
        platform::install(std::unique_ptr<platform::ScreenService>()); // the work area the window manager sets
    }

    // The program started with the main window shown as the program shows it.
    void startShown()
    {
        for (auto height : {&TOptionen::HoeheTabelle1E1, &TOptionen::HoeheTabelle1D1, &TOptionen::HoeheTabelle1E2,
                            &TOptionen::HoeheTabelle1D2})
            (Optionen.*height)() = StoredTableHeight;
        optionen_speichern();
        start();
        Form1->showMaximized();
    }
    // The plan of `kind` opened; `meanwhile` runs after the start, before the opening.
    PlanWindow* openPlan(const PlanKind& kind, const std::function<void()>& meanwhile = {})
    {
        return typing::openPlan(folder, kind, [&] {
            startShown();
            if (meanwhile)
                meanwhile();
        });
    }
    // A result file of one doubles team chosen in "Ergebnisse ansehen": the list that shows it.
    ResultList* openResultList()
    {
        savedgames::prepare(folder, savedgames::Modes[1]);
        startShown();
        resultbytes::File f;
        f.name(1, "P1 / P2").total(1, "3");
        folder.write("D1_Gr02_03_05_2024.grp", f.bytes);
        Form1->Ergebnisseansehen1Click();
        if (!driver::choose(Form12, "D1_Gr02_03_05_2024.grp"))
            return nullptr;
        Form12->Button1->click();
        return Form13;
    }
    TForm14* openPrintWindow()
    {
        savedgames::prepare(folder, savedgames::Modes[0]);
        startShown();
        Form1->Adressendrucken1Click();
        return Form14;
    }
    // A game of `kept` (a split singles game unless named) kept, then loaded by "Altes Spiel laden"
    // in a tournament of `current`.
    PlanWindow* openOldGame(const savedgames::ModeSetup& current,
                            const savedgames::ModeSetup& kept = savedgames::Modes[2])
    {
        savedgames::prepare(folder, kept);
        start();
        Form1->urnierplananzeigen1Click();
        oldGame = savedgames::keep(folder, kept, kept.entrants);
        oldMode = &kept;
        savedgames::window(kept)->hide();
        programm_beenden();
        savedgames::prepare(folder, current);
        startShown();
        return loadOldGame();
    }
    // The game that `openOldGame` kept, loaded again by "Altes Spiel laden".
    PlanWindow* loadOldGame()
    {
        Form1->Spielladen1Click();
        if (!driver::choose(Form9, oldGame))
            return nullptr;
        Form9->Button1->click();
        return savedgames::window(*oldMode);
    }
    QString oldGame;
    const savedgames::ModeSetup* oldMode = nullptr;

    // A window and what opens it.
    struct Opening {
        const char* what;
        std::function<QWidget*()> open;
    };
    // The windows that fill the work area as they open: the main window, the print window, a
    // result list and the plan windows.
    std::vector<Opening> windowsThatFill()
    {
        std::vector<Opening> cases = {
            {"main window", [this] {
                 savedgames::prepare(folder, savedgames::Modes[0]);
                 startShown();
                 return static_cast<QWidget*>(Form1);
             }},
            {"print window", [this] { return openPrintWindow(); }},
            {"result list", [this] { return openResultList(); }},
        };
        for (const PlanKind& kind : Kinds)
            cases.push_back({kind.name(), [this, &kind] { return openPlan(kind); }});
        return cases;
    }
    // The window opened and on screen, then the main window activated as its task bar button
    // or Alt+Tab does; null when the window did not come.
    QWidget* openThenActivateMain(const Opening& o)
    {
        QWidget* w = o.open();
        if (!w || !framed(w) || !QTest::qWaitForWindowExposed(Form1, waits::Deadline))
            return nullptr;
        x.activate(Form1);
        return w;
    }

    // The window manager and the program have gone quiet: no window moved or changed for a while,
    // and no window's frame fit waits for the window manager's answers. What is checked then holds:
    // nothing more is on its way.
    bool settled()
    {
        return x.quiet([] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            return std::any_of(windows.begin(), windows.end(), &FrameFit::settling);
        });
    }
    // The program knows the work area the window manager sets.
    bool known(const QRect& work)
    {
        return waitFor([&] { return x.workArea() == work && platform::screen().workArea() == work; });
    }
    // The window on screen, framed by the window manager.
    bool framed(QWidget* w)
    {
        return QTest::qWaitForWindowExposed(w, waits::Deadline) && waitFor([&] { return !x.frame(w).isEmpty(); });
    }
    // The frame fills the work area and each button lies inside it.
    void expectFitted(QWidget* w, std::initializer_list<QWidget*> buttons)
    {
        const QRect work = x.workArea();
        ASSERT_LT(work.height(), x.screen().height()); // a band is kept free, as for a task bar
        EXPECT_TRUE(waitFor([&] { return x.frame(w) == work; }))
            << "frame " << describe(x.frame(w)) << ", work area " << describe(work);
        const QPoint inner = x.inner(w).topLeft();
        for (QWidget* b : buttons) {
            const QRect onScreen(inner + b->mapTo(w, QPoint(0, 0)), b->size());
            EXPECT_TRUE(work.contains(onScreen)) << b->objectName().toStdString() << " at " << describe(onScreen);
        }
    }

    // In its normal state, the window moved and resized by hand as a drag of its frame does:
    // the frame's top left corner to `at`, the inner area to `size`. Its frame then.
    QRect placeByHand(QWidget* w, QPoint at, QSize size)
    {
        if (x.maximised(w)) {
            x.restore(w);
            EXPECT_TRUE(waitFor([&] { return !x.maximised(w) && !w->isMaximized(); }));
        }
        EXPECT_TRUE(settled()); // the window manager's answers to the fit are in
        x.moveResize(w, at, size);
        EXPECT_TRUE(waitFor([&] { return x.inner(w).size() == size && x.frame(w).topLeft() == at; }))
            << "frame " << describe(x.frame(w));
        // The program has taken in the window manager's news: a press made directly (not through
        // the X server, as the organiser's comes) may otherwise overtake them.
        EXPECT_TRUE(settled());
        return x.frame(w);
    }
    // Shown in its normal state with its frame at `placed`, and kept there.
    void expectAt(QWidget* w, const QRect& placed)
    {
        const auto there = [&] { return x.shown(w) && !x.maximised(w) && x.frame(w) == placed; };
        EXPECT_TRUE(waitFor(there) && settled() && there())
            << "frame " << describe(x.frame(w)) << ", placed " << describe(placed) << (x.shown(w) ? "" : ", not shown")
            << (x.maximised(w) ? ", maximised" : "");
    }
    void minimiseAndRestore(QWidget* w)
    {
        x.minimise(w);
        ASSERT_TRUE(waitFor([&] { return !x.shown(w); }));
        x.activate(w); // its task bar button
    }
    void maximiseAndRestoreOnce(QWidget* w)
    {
        x.maximise(w);
        ASSERT_TRUE(waitFor([&] { return x.maximised(w) && w->isMaximized(); }));
        x.restore(w);
    }
    // Three times minimised and brought back through its task bar button, then three times
    // maximised (its frame then `maximised`, where given) and brought back: each time the window
    // comes back with its frame at `placed`.
    void expectBackWhereItWas(QWidget* w, const QRect& placed, const QRect& maximised = {})
    {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            minimiseAndRestore(w);
            expectAt(w, placed);
        }
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            x.maximise(w);
            ASSERT_TRUE(waitFor([&] { return x.maximised(w) && w->isMaximized(); }));
            if (!maximised.isNull())
                EXPECT_TRUE(waitFor([&] { return x.frame(w) == maximised; }))
                    << "maximised " << describe(x.frame(w)) << ", expected " << describe(maximised);
            x.restore(w);
            expectAt(w, placed);
        }
    }

    desktop::X11 x;
};
