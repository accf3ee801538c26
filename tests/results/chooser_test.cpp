// The file chooser "Datei wählen": reloading a saved singles game, its other ways out,
// and the lists it shows.
#include "app/main_window.h"
#include "app/plan_driver.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/common/controls.h"
#include "results/ergebnisse.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

const QStringList Five = {"Anna Berg", "Bernd Kraus", "Clara Vogt", "Dirk Lange", "Eva Schulz"};

class Chooser : public ProgramTest {
protected:
    // A five-player game with two scores, saved.
    void openAndSave()
    {
        driver::prepareSingles(folder, Five);
        start();
        Form1->urnierplananzeigen1Click();
        ASSERT_NE(Form6, nullptr);
        driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
        driver::typeScore(Form6->FilterGrid2, 4, 5, "6:0");
        Form6->Button1->click();
    }
    TForm12* laden()
    {
        Form6->Button2->click();
        return Form12;
    }
};

TEST_F(Chooser, BeendenAndTheCloseBoxBringThePlanBack)
{
    openAndSave();
    TForm12* chooser = laden();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(Form6->isHidden());
    EXPECT_TRUE(Form1->Panel5->isHidden());
    EXPECT_EQ(chooser->purpose(), 2);
    EXPECT_EQ(chooser->windowModality(), Qt::ApplicationModal);
    chooser->Button2->click(); // "Beenden"
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
    EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "5:3"); // as it was

    chooser = laden();
    chooser->close(); // the close box
    EXPECT_TRUE(Form6->isVisible());

    chooser = laden();
    chooser->Button1->click(); // "Auswahl" with nothing chosen
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Bernd Kraus", 1), "5");
    EXPECT_TRUE(doubles.messages->shown.empty());
}

TEST_F(Chooser, ACountOutsideOneToTwentyLoadsNothing)
{
    openAndSave();
    const QString odd = "E1_Tab1Gr21" + driver::today("Tab", 5).mid(11);
    QFile::copy(folder.file(driver::today("Tab", 5)), folder.file(odd));
    QFile::copy(folder.file(driver::today("Tub", 5)), folder.file(savednames::crossFromStandings(odd)));
    driver::typeScore(Form6->FilterGrid2, 2, 3, "1:1"); // not in the saved game
    TForm12* chooser = laden();
    ASSERT_TRUE(driver::choose(chooser, odd));
    chooser->Button1->click();
    EXPECT_EQ(doubles.messages->texts(), QStringList{"'21' ist kein gültiger Integerwert."});
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(Form6->FilterGrid2->Cells(2, 3), "1:1");
    EXPECT_EQ(Form6->entrants(), 5);
}

TEST_F(Chooser, AMissingCrossTableIsReportedAndNothingIsLoaded)
{
    openAndSave();
    QFile::remove(folder.file(driver::today("Tub", 5)));
    driver::typeScore(Form6->FilterGrid2, 2, 3, "1:1");
    TForm12* chooser = laden();
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 5)));
    chooser->Button1->click();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Die Datei " + folder.file(driver::today("Tub", 5)) + " konnte nicht gelesen werden."});
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(Form6->FilterGrid2->Cells(2, 3), "1:1");
}

TEST_F(Chooser, AGameOfAnotherSizeKeepsItsOwnCount)
{
    openAndSave();
    QStringList eight = Five;
    eight << "Fritz" << "Gina" << "Hans";
    Optionen.Teilnehmerzahl() = 8;
    for (int k = 1; k <= 8; ++k)
        Gruppe.Namen(k) = eight[k - 1];
    optionen_speichern();
    gruppe_speichern();
    Form6->Button3->click();
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(Form6->FilterGrid1->RowCount(), 9);
    driver::typeScore(Form6->FilterGrid2, 6, 8, "2:2");
    EXPECT_EQ(Form6->windowTitle(), "Spielplan für 8 Spieler");

    TForm12* chooser = laden();
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 5)));
    chooser->Button1->click();
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
    EXPECT_EQ(Form6->windowTitle(), "Spielplan für 5 Spieler");
    EXPECT_EQ(PlanGroesse, 5);
    EXPECT_EQ(Form6->FilterGrid1->RowCount(), 6);
    EXPECT_EQ(Form6->FilterGrid1->ColCount(), 7);
    EXPECT_EQ(Form6->FilterGrid2->RowCount(), 6);
    EXPECT_EQ(Form6->FilterGrid2->ColCount(), 6);
    EXPECT_EQ(Form6->FilterGrid2->Cells(6, 8), ""); // nothing of the open game is left
    EXPECT_EQ(Form6->FilterGrid1->Cells(0, 0), "5 Spieler");
    EXPECT_EQ(AnzahlSpiele, 10);
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Bernd Kraus", 5), "5");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Bernd Kraus", 6), "2");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Eva Schulz", 6), "1");

    // Entering and saving go on with five players.
    driver::typeScore(Form6->FilterGrid2, 1, 5, "7:1");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Eva Schulz", 5), "13");
    Form6->Button1->click();
    EXPECT_FALSE(folder.exists(driver::today("grp", 8)));
    EXPECT_FALSE(folder.exists(driver::today("Tab", 8)));
    const QByteArray stored = folder.read(driver::today("grp", 5));
    EXPECT_EQ(stored.mid(4440 + 6 * 38, 2), QByteArray("\x01" "1")); // Eva (row 5) first, in her Gesamt slot
    EXPECT_EQ(stored.mid(2040 + 120 * 4 + 6 * 4, 3), QByteArray("\x02" "13")); // her total in game slot 5
}

TEST_F(Chooser, TwoChoosersKeepTheirOwnPurpose)
{
    openAndSave();
    Form1->Ergebnisseansehen1Click();
    TForm12* lists = Form12;
    TForm12* reload = laden();
    EXPECT_EQ(Dateiauswahlzweck, 2);
    EXPECT_EQ(lists->purpose(), 1);
    EXPECT_EQ(reload->purpose(), 2);
    EXPECT_EQ(driver::listed(lists), QStringList{driver::today("grp", 5)});
    ASSERT_TRUE(driver::choose(lists, driver::today("grp", 5)));
    lists->Button1->click(); // the plan's chooser blocks the other windows: nothing happens
    EXPECT_FALSE(Form11->isVisible());
    EXPECT_TRUE(Form6->isHidden()); // its own chooser is still open
    reload->Button2->click();
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(Dateiauswahlzweck, 2);
    lists->Button1->click();
    ASSERT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form11->Panel2->caption(), "Ergebnisliste vom " + QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(Spieldatei, driver::today("grp", 5));
}

TEST_F(Chooser, LoeschenAsksFirstAndListsAgain)
{
    openAndSave();
    folder.write("e1_tab1gr05_01_01_2025.TAB", "1"); // matched whatever its case
    TForm12* chooser = laden();
    EXPECT_EQ(driver::listed(chooser).size(), 2);
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 5)));
    doubles.messages->answers.push_back(platform::Answer::No);
    chooser->Button3->click();
    ASSERT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_EQ(doubles.messages->shown[0].text, QString(23, ' ') + "Achtung !!! \nMöchten Sie diese Datei wirklich löschen ?? \n");
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Information);
    EXPECT_TRUE(folder.exists(driver::today("Tab", 5)));
    doubles.messages->answers.push_back(platform::Answer::Yes);
    chooser->Button3->click();
    EXPECT_FALSE(folder.exists(driver::today("Tab", 5)));
    EXPECT_TRUE(folder.exists(driver::today("Tub", 5)));
    EXPECT_TRUE(folder.exists(driver::today("grp", 5)));
    EXPECT_EQ(driver::listed(chooser), QStringList{"e1_tab1gr05_01_01_2025.TAB"});
    EXPECT_TRUE(chooser->isVisible());
}

} // namespace
