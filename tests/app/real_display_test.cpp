// Each plan window under a real X display with the real message boxes, answered by a
// timer: a score with a letter in it, typed key by key, gives its one box; the text stays,
// the program goes on, and the score corrected in the same edit ranks. And a window beside
// the main window taken by the keyboard alone.
#include "score_typing.h"

#include "app/einstellungen.h"
#include "app/main_window.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTest>

namespace {

using namespace typing;

class RealDisplay : public ProgramTest {
protected:
    void SetUp() override { platform::install(std::unique_ptr<platform::MessageService>()); }
    void typeALetterThenCorrect(const PlanKind& kind)
    {
        PlanWindow* plan = openPlan(folder, kind, [this] { start(); });
        ASSERT_NE(plan, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plan, waits::Deadline));
        plan->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(plan, waits::Deadline));
        TFilterGrid* cross = plan->FilterGrid2;
        BoxAnswerer boxes;
        QString afterBox;
        ASSERT_TRUE(inRunningLoop([&] {
            typeKeys(cross, kind.cell, "a:1");
            letRun();
            QLineEdit* editor = openEditor(cross);
            afterBox = editor ? editor->text() : QStringLiteral("<closed>");
            if (editor) {
                editor->selectAll();
                typeKeys(cross, kind.cell, "3:1");
            }
            endEdit(cross);
        }));
        ASSERT_EQ(boxes.texts(), QStringList{conversionError("a")});
        EXPECT_EQ(boxes.boxes[0].title, QApplication::applicationName());
        EXPECT_EQ(boxes.mostAtOnce, 1);
        EXPECT_EQ(afterBox, "a:1");
        EXPECT_TRUE(plan->isVisible());
        EXPECT_EQ(at(cross, kind.cell), "3:1");
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowEntrant), "3");
        EXPECT_EQ(at(plan->FilterGrid1, kind.columnEntrant), "1");
        EXPECT_EQ(at(plan->FilterGrid1, kind.rowPlace), "1");
    }
};

TEST_F(RealDisplay, SinglesPlan)
{
    typeALetterThenCorrect(Kinds[0]);
}

TEST_F(RealDisplay, DoublesPlan)
{
    typeALetterThenCorrect(Kinds[1]);
}

TEST_F(RealDisplay, SplitSinglesPlan)
{
    typeALetterThenCorrect(Kinds[2]);
}

TEST_F(RealDisplay, SplitDoublesPlan)
{
    typeALetterThenCorrect(Kinds[3]);
}

} // namespace

// The settings window opened from the main window on the desktop: the window manager gives it
// the keyboard, Tab runs through its controls, and Return or Enter wherever the focus is
// presses no button; the window stays open until its own "Beenden".
TEST(RealDisplayKeyboard, TheSettingsWindowTakesTheKeyboardAndReturnPressesNoButton)
{
    TempFolder folder;
    fake::Services doubles;
    folder.write("Zarpel_Turnier-Hilfe.chm", "");
    daten_zuruecksetzen();
    programm_starten(folder.path());
    const auto end = qScopeGuard([] {
        programm_beenden();
        daten_zuruecksetzen();
    });
    Form1->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1, waits::Deadline));
    bool active = false, stayedOpen = true;
    QStringList reached, pressed;
    ASSERT_TRUE(inRunningLoop([&] {
        Form1->SpeedButton5->click(); // "Einstellungen"
        active = QTest::qWaitForWindowActive(Form10, waits::Deadline);
        {
            QObject watching;
            for (QAbstractButton* b : Form10->findChildren<QAbstractButton*>())
                QObject::connect(b, &QAbstractButton::clicked, &watching, [&, b] { pressed << b->objectName(); });
            // Each page in turn, from its tab, as the organiser goes there.
            for (const int page : {1, 0}) {
                Form10->PageControl1->setCurrentIndex(page);
                Form10->PageControl1->setFocus(Qt::TabFocusReason);
                for (int step = 0; step < 30 && active; ++step) {
                    if (QWidget* f = focusedControl(); f && !reached.contains(f->objectName()))
                        reached << f->objectName();
                    press(Qt::Key_Return);
                    press(Qt::Key_Enter, Qt::KeypadModifier);
                    stayedOpen = stayedOpen && Form10->isVisible();
                    press(Qt::Key_Tab);
                }
            }
        }
        Form10->Button2->click(); // "Beenden"
    }));
    EXPECT_TRUE(active);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(pressed, QStringList{});
    for (const char* control : {"PageControl1", "RadioButton1", "Button1", "Button2", "Edit1", "DateEdit1", "SpeedButton1"})
        EXPECT_TRUE(reached.contains(control)) << control << " not reached: " << reached.join(',').toStdString();
}
