// Scores typed into the cross tables of all four plan windows, with message boxes that
// block and take the focus as the real ones do: a wrong score gives one message for each
// change, its text stays, the edit and the program go on.
#include "score_typing.h"

#include <QMessageBox>
#include <QTest>

namespace {

using namespace typing;

class CellEditor : public ProgramTest {
protected:
    void SetUp() override { platform::install(std::unique_ptr<platform::MessageService>()); } // the real boxes
    PlanWindow* open(const PlanKind& kind)
    {
        programm_beenden();
        PlanWindow* w = openPlan(folder, kind, [this] { start(); });
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << kind.name();
        }
        return w;
    }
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

} // namespace
