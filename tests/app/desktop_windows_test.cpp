// The program's large windows on a desktop with a window manager, checked from outside the
// program as the organiser sees them: the frame the window manager draws, title bar and
// borders included, fills the work area that the task bar leaves, the bottom buttons lie
// inside it, and a window shown beside the main window without modality is a window of its
// own that the main window can cover and that is minimised alone.
#include "desktop_fixture.h"
#include "support/quit_watch.h"

#include <QDir>
#include <QPushButton>

namespace {

// Each plan window as "Turnierplan anzeigen" opens it: its frame fills the work area, its
// bottom buttons lie inside it, and the tables are laid out in the inner area that remains:
// the plan area above the bottom bar, the standings table its half (in the split windows its
// two thirds) plus the stored table height.
TEST_F(Desktop, EveryPlanWindowFitsItsFrameToTheWorkArea)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = openPlan(kind);
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(framed(plan));
        expectFitted(plan, {plan->Button1, plan->Button2, plan->Button3, plan->Button4, plan->Button5, plan->Button6});
        const int area = plan->planArea->height();
        EXPECT_EQ(area, x.inner(plan).height() - plan->Panel1->height());
        const int share = kind.mode.split ? area * 2 / 3 : area / 2;
        EXPECT_EQ(plan->FilterGrid1->height(), share + StoredTableHeight);
        programm_beenden();
    }
}

// A task bar that comes after the program started: the plan windows made at the start fit
// the work area that remains when they are shown.
TEST_F(Desktop, AWindowMadeAtTheStartFitsTheWorkAreaOfTheMomentItIsShown)
{
    const QRect before = x.workArea();
    for (const PlanKind& kind : {Kinds[1], Kinds[2]}) {
        SCOPED_TRACE(kind.name());
        auto panel = std::make_unique<desktop::X11>();
        PlanWindow* plan = openPlan(kind, [&] {
            panel->addTopPanel(30);
            ASSERT_TRUE(known(before.adjusted(0, 30, 0, 0)));
        });
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(framed(plan));
        expectFitted(plan, {plan->Button1, plan->Button6});
        programm_beenden();
        panel.reset();
        ASSERT_TRUE(known(before));
    }
}

// The result list and the print window: the frame fills the work area, the buttons lie in it.
TEST_F(Desktop, TheResultListAndThePrintWindowFitTheWorkArea)
{
    ResultList* list = openResultList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(framed(list));
    expectFitted(list, {list->Button1, list->Button2, list->Button3});
    programm_beenden();

    TForm14* print = openPrintWindow();
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(framed(print));
    expectFitted(print, {print->Button1, print->Button2, print->Button3, print->Button6});
}

// A window beside the main window, not modal: once the main window is activated (its task
// bar button, Alt+Tab) the main window stands above it, and minimising the window leaves
// the main window shown.
TEST_F(Desktop, AWindowBesideTheMainWindowGoesBehindItAndIsMinimisedAlone)
{
    const Opening cases[] = {
        {"split doubles plan", [this] { return openPlan(Kinds[3]); }},
        {"result list", [this] { return openResultList(); }},
        {"print window", [this] { return openPrintWindow(); }},
        {"plan of Altes Spiel laden", [this] { return openOldGame(savedgames::Modes[1]); }},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* w = openThenActivateMain(c);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(waitFor([&] { return x.stacksAbove(Form1, w); }));
        x.minimise(w);
        EXPECT_TRUE(waitFor([&] { return !x.shown(w); }));
        EXPECT_TRUE(settled());
        EXPECT_TRUE(x.shown(Form1));
        programm_beenden();
    }
}

// The modal plan windows and the file chooser stay above the main window, also when the
// main window is activated; a plan window shown modally after "Altes Spiel laden" had shown
// it beside the main window too, and it still fills the work area.
TEST_F(Desktop, ModalPlansAndTheChooserStayAboveTheMainWindow)
{
    const Opening cases[] = {
        {"singles plan", [this] { return openPlan(Kinds[0]); }},
        {"split singles plan", [this] { return openPlan(Kinds[2]); }},
        {"split singles plan opened after Altes Spiel laden showed it", [this] {
             openOldGame(savedgames::Modes[2]);
             Form1->urnierplananzeigen1Click();
             return Form16;
         }},
        {"file chooser", [this] {
             savedgames::prepare(folder, savedgames::Modes[1]);
             startShown();
             Form1->Ergebnisseansehen1Click();
             return Form12;
         }},
    };
    for (const Opening& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* w = openThenActivateMain(c);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(settled());
        EXPECT_TRUE(x.stacksAbove(w, Form1));
        if (w != Form12)
            expectFitted(w, {});
        programm_beenden();
    }
}

// The main window closed through the window manager, as its close box does, while the split
// doubles plan beside it holds a score typed since its opening: the real question comes first.
// "Nein", and Return, leave both windows on screen, the score in its cell and the match clock
// running; "Ja", and a plan with nothing typed, end the program.
TEST_F(Desktop, ClosingTheMainWindowThroughTheWindowManagerAsksBeforeTypedScoresGo)
{
    platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
    const struct {
        const char* what;
        bool typed;
        QString answer; // the button pressed in the question
        bool ends;
    } cases[] = {
        {"nothing typed", false, {}, true},
        {"typed, then Nein", true, "Nein", false},
        {"typed, then Return", true, BoxAnswerer::ReturnKey, false},
        {"typed, then Ja", true, "Ja", true},
    };
    const PlanKind& kind = Kinds[3];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanWindow* plan = openPlan(kind, [this] {
            QDir().mkpath(folder.file("Wav-Dateien"));
            folder.write("Wav-Dateien/Anpfiff.wav", "RIFF");
            Optionen.StartWav() = "Anpfiff.wav";
            optionen_speichern();
        });
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(framed(plan));
        plan->Button7->click(); // "Start"
        BoxAnswerer boxes;
        if (!c.answer.isEmpty())
            boxes.pressing << c.answer;
        QuitWatch watch;
        ASSERT_TRUE(inRunningLoop([&] {
            if (c.typed) {
                plan->activateWindow();
                typing::typeKeys(plan->FilterGrid2, kind.cell, "6:1");
                typing::endEdit(plan->FilterGrid2);
            }
            x.askToClose(Form1);
            // The program ends, or its question comes and is answered; then whatever follows.
            waitFor([&] { return watch.quits > 0 || (!boxes.boxes.empty() && !QApplication::activeModalWidget()); });
            settled();
        }));
        EXPECT_EQ(boxes.texts(), c.typed ? QStringList{typing::UnsavedScoresQuestion} : QStringList{});
        EXPECT_EQ(watch.quits > 0, c.ends);
        if (!c.ends) {
            EXPECT_TRUE(x.shown(Form1));
            EXPECT_TRUE(x.shown(plan));
            EXPECT_EQ(typing::at(plan->FilterGrid2, kind.cell), "6:1");
            EXPECT_TRUE(plan->Timer1->isActive());
        }
        programm_beenden();
    }
}

// The windows that fill the work area, maximised and brought back as the title bar's button
// or a double click on it does, through the window manager.
class Restoring : public Desktop {
protected:
    // Maximised and back `times` times: the frame fills the work area each time it comes back.
    void maximiseAndRestore(QWidget* w, int times = 10)
    {
        for (int i = 1; i <= times; ++i) {
            SCOPED_TRACE(i);
            x.maximise(w);
            ASSERT_TRUE(waitFor([&] { return x.maximised(w) && w->isMaximized(); }));
            x.restore(w);
            expectRestored(w);
        }
    }
    // Each window opened, then maximised and back ten times.
    void maximiseAndRestoreEach(const std::vector<Opening>& cases)
    {
        for (const Opening& c : cases) {
            SCOPED_TRACE(c.what);
            QWidget* w = c.open();
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(framed(w));
            maximiseAndRestore(w);
            programm_beenden();
        }
    }
    // Back from maximised, the frame fills the work area, and stays so once the window
    // manager and the program are done with it.
    void expectRestored(QWidget* w)
    {
        const QRect work = x.workArea();
        const auto fitted = [&] { return !x.maximised(w) && !w->isMaximized() && x.frame(w) == work; };
        EXPECT_TRUE(waitFor(fitted) && settled() && fitted())
            << "frame " << describe(x.frame(w)) << ", work area " << describe(work);
    }
};

// The main window, shown maximised as the program starts it: brought back from maximised, its
// frame, title bar included, fills the work area, so its title bar and buttons stay in reach
// and its bottom above the task bar.
TEST_F(Restoring, TheMainWindowComesBackInsideTheWorkArea)
{
    savedgames::prepare(folder, savedgames::Modes[0]);
    startShown();
    ASSERT_TRUE(framed(Form1));
    EXPECT_TRUE(waitFor([&] { return x.maximised(Form1) && x.frame(Form1) == x.workArea(); }));
    maximiseAndRestore(Form1);
}

// A task bar that comes after the start: the main window comes back to the work area it leaves.
TEST_F(Restoring, TheMainWindowComesBackToTheWorkAreaOfTheMoment)
{
    const QRect before = x.workArea();
    savedgames::prepare(folder, savedgames::Modes[0]);
    startShown();
    ASSERT_TRUE(framed(Form1));
    auto panel = std::make_unique<desktop::X11>();
    panel->addTopPanel(30);
    ASSERT_TRUE(known(before.adjusted(0, 30, 0, 0)));
    x.restore(Form1);
    expectRestored(Form1);
    maximiseAndRestore(Form1, 2);
    panel.reset();
    ASSERT_TRUE(known(before));
}

// The print window and a result list, shown beside the main window: each comes back from
// maximised with its frame on the work area every time, whatever order the window manager's
// news of the state and of the new size come in.
TEST_F(Restoring, ThePrintWindowAndAResultListComeBackInsideTheWorkArea)
{
    maximiseAndRestoreEach({
        {"print window", [this] { return openPrintWindow(); }},
        {"result list", [this] { return openResultList(); }},
    });
}

// The plan windows, which fit their frame in the same way.
TEST_F(Restoring, ThePlanWindowsComeBackInsideTheWorkArea)
{
    std::vector<Opening> cases;
    for (const PlanKind& kind : Kinds)
        cases.push_back({kind.name(), [this, &kind] { return openPlan(kind); }});
    maximiseAndRestoreEach(cases);
}

// A window the user moved and resized by hand in its normal state stays where the user put it.
TEST_F(Restoring, AWindowResizedByHandStaysSo)
{
    ResultList* list = openResultList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(framed(list));
    expectFitted(list, {});
    ASSERT_TRUE(settled()); // the window manager's answers to the fit are in
    x.moveResize(list, {100, 80}, {900, 600});
    const auto byHand = [&] { return x.inner(list).size() == QSize(900, 600); };
    ASSERT_TRUE(waitFor(byHand)) << "inner " << describe(x.inner(list));
    const QRect frame = x.frame(list);
    EXPECT_TRUE(settled() && x.frame(list) == frame) << "frame " << describe(x.frame(list));
}

// The windows that fill the work area as they open, then placed by hand: from then on the
// organiser's placement stands, and only a frame that would leave the work area is brought in.
class Placing : public Restoring {
protected:
    // The windows that fill the work area as they open; a plan window also as it is shown
    // modally after it stood beside the main window.
    std::vector<Opening> windowsThatFillOrReopen()
    {
        std::vector<Opening> cases = windowsThatFill();
        cases.push_back({"split singles plan shown modally after Altes Spiel laden showed it", [this] {
                             openOldGame(savedgames::Modes[2]);
                             Form1->urnierplananzeigen1Click();
                             return static_cast<QWidget*>(Form16);
                         }});
        return cases;
    }
};

// Each window moved and resized by hand inside the work area comes back where the user put it,
// with the size the user gave it: three times from minimised through its task bar button, three
// times from maximised, and hidden and shown again. A move made as soon as it is back from
// maximised stays.
TEST_F(Placing, AWindowPlacedByHandComesBackWhereTheUserPutIt)
{
    for (const Opening& c : windowsThatFillOrReopen()) {
        SCOPED_TRACE(c.what);
        QWidget* w = c.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(framed(w));
        const QSize inner(902, 625);
        const QRect placed = placeByHand(w, {200, 120}, inner);
        const QSize border = placed.size() - inner;
        expectAt(w, placed);
        expectBackWhereItWas(w, placed);
        w->hide();
        w->show();
        expectAt(w, placed);

        maximiseAndRestoreOnce(w);
        ASSERT_TRUE(waitFor([&] { return !x.maximised(w) && !w->isMaximized(); }));
        const QSize moved(860, 560);
        x.moveResize(w, {300, 200}, moved);
        expectAt(w, QRect(QPoint(300, 200), moved + border));
        programm_beenden();
    }
}

// A frame is brought into the work area only when the work area changed while the window was
// away so that it cuts the frame, as for a window left shown, and then only as far as needed:
// moved in first, shrunk only where it cannot fit. The window placed by hand partly beyond the
// right edge stays so through maximise and restore (its work area is as it was), and when a task
// bar came at the top clear of it while it was minimised; one that the bar covers is moved in,
// down and along; a task bar that comes at the top while the window is minimised moves it down,
// and takes from its height only what the work area no longer has.
TEST_F(Placing, AFrameBeyondTheWorkAreaIsBroughtInOnlyAsFarAsNeeded)
{
    const QRect work = x.workArea();
    const int panel = 30;
    const struct {
        const char* what;
        QPoint at;
        int innerHeight; // below 0: the frame as high as the work area
        bool beyond;     // placed partly beyond the right edge
        bool panelComes;
        QRect (*expected)(const QRect& placed, const QRect& work, int panel);
    } cases[] = {
        {"beyond the right edge, back from maximised", {1000, 120}, 625, true, false,
         [](const QRect& placed, const QRect&, int) { return placed; }},
        {"beyond the right edge, a task bar comes at the top clear of it", {1000, 120}, 625, true, true,
         [](const QRect& placed, const QRect&, int) { return placed; }},
        {"beyond the right edge, a task bar comes at the top over it", {1000, 0}, 625, true, true,
         [](const QRect& placed, const QRect& work, int panel) {
             return placed.translated(work.right() - placed.right(), panel);
         }},
        {"at the top, a task bar comes there", {200, 0}, 625, false, true,
         [](const QRect& placed, const QRect&, int panel) { return placed.translated(0, panel); }},
        {"as high as the work area, a task bar comes at the top", {200, 0}, -1, false, true,
         [](const QRect& placed, const QRect&, int panel) { return placed.adjusted(0, panel, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultList* list = openResultList();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(framed(list));
        const int border = x.frame(list).height() - x.inner(list).height();
        const int height = c.innerHeight < 0 ? work.height() - border : c.innerHeight;
        const QRect placed = placeByHand(list, c.at, {902, height});
        ASSERT_EQ(placed.right() > work.right(), c.beyond) << describe(placed);
        ASSERT_TRUE(placed.intersects(work) && placed.top() >= work.top() && placed.bottom() <= work.bottom());
        auto bar = std::make_unique<desktop::X11>();
        if (c.panelComes) {
            x.minimise(list);
            ASSERT_TRUE(waitFor([&] { return !x.shown(list); }));
            bar->addTopPanel(panel);
            ASSERT_TRUE(known(work.adjusted(0, panel, 0, 0)));
            x.activate(list);
        } else {
            maximiseAndRestoreOnce(list);
        }
        expectAt(list, c.expected(placed, work, panel));
        programm_beenden();
        bar.reset();
        ASSERT_TRUE(known(work));
    }
}

} // namespace
