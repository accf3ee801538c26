// A doubles round robin played through the real windows.
#include "app/main_window.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "plans/roundrobin/doppelplan.h"
#include "platform/safe_save.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

using namespace participants_test;

namespace {

// The six matches of four teams: cell (c, r) holds "goals of team r : goals of team c".
struct Match { int c, r; const char* typed; };
const Match Matches[] = {
    {1, 2, "3:1"}, {1, 3, "2,2"}, {2, 3, "0:4"}, {1, 4, "5:0"}, {2, 4, "1:1"}, {3, 4, "2:3"},
};

// Worked out by hand from the matches above, by team number.
struct Expected { QStringList games; const char* total; const char* place; };
const Expected Standings[] = {
    {{"1", "2", "0"}, "3", "4"},
    {{"3", "4", "1"}, "8", "1"},
    {{"2", "0", "3"}, "5", "3"},
    {{"5", "1", "2"}, "8", "1"},
};

class DoublesGame : public ProgramTest {
protected:
    // Eight players ticked in doubles mode, the teams drawn, the plan opened from the group window.
    void openThroughTheSelection()
    {
        QByteArray book;
        for (const char* n : {"Abel", "Berg", "Christ", "Dorn", "Ernst", "Frey", "Graf", "Hahn"})
            book += addressRecord(n, "Vn");
        folder.write("Adressen.adr", book);
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        start();
        Form1->SpeedButton3->click(); // "Auswählen"
        ASSERT_TRUE(Form2->isVisible());
        for (int r = 1; r <= 8; ++r)
            clickCell(Form2->FilterGrid1, 0, r);
        choose(Form2->RadioButton2); // "Doppelspiel"
        choose(Form2->RadioButton5); // everybody against everybody
        clickCell(Form2->FilterGrid1, 2, 1);
        Form2->Button3->click();
        settle();
        ASSERT_TRUE(Form7->isVisible());
        Form7->Button4->click(); // "Turnierplan anzeigen"
        settle();
        ASSERT_TRUE(Form5->isVisible());
    }
    // A plan of n teams opened straight from the main window.
    void openPlan(int n)
    {
        Optionen.Spielart() = "Doppelspiel";
        Optionen.Teilnehmerzahl() = n;
        Optionen.Turniertitel() = "Vereinsmeisterschaft";
        optionen_speichern();
        for (int k = 1; k <= 2 * n; ++k)
            Gruppe.Namen(k) = QStringLiteral("Spieler %1").arg(k);
        gruppe_speichern();
        Form1->urnierplananzeigen1Click();
        ASSERT_TRUE(Form5->isVisible());
    }
    // The program started with its help file, a plan of four teams played and saved.
    void savedGameOfFour()
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        start();
        openPlan(4);
        playAll();
        Form5->Button1->click();
    }
    // The saved game of four, its window closed and the game loaded again by "Altes Spiel laden".
    void savedGameOfFourLoadedByAltesSpielLaden()
    {
        savedGameOfFour();
        Form5->Button3->click();
        Form1->Spielladen1Click();
        ASSERT_TRUE(driver::choose(Form9, driver::today("Tab", 4, "D1")));
        Form9->Button1->click();
        ASSERT_TRUE(Form5->isVisible());
    }
    QString team(int k) const { return Form5->FilterGrid2->Cells(0, k); }
    void playAll()
    {
        for (const Match& m : Matches)
            driver::typeScore(Form5->FilterGrid2, m.c, m.r, QString::fromLatin1(m.typed));
    }
    void expectFinalStandings()
    {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const Expected& e = Standings[k - 1];
            for (int g = 1; g <= 3; ++g)
                EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(k), g), e.games[g - 1]);
            EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(k), 4), e.total);
            EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(k), 5), e.place);
        }
    }
};

TEST_F(DoublesGame, FourTeamsPlayedSavedClearedAndLoadedBack)
{
    openThroughTheSelection();
    TFilterGrid* standings = Form5->FilterGrid1;
    EXPECT_EQ(Form5->windowTitle(), "Spielplan für 4 Gruppen");
    EXPECT_EQ(standings->ColCount(), 6);
    const QStringList headers = {"Gruppen", "Sp.1", "Sp.2", "Sp.3", "Ges.", " Plz."};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(standings->Cells(c, 0), headers[c]);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(team(k), Gruppe.Namen(2 * k - 1).text() + " / " + Gruppe.Namen(2 * k).text());
        EXPECT_EQ(standings->Cells(0, k), team(k));
    }
    EXPECT_EQ(Form5->RzPanel1->caption(), "Turnierplan vom " + QDate::currentDate().toString("dd.MM.yyyy")
                                              + " für: \r\n" + Optionen.Turniertitel().text());
    EXPECT_EQ(Form5->Label8->text(), "6");
    EXPECT_TRUE(Form5->Button7->isEnabled());

    // Key by key: nothing reaches the standings before the score is complete.
    driver::typeScore(Form5->FilterGrid2, 1, 2, "3:1", [&](const QString& typed) {
        const QString expected = typed == "3:1" ? "3" : "";
        EXPECT_EQ(driver::standing(standings, team(2), 1), expected) << typed.toStdString();
    });
    playAll();
    EXPECT_EQ(Form5->FilterGrid2->Cells(1, 3), "2:2"); // the typed comma became a colon
    expectFinalStandings();

    Form5->Button1->click(); // "Speichern"
    for (const char* kind : {"Tab", "Tub", "grp"})
        EXPECT_TRUE(folder.exists(driver::today(kind, 4, "D1"))) << kind;
    EXPECT_TRUE(standings->SortMouseEd); // every match has its score: header clicks sort now

    Form5->Button4->click(); // "Daten löschen"
    EXPECT_EQ(driver::standing(standings, team(2), 4), "");
    EXPECT_EQ(Form5->FilterGrid2->Cells(1, 2), "");
    EXPECT_EQ(team(1), standings->Cells(0, 1)); // the names stay

    Form5->Button2->click(); // "Laden"
    EXPECT_TRUE(Form5->isHidden());
    EXPECT_FALSE(standings->SortMouseEd);
    TForm12* chooser = Form12;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(driver::listed(chooser), QStringList{driver::today("Tab", 4, "D1")});
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 4, "D1")));
    chooser->Button1->click();
    EXPECT_TRUE(Form5->isVisible());
    expectFinalStandings();
    EXPECT_EQ(Form5->FilterGrid2->Cells(3, 4), "2:3");
    EXPECT_EQ(Form5->RzPanel1->caption(), "Turnierplan vom " + QDate::currentDate().toString("dd.MM.yyyy")
                                              + " für: " + Optionen.Turniertitel().text());
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
}

TEST_F(DoublesGame, TotalTimeLabelsAtOneAndFiveMinutes)
{
    start();
    const struct { int teams; const char *one, *oneUnit, *five, *fiveUnit; } cases[] = {
        {8, ":09", "Min.", ":46", "Min."},    {10, ":15", "Min.", "1:15", "Std."},
        {12, ":22", "Min.", "1:50", "Std."},  {16, ":40", "Min.", "3:20", "Std."},
        {20, "1:03", "Std.", "5:16", "Std."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teams);
        openPlan(c.teams);
        EXPECT_EQ(Form5->Label8->text(), QString::number(c.teams * (c.teams - 1) / 2));
        EXPECT_EQ(Form5->RzSpinner1->value(), 1);
        EXPECT_TRUE(Form5->Button7->isEnabled()); // also at the second and later openings
        EXPECT_EQ(Form5->Label6->text(), c.one);
        EXPECT_EQ(Form5->Label7->text(), c.oneUnit);
        Form5->RzSpinner1->setValue(5);
        EXPECT_EQ(Form5->Label6->text(), c.five);
        EXPECT_EQ(Form5->Label7->text(), c.fiveUnit);
        Form5->Button3->click(); // "Beenden"
    }
}

TEST_F(DoublesGame, AfterAHeaderSortScoresAndTheCopyColumnStayWithTheirTeams)
{
    start();
    openPlan(4);
    for (int i = 0; i < 5; ++i)
        driver::typeScore(Form5->FilterGrid2, Matches[i].c, Matches[i].r, QString::fromLatin1(Matches[i].typed));
    TFilterGrid* standings = Form5->FilterGrid1;
    // The copy column (column 6) of each team before the sort.
    QMap<QString, QString> copies;
    for (int r = 1; r <= 4; ++r)
        copies[standings->Cells(0, r)] = standings->Cells(6, r);
    EXPECT_EQ(copies[team(3)], "4");
    standings->KopfKlickSortieren(standings->CellRect(4, 0).center().x(), standings->CellRect(4, 0).center().y());
    EXPECT_NE(standings->Cells(0, 1), team(1)); // the rows moved
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(standings->Cells(6, r), copies[standings->Cells(0, r)]) << r;
    driver::typeScore(Form5->FilterGrid2, Matches[5].c, Matches[5].r, QString::fromLatin1(Matches[5].typed));
    expectFinalStandings();
}

TEST_F(DoublesGame, FreshOptionsShowTheDesignedSizes)
{
    start();
    ASSERT_EQ(int(Optionen.ZeilenhoeheD1()), 0);
    ASSERT_EQ(int(Optionen.SchriftgroesseD1()), 0);
    ASSERT_EQ(int(Optionen.Spalte1BreiteD1()), 0);
    openPlan(6);
    for (TFilterGrid* grid : {Form5->FilterGrid1, Form5->FilterGrid2}) {
        EXPECT_EQ(grid->DefaultRowHeight(), 24);
        EXPECT_EQ(grid->ColWidths(0), 160);
    }
    EXPECT_EQ(Form5->FilterGrid1->Font().Size, 8);
    EXPECT_EQ(int(Optionen.ZeilenhoeheD1()), 0); // kept until the window stores one
    EXPECT_EQ(int(Optionen.SchriftgroesseD1()), 0);
    Form5->RxSpinEdit2->setValue(30);
    EXPECT_EQ(Form5->FilterGrid2->DefaultRowHeight(), 30);
    EXPECT_EQ(int(Optionen.ZeilenhoeheD1()), 30);
}

TEST_F(DoublesGame, ClockResetHelpAndBeenden)
{
    start();
    openPlan(10);
    Form5->RzSpinner1->setValue(7);
    EXPECT_EQ(Form5->Panel4->text(), "07 : 00");
    EXPECT_EQ(Form5->Label6->text(), "1:45"); // 45 matches x 7 minutes / 3
    Form5->SpeedButton2->click();             // the clock's reset
    EXPECT_EQ(Form5->RzSpinner1->value(), 1);
    EXPECT_EQ(Form5->Panel4->text(), "01 : 00");
    EXPECT_EQ(Form5->clock->colour(), matchclock::Neutral);
    EXPECT_FALSE(Form5->Timer1->isActive());
    Form5->Button6->click(); // "Hilfe"
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{600});
    Form5->RxSpinEdit1->setValue(12);
    Form5->Button3->click(); // "Beenden"
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
    optionen_lesen();
    EXPECT_EQ(int(Optionen.HoeheTabelle1D1()), 12);
}

TEST_F(DoublesGame, TheFirstDiagonalCellSaysItCannotBeChosen)
{
    start();
    openPlan(4);
    clickCell(Form5->FilterGrid2, 2, 3);
    EXPECT_FALSE(doubles.messages->texts().contains("Zelle kann nicht gewählt werden."));
    clickCell(Form5->FilterGrid2, 2, 2);
    EXPECT_FALSE(doubles.messages->texts().contains("Zelle kann nicht gewählt werden."));
    clickCell(Form5->FilterGrid2, 1, 1);
    EXPECT_EQ(doubles.messages->texts().count("Zelle kann nicht gewählt werden."), 1);
    EXPECT_EQ(Form5->KlickSpalte, 1);
    EXPECT_EQ(Form5->KlickZeile, 1);
}

TEST_F(DoublesGame, AGameOfAnotherSizeIsRankedWithItsOwnCount)
{
    savedGameOfFour();
    Form5->Button3->click();
    openPlan(6);
    EXPECT_EQ(Form5->entrants(), 6);
    EXPECT_EQ(Form5->windowTitle(), "Spielplan für 6 Gruppen");
    // The cross table scrolls both ways; "Laden" switches both bars off while the chooser is open.
    const auto bars = [] {
        return std::pair{Form5->FilterGrid2->horizontalScrollBarPolicy(), Form5->FilterGrid2->verticalScrollBarPolicy()};
    };
    EXPECT_EQ(bars(), std::pair(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded));
    Form5->Button2->click();
    EXPECT_EQ(bars(), std::pair(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff));
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "D1")));
    Form12->Button1->click();
    EXPECT_EQ(Form5->entrants(), 4);
    EXPECT_EQ(Form5->windowTitle(), "Spielplan für 4 Gruppen");
    EXPECT_EQ(PlanGroesse, 4);
    EXPECT_EQ(AnzahlSpiele, 6);
    EXPECT_EQ(Form5->FilterGrid1->ColCount(), 6);
    EXPECT_EQ(bars(), std::pair(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded));
    expectFinalStandings();

    // Closing the chooser without a game brings the window and its scroll bars back too.
    Form5->Button2->click();
    Form12->Button2->click(); // "Beenden"
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(bars(), std::pair(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded));
}

// "Altes Spiel laden" shows the doubles window without modality; its "Laden" hides it all
// the same, and the cross table's scroll bars come back after each chooser and stay for
// the next opening.
TEST_F(DoublesGame, LadenInTheWindowThatAltesSpielLadenOpened)
{
    ASSERT_NO_FATAL_FAILURE(savedGameOfFourLoadedByAltesSpielLaden());
    ASSERT_FALSE(Form5->isModal());
    const auto bars = [] {
        return std::pair{Form5->FilterGrid2->horizontalScrollBarPolicy(), Form5->FilterGrid2->verticalScrollBarPolicy()};
    };
    const auto shown = bars();
    EXPECT_EQ(shown, std::pair(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded));
    for (const bool load : {true, false}) {
        SCOPED_TRACE(load ? "Auswahl" : "Beenden");
        Form5->Button2->click(); // "Laden"
        EXPECT_TRUE(Form5->isHidden());
        EXPECT_EQ(bars(), std::pair(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff));
        if (load) {
            ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "D1")));
            Form12->Button1->click();
        } else {
            Form12->Button2->click();
        }
        EXPECT_TRUE(Form5->isVisible());
        EXPECT_FALSE(Form5->isModal());
        EXPECT_EQ(bars(), shown);
    }
    expectFinalStandings();
    Form5->hide();
    openPlan(4);
    EXPECT_EQ(bars(), shown);
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
}

// Beside a window without modality another plan may be laid out meanwhile: whether every
// match has its score is told by the window's own plan, not by the shared match count.
TEST_F(DoublesGame, SortingFollowsTheWindowsOwnMatchCount)
{
    ASSERT_NO_FATAL_FAILURE(savedGameOfFourLoadedByAltesSpielLaden());
    Form5->Button2->click(); // "Laden" switches header sorting off
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "D1")));
    Form12->Button1->click();
    ASSERT_FALSE(Form5->FilterGrid1->SortMouseEd);
    AnzahlSpiele = 9; // a 3 + 3 split plan laid out beside this window
    Form5->Button1->click(); // "Speichern" with all six matches scored
    EXPECT_TRUE(Form5->FilterGrid1->SortMouseEd);
}

TEST_F(DoublesGame, AGameFileThatCannotBeWrittenIsReported)
{
    start();
    openPlan(4);
    playAll();
    const QString result = folder.file(driver::today("grp", 4, "D1"));
    doubles.messages->shown.clear();
    safesave::setFailureForTests([result](const QString& path) { return path == result; });
    Form5->Button1->click();
    safesave::setFailureForTests({});
    EXPECT_EQ(doubles.messages->texts().join("|"), driver::gameNotSaved(result));
    EXPECT_FALSE(QFileInfo::exists(result));
    EXPECT_FALSE(Form5->FilterGrid1->SortMouseEd); // the save did not end: no sorting switched on
}

// A cross table the reload cannot read as it reads a grid file (its column settings
// damaged) is refused before anything changes: the unsaved score stays with the plan.
TEST_F(DoublesGame, AnUnreadableCrossTableChangesNothing)
{
    savedGameOfFour();
    const QString cross = driver::today("Tub", 4, "D1");
    folder.write(cross, driver::damagedSettings(folder.read(cross), "", "x"));
    driver::typeScore(Form5->FilterGrid2, 3, 4, "9:9"); // typed after the save
    Form5->Button2->click();
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "D1")));
    Form12->Button1->click();
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Die Datei " + folder.file(cross) + " konnte nicht gelesen werden."});
    EXPECT_EQ(Form5->FilterGrid2->Cells(3, 4), "9:9");
    EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(4), 3), "9");
    EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(3), 3), "9");
    EXPECT_EQ(driver::standing(Form5->FilterGrid1, team(2), 4), "8"); // the other scores as typed
}

// A reload leaves the standings with the settings of the game's own columns; the next
// opening still shows N + 2 columns, not 21.
TEST_F(DoublesGame, AfterLadenTheNextOpeningKeepsItsColumns)
{
    start();
    openPlan(4);
    playAll();
    Form5->Button1->click(); // "Speichern"
    Form5->Button2->click(); // "Laden"
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "D1")));
    Form12->Button1->click();
    Form5->Button3->click(); // "Beenden"
    for (int n : {4, 6, 20}) {
        SCOPED_TRACE(n);
        openPlan(n);
        EXPECT_EQ(Form5->FilterGrid1->ColCount(), n + 2);
        EXPECT_EQ(Form5->FilterGrid1->Cells(n + 1, 0), " Plz.");
        Form5->Button3->click();
    }
}

// Twenty teams on a screen of 1280 x 1024: the cross table scrolls both ways to its last
// team's column and row.
TEST_F(DoublesGame, TheCrossTableOfTwentyTeamsScrollsToItsLastCell)
{
    start();
    openPlan(20);
    TFilterGrid* cross = Form5->FilterGrid2;
    QApplication::processEvents();
    const QRect view = cross->viewport()->geometry();
    EXPECT_FALSE(view.contains(cross->CellRect(20, 20))); // the table is larger than its room
    for (QScrollBar* bar : {cross->horizontalScrollBar(), cross->verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible()) << bar->orientation();
        bar->setValue(bar->maximum()); // as the organiser drags it
    }
    EXPECT_TRUE(view.contains(cross->CellRect(20, 20))) << cross->CellRect(20, 20).right() << " " << view.right();
}

} // namespace
