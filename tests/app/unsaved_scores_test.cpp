// Scores typed into a plan beside the main window and not saved: whatever way the main window
// ends the program or replaces the plan, it asks first; "Nein" changes nothing, "Ja" goes on as
// before, and a plan holding nothing typed since it was saved or loaded goes without a question.
#include "platform/safe_save.h"
#include "score_typing.h"
#include "support/quit_watch.h"

#include <QAction>
#include <QDir>

namespace {

using typing::UnsavedScoresQuestion;

// A plan beside the main window, as the organiser has one.
struct Plan {
    const char* what;
    savedgames::ModeSetup mode;
    QPoint cell;  // a score cell of its cross table
    bool oldGame; // shown by "Altes Spiel laden" rather than by its own opening
};

const Plan Plans[] = {
    {"split doubles plan", savedgames::Modes[3], {1, 1}, false},
    {"singles plan shown by Altes Spiel laden", savedgames::Modes[0], {1, 2}, true},
};

class UnsavedScores : public ProgramTest {
protected:
    void TearDown() override
    {
        safesave::setFailureForTests({});
        ProgramTest::TearDown();
    }

    // The program started with the plan open, a game of its mode kept for "Altes Spiel laden",
    // the automatic backup on and the plan's match clock running.
    PlanWindow* openPlan(const Plan& p)
    {
        programm_beenden();
        QDir(backup.file("auto")).removeRecursively();
        doubles.shell->started.clear();
        savedgames::prepare(folder, p.mode);
        QDir().mkpath(folder.file("Wav-Dateien"));
        folder.write("Wav-Dateien/Anpfiff.wav", "RIFF");
        Optionen.StartWav() = "Anpfiff.wav";
        Optionen.AutoSicherung() = 1;
        Optionen.Sicherungsverzeichnis() = backup.file("auto");
        optionen_speichern();
        start();
        Form1->show();
        Form1->SpeedButton2->click(); // "Turnierplan"
        saved = savedgames::keep(folder, p.mode, p.mode.entrants);
        if (p.oldGame) {
            savedgames::window(p.mode)->hide();
            loadOldGame();
        }
        PlanWindow* plan = savedgames::window(p.mode);
        plan->Button7->click(); // "Start"
        return plan;
    }
    // "Altes Spiel laden" and "Auswahl" of the kept game.
    void loadOldGame()
    {
        Form1->findChild<QAction*>("Spielladen1")->trigger();
        driver::choose(Form9, saved);
        Form9->Button1->click();
    }
    int questions() const { return int(doubles.messages->texts().count(UnsavedScoresQuestion)); }
    // Each way out × a plan saved after typing, or changed and then "Ja" or "Nein".
    void everyWayOut(const Plan& p);

    TempFolder backup;
    QString saved;
};

enum class Before { Saved, ChangedThenJa, ChangedThenNein };
const char* const BeforeNames[] = {"typed, then Speichern", "typed, then Ja", "typed, then Nein"};

struct Path {
    const char* what;
    std::function<void()> take;
    bool endsTheProgram = false; // otherwise it replaces the plan's game
    bool backsUp = false;
    bool startsUpdater = false;
    bool fromChooser = false;
};

void UnsavedScores::everyWayOut(const Plan& p)
{
    const Path paths[] = {
        {.what = "tool button Beenden", .take = [] { Form1->SpeedButton11->click(); }, .endsTheProgram = true,
         .backsUp = true},
        {.what = "close box", .take = [] { Form1->close(); }, .endsTheProgram = true},
        {.what = "Update, the updater starting", .take = [] { Form1->findChild<QAction*>("Update1")->trigger(); },
         .endsTheProgram = true, .startsUpdater = true},
        {.what = "Turnierplan", .take = [] { Form1->SpeedButton2->click(); }},
        {.what = "Altes Spiel laden", .take = [this] { loadOldGame(); }, .fromChooser = true},
    };
    const Before states[] = {Before::Saved, Before::ChangedThenJa, Before::ChangedThenNein};
    for (const Path& path : paths)
        for (Before before : states) {
            SCOPED_TRACE(std::string(path.what) + ", " + BeforeNames[int(before)]);
            const QPointer<PlanWindow> plan = openPlan(p);
            driver::typeScore(plan->FilterGrid2, p.cell.x(), p.cell.y(), "6:1");
            if (before == Before::Saved)
                plan->Button1->click(); // "Speichern"
            plan->RxSpinEdit1->setValue(plan->RxSpinEdit1->value() + 3); // kept in memory for now
            const QByteArray options = folder.read("Zarpeln.opt");
            const QByteArray inMemory(Optionen.data(), TOptionen::size);
            doubles.messages->shown.clear();
            doubles.messages->answers = {before == Before::ChangedThenNein ? platform::Answer::No
                                                                           : platform::Answer::Yes};
            QuitWatch watch;
            ASSERT_TRUE(inRunningLoop([&] {
                path.take();
                typing::letRun();
            }));

            EXPECT_EQ(questions(), before == Before::Saved ? 0 : 1);
            for (const fake::Shown& m : doubles.messages->shown)
                if (m.text == UnsavedScoresQuestion)
                    EXPECT_EQ(m.defaultButton, platform::ButtonNo) << "Return answers Nein";
            const bool goesOn = before != Before::ChangedThenNein;
            EXPECT_EQ(watch.quits > 0, goesOn && path.endsTheProgram);
            EXPECT_EQ(Form1->isVisible(), !(goesOn && path.endsTheProgram));
            EXPECT_EQ(QDir(backup.file("auto")).exists(), goesOn && path.backsUp);
            EXPECT_EQ(doubles.shell->started,
                      goesOn && path.startsUpdater ? QStringList{folder.file("Update.Exe")} : QStringList{});
            if (goesOn) {
                if (!path.endsTheProgram) // a new plan or the kept game, without the score typed
                    EXPECT_EQ(typing::at(savedgames::window(p.mode)->FilterGrid2, p.cell), "");
                continue;
            }
            ASSERT_FALSE(plan.isNull());
            EXPECT_EQ(savedgames::window(p.mode), plan.data());
            EXPECT_TRUE(plan->isVisible());
            EXPECT_EQ(typing::at(plan->FilterGrid2, p.cell), "6:1");
            EXPECT_TRUE(plan->Timer1->isActive());
            EXPECT_EQ(UhrGestartet, 1);
            EXPECT_EQ(folder.read("Zarpeln.opt"), options);
            EXPECT_EQ(QByteArray(Optionen.data(), TOptionen::size), inMemory) << "the options read again";
            if (path.fromChooser)
                EXPECT_TRUE(Form9->isVisible()); // the chooser stays for another choice
        }
}

TEST_F(UnsavedScores, EveryWayOutOfTheMainWindowAsksFirstForTheSplitDoublesPlan)
{
    everyWayOut(Plans[0]);
}

TEST_F(UnsavedScores, EveryWayOutOfTheMainWindowAsksFirstForAPlanOfAltesSpielLaden)
{
    everyWayOut(Plans[1]);
}

// The question answered with Return in the real box: its default is "Nein", so the program
// goes on with the typed scores in their plan, its clock running, nothing backed up.
TEST_F(UnsavedScores, ReturnInTheQuestionKeepsTheScores)
{
    platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
    const struct {
        const char* what;
        std::function<void()> take;
    } ways[] = {
        {"tool button Beenden", [] { Form1->SpeedButton11->click(); }},
        {"close box", [] { Form1->close(); }},
        {"Turnierplan", [] { Form1->SpeedButton2->click(); }},
    };
    for (const Plan& p : Plans)
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(p.what) + ", " + way.what);
            const QPointer<PlanWindow> plan = openPlan(p);
            driver::typeScore(plan->FilterGrid2, p.cell.x(), p.cell.y(), "6:1");
            BoxAnswerer boxes;
            boxes.pressing << BoxAnswerer::ReturnKey;
            QuitWatch watch;
            ASSERT_TRUE(inRunningLoop([&] {
                way.take();
                typing::letRun();
            }));
            EXPECT_EQ(boxes.texts(), QStringList{UnsavedScoresQuestion});
            EXPECT_EQ(watch.quits, 0);
            EXPECT_TRUE(Form1->isVisible());
            ASSERT_FALSE(plan.isNull());
            EXPECT_EQ(savedgames::window(p.mode), plan.data());
            EXPECT_TRUE(plan->isVisible());
            EXPECT_EQ(typing::at(plan->FilterGrid2, p.cell), "6:1");
            EXPECT_TRUE(plan->Timer1->isActive());
            EXPECT_FALSE(QDir(backup.file("auto")).exists());
        }
}

// "Ja" to "Update" when the updater then does not start: its error is shown, the program goes on
// with the plan as it was, and ending it later asks again.
TEST_F(UnsavedScores, AnUpdaterThatDoesNotStartLeavesTheQuestionForTheNextEnd)
{
    const Plan& p = Plans[0];
    PlanWindow* plan = openPlan(p);
    driver::typeScore(plan->FilterGrid2, p.cell.x(), p.cell.y(), "6:1");
    doubles.messages->shown.clear();
    doubles.messages->answers = {platform::Answer::Yes, platform::Answer::Ok, platform::Answer::No};
    doubles.shell->startResult = 2;
    QuitWatch watch;
    ASSERT_TRUE(inRunningLoop([&] {
        Form1->findChild<QAction*>("Update1")->trigger();
        Form1->close();
        typing::letRun();
    }));
    EXPECT_EQ(doubles.messages->texts(),
              (QStringList{UnsavedScoresQuestion, "Datei wurde nicht gefunden.", UnsavedScoresQuestion}));
    EXPECT_EQ(watch.quits, 0);
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(typing::at(plan->FilterGrid2, p.cell), "6:1");
}

// What the plan counts as unsaved: scores typed or changed since its opening, its last load,
// its last successful "Speichern" or its clearing; closed by its own "Beenden", it holds
// nothing the main window asks about.
TEST_F(UnsavedScores, TypedScoresCountUntilTheyAreSavedLoadedOrCleared)
{
    for (const Plan& p : Plans) {
        SCOPED_TRACE(p.what);
        openPlan(p);
        const auto plan = [&] { return savedgames::window(p.mode); };
        const QString todaysCross = driver::today("Tub", p.mode.entrants, p.mode.code);
        const auto type = [&] { driver::typeScore(plan()->FilterGrid2, p.cell.x(), p.cell.y(), "4:2"); };
        // Whether the main window would ask now; "Nein", so nothing goes.
        const auto asks = [&] {
            doubles.messages->shown.clear();
            doubles.messages->answers = {platform::Answer::No};
            const bool mayGo = PlanWindow::mayDropUnsavedScores();
            doubles.messages->answers.clear();
            return questions() == 1 && !mayGo;
        };
        const struct {
            const char* what;
            std::function<void()> run;
            bool unsaved;
        } steps[] = {
            {"opened", [] {}, false},
            {"typed", type, true},
            {"Speichern failed", [&] {
                 safesave::setFailureForTests([](const QString&) { return true; });
                 plan()->Button1->click();
                 safesave::setFailureForTests({});
                 EXPECT_FALSE(folder.exists(todaysCross));
             }, true},
            {"Speichern", [&] {
                 plan()->Button1->click();
                 EXPECT_TRUE(folder.exists(todaysCross));
             }, false},
            {"typed, then Laden of the kept game", [&] {
                 type();
                 plan()->Button2->click();
                 driver::choose(Form12, saved);
                 Form12->Button1->click();
                 EXPECT_EQ(typing::at(plan()->FilterGrid2, p.cell), "");
             }, false},
            {"typed, then Daten löschen / Ergebnis löschen", [&] {
                 type();
                 plan()->Button4->click();
                 EXPECT_EQ(typing::at(plan()->FilterGrid2, p.cell), "");
             }, false},
            {"typed, then the plan's own Beenden", [&] {
                 type();
                 doubles.messages->shown.clear();
                 plan()->Button3->click();
                 EXPECT_EQ(questions(), 0);
                 EXPECT_FALSE(plan()->isVisible());
             }, false},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.run();
            EXPECT_EQ(asks(), step.unsaved);
        }
    }
}

} // namespace
