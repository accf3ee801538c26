// Each plan window under a real X display with the real message boxes, answered by a
// timer: a score with a letter in it, typed key by key, gives its one box; the text stays,
// the program goes on, and the score corrected in the same edit ranks.
#include "score_typing.h"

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(plan));
        plan->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(plan));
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
