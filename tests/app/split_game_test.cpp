// Split games played through the real windows: selection, group draw, plan, every score
// typed key by key, saved, cleared and loaded back.
#include "app/main_window.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "plans/split/splitplan.h"
#include "support/presses_landed.h"

#include <QDir>
#include <QListWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

using namespace participants_test;

namespace {

// The nine matches of a 3 + 3 plan: cross cell (c, r) holds "goals of group-2 entrant r :
// goals of group-1 entrant c".
struct Match { int c, r; const char* typed; };
const Match Matches[] = {
    {1, 1, "5:3"}, {2, 1, "2,4"}, {3, 1, "1:6"}, {1, 2, "4:4"}, {2, 2, "0:7"},
    {3, 2, "3 : 2"}, {1, 3, "6:1"}, {2, 3, "2:5"}, {3, 3, "7:0"},
};

// Worked out by hand: group 1 totals 8, 16, 8; group 2 totals 8, 7, 15. One ranking over
// both groups: 16 first, 15 second, the three 8s share third, 7 is sixth.
struct Expected { int group, k; QStringList games; const char* total; const char* place; };
const Expected Standings[] = {
    {1, 1, {"3", "4", "1"}, "8", "3"},  {1, 2, {"4", "7", "5"}, "16", "1"}, {1, 3, {"6", "2", "0"}, "8", "3"},
    {2, 1, {"5", "2", "1"}, "8", "3"},  {2, 2, {"4", "0", "3"}, "7", "6"},  {2, 3, {"6", "2", "7"}, "15", "2"},
};

// The standings once every match of Matches is typed.
void expectFinalStandings(SplitPlanWindow* plan)
{
    TFilterGrid* standings = plan->FilterGrid1;
    for (const Expected& e : Standings) {
        const int row = e.group == 1 ? e.k : 11 + e.k;
        SCOPED_TRACE(QStringLiteral("group %1 entrant %2").arg(e.group).arg(e.k).toStdString());
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(standings->Cells(c, row), e.games[c - 1]);
        EXPECT_EQ(standings->Cells(4, row), e.total);
        EXPECT_EQ(standings->Cells(5, row), e.place);
    }
    for (int row : {4, 10, 11, 15, 21}) {
        EXPECT_EQ(standings->Cells(4, row), "") << row;
        EXPECT_EQ(standings->Cells(5, row), "") << row;
    }
}

// The brush cell (c, r) of one of the plan's grids is painted with, from a window background.
TColor brush(SplitPlanWindow* plan, TFilterGrid* grid, int c, int r)
{
    TCanvas can;
    can.Brush.Color = colors::clWindow;
    int ausr = 37;
    if (grid == plan->FilterGrid1)
        plan->FilterGrid1RowColorProc(grid, ausr, &can, c, r, 0);
    else
        plan->FilterGrid2RowColorProc(grid, ausr, &can, c, r, 0);
    return can.Brush.Color;
}

// A start sound in the sound folder, named in the options (which the caller saves).
void giveStartSound(TempFolder& folder)
{
    QDir(folder.path()).mkpath("Wav-Dateien");
    folder.write("Wav-Dateien/start.wav", "RIFF");
    Optionen.StartWav() = "start.wav";
}

class SplitGame : public ProgramTest {
protected:
    // One participant more than `players` in the address book, `players` of them ticked
    // for the given mode and drawn into two groups of three; the group window is closed.
    // (The group window is named by its global, which the program start fills.)
    template <typename GroupWindow>
    void selectAndDraw(QRadioButton* (TForm2::*mode), int players, GroupWindow*& groupWindow, const char* modeName)
    {
        QByteArray book;
        for (int k = 1; k <= players + 1; ++k)
            book += addressRecord(QByteArray("Spieler") + QByteArray::number(k), "Vorname");
        folder.write("Adressen.adr", book);
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        start();
        Form1->SpeedButton3->click(); // "Auswählen"
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        ASSERT_EQ(Form2->FilterGrid1->RowCount(), players + 2);
        for (int r = 1; r <= players; ++r)
            clickCell(Form2->FilterGrid1, 0, r);
        choose(Form2->*mode);
        choose(Form2->RadioButton3);
        clickCell(Form2->FilterGrid1, 2, players + 1);
        Form2->Button3->click();
        settle();
        ASSERT_EQ(doubles.windows->opened.back().data(), groupWindow);
        EXPECT_EQ(Optionen.Spielart().text(), modeName);
        EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 3);
        groupWindow->Button2->click(); // "Beenden"
        settle();
    }
    // Types every score of the plan into the cross table of `plan`, key by key.
    static void playAll(SplitPlanWindow* plan)
    {
        for (const Match& m : Matches)
            driver::typeScore(plan->FilterGrid2, m.c, m.r, QString::fromLatin1(m.typed));
    }
};

TEST_F(SplitGame, ThreePlusThreeSinglesPlayedSavedClearedAndLoaded)
{
    selectAndDraw(&TForm2::RadioButton1, 6, Form15, "Splittspiel");

    Form1->SpeedButton2->click(); // "Turnierplan"
    ASSERT_TRUE(Form16->isVisible());
    TFilterGrid* standings = Form16->FilterGrid1;
    TFilterGrid* cross = Form16->FilterGrid2;
    EXPECT_EQ(Form16->windowTitle(), "Spielplan für 6 Spieler in zwei Gruppen.");
    EXPECT_EQ(standings->ColCount(), 6);
    EXPECT_EQ(standings->RowCount(), 22);
    EXPECT_EQ(standings->Cells(0, 0), "Gruppe 1");
    EXPECT_EQ(standings->Cells(3, 0), "Spiel 3");
    EXPECT_EQ(standings->Cells(4, 0), "Ges.");
    EXPECT_EQ(standings->Cells(5, 0), " Plz.");
    EXPECT_EQ(standings->Cells(0, 11), "        Gruppe 2");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(standings->Cells(0, k), Gruppe.Namen(k).text());
        EXPECT_EQ(standings->Cells(0, 11 + k), Gruppe.Namen(10 + k).text());
        EXPECT_EQ(cross->Cells(k, 0), Gruppe.Namen(k).text());
        EXPECT_EQ(cross->Cells(0, k), Gruppe.Namen(10 + k).text());
        EXPECT_FALSE(Gruppe.Namen(k).isEmpty());
    }
    EXPECT_EQ(standings->Cells(0, 4), "/");
    EXPECT_EQ(standings->Cells(0, 21), "/");
    EXPECT_EQ(cross->Cells(0, 10), "/");
    EXPECT_EQ(cross->Cells(4, 0), "");
    EXPECT_EQ(Form16->Label8->text(), "9");

    // The first score, key by key: nothing moves before the colon.
    QStringList seen;
    driver::typeScore(cross, 1, 1, "5:3", [&](const QString&) {
        seen << standings->Cells(1, 12) + "/" + standings->Cells(1, 1) + "/" + standings->Cells(5, 12);
    });
    EXPECT_EQ(seen, (QStringList{"//", "//", "5/3/1"}));
    for (const Match& m : Matches)
        if (m.c != 1 || m.r != 1)
            driver::typeScore(cross, m.c, m.r, QString::fromLatin1(m.typed));
    EXPECT_EQ(cross->Cells(2, 1), "2:4"); // the typed comma became a colon
    expectFinalStandings(Form16);
    EXPECT_EQ(Form16->ListBox1->count(), 20);

    Form16->Button1->click(); // "Speichern"
    for (const char* kind : {"Tab", "Tub", "grp"})
        EXPECT_TRUE(folder.exists(driver::today(kind, 3, "E2"))) << kind;
    EXPECT_EQ(Spieldatei, driver::today("grp", 3, "E2"));
    EXPECT_EQ(folder.read(driver::today("grp", 3, "E2")).size(), 5441);

    Form16->Button4->click(); // "Ergebnis löschen": the plan opens afresh
    settle();
    ASSERT_TRUE(Form16->isVisible());
    EXPECT_EQ(cross->Cells(1, 1), "");
    EXPECT_EQ(standings->Cells(2, 2), "");
    EXPECT_EQ(standings->Cells(5, 2), "");
    EXPECT_EQ(standings->Cells(0, 1), Gruppe.Namen(1).text());

    Form16->Button2->click(); // "Laden"
    TForm12* chooser = Form12;
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->FileListBox1->mask(), "E2*.Tab");
    EXPECT_EQ(driver::listed(chooser), QStringList{driver::today("Tab", 3, "E2")});
    ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 3, "E2")));
    chooser->Button1->click();
    EXPECT_TRUE(Form16->isVisible());
    expectFinalStandings(Form16);
    EXPECT_EQ(cross->Cells(3, 2), "3 : 2");
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();

    Form16->Button3->click(); // "Beenden"
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
}

TEST_F(SplitGame, CellsBeyondTheGroupsAreLockedPaintedAndTakeNoScore)
{
    selectAndDraw(&TForm2::RadioButton1, 6, Form15, "Splittspiel");
    Form1->SpeedButton2->click();
    ASSERT_TRUE(Form16->isVisible());
    TFilterGrid* cross = Form16->FilterGrid2;
    cross->setFocus();

    clickCell(cross, 4, 2);
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Hier keine Eingabe möglich."});
    EXPECT_FALSE(cross->Options.Editing);
    driver::typeScore(cross, 4, 2, "5:1");
    EXPECT_EQ(cross->Cells(4, 2), "");
    // Its right part would go to match column 2 of standings row 4, which no ranking rewrites.
    EXPECT_EQ(Form16->FilterGrid1->Cells(2, 4), "");
    EXPECT_EQ(Form16->FilterGrid1->Cells(4, 4), "");
    doubles.messages->shown.clear();
    clickCell(cross, 5, 6); // beyond both: said twice
    EXPECT_EQ(doubles.messages->texts().size(), 2);
    doubles.messages->shown.clear();
    clickCell(cross, 3, 2);
    EXPECT_TRUE(doubles.messages->shown.empty());
    EXPECT_TRUE(cross->Options.Editing);

    // Locked cells are painted in the lock colour, match cells are not.
    EXPECT_EQ(brush(Form16, cross, 4, 1), TColor(Optionen.Sperrfarbe()));
    EXPECT_EQ(brush(Form16, cross, 1, 10), TColor(Optionen.Sperrfarbe()));
    EXPECT_EQ(brush(Form16, cross, 3, 3), colors::clWindow);
    EXPECT_EQ(brush(Form16, cross, 2, 0), TColor(Optionen.FarbeGruppe1()));
    EXPECT_EQ(brush(Form16, cross, 0, 2), TColor(Optionen.FarbeGruppe2()));

    Form16->Button6->click(); // "Hilfe"
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{600});
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Split"));
    Form16->Button5->click(); // "Screenshot"
    EXPECT_TRUE(folder.exists("Split.jpg"));
}

// Under the real window service: "Ergebnis löschen" ends the modal display before the
// plan is shown again, so one modal loop runs at a time.
TEST_F(SplitGame, ClearingTheResultsReopensThePlanWithoutANestedModalLoop)
{
    selectAndDraw(&TForm2::RadioButton1, 6, Form15, "Splittspiel");
    QObject timeLimit; // ends with the test, and so does its timer
    driver::useRealWindows(timeLimit);
    QStringList seen;
    QTimer::singleShot(0, [&] {
        seen << QStringLiteral("level %1").arg(QThread::currentThread()->loopLevel());
        driver::typeScore(Form16->FilterGrid2, 1, 1, "5:3");
        Form16->Button4->click();
        QTimer::singleShot(0, [&] {
            seen << QStringLiteral("level %1 visible %2 modal %3 cell '%4'")
                        .arg(QThread::currentThread()->loopLevel())
                        .arg(Form16->isVisible())
                        .arg(Form16->isModal())
                        .arg(Form16->FilterGrid1->Cells(1, 12));
            Form16->Button3->click();
        });
    });
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(seen, (QStringList{"level 1", "level 1 visible 1 modal 1 cell ''"}));
    EXPECT_FALSE(Form16->isVisible());
}

// A split plan opened straight from the group record: players "Eins k" and "Zwei k",
// or teams of "Eins k" / "Partner k" and "Zwei k" / "Partner k".
class SplitPlan : public ProgramTest {
protected:
    void prepare(int perGroup, bool teams)
    {
        DatenVerzeichnis = folder.path();
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        Optionen.setDefaults();
        giveStartSound(folder);
        Optionen.Spielart() = teams ? "Doppelsplittspiel" : "Splittspiel";
        Optionen.Teilnehmerzahl() = perGroup;
        Optionen.Sperrfarbe() = 0xD0D0D0;
        Optionen.FarbeGruppe1() = 0xC0FFFF;
        Optionen.FarbeGruppe2() = 0xC0FFC0;
        optionen_speichern();
        Gruppe.clear();
        for (int k = 1; k <= perGroup; ++k) {
            if (teams) {
                Gruppe.Namen(2 * k - 1) = QStringLiteral("Eins %1").arg(k);
                Gruppe.Namen(2 * k) = QStringLiteral("Partner %1").arg(k);
                Gruppe.Namen(20 + 2 * k - 1) = QStringLiteral("Zwei %1").arg(k);
                Gruppe.Namen(20 + 2 * k) = QStringLiteral("Partner %1").arg(10 + k);
            } else {
                Gruppe.Namen(k) = QStringLiteral("Eins %1").arg(k);
                Gruppe.Namen(10 + k) = QStringLiteral("Zwei %1").arg(k);
            }
        }
        gruppe_speichern();
    }
    void open(int perGroup = 3)
    {
        prepare(perGroup, false);
        start();
        Form1->urnierplananzeigen1Click();
        ASSERT_TRUE(Form16->isVisible());
    }
    void openTeams(int perGroup = 3)
    {
        prepare(perGroup, true);
        start();
        Form1->urnierplananzeigen1Click();
        ASSERT_NE(Form17, nullptr);
        ASSERT_TRUE(Form17->isVisible());
    }
};

TEST_F(SplitPlan, FreshOptionsGiveTheDesignedSizes)
{
    open();
    EXPECT_EQ(Form16->FilterGrid1->DefaultRowHeight(), 24);
    EXPECT_EQ(Form16->FilterGrid2->DefaultRowHeight(), 24);
    EXPECT_EQ(Form16->FilterGrid1->ColWidths(0), 120);
    EXPECT_EQ(Form16->FilterGrid2->ColWidths(0), 120);
    EXPECT_EQ(int(Optionen.Spalte1BreiteE2()), 120);
    EXPECT_EQ(Form16->RzSpinner2->value(), 120);
    EXPECT_EQ(Form16->RxSpinEdit3->value(), 10); // a stored size below 8 shows 10
}

TEST_F(SplitPlan, TheClockLastsExactlyTheSetMinutesAndStopsAtZero)
{
    open();
    EXPECT_EQ(Form16->Panel4->text(), "01 : 00");
    Form16->Button7->click(); // "Start": the sound plays, the display keeps its time
    EXPECT_EQ(doubles.sound->played.size(), 1u);
    EXPECT_TRUE(Form16->Timer1->isActive());
    EXPECT_EQ(Form16->Panel4->text(), "01 : 00");
    QStringList shown;
    for (int k = 1; k <= 60; ++k) {
        Form16->clock->tick();
        if (k == 1 || k == 46 || k == 59 || k == 60)
            shown << Form16->Panel4->text();
    }
    EXPECT_EQ(shown, (QStringList{"00 : 59", "00 : 14", "00 : 01", "00 : 00"}));
    EXPECT_FALSE(Form16->Timer1->isActive());
    EXPECT_EQ(doubles.sound->played.size(), 2u); // the end is sounded
    Form16->Button7->click(); // run out: "Start" counts the minutes down again
    EXPECT_TRUE(Form16->Timer1->isActive());
    EXPECT_EQ(Form16->Panel4->text(), "01 : 00");
    Form16->clock->tick();
    EXPECT_EQ(Form16->Panel4->text(), "00 : 59");
    Form16->RzSpinner1->setValue(2);
    EXPECT_EQ(Form16->Panel4->text(), "02 : 00");
    Form16->Button3->click(); // "Beenden" resets the clock
    EXPECT_EQ(Form16->Panel4->text(), "00 : 00");
    EXPECT_FALSE(Form16->Timer1->isActive());
}

TEST_F(SplitPlan, AReloadThatCannotBeReadOrHasNoGroupSizeChangesNothing)
{
    open();
    driver::typeScore(Form16->FilterGrid2, 1, 1, "5:3");
    const QDate d = QDate::currentDate();
    Form16->Button1->click(); // saved with that one score
    driver::typeScore(Form16->FilterGrid2, 2, 1, "1:1");
    // A group of eleven does not exist; a game whose cross table is missing cannot be loaded.
    const QByteArray saved = folder.read(savednames::standingsFile("E2", 3, d));
    folder.write(savednames::standingsFile("E2", 11, d), saved);
    folder.write(savednames::crossFile("E2", 11, d), folder.read(savednames::crossFile("E2", 3, d)));
    folder.write(savednames::standingsFile("E2", 4, d), saved);
    const struct { QString name, message; } refused[] = {
        {savednames::standingsFile("E2", 11, d), "'11' ist kein gültiger Integerwert."},
        {savednames::standingsFile("E2", 4, d),
         "Die Datei " + folder.path() + savednames::crossFile("E2", 4, d) + " konnte nicht gelesen werden."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name.toStdString());
        doubles.messages->shown.clear();
        Form16->Button2->click();
        ASSERT_TRUE(driver::choose(Form12, r.name));
        Form12->Button1->click();
        EXPECT_TRUE(Form16->isVisible());
        EXPECT_EQ(doubles.messages->texts(), QStringList{r.message});
        EXPECT_EQ(Form16->entrants(), 3);
        EXPECT_EQ(Form16->FilterGrid1->ColCount(), 6);
        EXPECT_EQ(Form16->FilterGrid1->Cells(1, 2), "1");
        EXPECT_EQ(Form16->FilterGrid1->Cells(4, 12), "6");
        EXPECT_EQ(Form16->FilterGrid2->Cells(2, 1), "1:1");
    }
}

// Under the real window service: the modal split singles window stays visible beside its
// "Laden" choosers, which take input while it runs and block nothing, so a second "Laden"
// gives a second chooser.
TEST_F(SplitPlan, TheSinglesWindowStaysBesideChoosersThatBlockNothing)
{
    open();
    driver::typeScore(Form16->FilterGrid2, 1, 1, "5:3");
    Form16->Button1->click();
    Form16->Button3->click();
    QObject timeLimit; // ends with the test, and so does its timer
    driver::useRealWindows(timeLimit);
    QStringList seen;
    QTimer::singleShot(0, [&] {
        // Through the window, as the platform delivers a click: a blocked window drops it.
        using driver::clickThrough;
        clickThrough(Form16->Button2); // "Laden"
        QPointer<TForm12> first = Form12;
        clickThrough(Form16->Button2);
        QPointer<TForm12> second = Form12;
        seen << QStringLiteral("plan visible %1, still modal %2, two choosers %3, first blocks %4")
                    .arg(Form16->isVisible())
                    .arg(QApplication::activeModalWidget() == Form16)
                    .arg(first && second && first != second)
                    .arg(first && first->windowModality() != Qt::NonModal);
        if (first && second) {
            driver::choose(first, driver::today("Tab", 3, "E2"));
            clickThrough(first->Button1); // "Auswahl"
            clickThrough(second->Button2); // "Beenden"
        }
        seen << QStringLiteral("loaded '%1', choosers open %2")
                    .arg(Form16->FilterGrid2->Cells(1, 1))
                    .arg((first && first->isVisible()) + (second && second->isVisible()));
        Form16->Button3->click();
    });
    Form1->urnierplananzeigen1Click();
    EXPECT_EQ(seen, (QStringList{"plan visible 1, still modal 1, two choosers 1, first blocks 0",
                                 "loaded '5:3', choosers open 0"}));
    EXPECT_FALSE(Form16->isVisible());
}

TEST_F(SplitPlan, AGameOfAnotherGroupSizeIsLoadedWithItsOwnSize)
{
    open(4);
    driver::typeScore(Form16->FilterGrid2, 4, 4, "2:9");
    Form16->Button1->click();
    Form16->Button3->click();
    open(2); // the plan of a new draw, two per group
    EXPECT_EQ(Form16->FilterGrid1->ColCount(), 5);
    Form16->Button2->click();
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 4, "E2")));
    Form12->Button1->click();
    EXPECT_EQ(Form16->entrants(), 4);
    EXPECT_EQ(Form16->FilterGrid1->ColCount(), 7);
    EXPECT_EQ(Form16->FilterGrid1->Cells(5, 0), "Ges.");
    EXPECT_EQ(Form16->FilterGrid1->Cells(4, 15), "2");
    EXPECT_EQ(Form16->FilterGrid1->Cells(5, 15), "2");
    EXPECT_EQ(Form16->FilterGrid1->Cells(6, 4), "1");
    EXPECT_EQ(Form16->windowTitle(), "Spielplan für 8 Spieler in zwei Gruppen.");
    EXPECT_EQ(Form16->Label8->text(), "16");
    // Entry and saving go on with the loaded game's size.
    driver::typeScore(Form16->FilterGrid2, 3, 4, "1:1");
    EXPECT_EQ(Form16->FilterGrid1->Cells(5, 15), "3");
    Form16->Button1->click();
    EXPECT_TRUE(folder.exists(driver::today("grp", 4, "E2")));
    EXPECT_FALSE(folder.exists(driver::today("grp", 2, "E2")));
}

TEST_F(SplitGame, ThreePlusThreeTeamsPlayedBesideTheMainWindow)
{
    selectAndDraw(&TForm2::RadioButton2, 12, Form18, "Doppelsplittspiel");
    giveStartSound(folder);
    optionen_speichern();

    Form1->SpeedButton2->click(); // "Turnierplan"
    ASSERT_NE(Form17, nullptr);
    QPointer<TForm17> first = Form17;
    ASSERT_TRUE(first->isVisible());
    // Not modal: the main window takes input beside it.
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(first->windowTitle(), "Doppelspiel für zwei Mannschaften in 3 Gruppen");
    EXPECT_EQ(first->Label3->text(), "9");
    EXPECT_EQ(first->Label6->text(), "00:09");
    EXPECT_EQ(first->Label7->text(), "Min.");
    EXPECT_EQ(first->Panel4->text(), "01 : 00");
    TFilterGrid* standings = first->FilterGrid1;
    for (int k = 1; k <= 3; ++k) {
        const QString one = Gruppe.Namen(2 * k - 1).text() + " / " + Gruppe.Namen(2 * k).text();
        const QString two = Gruppe.Namen(20 + 2 * k - 1).text() + " / " + Gruppe.Namen(20 + 2 * k).text();
        EXPECT_EQ(standings->Cells(0, k), one);
        EXPECT_EQ(standings->Cells(0, 11 + k), two);
        EXPECT_EQ(first->FilterGrid2->Cells(k, 0), one);
        EXPECT_EQ(first->FilterGrid2->Cells(0, k), two);
    }
    EXPECT_EQ(standings->Cells(0, 4), " / ");
    EXPECT_EQ(standings->Cells(0, 21), " / ");

    playAll(first);
    expectFinalStandings(first); // the same table as the split singles: one ranking rule
    first->Button1->click(); // "Speichern"
    for (const char* kind : {"Tab", "Tub", "grp"})
        EXPECT_TRUE(folder.exists(driver::today(kind, 3, "D2"))) << kind;

    // The plan opened again is a new window; the old one's clock stops and it is released.
    first->Button7->click(); // "Start"
    ASSERT_TRUE(first->Timer1->isActive());
    Form1->SpeedButton2->click();
    ASSERT_NE(Form17, first.data());
    EXPECT_FALSE(first->Timer1->isActive());
    EXPECT_FALSE(first->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    TForm17* second = Form17;
    EXPECT_EQ(second->FilterGrid1->Cells(4, 2), "");
    EXPECT_EQ(second->Panel4->text(), "01 : 00");

    // "Laden": the chooser stays beside the window, and the game goes into the window that
    // asked for it even though the mode changed meanwhile.
    second->Button2->click();
    ASSERT_NE(Form12, nullptr);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Form12->FileListBox1->mask(), "D2*.Tab");
    EXPECT_EQ(driver::listed(Form12), QStringList{driver::today("Tab", 3, "D2")});
    Optionen.Spielart() = "Einzelspiel";
    optionen_speichern();
    ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 3, "D2")));
    Form12->Button1->click();
    expectFinalStandings(second);
    EXPECT_EQ(second->FilterGrid2->Cells(2, 1), "2:4");
    EXPECT_TRUE(second->RzPanel1->caption().startsWith(
        "Turnierplan vom " + QDate::currentDate().toString("dd.MM.yyyy") + " für: \n\r"));
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
}

TEST_F(SplitPlan, TeamsWithAnEmptySlotAndTheCellColoursOfTheTeamsPlan)
{
    prepare(3, true);
    Gruppe.Namen(3) = ""; // team 2 of group 1: only its second player
    Gruppe.Namen(22) = ""; // team 1 of group 2: only its first player
    gruppe_speichern();
    start();
    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form17, nullptr);
    EXPECT_EQ(Form17->FilterGrid1->Cells(0, 2), " / ");
    EXPECT_EQ(Form17->FilterGrid2->Cells(2, 0), " / Partner 2");
    EXPECT_EQ(Form17->FilterGrid1->Cells(0, 12), "Zwei 1 / ");
    EXPECT_EQ(Form17->FilterGrid2->Cells(0, 1), "Zwei 1 / ");

    TFilterGrid* cross = Form17->FilterGrid2;
    const TColor lock = Optionen.Sperrfarbe(), one = Optionen.FarbeGruppe1(), two = Optionen.FarbeGruppe2();
    EXPECT_EQ(brush(Form17, cross, 1, 2), colors::clWindow);
    driver::typeScore(cross, 1, 1, "3:2");
    // A first score shows its neighbours in the colour of group 1, locked cells stay locked.
    EXPECT_EQ(brush(Form17, cross, 1, 2), one);
    EXPECT_EQ(brush(Form17, cross, 1, 3), one);
    EXPECT_EQ(brush(Form17, cross, 2, 1), one);
    EXPECT_EQ(brush(Form17, cross, 1, 4), lock);
    EXPECT_EQ(brush(Form17, cross, 1, 5), lock);
    EXPECT_EQ(brush(Form17, cross, 2, 2), colors::clWindow);
    EXPECT_EQ(brush(Form17, cross, 0, 0), colors::clWindow); // the corner keeps its own
    EXPECT_EQ(brush(Form17, cross, 3, 0), one);
    EXPECT_EQ(brush(Form17, cross, 0, 3), two);
    EXPECT_EQ(brush(Form17, Form17->FilterGrid1, 0, 0), colors::clWindow);
    EXPECT_EQ(brush(Form17, Form17->FilterGrid1, 0, 10), one);
    EXPECT_EQ(brush(Form17, Form17->FilterGrid1, 0, 11), two);
    Form16->ensureBuilt(); // never opened in this run: its tables are built on first need
    EXPECT_EQ(brush(Form16, Form16->FilterGrid1, 0, 0), one); // "Gruppe 1" of the singles plan

    // The entry guard as in the singles plan.
    cross->setFocus();
    clickCell(cross, 4, 4);
    EXPECT_EQ(doubles.messages->texts().size(), 2);
    EXPECT_FALSE(cross->Options.Editing);

    // "Hilfe" and "Screenshot" of the window itself.
    Form17->Button6->click();
    EXPECT_EQ(doubles.help->contexts, std::vector<int>{600});
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Plan"));
    Form17->Button5->click();
    EXPECT_TRUE(folder.exists("Plan.jpg"));
    EXPECT_FALSE(folder.exists("Plan.bmp"));
}

TEST_F(SplitPlan, TheTeamsRankingTakesTotalsAfreshFromTheMatchCells)
{
    openTeams();
    TFilterGrid* standings = Form17->FilterGrid1;
    driver::typeScore(Form17->FilterGrid2, 1, 1, "5:3");
    driver::typeScore(Form17->FilterGrid2, 2, 2, "1:2");
    EXPECT_EQ(standings->Cells(4, 12), "5");
    EXPECT_EQ(standings->Cells(5, 12), "1");
    // A negative score: the sum is 5 - 6, so no total and no place (not the 5 of before).
    driver::typeScore(Form17->FilterGrid2, 2, 1, "-6:1");
    EXPECT_EQ(standings->Cells(4, 12), "");
    EXPECT_EQ(standings->Cells(5, 12), "");
    EXPECT_EQ(standings->Cells(5, 1), "1"); // 3 goals
    // The last score of a team removed: its total and place go with it.
    driver::clearCell(Form17->FilterGrid2, 2, 2);
    EXPECT_EQ(standings->Cells(4, 13), "");
    EXPECT_EQ(standings->Cells(5, 13), "");
    EXPECT_EQ(standings->Cells(4, 2), "1");  // 1 goal left from (2, 1)
    EXPECT_EQ(standings->Cells(5, 2), "2");
}

TEST_F(SplitPlan, TheTeamsClockTotalsAndCountsDown)
{
    // Teams per group, minutes per match, total time and unit.
    const struct { int n, minutes; const char* matches; const char* total; const char* unit; } table[] = {
        {3, 1, "9", "00:09", "Min."},   {4, 5, "16", "1:20", "Std."},  {4, 3, "16", "00:48", "Min."},
        {10, 1, "100", "1:40", "Std."}, {10, 6, "100", "10:00", "Std."}, {5, 1, "25", "00:25", "Min."},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.n * 100 + row.minutes);
        openTeams(row.n);
        Form17->RzSpinner1->setValue(row.minutes);
        EXPECT_EQ(Form17->Label3->text(), row.matches);
        EXPECT_EQ(Form17->Label6->text(), row.total);
        EXPECT_EQ(Form17->Label7->text(), row.unit);
        programm_beenden();
    }

    // The countdown: "Start" shows the full time at once, then one second per tick.
    const struct { int minutes; std::vector<std::tuple<int, const char*, TColor>> seen; } runs[] = {
        {2, {{0, "02 : 00", matchclock::Lime}, {1, "01 : 59", matchclock::Lime}, {59, "01 : 01", matchclock::Lime},
             {60, "01 : 00", matchclock::Yellow}, {61, "00 : 59", matchclock::Yellow},
             {106, "00 : 14", matchclock::Red}, {111, "00 : 09", matchclock::Red}, {120, "00 : 00", matchclock::Red}}},
        {1, {{0, "01 : 00", matchclock::Lime}, {1, "00 : 59", matchclock::Yellow}, {46, "00 : 14", matchclock::Red},
             {60, "00 : 00", matchclock::Red}}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.minutes);
        openTeams();
        Form17->RzSpinner1->setValue(run.minutes);
        Form17->Button7->click();
        ASSERT_TRUE(Form17->Timer1->isActive());
        int ticks = 0;
        for (const auto& [at, text, colour] : run.seen) {
            for (; ticks < at; ++ticks) {
                EXPECT_TRUE(Form17->Timer1->isActive()) << ticks;
                Form17->clock->tick();
            }
            EXPECT_EQ(Form17->Panel4->text(), text) << at;
            EXPECT_EQ(Form17->clock->colour(), colour) << at;
        }
        EXPECT_FALSE(Form17->Timer1->isActive());
        EXPECT_EQ(doubles.sound->played.size(), 2u);
        doubles.sound->played.clear();
        programm_beenden();
    }
}

TEST_F(SplitPlan, ClearingTheTeamsResultsOpensANewWindow)
{
    openTeams();
    QPointer<TForm17> old = Form17;
    // Fresh options: the designed sizes.
    EXPECT_EQ(old->FilterGrid1->ColWidths(0), 160);
    EXPECT_EQ(old->FilterGrid2->ColWidths(0), 160);
    EXPECT_EQ(int(Optionen.Spalte1BreiteD2()), 160);
    EXPECT_EQ(old->FilterGrid1->DefaultRowHeight(), 24);
    driver::typeScore(old->FilterGrid2, 1, 1, "5:3");
    old->setProperty("probe", "the window cleared"); // a new window does not carry it
    old->Button4->click(); // "Ergebnis löschen"
    ASSERT_NE(Form17, nullptr);
    EXPECT_FALSE(Form17->property("probe").isValid());
    EXPECT_TRUE(Form17->isVisible());
    EXPECT_EQ(Form17->FilterGrid2->Cells(1, 1), "");
    EXPECT_EQ(Form17->FilterGrid1->Cells(1, 12), "");
    EXPECT_EQ(Form17->FilterGrid1->Cells(0, 1), "Eins 1 / Partner 1");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

// A split singles plan of four per group opened beside the teams window (which is not
// modal) brings a new count and its own match count; the teams plan keeps its own three.
TEST_F(SplitPlan, TheTeamsPlanKeepsItsGroupSizeWhenTheGroupsChangeBesideIt)
{
    openTeams(3);
    TForm17* teams = Form17;
    prepare(4, false);
    Form1->urnierplananzeigen1Click();
    ASSERT_TRUE(Form16->isVisible());
    ASSERT_EQ(PlanGroesse, 4);
    ASSERT_EQ(AnzahlSpiele, 16); // the shared count is now the other plan's
    Form16->Button3->click();

    driver::typeScore(teams->FilterGrid2, 3, 3, "4:2");
    EXPECT_EQ(teams->FilterGrid1->Cells(4, 14), "4");
    EXPECT_EQ(teams->FilterGrid1->Cells(5, 14), "1");
    teams->RzSpinner1->setValue(2);
    EXPECT_EQ(teams->Label3->text(), "9");
    EXPECT_EQ(teams->Label6->text(), "00:18"); // 9 matches of 2 minutes
    doubles.messages->shown.clear();
    clickCell(teams->FilterGrid2, 4, 1);
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Hier keine Eingabe möglich."});
    teams->Button1->click();
    const QDate d = QDate::currentDate();
    EXPECT_TRUE(folder.exists(savednames::resultFile("D2", 3, d)));
    EXPECT_FALSE(folder.exists(savednames::resultFile("D2", 4, d)));
}

// A game whose ranking stops at a match cell that is no number is shown all the same, and
// the header names that game's date, not the date of the game shown before.
TEST_F(SplitPlan, AReloadWhoseRankingStopsHeadsThePlanWithTheLoadedGamesDate)
{
    openTeams();
    TForm17* teams = Form17;
    driver::typeScore(teams->FilterGrid2, 1, 1, "5:3");
    teams->Button1->click(); // today's game
    const QDate older(2026, 3, 1);
    teams->FilterGrid1->setCells(1, 12, "x");
    teams->FilterGrid1->SetFileName(folder.file(savednames::standingsFile("D2", 3, older)));
    ASSERT_TRUE(teams->FilterGrid1->SaveToFile(true, 0));
    folder.write(savednames::crossFile("D2", 3, older), folder.read(driver::today("Tub", 3, "D2")));

    teams->Button2->click();
    ASSERT_TRUE(driver::choose(Form12, savednames::standingsFile("D2", 3, older)));
    Form12->Button1->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !doubles.messages->shown.empty(); }, waits::Deadline));
    EXPECT_EQ(doubles.messages->texts(), QStringList{"'x' ist kein gültiger Integerwert."});
    EXPECT_EQ(teams->FilterGrid1->Cells(1, 12), "x");
    EXPECT_TRUE(teams->RzPanel1->caption().startsWith("Turnierplan vom 01.03.2026 für: \n\r"))
        << teams->RzPanel1->caption().toStdString();
}

// A loaded game whose standings hold a word in a match cell (here that of a match still to be
// played, group 1's third against group 2's third) says so once, after the loading, and counts
// it as empty: a score typed key by key ranks every entrant at once, and neither it nor a click
// into a cell brings the message again.
TEST_F(SplitPlan, ALoadedCellThatHoldsNoNumberIsSaidOnceThroughAMatchDay)
{
    for (const bool teams : {false, true}) {
        SCOPED_TRACE(teams ? "Doppelsplittspiel" : "Splittspiel");
        if (teams)
            openTeams();
        else
            open();
        SplitPlanWindow* plan = teams ? static_cast<SplitPlanWindow*>(Form17) : Form16;
        const char* code = teams ? "D2" : "E2";
        const auto typeMatch = [&](int c, int r) {
            for (const Match& m : Matches)
                if (m.c == c && m.r == r)
                    driver::typeScore(plan->FilterGrid2, c, r, QString::fromLatin1(m.typed));
        };
        for (const Match& m : Matches) // all but the first and the last
            if (&m != &Matches[0] && &m != &Matches[std::size(Matches) - 1])
                typeMatch(m.c, m.r);
        plan->Button1->click();
        plan->FilterGrid1->setCells(3, 3, "x");
        ASSERT_TRUE(plan->FilterGrid1->SaveToFile(true, 0)); // the standings file just saved

        doubles.messages->shown.clear();
        plan->Button2->click(); // "Laden"
        ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", 3, code)));
        Form12->Button1->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !doubles.messages->shown.empty(); }, waits::Deadline));
        EXPECT_EQ(plan->FilterGrid1->Cells(3, 3), "x");

        typeMatch(1, 1); // 5:3
        const struct { int row; const char* total; const char* place; } ranked[] = {
            {2, "16", "1"}, {1, "8", "2"}, {3, "8", "2"}, {12, "8", "2"}, {14, "8", "2"}, {13, "7", "6"}};
        for (const auto& e : ranked) {
            EXPECT_EQ(plan->FilterGrid1->Cells(4, e.row), e.total) << "row " << e.row;
            EXPECT_EQ(plan->FilterGrid1->Cells(5, e.row), e.place) << "row " << e.row;
        }
        clickCell(plan->FilterGrid2, 2, 2);
        typeMatch(3, 3);
        expectFinalStandings(plan);
        plan->Button1->click();
        EXPECT_TRUE(waits::loopTurned());
        EXPECT_EQ(doubles.messages->texts(), QStringList{"'x' ist kein gültiger Integerwert."});
        const QByteArray record = folder.read(driver::today("grp", 3, code));
        EXPECT_EQ(record.mid(2040 + 120 * 2 + 6 * 2, 2), QByteArray("\x01" "0"));   // group 1's third: match 3
        EXPECT_EQ(record.mid(2040 + 120 * 12 + 6 * 3, 3), QByteArray("\x02" "15")); // group 2's third: total
        plan->Button3->click();
        programm_beenden();
        daten_zuruecksetzen();
    }
}

// The teams window closed while its chooser is open (close box or "Beenden") comes back
// with the game chosen; its "Beenden" then shows the start panel as usual.
TEST_F(SplitPlan, AReloadShowsTheTeamsWindowClosedMeanwhile)
{
    openTeams();
    TForm17* teams = Form17;
    driver::typeScore(teams->FilterGrid2, 1, 1, "5:3");
    teams->Button1->click();
    for (const bool closeBox : {true, false}) {
        SCOPED_TRACE(closeBox ? "close box" : "Beenden");
        driver::typeScore(teams->FilterGrid2, 1, 1, "1:1"); // not saved
        teams->Button2->click();
        TForm12* chooser = Form12;
        ASSERT_NE(chooser, nullptr);
        if (closeBox)
            teams->close();
        else
            teams->Button3->click();
        ASSERT_FALSE(teams->isVisible());
        ASSERT_TRUE(driver::choose(chooser, driver::today("Tab", 3, "D2")));
        chooser->Button1->click();
        EXPECT_TRUE(teams->isVisible());
        EXPECT_EQ(teams->FilterGrid2->Cells(1, 1), "5:3");
        EXPECT_EQ(teams->FilterGrid1->Cells(4, 12), "5");
    }
    teams->Button3->click(); // "Beenden"
    EXPECT_FALSE(teams->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
}

} // namespace
