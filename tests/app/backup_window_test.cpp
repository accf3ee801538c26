// The backup window, the restore page and the automatic backup at program end.
#include "app/backup_files.h"
#include "app/datensicherung.h"
#include "app/folder_controls.h"
#include "app/main_window.h"
#include "app_fixture.h"
#include "data/colour_scheme.h"
#include "platform/forms/file_list_box.h"
#include "platform/real_services.h"
#include "support/box_answerer.h"
#include "support/quit_watch.h"
#include "support/waits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <QToolButton>

namespace {

// Data files of every kind, names in mixed case as they come from the other platform.
const QStringList fixture = {
    "Zarpeln.opt", "ADRESSEN.ADR", "aktuelle_Liste.akt", "auswahl.DAT", "E1_Gr08_01_02_2024.grp",
    "E1_Tab1Gr08_01_02_2024.Tab", "E1_Tab2Gr08_01_02_2024.Tub", "Zarpeln.zqt", "Gruppe.grup",
    "farben.frb", "farb.txt", "Styledat.txt", "alt.ti2", "alt.Ti3", "alt.TI4",
};

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList sorted(QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    return names;
}

// The stored backup folder, straight from the options file: length byte at 57, then the text.
QByteArray storedFolder(const TempFolder& folder)
{
    const QByteArray bytes = folder.read("Zarpeln.opt");
    return bytes.mid(58, quint8(bytes[57]));
}

void clickItem(QListWidget* list, const QString& text, Qt::KeyboardModifiers mods = {})
{
    QListWidgetItem* item = nullptr;
    for (int row = 0; row < list->count() && !item; ++row)
        if (list->item(row)->text().trimmed() == text) // folder entries are indented
            item = list->item(row);
    ASSERT_NE(item, nullptr) << text.toStdString();
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, list->visualItemRect(item).center());
}

class BackupTest : public ProgramTest {
protected:
    // With the help file in place the start shows no message.
    void startQuietly()
    {
        folder.write("Zarpel_Turnier-Hilfe.chm", "");
        start();
    }
    void startWithFixture()
    {
        for (const QString& name : fixture)
            if (name != "Zarpeln.opt" && name != "farben.frb")
                folder.write(name, name == "Styledat.txt" ? QByteArray("Windows") : name.toLatin1());
        startQuietly();
    }
    TBack5* openBackup()
    {
        Form1->SpeedButton7->click();
        EXPECT_FALSE(doubles.windows->opened.empty());
        EXPECT_TRUE(Back5->isVisible());
        return Back5;
    }
    TBack5* openRestore(const QString& from)
    {
        Optionen.Sicherungsverzeichnis() = from;
        optionen_speichern();
        TBack5* w = openBackup();
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        return w;
    }
    TempFolder backup;
};

TEST_F(BackupTest, ManualBackupCopiesItsMasksIntoANewFolder)
{
    startWithFixture();
    TBack5* w = openBackup();
    EXPECT_EQ(w->windowTitle(), "Zarpel-Vantor Datensicherung");
    EXPECT_EQ(w->Edit1->text(), folder.path());
    EXPECT_EQ(w->Button1->text(), "Daten sichern >>");
    const QString target = backup.file("neu/tief");
    w->Edit2->setText(target);
    w->Button1->click();

    EXPECT_EQ(filesIn(target), sorted({"Zarpeln.opt", "ADRESSEN.ADR", "aktuelle_Liste.akt", "auswahl.DAT",
                                       "E1_Gr08_01_02_2024.grp", "E1_Tab1Gr08_01_02_2024.Tab", "alt.TI4"}));
    EXPECT_EQ(QFile(target + "/auswahl.DAT").size(), 11);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
    EXPECT_TRUE(doubles.messages->texts().isEmpty());
    EXPECT_EQ(storedFolder(folder), (target + "/").toUtf8());
}

// "Daten sichern >>" ends 10 pixels left of the window's middle and "Beenden" starts 5 pixels
// left of it, counted in the window, whatever its width.
TEST_F(BackupTest, TheButtonsStandByTheWindowsMiddle)
{
    startQuietly();
    TBack5* w = openBackup();
    for (const int width : {720, 901}) {
        SCOPED_TRACE(width);
        w->resize(width, w->height());
        QApplication::processEvents();
        const int middle = w->width() / 2;
        EXPECT_EQ(w->Button1->mapTo(w, QPoint(w->Button1->width(), 0)).x(), middle - 10);
        EXPECT_EQ(w->Button2->mapTo(w, QPoint(0, 0)).x(), middle - 5);
    }
}

TEST_F(BackupTest, BeendenAfterAFailedCopyStoresTheChosenFolder)
{
    startWithFixture();
    const QString target = backup.file("ziel");
    QDir().mkpath(target + "/ADRESSEN.ADR"); // the second file cannot be copied over a folder
    TBack5* w = openBackup();
    w->Edit2->setText(target);
    w->Button1->click();
    ASSERT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_TRUE(doubles.messages->texts().front().startsWith("Systemfehler.  Code: "));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_TRUE(QFile::exists(target + "/Zarpeln.opt"));

    w->Button2->click();
    EXPECT_EQ(storedFolder(folder), target.toUtf8());
    EXPECT_EQ(Optionen.Sicherungsverzeichnis(), target);
}

TEST_F(BackupTest, AnEmptyTargetIsRefused)
{
    startWithFixture();
    Optionen.Sicherungsverzeichnis() = backup.file("vorher");
    optionen_speichern();
    TBack5* w = openBackup();
    for (const QString& empty : {QString(), QString("   ")}) {
        doubles.messages->shown.clear();
        w->Edit2->setText(empty);
        w->Button1->click();
        EXPECT_EQ(doubles.messages->texts(), QStringList{"Bitte geben Sie ein Zielverzeichnis an."});
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(w->Button1->isEnabled());
        EXPECT_EQ(storedFolder(folder), backup.file("vorher").toUtf8());
        EXPECT_FALSE(QDir(backup.file("vorher")).exists());
    }
}

TEST_F(BackupTest, DateFolderIsAppendedAndStoredOnlyWhenBackedUp)
{
    startWithFixture();
    const QString date = sicherung::datumsordner(QDate::currentDate());
    Optionen.Sicherungsverzeichnis() = backup.file("anfang");
    optionen_speichern();

    TBack5* w = openBackup();
    w->Button4->click();
    EXPECT_EQ(w->Edit2->text(), backup.file("anfang/") + date);
    w->Button4->click(); // a second press adds a second level
    EXPECT_EQ(w->Edit2->text(), backup.file("anfang/") + date + "/" + date);
    w->Edit2->setText(backup.file("anfang/") + date);
    w->Button1->click();
    EXPECT_TRUE(QFile::exists(backup.file("anfang/") + date + "/Zarpeln.opt"));
    EXPECT_EQ(storedFolder(folder), (backup.file("anfang/") + date).toUtf8());
}

TEST_F(BackupTest, DateThenBeendenKeepsTheFolderOfTheSetUp)
{
    startWithFixture();
    QDir().mkpath(backup.file("anfang"));
    QDir().mkpath(backup.file("anders"));
    Optionen.Sicherungsverzeichnis() = backup.file("anfang");
    optionen_speichern();

    TBack5* w = openBackup();
    w->DirectoryListBox1->setDirectory(backup.path());
    clickItem(w->DirectoryListBox1, "anders");
    EXPECT_EQ(w->Edit2->text(), backup.file("anders"));
    EXPECT_EQ(storedFolder(folder), backup.file("anders").toUtf8());
    w->Button4->click();
    w->Button2->click();
    EXPECT_EQ(storedFolder(folder), backup.file("anfang").toUtf8());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(BackupTest, AFolderThatCannotBeCreatedStopsTheBackup)
{
    startWithFixture();
    TBack5* w = openBackup();
    const QString target = folder.file("Zarpeln.opt") + "/unter";
    w->Edit2->setText(target);
    w->Button1->click();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Beim Anlegen von " + target + "/ ist ein Fehler aufgetreten!"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Button1->isEnabled());
}

TEST_F(BackupTest, AFailedCopyShowsTheSystemTextAndStops)
{
    startWithFixture();
    // A folder where the copy of the options file should go makes that copy fail.
    QDir().mkpath(backup.file("ziel/Zarpeln.opt"));
    TBack5* w = openBackup();
    w->Edit2->setText(backup.file("ziel"));
    w->Button1->click();
    ASSERT_EQ(doubles.messages->shown.size(), 1u);
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Exception);
    EXPECT_TRUE(doubles.messages->texts()[0].startsWith("Systemfehler.  Code: "));
    EXPECT_EQ(filesIn(backup.file("ziel")), QStringList{}); // nothing after the failed copy
    EXPECT_TRUE(w->isVisible());
}

TEST_F(BackupTest, TickingTheAutomaticBackupIsSavedAtOnce)
{
    startQuietly();
    TBack5* w = openBackup();
    EXPECT_EQ(w->Edit2->text(), sicherung::standardVerzeichnis()); // nothing stored yet
    EXPECT_FALSE(w->CheckBox1->isChecked());
    w->Edit2->clear();
    w->CheckBox1->click();
    EXPECT_EQ(w->Edit2->text(), sicherung::standardVerzeichnis());
    const QByteArray bytes = folder.read("Zarpeln.opt");
    EXPECT_EQ(bytes.mid(1080, 4), QByteArray("\x01\x00\x00\x00", 4));
    EXPECT_EQ(storedFolder(folder), sicherung::standardVerzeichnis().left(80).toUtf8());

    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->PageControl1->setCurrentWidget(w->TabSheet1);
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(Optionen.AutoSicherung(), 1);

    Optionen.AutoSicherungWdh() = 7;
    w->CheckBox1->click();
    const QByteArray after = folder.read("Zarpeln.opt");
    EXPECT_EQ(after.mid(1080, 4), QByteArray(4, '\0'));
    EXPECT_EQ(after.mid(12, 4), QByteArray(4, '\0'));
}

TEST_F(BackupTest, AutomaticBackupWritesTheDateFolderAndOverwritesOnTheSameDay)
{
    startWithFixture();
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = backup.file("auto");
    optionen_speichern();
    Form1->SpeedButton11->click();

    const QString day = backup.file("auto/") + sicherung::datumsordner(QDate::currentDate());
    EXPECT_EQ(filesIn(day), sorted({"Zarpeln.opt", "ADRESSEN.ADR", "aktuelle_Liste.akt", "auswahl.DAT",
                                    "alt.ti2", "alt.Ti3", "alt.TI4"}));
    EXPECT_FALSE(Datensicherung->isVisible());
    EXPECT_EQ(Datensicherung->Edit2->text(), day + "/alt.TI4");

    // The second program end of the day copies over the first.
    programm_beenden();
    folder.write("auswahl.DAT", "geändert");
    startQuietly();
    Form1->SpeedButton11Click();
    EXPECT_EQ(QFile(day + "/auswahl.DAT").size(), QByteArray("geändert").size());
    EXPECT_TRUE(doubles.messages->texts().isEmpty());
}

// The automatic backup at "Beenden" lets the event loop run between two files: a press of the
// main window's "Beenden" from a zero-time timer then lands in the middle of the copy. It starts
// no second end inside the first: one request to end, and the backup window stays until its copy
// is done.
TEST_F(BackupTest, ThePressesOfTheMainWindowWaitForTheAutomaticBackup)
{
    startWithFixture();
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = backup.file("auto");
    optionen_speichern();
    QuitWatch quits;
    bool copying = false, pressedWhileCopying = false, shownAfterThePress = false;
    ASSERT_TRUE(inRunningLoop([&] {
        QTimer::singleShot(0, Form1, [&] {
            pressedWhileCopying = copying;
            Form1->SpeedButton11->click();
            shownAfterThePress = Datensicherung->isVisible();
        });
        copying = true;
        Form1->SpeedButton11->click();
        copying = false;
    }));
    EXPECT_TRUE(pressedWhileCopying);
    EXPECT_TRUE(shownAfterThePress) << "a second backup inside the first closed the window";
    EXPECT_EQ(quits.quits, 1);
    const QString day = backup.file("auto/") + sicherung::datumsordner(QDate::currentDate());
    EXPECT_EQ(filesIn(day).size(), 7);
    EXPECT_TRUE(doubles.messages->texts().isEmpty());
}

// Message boxes that block as the real ones do: each runs its own event loop until the
// user answers. A box whose loop ends before that was never seen.
class BlockingMessages : public platform::MessageService {
public:
    void show(platform::MsgKind kind, const QString& text) override { ask(kind, text, platform::ButtonOk, 0); }
    platform::Answer ask(platform::MsgKind, const QString& text, int, int) override
    {
        QEventLoop loop;
        bool answered = false;
        QTimer::singleShot(20, &loop, [&] {
            answered = true;
            loop.quit();
        });
        loop.exec();
        (answered ? seen : unseen) << text;
        return platform::Answer::Ok;
    }
    QStringList seen, unseen;
};

TEST_F(BackupTest, BeendenShowsEveryFailureOfTheAutomaticBackupBeforeTheProgramEnds)
{
    const QString day = sicherung::datumsordner(QDate::currentDate());
    struct Case {
        const char* name;
        std::function<QString()> prepare; // gives the backup folder
        QString message;
    };
    const std::vector<Case> cases = {
        {"folder cannot be created",
         [&] {
             backup.write("Datei", "kein Ordner");
             return backup.file("Datei/Sicherung");
         },
         "Beim Anlegen von "},
        {"copy fails",
         [&] {
             // A folder where the copy of the options file should go.
             QDir().mkpath(backup.file("auto/") + day + "/Zarpeln.opt");
             return backup.file("auto");
         },
         "Systemfehler.  Code: "},
        {"no diskette", [] { return QStringLiteral("a:/Sicherung"); }, "Keine Diskette im Laufwerk A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWithFixture();
        Optionen.AutoSicherung() = 1;
        Optionen.Sicherungsverzeichnis() = c.prepare();
        optionen_speichern();
        auto blocking = std::make_unique<BlockingMessages>();
        BlockingMessages* messages = blocking.get();
        platform::install(std::move(blocking));

        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(10000);
        Form1->show(); // the last window to close, as in the running program
        QTimer::singleShot(0, Form1, [] { Form1->SpeedButton11->click(); });
        EXPECT_EQ(QApplication::exec(), 0) << "the program did not end by itself";

        ASSERT_EQ(messages->seen.size(), 1) << messages->unseen.join(" | ").toStdString();
        EXPECT_TRUE(messages->seen.front().startsWith(c.message)) << messages->seen.front().toStdString();
        EXPECT_TRUE(messages->unseen.isEmpty());
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_FALSE(Datensicherung->isVisible());
        programm_beenden();
    }
}

TEST_F(BackupTest, NoAutomaticBackupWhenSwitchedOff)
{
    startWithFixture();
    Optionen.Sicherungsverzeichnis() = backup.file("auto");
    Form1->SpeedButton11->click();
    EXPECT_FALSE(QDir(backup.file("auto")).exists());
    EXPECT_TRUE(doubles.messages->texts().isEmpty());
}

TEST_F(BackupTest, AutomaticBackupDriveLetters)
{
    startWithFixture();
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = "a:/Sicherung";
    Form1->SpeedButton11Click();
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Keine Diskette im Laufwerk A"});

    // A folder that merely begins with an "a" is backed up like any other.
    doubles.messages->shown.clear();
    const QString before = QDir::currentPath();
    QDir::setCurrent(backup.path());
    Optionen.Sicherungsverzeichnis() = "abc";
    Datensicherung->Lesen();
    QDir::setCurrent(before);
    EXPECT_TRUE(doubles.messages->texts().isEmpty());
    EXPECT_TRUE(QFile::exists(backup.file("abc/") + sicherung::datumsordner(QDate::currentDate()) + "/Zarpeln.opt"));
}

TEST_F(BackupTest, AutomaticBackupIntoAFolderThatCannotBeCreated)
{
    startWithFixture();
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = folder.file("Zarpeln.opt") + "/x";
    Datensicherung->Lesen();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Beim Anlegen von " + folder.file("Zarpeln.opt") + "/x/ ist ein Fehler aufgetreten!"});
}

class RestoreTest : public BackupTest {
protected:
    void SetUp() override
    {
        backup.write("Zarpeln.opt", QByteArray(1224, '\0'));
        backup.write("Zarpeln.zqt", "gesichert zqt");
        backup.write("Zarpeln.Bak", "gesichert bak");
        backup.write("Gruppe.grup", "gesichert grup");
        backup.write("Gruppe.txt", "gesichert txt");
        backup.write("Gruppen.grup", "andere Gruppe");
        backup.write("auswahl.dat", "gesichert dat");
        startQuietly();
    }
};

TEST_F(RestoreTest, RestorePageIsSetUp)
{
    TBack5* w = openRestore(backup.path());
    EXPECT_EQ(w->windowTitle(), "Zarpel-Vantor Datenwiederherstellung");
    EXPECT_EQ(w->Button1->text(), "Wiederherstellen");
    EXPECT_TRUE(w->RadioButton1->isChecked());
    EXPECT_EQ(sicherung::Sicherungsmodus, 1);
    EXPECT_FALSE(w->Button4->isEnabled());
    EXPECT_EQ(w->FileListBox1->count(), 7);
    EXPECT_EQ(w->Edit3->text(), backup.path());
    EXPECT_EQ(w->Edit4->text(), folder.path());
}

TEST_F(RestoreTest, OneFileWithoutAClickAsksForOne)
{
    TBack5* w = openRestore(backup.path());
    w->Button1->click();
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"  Markieren Sie bitte mit der Maus die Datei,     \n"
                          "      die wieder hergestellt werden soll.         \n"});
    EXPECT_FALSE(folder.exists("auswahl.dat"));
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Form1->Panel5->isVisibleTo(Form1));
}

TEST_F(RestoreTest, OneFileIsCopiedBackAndTheOptionsAreReadAgain)
{
    Optionen.Turniertitel() = "Neuer Titel";
    optionen_speichern();
    TBack5* w = openRestore(backup.path());
    clickItem(w->FileListBox1, "Zarpeln.opt");
    EXPECT_EQ(w->Edit3->text(), backup.file("Zarpeln.opt"));
    EXPECT_EQ(w->Edit4->text(), folder.file("Zarpeln.opt"));
    w->Button1->click();

    EXPECT_EQ(doubles.messages->texts(),
              QStringList{" Die Datei wurde wieder hergestellt.   \n" + QString(42, ' ')});
    EXPECT_EQ(folder.read("Zarpeln.opt"), QByteArray(1224, '\0'));
    // The record in memory is the restored one, so saving again keeps the restored file.
    EXPECT_EQ(Optionen.Turniertitel().text(), "");
    optionen_speichern();
    EXPECT_EQ(folder.read("Zarpeln.opt"), QByteArray(1224, '\0'));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(RestoreTest, AllFilesOfOneNameWhateverTheExtension)
{
    TBack5* w = openRestore(backup.path());
    w->RadioButton2->click();
    clickItem(w->FileListBox1, "Gruppe.grup");
    EXPECT_EQ(sicherung::Dateimaske, "Gruppe.*");
    w->Button1->click();
    EXPECT_EQ(folder.read("Gruppe.grup"), QByteArray("gesichert grup"));
    EXPECT_EQ(folder.read("Gruppe.txt"), QByteArray("gesichert txt"));
    EXPECT_FALSE(folder.exists("Gruppen.grup"));
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{" Die Dateien wurden wieder hergestellt.   \n" + QString(42, ' ')});
}

TEST_F(RestoreTest, AllFilesStartingWithTheOptionsName)
{
    TBack5* w = openRestore(backup.path());
    w->RadioButton2->click();
    clickItem(w->FileListBox1, "Zarpeln.opt");
    w->Button1->click();
    EXPECT_EQ(folder.read("Zarpeln.zqt"), QByteArray("gesichert zqt"));
    EXPECT_EQ(folder.read("Zarpeln.Bak"), QByteArray("gesichert bak"));
    EXPECT_EQ(folder.read("Zarpeln.opt"), QByteArray(1224, '\0'));
    EXPECT_FALSE(folder.exists("auswahl.dat"));
}

TEST_F(RestoreTest, FilesComeFromTheFolderTheListShows)
{
    QDir().mkpath(backup.file("aelter"));
    backup.write("aelter/auswahl.dat", "aelter dat");
    backup.write("aelter/auswahl.grp", "aelter grp");
    TBack5* w = openRestore(backup.path());
    clickItem(w->DirectoryListBox2, "aelter"); // shows the sub-folder's files
    EXPECT_EQ(w->FileListBox1->count(), 2);
    w->RadioButton2->click();
    clickItem(w->FileListBox1, "auswahl.dat");
    w->Button1->click();
    EXPECT_EQ(folder.read("auswahl.dat"), QByteArray("aelter dat"));
    EXPECT_EQ(folder.read("auswahl.grp"), QByteArray("aelter grp"));
}

TEST_F(RestoreTest, SelectedFiles)
{
    TBack5* w = openRestore(backup.path());
    w->RadioButton3->click();
    clickItem(w->FileListBox1, "auswahl.dat");
    clickItem(w->FileListBox1, "Gruppen.grup", Qt::ControlModifier);
    w->Button1->click();
    EXPECT_EQ(folder.read("auswahl.dat"), QByteArray("gesichert dat"));
    EXPECT_EQ(folder.read("Gruppen.grup"), QByteArray("andere Gruppe"));
    EXPECT_FALSE(folder.exists("Gruppe.grup"));
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{" Die Dateien wurden wieder hergestellt.   \n" + QString(42, ' ')});
}

TEST_F(RestoreTest, ARestoredColourSchemeIsReadAgain)
{
    TempFolder other;
    Farbschema.H_bs_hg() = 0x123456;
    backup.write("farben.frb", QByteArray(reinterpret_cast<const char*>(Farbschema.data()), Tcolor1::size));
    Farbschema.H_bs_hg() = 0x654321;
    TBack5* w = openRestore(backup.path());
    clickItem(w->FileListBox1, "farben.frb");
    w->Button1->click();
    EXPECT_EQ(Farbschema.H_bs_hg(), 0x123456);
}

TEST_F(RestoreTest, BeendenOnTheRestorePageStoresNoFolder)
{
    TBack5* w = openRestore(backup.path());
    const QByteArray before = storedFolder(folder);
    w->Button2->click();
    EXPECT_EQ(storedFolder(folder), before);
    // Once set, a later backup window does not store its folder on "Beenden" either.
    TBack5* again = openBackup();
    again->Edit2->setText(backup.file("woanders"));
    again->Button2->click();
    EXPECT_EQ(storedFolder(folder), before);
}

// The copy loops let the event loop run between two files. A press of the window's own
// "Beenden" or start button from a zero-time timer then lands in the middle of the copy: the
// window takes none until the copy has ended, and the backup folder kept is a folder.
TEST_F(RestoreTest, ThePressesOfTheWindowWaitForTheCopy)
{
    struct Copy {
        const char* what;
        std::function<void(TBack5*)> ready; // the window set up, a file chosen
    };
    const Copy copies[] = {
        {"backup",
         [this](TBack5* w) {
             w->PageControl1->setCurrentWidget(w->TabSheet1);
             w->Edit2->setText(backup.file("neu"));
         }},
        {"restore, one file", [](TBack5* w) { clickItem(w->FileListBox1, "Gruppe.grup"); }},
        {"restore, all files of one name",
         [](TBack5* w) {
             w->RadioButton2->click();
             clickItem(w->FileListBox1, "Gruppe.grup");
         }},
        {"restore, selected files",
         [](TBack5* w) {
             w->RadioButton3->click();
             clickItem(w->FileListBox1, "Gruppe.grup");
             clickItem(w->FileListBox1, "auswahl.dat", Qt::ControlModifier);
         }},
    };
    struct Button {
        const char* what;
        QPushButton* TBack5::*button;
    };
    const Button buttons[] = {{"Beenden", &TBack5::Button2}, {"start button", &TBack5::Button1}};
    for (const Copy& copy : copies)
        for (const Button& button : buttons) {
            SCOPED_TRACE(std::string(copy.what) + ", " + button.what);
            doubles.messages->shown.clear();
            TBack5* w = openRestore(backup.path());
            copy.ready(w);
            bool copying = true;
            bool pressedWhileCopying = false;
            bool stayed = false;
            QTimer::singleShot(0, w, [&] {
                pressedWhileCopying = copying;
                (w->*button.button)->click();
                stayed = w->isVisible();
            });
            w->Button1->click();
            copying = false;
            EXPECT_TRUE(pressedWhileCopying);
            EXPECT_TRUE(stayed);
            EXPECT_LE(doubles.messages->shown.size(), 1u) << doubles.messages->texts().join(" | ").toStdString();
            EXPECT_TRUE(QFileInfo(QString::fromUtf8(storedFolder(folder))).isDir()) << storedFolder(folder).data();
        }
}

// A double click in the restore page's folder list opens the folder from the event loop: the
// click is judged where and when it was made. Made while a box blocks the window, it opens
// nothing; made before a box opens, it opens the folder and the file list follows.
TEST_F(RestoreTest, AFolderDoubleClickIsJudgedWhenItWasMade)
{
    QDir().mkpath(backup.file("aelter"));
    backup.write("aelter/auswahl.dat", "aelter dat");
    platform::install(std::make_unique<platform::RealMessageService>());
    const auto item = [](TBack5* w) {
        for (int row = 0; row < w->DirectoryListBox2->count(); ++row)
            if (w->DirectoryListBox2->item(row)->text().trimmed() == "aelter")
                return w->DirectoryListBox2->item(row);
        return static_cast<QListWidgetItem*>(nullptr);
    };
    const auto doubleClick = [&](TBack5* w) {
        QMetaObject::invokeMethod(w->DirectoryListBox2, "itemDoubleClicked", Q_ARG(QListWidgetItem*, item(w)));
    };
    struct Case {
        const char* what;
        bool boxFirst;
    };
    for (const Case c : {Case{"made under a box", true}, Case{"made before a box", false}}) {
        SCOPED_TRACE(c.what);
        TBack5* w = openRestore(backup.path());
        ASSERT_TRUE(item(w));
        BoxAnswerer boxes;
        ASSERT_TRUE(inRunningLoop([&] {
            QTimer::singleShot(0, w, [&] {
                if (c.boxFirst)
                    QTimer::singleShot(0, w, [&] { doubleClick(w); });
                else
                    doubleClick(w);
                platform::messages().show(platform::MsgKind::Information, QStringLiteral("Ein Kasten"));
            });
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return boxes.boxes.size() == 1 && !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                waits::Deadline));
        }));
        const QString opened = QDir::cleanPath(c.boxFirst ? backup.path() : backup.file("aelter"));
        for (const QString& shown : {w->DirectoryListBox2->directory(), w->FileListBox1->directory(), w->Edit3->text()})
            EXPECT_EQ(QDir::cleanPath(shown), opened);
        w->Button2->click();
    }
}

} // namespace
