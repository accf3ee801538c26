// A singles round robin played through the real windows.
#include "app/main_window.h"
#include "plan_driver.h"
#include "plans/roundrobin/einzelplan.h"

#include <QToolButton>

namespace {

const QStringList Players = {"Anna Berg", "Bernd Kraus", "Clara Vogt", "Dirk Lange", "Eva Schulz"};

// The ten matches: cell (c, r) holds "goals of r : goals of c".
struct Match { int c, r; const char* typed; };
const Match Matches[] = {
    {1, 2, "5:3"}, {1, 3, "2,6"}, {1, 4, "4:4"}, {1, 5, "7:1"}, {2, 3, "3:5"},
    {2, 4, "6:2"}, {2, 5, "0 : 4"}, {3, 4, "5:5"}, {3, 5, "2:3"}, {4, 5, "6:0"},
};

// Worked out by hand from the matches above.
struct Expected { const char* name; QStringList games; const char* total; const char* place; };
const Expected Standings[] = {
    {"Anna Berg", {"3", "6", "4", "1"}, "14", "4"},
    {"Bernd Kraus", {"5", "5", "2", "4"}, "16", "1"},
    {"Clara Vogt", {"2", "3", "5", "3"}, "13", "5"},
    {"Dirk Lange", {"4", "6", "5", "0"}, "15", "2"},
    {"Eva Schulz", {"7", "0", "2", "6"}, "15", "2"},
};

class SinglesGame : public ProgramTest {
protected:
    void openPlan()
    {
        driver::prepareSingles(folder, Players);
        start();
        Form1->SpeedButton2->click(); // "Turnierplan"
        ASSERT_NE(Form6, nullptr);
        ASSERT_TRUE(Form6->isVisible());
    }
    void playAll()
    {
        for (const Match& m : Matches)
            driver::typeScore(Form6->FilterGrid2, m.c, m.r, QString::fromLatin1(m.typed));
    }
    void expectFinalStandings()
    {
        for (const Expected& e : Standings) {
            SCOPED_TRACE(e.name);
            for (int k = 1; k <= 4; ++k)
                EXPECT_EQ(driver::standing(Form6->FilterGrid1, e.name, k), e.games[k - 1]);
            EXPECT_EQ(driver::standing(Form6->FilterGrid1, e.name, 5), e.total);
            EXPECT_EQ(driver::standing(Form6->FilterGrid1, e.name, 6), e.place);
        }
    }
};

TEST_F(SinglesGame, FivePlayersPlayedThroughTheCrossTable)
{
    openPlan();
    TFilterGrid* standings = Form6->FilterGrid1;
    EXPECT_EQ(standings->RowCount(), 6);
    EXPECT_EQ(standings->ColCount(), 7);
    EXPECT_EQ(standings->Cells(0, 0), "5 Spieler");
    EXPECT_EQ(standings->Cells(5, 0), "Ges.");
    EXPECT_EQ(standings->Cells(6, 0), "Platz");
    EXPECT_EQ(Form6->FilterGrid2->Cells(3, 0), "Clara Vogt");
    EXPECT_EQ(Form6->Label8->text(), "10");

    // The first score, key by key: nothing moves before the colon.
    QStringList seenBernd;
    driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3", [&](const QString&) {
        seenBernd << driver::standing(standings, "Bernd Kraus", 1) + "/" + driver::standing(standings, "Anna Berg", 1);
    });
    EXPECT_EQ(seenBernd, (QStringList{"/", "/", "5/3"}));
    EXPECT_EQ(driver::standing(standings, "Bernd Kraus", 5), "5");
    EXPECT_EQ(driver::standing(standings, "Bernd Kraus", 6), "1");

    for (const Match& m : Matches)
        if (m.c != 1 || m.r != 2)
            driver::typeScore(Form6->FilterGrid2, m.c, m.r, QString::fromLatin1(m.typed));
    EXPECT_EQ(Form6->FilterGrid2->Cells(1, 3), "2:6"); // the typed comma became a colon
    expectFinalStandings();

    // Saved, emptied, and loaded back through the file chooser.
    Form6->Button1->click();
    EXPECT_TRUE(folder.exists(driver::today("Tab", 5)));
    EXPECT_TRUE(folder.exists(driver::today("Tub", 5)));
    EXPECT_TRUE(folder.exists(driver::today("grp", 5)));
    Form6->Button4->click();
    EXPECT_EQ(driver::standing(standings, "Bernd Kraus", 6), "");
    Form6->Button2->click();
    EXPECT_TRUE(Form6->isHidden());
    TForm12* chooser = Form12;
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(driver::listed(chooser), QStringList{driver::today("Tab", 5)});
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 5)));
    chooser->Button1->click();
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(Auswahldatei, driver::today("Tab", 5));
    expectFinalStandings();
    EXPECT_EQ(Form6->FilterGrid2->Cells(4, 5), "6:0");
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
}

TEST_F(SinglesGame, ScoresStillReachTheirPlayersAfterAHeaderSort)
{
    openPlan();
    for (int i = 0; i < 5; ++i)
        driver::typeScore(Form6->FilterGrid2, Matches[i].c, Matches[i].r, QString::fromLatin1(Matches[i].typed));
    // A click on the title "Ges." sorts the rows by total.
    Form6->FilterGrid1->KopfKlickSortieren(Form6->FilterGrid1->CellRect(5, 0).center().x(),
                                           Form6->FilterGrid1->CellRect(5, 0).center().y());
    EXPECT_NE(Form6->FilterGrid1->Cells(0, 1).trimmed(), "Anna Berg");
    for (int i = 5; i < 10; ++i)
        driver::typeScore(Form6->FilterGrid2, Matches[i].c, Matches[i].r, QString::fromLatin1(Matches[i].typed));
    expectFinalStandings();
}

TEST_F(SinglesGame, AnInvalidScoreShowsTheMessageAndChangesNothing)
{
    openPlan();
    driver::typeScore(Form6->FilterGrid2, 1, 2, "4:x");
    EXPECT_TRUE(doubles.messages->texts().contains("'x' ist kein gültiger Integerwert."));
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Bernd Kraus", 1), "");
    EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "4:x"); // the typed text stays in its cell
}

TEST_F(SinglesGame, DeletingAScoreTakesTotalAndPlaceAway)
{
    openPlan();
    driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Anna Berg", 6), "2");
    Form6->FilterGrid2->SelectCellsEditing(1, 2);
    QTest::keyClick(Form6->FilterGrid2, Qt::Key_F2);
    QLineEdit* editor = Form6->FilterGrid2->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    for (const QString& name : {QStringLiteral("Anna Berg"), QStringLiteral("Bernd Kraus")}) {
        EXPECT_EQ(driver::standing(Form6->FilterGrid1, name, 1), "");
        EXPECT_EQ(driver::standing(Form6->FilterGrid1, name, 5), "");
        EXPECT_EQ(driver::standing(Form6->FilterGrid1, name, 6), "");
    }
}

} // namespace
