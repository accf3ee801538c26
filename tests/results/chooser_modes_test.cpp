// The file chooser in every mode: purpose 1 opens the list of the chosen file's mode,
// purpose 2 reloads the chosen game into the plan window of the current mode.
#include "saved_games.h"

#include "results/ergebnisse.h"
#include "support/conversion_error.h"

#include <QDir>
#include <QPushButton>

namespace {

using savedgames::ModeSetup;

class ChooserModes : public ProgramTest {
protected:
    // The plan of `m` opened from its group record, no message shown so far.
    PlanWindow* openPlan(const ModeSetup& m)
    {
        savedgames::prepare(folder, m);
        start();
        doubles.messages->shown.clear();
        Form1->urnierplananzeigen1Click();
        return savedgames::window(m);
    }
    // A chooser opened as a plan window's "Laden" opens it, with the mode's standings files.
    TForm12* reloadChooser(const ModeSetup& m)
    {
        Dateiauswahlzweck = 2;
        Form12 = new TForm12(Form1);
        Form12->FileListBox1->setMask(DatenVerzeichnis + m.code + "*.Tab");
        Form12->Show();
        return Form12;
    }
};

TEST_F(ChooserModes, PurposeTwoReloadsIntoTheWindowOfTheCurrentMode)
{
    for (const ModeSetup& m : savedgames::Modes) {
        SCOPED_TRACE(m.mode);
        PlanWindow* w = openPlan(m);
        ASSERT_NE(w, nullptr);
        w->FilterGrid1->setCells(0, 1, "Gespeichert");
        const QString name = savedgames::keep(folder, m, m.entrants);
        w->FilterGrid1->setCells(0, 1, "Später");

        TForm12* chooser = reloadChooser(m);
        EXPECT_EQ(chooser->purpose(), 2);
        ASSERT_TRUE(driver::choose(chooser, name));
        chooser->Button1->click();
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
        EXPECT_EQ(w->FilterGrid1->Cells(0, 1), "Gespeichert");
        EXPECT_EQ(w->entrants(), m.entrants);
        EXPECT_EQ(Auswahldatei, name);
        programm_beenden();
    }
}

// A bad count, a missing cross table, column settings the reload cannot read: the plan
// stays as it was, its unsaved entries too, and the user is told which file it is.
TEST_F(ChooserModes, AGameThatCannotBeReloadedChangesNothing)
{
    for (const ModeSetup& m : savedgames::Modes) {
        SCOPED_TRACE(m.mode);
        PlanWindow* w = openPlan(m);
        const QString name = savedgames::keep(folder, m, m.entrants);
        const QString cross = savednames::crossFile(m.code, m.entrants, QDate(2024, 5, 3));
        const QString tooMany = QString(name).replace(m.split ? 10 : 9, 2, m.split ? "11" : "21");
        QFile::copy(folder.file(name), folder.file(tooMany));
        // Games whose cross table is sound but whose standings' column settings are not.
        const struct { QByteArray count, alignment; } damages[] = {{"", "x"}, {"1001", ""}, {"x", ""}};
        QStringList damaged;
        for (int i = 0; i < 3; ++i) {
            const QDate other(2024, 6, 1 + i);
            damaged << savednames::standingsFile(m.code, m.entrants, other);
            folder.write(damaged.last(), driver::damagedSettings(folder.read(name), damages[i].count, damages[i].alignment));
            QFile::copy(folder.file(cross), folder.file(savednames::crossFile(m.code, m.entrants, other)));
        }
        QFile::remove(folder.file(cross));
        w->FilterGrid1->setCells(0, 1, "Offen");
        w->FilterGrid2->setCells(0, 1, "Auch offen");

        QStringList expected = {"Die Datei " + folder.file(cross) + " konnte nicht gelesen werden.",
                                conversionError(m.split ? "11" : "21")};
        for (const QString& d : damaged)
            expected << "Die Datei " + folder.file(d) + " konnte nicht gelesen werden.";
        for (const QString& chosen : QStringList{name, tooMany} + damaged) {
            TForm12* chooser = reloadChooser(m);
            ASSERT_TRUE(driver::choose(chooser, chosen));
            chooser->Button1->click();
        }
        EXPECT_EQ(doubles.messages->texts(), expected);
        EXPECT_EQ(w->FilterGrid1->Cells(0, 1), "Offen");
        EXPECT_EQ(w->FilterGrid2->Cells(0, 1), "Auch offen");
        programm_beenden();
        for (const QString& f : QStringList{name, tooMany} + damaged)
            QFile::remove(folder.file(f));
    }
}

// "Auswahl" with nothing chosen in the chooser of a doubles or split window's "Laden":
// nothing is loaded, the window is ranked again as it stands, the split windows keep the
// column count of their group size, and a doubles header gets an empty date.
TEST_F(ChooserModes, AuswahlWithNothingChosenRanksTheWindowAgain)
{
    for (const ModeSetup& m : savedgames::Modes) {
        if (QString(m.code) == "E1")
            continue; // the singles reload finds no table digit and does nothing
        SCOPED_TRACE(m.mode);
        PlanWindow* w = openPlan(m);
        ASSERT_NE(w, nullptr);
        w->FilterGrid1->setCells(1, 1, "7"); // a match cell that only a ranking totals
        w->FilterGrid1->setColCount(12);
        const QString header = w->RzPanel1->caption();
        w->Button2->click(); // "Laden"
        ASSERT_NE(Form12, nullptr);
        Form12->Button1->click(); // "Auswahl", no entry chosen
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
        EXPECT_TRUE(w->isVisible());
        const int total = m.split ? m.entrants + 1 : m.entrants;
        EXPECT_EQ(w->FilterGrid1->Cells(total, 1), "7");
        EXPECT_EQ(w->FilterGrid1->Cells(total + 1, 1), "1");
        EXPECT_EQ(w->FilterGrid1->ColCount(), m.split ? m.entrants + 3 : 12);
        const QString code = m.code;
        EXPECT_EQ(w->RzPanel1->caption(), code == "D1"   ? QString("Turnierplan vom  für: Vereinsmeisterschaft")
                                          : code == "D2" ? QString("Turnierplan vom  für: \n\rVereinsmeisterschaft")
                                                         : header);
        programm_beenden();
    }
}

// "Laden" of a window opened in another mode than the current one: the program folder's
// standings files are listed and the game goes back into that window.
TEST_F(ChooserModes, LadenReloadsIntoItsOwnWindowAfterTheModeChanged)
{
    const ModeSetup& doublesMode = savedgames::Modes[1];
    savedgames::prepare(folder, doublesMode);
    start();
    Form1->urnierplananzeigen1Click();
    Form5->FilterGrid1->setCells(0, 1, "Gespeichert");
    const QString name = savedgames::keep(folder, doublesMode, 3);
    Form5->FilterGrid1->setCells(0, 1, "Später");
    Optionen.Spielart() = "Einzelspiel";
    Form5->Button2->click(); // "Laden"
    TForm12* chooser = Form12;
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->FileListBox1->mask(), "*.Tab");
    EXPECT_EQ(QDir(chooser->FileListBox1->directory()), QDir(folder.path()));
    ASSERT_TRUE(driver::choose(chooser, name));
    chooser->Button1->click();
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
    EXPECT_EQ(Form5->FilterGrid1->Cells(0, 1), "Gespeichert");
    EXPECT_TRUE(Form5->isVisible());
}

// The same for the singles window, when the stored mode is another one: the chooser reads
// the options file again, but the game still goes into the window whose "Laden" it serves.
TEST_F(ChooserModes, SinglesLadenReloadsIntoTheSinglesWindowWhateverTheStoredMode)
{
    const ModeSetup& singlesMode = savedgames::Modes[0];
    savedgames::prepare(folder, singlesMode);
    start();
    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form6, nullptr);
    Form6->FilterGrid1->setCells(0, 1, "Gespeichert");
    const QString name = savedgames::keep(folder, singlesMode, 3);
    Form6->FilterGrid1->setCells(0, 1, "Später");
    Optionen.Spielart() = "Doppelspiel";
    optionen_speichern();
    Form5->ensureBuilt();
    Form5->FilterGrid1->setCells(0, 1, "Doppel");

    Form6->Button2->click(); // "Laden"
    TForm12* chooser = Form12;
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(driver::choose(chooser, name));
    chooser->Button1->click();
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
    EXPECT_EQ(Form6->FilterGrid1->Cells(0, 1), "Gespeichert");
    EXPECT_EQ(Form5->FilterGrid1->Cells(0, 1), "Doppel");
}

// Purpose 1 by the chosen name's code: a name that begins with no mode code opens nothing.
TEST_F(ChooserModes, PurposeOneWithANameOfNoMode)
{
    savedgames::prepare(folder, savedgames::Modes[0]);
    start();
    folder.write("e1_gr03_03_05_2024.grp", QByteArray(5441, '\0'));
    Form1->Ergebnisseansehen1Click();
    TForm12* chooser = Form12;
    EXPECT_EQ(chooser->FileListBox1->mask(), "E1_*.grp");
    EXPECT_EQ(QDir(chooser->FileListBox1->directory()), QDir(folder.path()));
    ASSERT_TRUE(driver::choose(chooser, "e1_gr03_03_05_2024.grp"));
    chooser->Button1->click();
    EXPECT_FALSE(Form11->isVisible());
    EXPECT_EQ(Form13, nullptr);
    EXPECT_TRUE(doubles.messages->shown.empty());
    EXPECT_TRUE(Form1->Panel5->isHidden());
    EXPECT_EQ(Spieldatei, "e1_gr03_03_05_2024.grp");
}

// Without an opener's pattern the list shows the program folder, never the working folder.
TEST_F(ChooserModes, TheDefaultMasksNameTheProgramFolder)
{
    savedgames::prepare(folder, savedgames::Modes[0]);
    start();
    TForm12 chooser(Form1);
    EXPECT_EQ(chooser.FileListBox1->mask(), "*.Tab");
    EXPECT_EQ(QDir(chooser.FileListBox1->directory()), QDir(folder.path()));
    EXPECT_EQ(Form9->FileListBox1->mask(), "*.grp");
    EXPECT_EQ(QDir(Form9->FileListBox1->directory()), QDir(folder.path()));
}

} // namespace
