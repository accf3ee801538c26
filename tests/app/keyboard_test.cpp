// The keyboard through the windows that hold tables: Tab and Shift+Tab go from control to
// control and leave every table, also out of an open cell editor, whose typed score stays; a
// day's players are chosen in "Spieler auswählen" by keys alone.
#include "participants/auswahl.h"
#include "participants/dual_list.h"
#include "participants/gruppen_fenster.h"
#include "participants/participants_fixture.h"
#include "results/dateiwahl.h"
#include "results/ergebnisse.h"
#include "listed_results.h"
#include "score_typing.h"
#include "support/waits.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace typing;

QString focusedName()
{
    const QWidget* w = focusedControl();
    return w ? w->objectName() : QStringLiteral("<none>");
}

// The control each press of Tab (or Shift+Tab) reaches from `from` until it is back there:
// a control that keeps the focus for a press (a date edit stepping through its parts) is
// named again.
QStringList tabRound(QWidget* from, Qt::KeyboardModifiers modifiers)
{
    from->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int k = 0; k < 60; ++k) {
        press(Qt::Key_Tab, modifiers);
        reached << focusedName();
        if (focusedControl() == from)
            break;
    }
    return reached;
}

QStringList names(const std::vector<QWidget*>& controls)
{
    QStringList n;
    for (const QWidget* w : controls)
        if (w)
            n << w->objectName();
    return n;
}

class Keyboard : public ProgramTest {
protected:
    PlanWindow* open(const PlanKind& kind) { return openActivePlan(folder, kind, [this] { start(); }); }
    static void activate(QWidget* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << w->objectName().toStdString();
    }
};

// From the standings table Tab reaches the cross table, the bottom bar from left to right
// with "Speichern", the header bar and the standings table again; Shift+Tab goes the same
// way back.
TEST_F(Keyboard, TabRunsThroughEveryPlanWindowAndRoundAgain)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        const QStringList expected =
            names({plan->FilterGrid2, plan->RxSpinEdit1, plan->Button1, plan->Button2, plan->Button3, plan->Button4,
                   plan->Button5, plan->Button6, plan->RzSpinner1, plan->dateEdit, plan->resetButton, plan->Button7,
                   plan->soundButton, plan->RxSpinEdit2, plan->RxSpinEdit3, plan->RzSpinner2, plan->FilterGrid1});
        EXPECT_EQ(plan->Button1->text(), "Speichern");
        QStringList forward, backward;
        ASSERT_TRUE(inRunningLoop([&] {
            forward = tabRound(plan->FilterGrid1, Qt::NoModifier);
            backward = tabRound(plan->FilterGrid1, Qt::ShiftModifier);
        }));
        EXPECT_EQ(forward, expected);
        QStringList back(expected.rbegin() + 1, expected.rend());
        back << plan->FilterGrid1->objectName();
        EXPECT_EQ(backward, back);
    }
}

// The header's date is one stop of the Tab chain; inside it the arrow keys still move from
// day to month and change the part they stand in.
TEST_F(Keyboard, TheArrowKeysMoveInsideThePlansDate)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = open(kind);
        ASSERT_NE(plan, nullptr);
        plan->dateEdit->setDate(QDate(2026, 6, 15));
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            plan->RzSpinner1->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Tab);
            seen << focusedName();
            plan->dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
            for (int k = 0; k < 3; ++k)
                press(Qt::Key_Right);
            press(Qt::Key_Up);
            seen << plan->dateEdit->text();
        }));
        EXPECT_EQ(seen, (QStringList{plan->dateEdit->objectName(), "15.07.2026"}));
    }
}

// A score typed into the cross table and left with Tab or Shift+Tab stays in its cell and
// ranks, as when Enter ends the edit; typed back to the text the cell had, the score is
// evaluated again when the editor closes.
TEST_F(Keyboard, TabOutOfAScoreEditorKeepsTheScore)
{
    const struct {
        const char* key;
        Qt::KeyboardModifiers modifiers;
        const char* reaches;
    } keys[] = {{"Tab", Qt::NoModifier, "RxSpinEdit1"}, {"Shift+Tab", Qt::ShiftModifier, "FilterGrid1"}};
    for (const PlanKind& kind : Kinds)
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(kind.name()) + " " + k.key);
            PlanWindow* plan = open(kind);
            ASSERT_NE(plan, nullptr);
            TFilterGrid* cross = plan->FilterGrid2;
            QStringList seen;
            const auto look = [&] {
                seen << QStringLiteral("%1 %2 %3:%4 %5")
                            .arg(at(cross, kind.cell), openEditor(cross) ? "open" : "closed",
                                 at(plan->FilterGrid1, kind.rowEntrant), at(plan->FilterGrid1, kind.columnEntrant),
                                 focusedName());
            };
            ASSERT_TRUE(inRunningLoop([&] {
                typeKeys(cross, kind.cell, "3:1");
                press(Qt::Key_Tab, k.modifiers);
                letRun();
                look();
                // The same score typed anew: its last key brings back the cell's text and
                // raises no change.
                if (QLineEdit* editor = editCell(cross, kind.cell)) {
                    editor->selectAll();
                    press(Qt::Key_Delete);
                }
                typeKeys(cross, kind.cell, "3:1");
                press(Qt::Key_Tab, k.modifiers);
                letRun();
                look();
            }));
            const QString after = QStringLiteral("3:1 closed 3:1 ") + k.reaches;
            EXPECT_EQ(seen, (QStringList{after, after}));
        }
}

// Tab and Shift+Tab leave the table of a result list and the selection's table of players.
TEST_F(Keyboard, TabLeavesTheResultListsAndTheSelection)
{
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara"});
    listed::writeResultsAndAddress(folder);
    start();
    Form1->show();
    const auto resultList = [](const char* mode, const char* file, ResultList* (*window)()) {
        return [=]() -> QWidget* {
            Optionen.Spielart() = mode;
            optionen_speichern();
            return listed::openResultList(file) ? window() : nullptr;
        };
    };
    const struct {
        const char* name;
        std::function<QWidget*()> open;
        std::function<TFilterGrid*(QWidget*)> grid;
        const char *next, *previous;
    } windows[] = {
        {"singles result list", resultList("Einzelspiel", listed::SinglesResult, []() -> ResultList* { return Form11; }),
         [](QWidget* w) { return static_cast<ResultList*>(w)->FilterGrid1; }, "Button1", "RxSpinEdit2"},
        {"doubles result list", resultList("Doppelspiel", listed::DoublesResult, []() -> ResultList* { return Form13; }),
         [](QWidget* w) { return static_cast<ResultList*>(w)->FilterGrid1; }, "Button1", "RxSpinEdit2"},
        {"selection",
         [] {
             Form1->SpeedButton3->click();
             return static_cast<QWidget*>(Form2);
         },
         [](QWidget* w) { return static_cast<TForm2*>(w)->FilterGrid1; }, "Button1", "Button2"},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        QWidget* w = window.open();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible());
        activate(w);
        TFilterGrid* grid = window.grid(w);
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            for (Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::ShiftModifier}) {
                grid->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Right);
                press(Qt::Key_Down);
                seen << focusedName();
                press(Qt::Key_Tab, m);
                seen << focusedName();
            }
        }));
        EXPECT_EQ(seen, (QStringList{"FilterGrid1", window.next, "FilterGrid1", window.previous}));
        w->hide();
    }
}

// A day chosen in "Spieler auswählen" by keys alone: the focus passed a grouping choice last
// (the one the row remembers), the mode then chosen, which disables "Manuell in zwei Gruppen
// teilen" for doubles. Tab and Shift+Tab still reach the grouping row: at the choice it
// remembers, or where that is disabled, at its checked choice, else its first enabled one. The
// choice taken there, players ticked in the table and "Speichern" reached by Tab start the
// day's group step.
TEST_F(Keyboard, ADayIsChosenInTheSelectionByKeysAlone)
{
    QByteArray book;
    for (const char* name : {"Anna", "Bernd", "Cem", "Dora", "Emil", "Fritz", "Gabi", "Hugo"})
        book += participants_test::addressRecord("Spieler", name);
    folder.write("Adressen.adr", book);
    start();
    Form1->show();
    Form2->ensureBuilt(); // the cases name its buttons before it first opens
    TForm2* s = Form2;
    const struct {
        QRadioButton *mode, *focusedLast, *checkedBefore, *entered;
        const char* spielart;
        QDialog* groupStep;
    } cases[] = {
        {s->RadioButton1, s->RadioButton3, nullptr, s->RadioButton3, "Splittspiel", Form15},
        {s->RadioButton1, s->RadioButton4, nullptr, s->RadioButton4, "Splittspiel", DualListDlg},
        {s->RadioButton1, s->RadioButton5, nullptr, s->RadioButton5, "Einzelspiel", Form8},
        {s->RadioButton2, s->RadioButton3, nullptr, s->RadioButton3, "Doppelsplittspiel", Form18},
        {s->RadioButton2, s->RadioButton4, nullptr, s->RadioButton3, "Doppelsplittspiel", Form18},
        {s->RadioButton2, s->RadioButton4, s->RadioButton5, s->RadioButton5, "Doppelspiel", Form7},
        {s->RadioButton2, s->RadioButton5, nullptr, s->RadioButton5, "Doppelspiel", Form7},
    };
    const auto tabTo = [](QWidget* target, Qt::KeyboardModifiers modifiers = {}) {
        for (int k = 0; k < 30 && focusedControl() != target; ++k)
            press(Qt::Key_Tab, modifiers);
        return focusedControl() == target;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.mode->text() + " after " + c.focusedLast->text() +
                      (c.checkedBefore ? ", " + c.checkedBefore->text() + " checked" : QString()))
                         .toStdString());
        Form1->SpeedButton3->click();
        ASSERT_TRUE(s->isVisible());
        const size_t opened = doubles.windows->opened.size();
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            activate(s);
            // The keys go to the window once its focus is there.
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == s; }, waits::Deadline));
            // Singles first, so that every grouping choice can take the focus.
            s->RadioButton1->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Space);
            if (c.checkedBefore) {
                c.checkedBefore->setFocus(Qt::TabFocusReason);
                press(Qt::Key_Space);
            }
            c.focusedLast->setFocus(Qt::TabFocusReason);
            const bool passed = focusedControl() == c.focusedLast;
            c.mode->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Space);
            seen << QStringLiteral("focus passed %1 %2").arg(c.focusedLast->objectName()).arg(passed);
            seen << QStringLiteral("forward %1").arg(tabTo(c.entered));
            s->Button1->setFocus(Qt::TabFocusReason);
            seen << QStringLiteral("backward %1").arg(tabTo(c.entered, Qt::ShiftModifier));
            press(Qt::Key_Space);
            // Ticked in the table: the arrows lead into the tick column, whose cell ticks its row.
            tabTo(s->FilterGrid1);
            for (int row = 1; row <= 8; ++row) {
                if (row > 1)
                    press(Qt::Key_Down);
                for (int k = 0; k < 3 && s->FilterGrid1->Col() > 1; ++k)
                    press(Qt::Key_Left);
                press(Qt::Key_Left);
            }
            seen << QStringLiteral("Speichern %1").arg(tabTo(s->Button3));
            press(Qt::Key_Space);
            // The group step opens from the event loop; its window goes before the next case.
            if (QTest::qWaitFor([&] { return doubles.windows->opened.size() > opened; }, waits::Deadline))
                doubles.windows->opened.back()->hide();
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeWindow(); }, waits::Deadline));
        }));
        EXPECT_EQ(seen, (QStringList{"focus passed " + c.focusedLast->objectName() + " 1", "forward 1", "backward 1",
                                     "Speichern 1"}));
        EXPECT_EQ(Optionen.Spielart().text(), c.spielart);
        EXPECT_EQ(int(Optionen.AnzahlSpieler()), 8);
        ASSERT_EQ(doubles.windows->opened.size(), opened + 1);
        EXPECT_EQ(doubles.windows->opened.back().data(), c.groupStep);
    }
}

} // namespace
