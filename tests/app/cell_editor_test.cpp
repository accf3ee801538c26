// Scores typed into the cross tables of all four plan windows, with message boxes that
// block and take the focus as the real ones do: a wrong score gives one message for each
// change, its text stays, the edit and the program go on.
#include "score_typing.h"
#include "support/presses_landed.h"

#include <QMessageBox>
#include <QTest>

namespace {

using namespace typing;

class CellEditor : public ProgramTest {
protected:
    void SetUp() override { platform::install(std::unique_ptr<platform::MessageService>()); } // the real boxes
    PlanWindow* open(const PlanKind& kind) { return openActivePlan(folder, kind, [this] { start(); }); }
};

struct WrongScore {
    const char* name;
    const char* typed;  // typed key by key
    const char* pasted; // or pasted into the opened editor
    const char* cellText;
    QStringList messages;       // while it is typed
    const char* refused;        // the part the final text is refused for; none when it is taken
    const char *row, *column;   // the standings cells it leaves
    const char* refusedWithTwo; // the same once "2" is added
};

const WrongScore WrongScores[] = {
    {"letter left", "a:1", nullptr, "a:1", {conversionError("a")}, "a", "", "", "a"},
    {"o for a zero", "1:o", nullptr, "1:o", {conversionError("o")}, "o", "", "", "o2"},
    {"two colons", "3:2:1", nullptr, "3:2:1", {conversionError("2:"), conversionError("2:")}, "2:", "3", "2", "2:"},
    {"colon alone", ":", nullptr, ":", {}, nullptr, "", "", nullptr},
    {"pasted with a line break", nullptr, "3:1\n4:2", "3:1 4:2", {}, nullptr, "3", "1", nullptr},
    {"pasted wrong with a line break", nullptr, "x\n1:2", "x 1:2", {conversionError("x 1")}, "x 1", "", "", "x 1"},
};

// Each change that leaves the text wrong gives its message once, and so does the end of
// the edit (Enter) and, in the windows that have it, a click on the cell.
TEST_F(CellEditor, AWrongScoreGivesOneMessageForEachChangeItsTextStaysAndTheEditGoesOn)
{
    for (const PlanKind& kind : Kinds)
        for (const WrongScore& w : WrongScores) {
            SCOPED_TRACE(std::string(kind.name()) + ": " + w.name);
            PlanWindow* plan = open(kind);
            ASSERT_NE(plan, nullptr);
            TFilterGrid* cross = plan->FilterGrid2;
            TFilterGrid* standings = plan->FilterGrid1;
            BoxAnswerer boxes;
            QStringList expected = w.messages;
            QString editorAfterBoxes, focusAfterBoxes;
            ASSERT_TRUE(inRunningLoop([&] {
                if (w.typed)
                    typeKeys(cross, kind.cell, QString::fromLatin1(w.typed));
                else
                    paste(cross, kind.cell, QString::fromLatin1(w.pasted));
                // The boxes are answered; the editor is still open and has the focus back.
                letRun();
                QLineEdit* editor = openEditor(cross);
                editorAfterBoxes = editor ? editor->text() : QStringLiteral("<closed>");
                focusAfterBoxes = QApplication::focusWidget() == editor ? "editor" : "elsewhere";
                endEdit(cross);
            }));
            if (w.refused)
                expected << conversionError(w.refused);
            EXPECT_EQ(editorAfterBoxes, w.cellText);
            EXPECT_EQ(focusAfterBoxes, "editor");
            EXPECT_EQ(boxes.texts(), expected);
            EXPECT_LE(boxes.mostAtOnce, 1);
            for (const BoxAnswerer::Box& b : boxes.boxes)
                EXPECT_EQ(b.title, QApplication::applicationName());
            EXPECT_EQ(at(cross, kind.cell), w.cellText);
            EXPECT_EQ(at(standings, kind.rowEntrant), w.row);
            EXPECT_EQ(at(standings, kind.columnEntrant), w.column);

            // The next change checks again, and so does a click where the window has one.
            ASSERT_TRUE(inRunningLoop([&] {
                editCell(cross, kind.cell);
                typeKeys(cross, kind.cell, "2");
                endEdit(cross);
                participants_test::clickCell(cross, kind.other.x(), kind.other.y());
                participants_test::clickCell(cross, kind.cell.x(), kind.cell.y());
                letRun();
            }));
            if (w.refusedWithTwo)
                expected << conversionError(w.refusedWithTwo) << conversionError(w.refusedWithTwo);
            if (w.refusedWithTwo && kind.checksOnClick)
                expected << conversionError(w.refusedWithTwo);
            EXPECT_EQ(boxes.texts(), expected);
            EXPECT_EQ(at(cross, kind.cell), QString::fromLatin1(w.cellText) + "2");

            // A corrected score ranks.
            ASSERT_TRUE(inRunningLoop([&] { retype(cross, kind.cell, "3:1"); }));
            EXPECT_EQ(boxes.texts(), expected);
            EXPECT_EQ(at(standings, kind.rowEntrant), "3");
            EXPECT_EQ(at(standings, kind.columnEntrant), "1");
            EXPECT_EQ(at(standings, kind.rowPlace), "1");
            EXPECT_LE(boxes.mostAtOnce, 1);
        }
}

TEST_F(CellEditor, APlanWindowDestroyedWhileACellIsEditedRunsNoHandlerOfIt)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        BoxAnswerer boxes;
        QString editing;
        ASSERT_TRUE(inRunningLoop([&] {
            typeKeys(plan->FilterGrid2, kind.cell, "3:2");
            QLineEdit* editor = openEditor(plan->FilterGrid2);
            editing = editor ? editor->text() : QString();
            programm_beenden(); // the program ends with the edit open
            letRun();
        }));
        EXPECT_EQ(editing, "3:2");
        EXPECT_TRUE(boxes.boxes.empty()) << boxes.texts().join(" | ").toStdString();
    }
}

TEST_F(CellEditor, EscapeEndsTheEditButNeverClosesThePlanWindow)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        TFilterGrid* cross = plan->FilterGrid2;
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            typeKeys(cross, kind.cell, "3:");
            QTest::keyClick(openEditor(cross), Qt::Key_Escape);
            letRun();
            seen << QStringLiteral("editor %1 window %2").arg(openEditor(cross) ? "open" : "closed").arg(plan->isVisible());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : cross, Qt::Key_Escape);
            letRun();
            seen << QStringLiteral("window %1").arg(plan->isVisible());
        }));
        EXPECT_EQ(seen, (QStringList{"editor closed window 1", "window 1"}));
    }
}

// A line break pasted into a cell becomes a blank, so the saved grid file holds the score
// on its one line, without the character that stands for a line break.
TEST_F(CellEditor, APastedLineBreakIsSavedAsABlank)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(inRunningLoop([&] {
            paste(plan->FilterGrid2, kind.cell, "3:1\r\n4:2");
            endEdit(plan->FilterGrid2);
            plan->Button1->click(); // "Speichern"
        }));
        EXPECT_EQ(plan->FilterGrid2->Cells(kind.cell.x(), kind.cell.y()), "3:1  4:2");
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowEntrant), "3");
        const QByteArray saved = folder.read(savednames::crossFile(kind.mode.code, kind.mode.entrants, QDate::currentDate()));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(saved.contains("\n3:1  4:2\n")) << saved.toStdString(); // one line, no "¯" in it
    }
}

// A loaded game whose standings hold a word in a match cell (a file edited by hand) says so in
// one box, after the loading, in every plan window: the word counts as empty, and a click into
// the cross table or a score typed key by key ranks without a box of its own.
TEST_F(CellEditor, ALoadedCellThatHoldsNoNumberIsSaidInOneBox)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        // The row entrant's match against another than the entrants of the cells clicked.
        const QPoint word = kind.rowEntrant + QPoint(2, 0);
        plan->Button1->click(); // "Speichern"
        plan->FilterGrid1->setCells(word.x(), word.y(), "x");
        ASSERT_TRUE(plan->FilterGrid1->SaveToFile(true, 0)); // the standings file just saved
        BoxAnswerer boxes;
        ASSERT_TRUE(inRunningLoop([&] {
            plan->Button2->click(); // "Laden"
            driver::choose(Form12, savednames::standingsFile(kind.mode.code, kind.mode.entrants, QDate::currentDate()));
            Form12->Button1->click();
            // Said from the event loop once the loading has ended, and answered.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return !boxes.boxes.empty() && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                waits::Deadline));
            participants_test::clickCell(plan->FilterGrid2, kind.other.x(), kind.other.y());
            typeKeys(plan->FilterGrid2, kind.cell, "3:1");
            endEdit(plan->FilterGrid2);
            EXPECT_TRUE(waits::loopTurned());
        }));
        EXPECT_EQ(boxes.texts(), QStringList{conversionError("x")});
        EXPECT_EQ(at(plan->FilterGrid1, word), "x");
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowEntrant), "3");
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowPlace - QPoint(1, 0)), "3"); // the total
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowPlace), "1");
    }
}

// What replaces the game in a plan window while a cell's editor is open there.
enum class Replaced { ByLaden, ByOldGame, ByClearing, ByNewOpening };

struct Replacement {
    const char* name;
    Replaced how;
    const char* codes;   // the plan windows where the organiser can do it with an edit open
    bool openedByOldGame; // the plan was opened by "Altes Spiel laden", beside the main window
};

const Replacement Replacements[] = {
    // The split windows' choosers leave the plan usable while they are open.
    {"Laden, its chooser open beside the plan", Replaced::ByLaden, "E2 D2", false},
    {"Altes Spiel laden beside the plan", Replaced::ByOldGame, "E1 D1 E2 D2", true},
    {"Daten löschen / Ergebnis löschen", Replaced::ByClearing, "E1 D1 E2 D2", false},
    {"Turnierplan anzeigen beside the plan", Replaced::ByNewOpening, "E1 D1 E2 D2", true},
};

struct Seen {
    QString typed, marker, cell, rowEntrant, columnEntrant;
    QByteArray savedCross, savedResult;
};

// "9:9" is typed into a cell of the plan and its editor left open; then the game is replaced,
// the edit ends, and the plan that follows is saved.
std::vector<Step> typedThenReplaced(const PlanKind& kind, const Replacement& r, const QString& saved,
                                    const TempFolder& folder, Seen& seen)
{
    auto typedInto = std::make_shared<QPointer<TFilterGrid>>();
    const auto plan = [kind] { return kind.window(); };
    std::vector<Step> steps;
    if (r.openedByOldGame)
        steps.push_back({[saved] {
            Form1->Spielladen1Click();
            driver::choose(Form9, saved);
            driver::clickThrough(Form9->Button1);
        }});
    else
        steps.push_back({[] { Form1->urnierplananzeigen1Click(); }, true});
    if (r.how == Replaced::ByLaden)
        steps.push_back({[plan] { driver::clickThrough(plan()->Button2); }});
    if (r.how == Replaced::ByOldGame)
        steps.push_back({[] { Form1->Spielladen1Click(); }});
    steps.push_back({[plan, kind, typedInto, &seen] {
        plan()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(plan()));
        *typedInto = plan()->FilterGrid2;
        typeKeys(plan()->FilterGrid2, kind.cell, "9:9");
        QLineEdit* editor = openEditor(plan()->FilterGrid2);
        seen.typed = editor ? editor->text() : QStringLiteral("<closed>");
    }});
    switch (r.how) {
    case Replaced::ByLaden:
        steps.push_back({[saved] {
            driver::choose(Form12, saved);
            Form12->activateWindow();
            driver::clickThrough(Form12->Button1); // "Auswahl"
        }});
        break;
    case Replaced::ByOldGame:
        steps.push_back({[saved] {
            driver::choose(Form9, saved);
            Form9->activateWindow();
            driver::clickThrough(Form9->Button1);
        }});
        break;
    case Replaced::ByClearing:
        steps.push_back({[plan] { driver::clickThrough(plan()->Button4); }});
        break;
    case Replaced::ByNewOpening:
        steps.push_back({[] {
            Form1->activateWindow();
            Form1->urnierplananzeigen1Click();
        }, true});
        break;
    }
    steps.push_back({[typedInto] {
        if (*typedInto)
            endEdit(*typedInto); // the edit ends later, wherever it was left open
    }});
    steps.push_back({[plan, kind, &seen, &folder] {
        PlanWindow* w = plan();
        seen.marker = w->FilterGrid1->Cells(0, 1);
        seen.cell = at(w->FilterGrid2, kind.cell);
        seen.rowEntrant = at(w->FilterGrid1, kind.rowEntrant);
        seen.columnEntrant = at(w->FilterGrid1, kind.columnEntrant);
        driver::clickThrough(w->Button1); // "Speichern"
        letRun();
        const int n = kind.mode.entrants;
        seen.savedCross = folder.read(driver::today("Tub", n, kind.mode.code));
        seen.savedResult = folder.read(driver::today("grp", n, kind.mode.code));
    }});
    steps.push_back({[] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Form1)
                w->hide(); // every modal display ends
    }});
    return steps;
}

class OpenEdit : public ProgramTest {};

// A reload, "Daten löschen" / "Ergebnis löschen" or a new opening replaces the tables while a
// cell's editor is open: the text typed there belongs to the game replaced, so nothing of it
// reaches the game that follows, its ranking or its saved files.
TEST_F(OpenEdit, AnEditOpenWhenTheGameIsReplacedStaysWithTheGameReplaced)
{
    for (const Replacement& r : Replacements)
        for (const PlanKind& kind : Kinds) {
            if (!QString(r.codes).contains(kind.mode.code))
                continue;
            SCOPED_TRACE(std::string(kind.name()) + ": " + r.name);
            programm_beenden();
            doubles.messages->shown.clear();
            platform::install(std::make_unique<fake::Windows>()); // the saved game is kept first
            savedgames::prepare(folder, kind.mode);
            start();
            Form1->show();
            Form1->urnierplananzeigen1Click();
            kind.window()->FilterGrid1->setCells(0, 1, "Geladen");
            const QString saved = savedgames::keep(folder, kind.mode, kind.mode.entrants);
            kind.window()->hide();

            QObject timeLimit;
            driver::useRealWindows(timeLimit);
            Seen seen;
            ASSERT_TRUE(runSteps(typedThenReplaced(kind, r, saved, folder, seen)));
            EXPECT_EQ(seen.typed, "9:9");
            if (r.how == Replaced::ByLaden || r.how == Replaced::ByOldGame)
                EXPECT_EQ(seen.marker, "Geladen");
            EXPECT_EQ(seen.cell, "");
            EXPECT_EQ(seen.rowEntrant, "");
            EXPECT_EQ(seen.columnEntrant, "");
            ASSERT_FALSE(seen.savedCross.isEmpty());
            EXPECT_FALSE(seen.savedCross.contains("9:9"));
            ASSERT_EQ(seen.savedResult.size(), 5441);
            EXPECT_FALSE(seen.savedResult.contains(QByteArray("\x01" "9", 2))) << "a score 9 saved";
            // Replaced from the main window, the typed score is asked about first ("Ja").
            const bool fromMainWindow = r.how == Replaced::ByOldGame || r.how == Replaced::ByNewOpening;
            EXPECT_EQ(doubles.messages->texts(), fromMainWindow ? QStringList{UnsavedScoresQuestion} : QStringList{});
        }
}

} // namespace
