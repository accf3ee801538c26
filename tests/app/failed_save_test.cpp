// Every saver driven into a failure at each step of replacing its file (a write that stops
// half way, a sync, the rename, the sync of the folder): the previous file stays byte for
// byte, nothing is left beside it, and the failure is shown exactly where it is reported.
#include "app/backup_files.h"
#include "app/datensicherung.h"
#include "app/farbwahl.h"
#include "app/losziehung.h"
#include "app/main_window.h"
#include "data/colour_scheme.h"
#include "participants/adressen.h"
#include "participants/auswahl.h"
#include "participants/auswahl_logik.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "platform/safe_save.h"
#include "plans/roundrobin/einzelplan.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

using namespace participants_test;

class FailedSave;

struct Saver {
    const char* name;
    // The file the saver replaces.
    std::function<QString(FailedSave&)> target;
    // Once, before the first save: files and windows the saver needs.
    std::function<void(FailedSave&)> prepare;
    // Round 0 leaves the previous file; round 1 saves different bytes over it.
    std::function<void(FailedSave&, int round)> save;
    // The message the program shows for the failure (none where it keeps quiet), given the
    // system's code and text of the error.
    std::function<QString(const QString& target, const QString& systemError)> message;
};

void PrintTo(const Saver& saver, std::ostream* os)
{
    *os << saver.name;
}

using safesave::Step;

// The step of replacing the target that fails, and the system's code and text for it.
struct Fault {
    Step step;
    const char* name;
    const char* systemError;
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

const Fault faults[] = {
    {Step::Write, "Write", "28.\nNo space left on device"},
    {Step::Sync, "Sync", "5.\nInput/output error"},
    {Step::Rename, "Rename", "5.\nInput/output error"},
    {Step::FolderSync, "FolderSync", "5.\nInput/output error"},
};

class FailedSave : public ProgramTest, public ::testing::WithParamInterface<std::tuple<Saver, Fault>> {
protected:
    void TearDown() override
    {
        safesave::setFailureForTests({});
        ProgramTest::TearDown();
    }

public:
    QStringList everything() const
    {
        QStringList all;
        for (const TempFolder* f : {&folder, &backup})
            for (const QFileInfo& info : QDir(f->path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                all << info.fileName();
        all.sort();
        return all;
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void startQuietly()
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "x");
        start();
    }
    void openSinglesOfFour()
    {
        driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dora"});
        start();
        Form1->urnierplananzeigen1Click();
        driver::typeScore(Form6->FilterGrid2, 1, 2, "3:1");
    }
    TempFolder backup;
    using ProgramTest::doubles;
    using ProgramTest::folder;
};

QString notSaved(const QString& path, const QString&)
{
    return "Die Datei " + path + " konnte nicht gespeichert werden.";
}

QString gameNotSaved(const QString& path, const QString&)
{
    return driver::gameNotSaved(path);
}

QString quiet(const QString&, const QString&)
{
    return {};
}

QString systemError(const QString&, const QString& error)
{
    return "Systemfehler.  Code: " + error;
}

std::function<QString(FailedSave&)> inFolder(const QString& name)
{
    return [name](FailedSave& t) { return t.folder.file(name); };
}

const char* const Zwei[] = {"eins", "zwei"};

// One of the three files "Speichern" of the singles plan writes for four players today.
std::function<QString(FailedSave&)> gameFile(const char* extension)
{
    return [extension](FailedSave& t) { return t.folder.file(driver::today(extension, 4)); };
}

void openFour(FailedSave& t)
{
    t.openSinglesOfFour();
}

// The address window open on a book of three people.
void openBookOfThree(FailedSave& t)
{
    t.folder.write("Adressen.adr", addressRecord("Abel", "Udo") + addressRecord("Berg", "Ute")
                                       + addressRecord("Conrad", "Uwe"));
    t.startQuietly();
    Form1->SpeedButton1->click();
}

// The first save of the day, then a second one after one more score.
void saveGame(FailedSave&, int round)
{
    if (round == 1)
        driver::typeScore(Form6->FilterGrid2, 2, 3, "5:0");
    Form6->Button1->click();
}

const Saver savers[] = {
    {"OptionsRecord", inFolder("Zarpeln.opt"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         Optionen.Turniertitel() = Zwei[round];
         optionen_speichern();
     },
     quiet},
    {"GroupRecord", inFolder("Gruppe.grup"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         Gruppe.Namen(1) = Zwei[round];
         gruppe_speichern();
     },
     quiet},
    {"ColourSchemeSpeichern", inFolder("farben.frb"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         Farbschema.end_gradient1() = round ? 0x123456 : 0xABCDEF;
         Farbe->Button1->click();
     },
     quiet},
    {"StyleFile", inFolder("Styledat.txt"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         Stilname = round ? "Windows" : "Emerald Light Slate";
         style_speichern();
     },
     quiet},
    {"CustomColourFile", inFolder("farb.txt"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         CustomColours colours;
         colours[0] = round ? 0x010203 : 0x040506;
         farb_txt_speichern(colours);
     },
     quiet},
    {"SelectedPlayers", inFolder("Zarpeln.zqt"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) { auswahlSchreiben({{"1", Zwei[round], "Vorname"}}, 0); },
     quiet},
    {"DrawList", inFolder("Str_list.txt"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave&, int round) {
         auswahlSchreiben({{"1", Zwei[round], "Vorname"}, {"2", "Berg", "Bernd"}}, 0);
         losziehung::listeSchreiben();
     },
     quiet},
    {"AddressBookNewPerson", inFolder("Adressen.adr"),
     [](FailedSave& t) {
         t.folder.write("Adressen.adr", addressRecord("Abel", "Udo") + addressRecord("Berg", "Ute"));
         t.startQuietly();
         Form1->SpeedButton1->click();
     },
     [](FailedSave&, int round) {
         type(editByLabel(Adressen, "Name"), Zwei[round]);
         type(editByLabel(Adressen, "Vorname"), "Eva");
         Adressen->Button1->click();
     },
     quiet},
    {"AddressBookKnownPerson", inFolder("Adressen.adr"), openBookOfThree,
     [](FailedSave&, int round) {
         type(editByLabel(Adressen, "Name"), "Berg");
         type(editByLabel(Adressen, "Vorname"), "Ute");
         type(editByLabel(Adressen, "Strasse"), Zwei[round]);
         Adressen->Button1->click();
     },
     quiet},
    {"AddressBookDelete", inFolder("Adressen.adr"), openBookOfThree,
     [](FailedSave& t, int round) {
         if (round == 0)
             return; // the book as written above
         clickEntry(Adressen->ListBox1, "Abel, Udo");
         t.doubles.messages->answers = {platform::Answer::Yes};
         Adressen->Button3->click();
     },
     [](const QString&, const QString&) { return QStringLiteral("Wollen Sie diese Adresse wirklich löschen ??"); }},
    {"AddressBookEmptied", inFolder("Adressen.adr"),
     [](FailedSave& t) {
         t.folder.write("Adressen.adr", addressRecord("Abel", "Udo"));
         t.startQuietly();
     },
     [](FailedSave&, int round) {
         if (round == 1)
             Form1->Adresslistelschen1Click();
     },
     quiet},
    {"SelectionGrid", inFolder("auswahl.dat"),
     [](FailedSave& t) {
         QByteArray book;
         for (const char* n : {"Abel", "Berg", "Conrad", "Dorn"})
             book += addressRecord(n, "Udo");
         t.folder.write("Adressen.adr", book);
         t.startQuietly();
     },
     [](FailedSave&, int round) {
         Form1->SpeedButton3->click();
         for (int r = 1; r <= 3 + round; ++r)
             clickCell(Form2->FilterGrid1, 0, r);
         for (QRadioButton* b : {Form2->RadioButton1, Form2->RadioButton5})
             choose(b);
         clickCell(Form2->FilterGrid1, 2, 1);
         Form2->Button3->click();
         settle();
     },
     notSaved},
    {"PlanStandingsOnTheSecondSave", gameFile("Tab"), openFour, saveGame, gameNotSaved},
    {"PlanCrossTableOnTheSecondSave", gameFile("Tub"), openFour, saveGame, gameNotSaved},
    {"PlanResultOnTheSecondSave", gameFile("grp"), openFour, saveGame, gameNotSaved},
    {"ScreenCapture", inFolder("Runde.jpg"), openFour,
     [](FailedSave& t, int round) {
         if (round == 1)
             driver::typeScore(Form6->FilterGrid2, 2, 3, "5:0");
         t.doubles.fileDialogs->saveAnswers.push_back(t.folder.file("Runde"));
         Form6->Button5->click();
     },
     [](const QString& target, const QString&) {
         return "Die Datei " + target + " ist schon vorhanden.\nSoll sie ersetzt werden?\n" + notSaved(target, {});
     }},
    {"BackupCopy", [](FailedSave& t) { return t.backup.file("Zarpeln.opt"); },
     [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave& t, int round) {
         Optionen.Turniertitel() = Zwei[round];
         optionen_speichern();
         Form1->SpeedButton7->click();
         Back5->Edit2->setText(t.backup.path());
         Back5->Button1->click();
         Back5->close();
     },
     systemError},
    {"RestoreCopy", inFolder("Gruppe.grup"), [](FailedSave& t) { t.startQuietly(); },
     [](FailedSave& t, int round) {
         t.backup.write("Gruppe.grup", Zwei[round]);
         platform::guardHandler(
             [&] { sicherung::kopiereDatei(t.backup.file("Gruppe.grup"), t.folder.file("Gruppe.grup")); });
     },
     systemError},
};

TEST_P(FailedSave, KeepsThePreviousFileAndReportsWhereTheProgramDoes)
{
    const auto& [saver, fault] = GetParam();
    saver.prepare(*this);
    const QString target = saver.target(*this);
    saver.save(*this, 0);
    const QByteArray previous = bytes(target);
    ASSERT_TRUE(QFileInfo(target).isFile());
    const QStringList filesBefore = everything();
    doubles.messages->shown.clear();

    safesave::setStepFailureForTests(
        [target, step = fault.step](Step now, const QString& path) { return now == step && path == target; });
    saver.save(*this, 1);
    safesave::setStepFailureForTests({});

    EXPECT_EQ(bytes(target), previous);
    EXPECT_EQ(everything(), filesBefore); // no half-written file beside it
    const QString expected = saver.message(target, QString::fromUtf8(fault.systemError));
    EXPECT_EQ(doubles.messages->texts().join("\n"), expected);

    // The same save without the failure does change the file: the check above can fail.
    doubles.messages->shown.clear();
    saver.save(*this, 1);
    EXPECT_NE(bytes(target), previous);
}

INSTANTIATE_TEST_SUITE_P(
    EverySaver, FailedSave, ::testing::Combine(::testing::ValuesIn(savers), ::testing::ValuesIn(faults)),
    [](const ::testing::TestParamInfo<FailedSave::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace
