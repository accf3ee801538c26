// "Altes Spiel laden": the standings files of every mode, each loaded into the plan
// window of its own mode with the count its name holds.
#include "saved_games.h"

#include "results/dateiwahl.h"
#include "support/conversion_error.h"

#include <QDateEdit>
#include <QPushButton>

namespace {

using savedgames::ModeSetup;

class OldGame : public ProgramTest {
protected:
    void chooseOld(const QString& name)
    {
        Form1->Spielladen1Click();
        ASSERT_TRUE(Form9->isVisible());
        ASSERT_TRUE(driver::choose(Form9, name)) << name.toStdString();
        Form9->Button1->click();
    }
    // A singles game of five kept (entrant 2 beat entrant 1 4:1 in it); the program ends.
    QString keepFive()
    {
        ModeSetup five = savedgames::Modes[0];
        five.entrants = 5;
        savedgames::prepare(folder, five);
        start();
        Form1->urnierplananzeigen1Click();
        Form6->FilterGrid2->setCells(1, 2, "4:1");
        Form6->FilterGrid1->setCells(1, 2, "4");
        Form6->FilterGrid1->setCells(1, 1, "1");
        const QString name = savedgames::keep(folder, five, 5);
        programm_beenden();
        return name;
    }
    // Every mode's game kept, then the program started afresh in `current` mode.
    QStringList keepAll(const ModeSetup& current)
    {
        QStringList names;
        for (const ModeSetup& m : savedgames::Modes) {
            savedgames::prepare(folder, m);
            start();
            Form1->urnierplananzeigen1Click();
            savedgames::window(m)->FilterGrid1->setCells(0, 1, QString("Alt ") + m.code);
            names << savedgames::keep(folder, m, m.entrants);
            programm_beenden();
        }
        savedgames::prepare(folder, current);
        Optionen.Runde() = 7;
        optionen_speichern();
        start();
        return names;
    }
};

TEST_F(OldGame, EveryModeLoadsIntoItsOwnWindowNotModal)
{
    const QStringList names = keepAll(savedgames::Modes[1]);
    const QByteArray storedOptions = folder.read("Zarpeln.opt");
    ASSERT_EQ(Form6, nullptr); // the singles window is made by the chooser itself
    for (int i = 0; i < 4; ++i) {
        const ModeSetup& m = savedgames::Modes[i];
        SCOPED_TRACE(m.mode);
        chooseOld(names[i]);
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
        PlanWindow* w = savedgames::window(m);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(w->FilterGrid1->Cells(0, 1), QString("Alt ") + m.code);
        EXPECT_EQ(w->entrants(), m.entrants);
        EXPECT_EQ(PlanGroesse, m.entrants);
        EXPECT_EQ(Optionen.Teilnehmerzahl(), m.entrants);
        EXPECT_EQ(Optionen.Spielart().text(), m.mode);
        EXPECT_EQ(Spielcode, m.mode);
        EXPECT_EQ(Optionen.Runde(), 0);
        EXPECT_EQ(Ergebnissatz, 0);
        EXPECT_EQ(Auswahldatei, names[i]);
        EXPECT_FALSE(Form9->isVisible());
        EXPECT_TRUE(Form1->Panel5->isHidden());
        w->hide();
    }
    // Only in memory: the options file keeps the stored mode and count.
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(469, 12), storedOptions.mid(469, 12));
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(1092, 4), QByteArray("\x03\0\0\0", 4));
}

TEST_F(OldGame, TheWindowLoadedIntoShowsTodayAlsoWhenNeverOpenedBefore)
{
    const QStringList names = keepAll(savedgames::Modes[1]);
    for (int i = 0; i < 4; ++i) {
        const ModeSetup& m = savedgames::Modes[i];
        SCOPED_TRACE(m.mode);
        chooseOld(names[i]);
        PlanWindow* w = savedgames::window(m);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->dateEdit->date(), QDate::currentDate()); // names the game when it is saved again
        w->hide();
    }
}

TEST_F(OldGame, AGameThatCannotBeLoadedChangesNothing)
{
    const QStringList names = keepAll(savedgames::Modes[3]);
    const QString splitCross = savednames::crossFile("E2", 2, QDate(2024, 5, 3));
    QFile::remove(folder.file(splitCross));
    folder.write("D1_Tab1Gr00_03_05_2024.Tab", "x");
    Form16->ensureBuilt(); // never opened in this run: its tables are built on first need
    Form16->FilterGrid1->setCells(0, 1, "Offen");
    PlanGroesse = 2;
    Optionen.Teilnehmerzahl() = 2;

    chooseOld(names[2]);
    chooseOld("D1_Tab1Gr00_03_05_2024.Tab");
    EXPECT_EQ(doubles.messages->texts(), (QStringList{"Die Datei " + folder.file(splitCross) + " konnte nicht gelesen werden.",
                                                      "'00' ist kein gültiger Integerwert."}));
    EXPECT_FALSE(Form16->isVisible());
    EXPECT_FALSE(Form5->isVisible());
    EXPECT_EQ(Form16->FilterGrid1->Cells(0, 1), "Offen");
    EXPECT_EQ(Optionen.Spielart().text(), "Doppelsplittspiel");
    EXPECT_EQ(PlanGroesse, 2);
    EXPECT_EQ(Optionen.Teilnehmerzahl(), 2);
}

// A singles game of five loaded while the current group holds three: the title names the
// five the plan is laid out with, whether the window is made for the game or was open before.
TEST_F(OldGame, ASinglesGameIsTitledWithItsOwnCount)
{
    const QString name = keepFive();
    savedgames::prepare(folder, savedgames::Modes[0]);
    start();
    for (const bool openedBefore : {false, true}) {
        SCOPED_TRACE(openedBefore);
        if (openedBefore) {
            Form1->urnierplananzeigen1Click();
            EXPECT_EQ(Form6->windowTitle(), "Spielplan für 3 Spieler");
            Form6->hide();
        }
        chooseOld(name);
        ASSERT_NE(Form6, nullptr);
        EXPECT_EQ(Form6->entrants(), 5);
        EXPECT_EQ(Form6->windowTitle(), "Spielplan für 5 Spieler");
        Form6->hide();
    }
}

TEST_F(OldGame, TheListBeendenAndLoeschen)
{
    const QStringList names = keepAll(savedgames::Modes[0]);
    folder.write("E1_Gr03_03_05_2024.grp", QByteArray(5441, '\0'));
    Form1->Spielladen1Click();
    EXPECT_EQ(Dateiauswahlzweck, 0);
    QStringList listed = driver::listed(Form9);
    QStringList expected = names;
    expected.sort();
    listed.sort();
    EXPECT_EQ(listed, expected); // the standings files of every mode, nothing else

    Form9->Button2->click(); // "Beenden"
    EXPECT_FALSE(Form9->isVisible());
    EXPECT_FALSE(Form1->Panel5->isHidden());

    Form1->Spielladen1Click();
    ASSERT_TRUE(driver::choose(Form9, names[0])) << names[0].toStdString();
    doubles.messages->answers.push_back(platform::Answer::No);
    Form9->Button3->click();
    EXPECT_TRUE(folder.exists(names[0]));
    doubles.messages->answers.push_back(platform::Answer::Yes);
    Form9->Button3->click();
    EXPECT_EQ(doubles.messages->shown.back().text,
              QString(23, ' ') + "Achtung !!! \nMöchten Sie diese Datei wirklich löschen ?? \n");
    EXPECT_FALSE(folder.exists(names[0]));
    EXPECT_TRUE(folder.exists(savednames::crossFile("E1", 3, QDate(2024, 5, 3))));
    EXPECT_TRUE(folder.exists("E1_Gr03_03_05_2024.grp"));
    EXPECT_EQ(Form9->FileListBox1->count(), 3);
    EXPECT_TRUE(Form9->isVisible());
}

// A singles game copied into another program folder is laid out for the count in its own
// name, whatever count the options hold: that of a new installation (0), one no group can
// have, or another group's. The options file keeps its count.
TEST_F(OldGame, ASinglesGameOpensWithItsOwnCountWhateverCountTheOptionsHold)
{
    const QString name = keepFive();
    for (const int stored : {0, 200000, 3}) {
        SCOPED_TRACE(stored);
        QFile::remove(folder.file("Zarpeln.opt"));
        QFile::remove(folder.file("Gruppe.grup"));
        start(); // the options of a new installation
        if (stored != 0) {
            Optionen.Teilnehmerzahl() = stored;
            optionen_speichern();
        }
        const QByteArray storedCount = folder.read("Zarpeln.opt").mid(1092, 4);
        ASSERT_EQ(Form6, nullptr);
        chooseOld(name);
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
        ASSERT_NE(Form6, nullptr);
        EXPECT_TRUE(Form6->isVisible());
        EXPECT_EQ(Form6->entrants(), 5);
        EXPECT_EQ(PlanGroesse, 5);
        EXPECT_EQ(Optionen.Teilnehmerzahl(), 5);
        EXPECT_EQ(Form6->windowTitle(), "Spielplan für 5 Spieler");
        EXPECT_EQ(Form6->FilterGrid1->RowCount(), 6);
        EXPECT_EQ(Form6->FilterGrid1->Cells(5, 0), "Ges.");
        EXPECT_EQ(Form6->FilterGrid1->Cells(1, 2), "4");
        EXPECT_EQ(Form6->FilterGrid1->Cells(5, 2), "4"); // ranked with its own count
        EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "4:1");
        EXPECT_EQ(folder.read("Zarpeln.opt").mid(1092, 4), storedCount);
        programm_beenden();
        daten_zuruecksetzen();
    }
}

// A count in the chosen name that no plan can be laid out with is refused with the conversion
// error for its two characters, before a window is made or a table sized.
TEST_F(OldGame, ACountBeyondTwentyInTheNameMakesNoSinglesWindow)
{
    const QStringList names = keepAll(savedgames::Modes[1]);
    const QDate d(2024, 5, 3);
    folder.write(savednames::standingsFile("E1", 21, d), folder.read(savednames::standingsFile("E1", 3, d)));
    folder.write(savednames::crossFile("E1", 21, d), folder.read(savednames::crossFile("E1", 3, d)));
    ASSERT_EQ(Form6, nullptr);
    chooseOld(savednames::standingsFile("E1", 21, d));
    EXPECT_EQ(doubles.messages->texts(), QStringList{conversionError("21")});
    EXPECT_EQ(Form6, nullptr);
    EXPECT_EQ(Optionen.Spielart().text(), "Doppelspiel");
}

} // namespace
