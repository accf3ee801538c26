// The modal plan window under the real window service: "Laden" hides it, which ends its
// modal display; it comes back, modal and as it was, when the chooser is done.
#include "app/main_window.h"
#include "app/plan_driver.h"
#include "plans/roundrobin/einzelplan.h"

#include <QTimer>

namespace {

// Runs the steps one after another from the event loop that is running at each moment.
void then(std::function<void()> step)
{
    QTimer::singleShot(0, std::move(step));
}

TEST_F(ProgramTest, TheModalPlanWindowComesBackAfterTheChooser)
{
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dirk"});
    start();
    QObject timeLimit; // ends with the test, and so does its timer
    driver::useRealWindows(timeLimit);
    QStringList seen;
    then([&] {
        seen << QStringLiteral("modal %1").arg(Form6->isModal());
        driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
        Form6->Button1->click(); // saved with one score
        driver::typeScore(Form6->FilterGrid2, 2, 3, "1:1");
        Form6->Button2->click(); // "Laden": the modal display ends here
        then([&] {
            seen << QStringLiteral("hidden %1, chooser %2").arg(Form6->isHidden()).arg(Form12->isVisible());
            Form12->Button2->click(); // "Beenden": the plan window comes back
            then([&] {
                seen << QStringLiteral("back %1 modal %2 cell %3")
                            .arg(Form6->isVisible())
                            .arg(Form6->isModal())
                            .arg(Form6->FilterGrid2->Cells(2, 3));
                Form6->Button2->click();
                then([&] {
                    driver::choose(Form12, driver::today("Tab", 4));
                    Form12->Button1->click(); // the saved game replaces the open one
                    then([&] {
                        seen << QStringLiteral("loaded %1 cell '%2' total %3")
                                    .arg(Form6->isVisible())
                                    .arg(Form6->FilterGrid2->Cells(2, 3))
                                    .arg(driver::standing(Form6->FilterGrid1, "Bernd", 4));
                        Form6->Button3->click(); // "Beenden" ends the opening for good
                    });
                });
            });
        });
    });
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(seen, (QStringList{"modal 1", "hidden 1, chooser 1", "back 1 modal 1 cell 1:1",
                                 "loaded 1 cell '' total 5"}));
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
}

} // namespace
