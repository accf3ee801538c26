// "Speichern" and "Screenshot" of the singles plan window.
#include "app/main_window.h"
#include "plan_driver.h"
#include "platform/german.h"
#include "platform/jpeg.h"
#include "platform/safe_save.h"
#include "plans/roundrobin/einzelplan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList Four = {"Anna", "Bernd", "Clara", "J\u00FCrgen"};

class Saving : public ProgramTest {
protected:
    void openFour(const QString& title = "Vereinsmeisterschaft")
    {
        driver::prepareSingles(folder, Four);
        Optionen.Turniertitel() = title;
        optionen_speichern();
        start();
        Form1->urnierplananzeigen1Click();
        ASSERT_NE(Form6, nullptr);
    }
    void play()
    {
        const struct { int c, r; const char* typed; } matches[] = {
            {1, 2, "3:1"}, {1, 3, "2:2"}, {1, 4, "0:5"}, {2, 3, "4:1"}, {2, 4, "2:3"}, {3, 4, "1:0"},
        };
        for (const auto& m : matches)
            driver::typeScore(Form6->FilterGrid2, m.c, m.r, QString::fromLatin1(m.typed));
    }
    QStringList gameFiles() const
    {
        return QDir(folder.path()).entryList({"E1_*"}, QDir::Files, QDir::Name);
    }
};

void put(QByteArray& record, int offset, const QByteArray& text)
{
    record[offset] = char(text.size());
    record.replace(offset + 1, text.size(), text);
}

TEST_F(Saving, TheResultFileOfFourPlayersByteByByte)
{
    const QString title = QString(80, QLatin1Char('T'));
    openFour(title);
    play();
    Form6->Button1->click();
    EXPECT_TRUE(doubles.messages->shown.empty());
    const QString today = german::formatDate(QDate::currentDate());
    EXPECT_EQ(Spieldatei, driver::today("grp", 4));
    EXPECT_EQ(gameFiles(), (QStringList{driver::today("grp", 4), driver::today("Tab", 4), driver::today("Tub", 4)}));

    // Anna 1 2 5 = 8, Bernd 3 1 3 = 7, Clara 2 4 0 = 6, Jürgen 0 2 1 = 3.
    const char* rows[4][6] = {{"Anna", "1", "2", "5", "8", "1"},
                              {"Bernd", "3", "1", "3", "7", "2"},
                              {"Clara", "2", "4", "0", "6", "3"},
                              {"J\xFCrgen", "0", "2", "1", "3", "4"}};
    QByteArray expected(5441, '\0');
    const int gesamt[4] = {0, 10, 20, 29};
    for (int r = 1; r <= 4; ++r) {
        put(expected, 51 * (r - 1), rows[r - 1][0]);
        for (int k = 1; k <= 5; ++k) // Sp.1 .. Sp.3, then "Ges." and "Platz" in game slots 4 and 5
            put(expected, 2040 + 120 * (r - 1) + 6 * (k - 1), rows[r - 1][k]);
        put(expected, 4440 + 6 * gesamt[r - 1], rows[r - 1][5]); // the place; Platz[r] stays empty
    }
    const QByteArray header = "Turnierplan vom " + today.toLatin1() + " f\xFCr: \n\r" + QByteArray(80, 'T');
    put(expected, 5340, header.left(100));
    const QByteArray stored = folder.read(driver::today("grp", 4));
    ASSERT_EQ(stored.size(), 5441);
    for (int i = 0; i < 5441; ++i)
        ASSERT_EQ(quint8(stored[i]), quint8(expected[i])) << "byte " << i;

    EXPECT_EQ(Optionen.Turnierdatum().text(), today);
    QByteArray options = folder.read("Zarpeln.opt");
    EXPECT_EQ(options.mid(256, 11), QByteArray(1, 10) + today.toLatin1()); // Turnierdatum
}

TEST_F(Saving, SavingTwiceOnOneDayReplacesTheThreeFiles)
{
    openFour();
    play();
    Form6->Button1->click();
    driver::typeScore(Form6->FilterGrid2, 3, 4, "9:0"); // Jürgen 9 against Clara
    Form6->Button1->click();
    EXPECT_EQ(gameFiles().size(), 3);
    const QByteArray stored = folder.read(driver::today("grp", 4));
    EXPECT_EQ(stored.mid(2040 + 120 * 3 + 6 * 2, 2), QByteArray("\x01" "9"));  // Jürgen's Sp.3
    EXPECT_EQ(stored.mid(2040 + 120 * 3 + 6 * 3, 3), QByteArray("\x02" "11")); // his total
    EXPECT_EQ(stored.mid(4440 + 6 * 29, 2), QByteArray("\x01" "1"));           // now first
}

TEST_F(Saving, AFileThatCannotBeWrittenIsReportedAndNothingFollows)
{
    openFour();
    play();
    const QByteArray optionsBefore = folder.read("Zarpeln.opt");
    QDir(folder.path()).mkdir(driver::today("Tab", 4)); // something in the way of the first file
    Form6->Button1->click();
    EXPECT_EQ(doubles.messages->texts(), QStringList{driver::gameNotSaved(folder.file(driver::today("Tab", 4)))});
    EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Exception);
    EXPECT_FALSE(folder.exists(driver::today("Tub", 4)));
    EXPECT_FALSE(folder.exists(driver::today("grp", 4)));
    EXPECT_EQ(folder.read("Zarpeln.opt"), optionsBefore);

    // The result file alone blocked: the grid files are not put in place without it.
    QDir(folder.path()).rmdir(driver::today("Tab", 4));
    QDir(folder.path()).mkdir(driver::today("grp", 4));
    Form6->Button1->click();
    EXPECT_FALSE(folder.exists(driver::today("Tab", 4)));
    EXPECT_FALSE(folder.exists(driver::today("Tub", 4)));
    EXPECT_EQ(doubles.messages->texts().last(), driver::gameNotSaved(folder.file(driver::today("grp", 4))));
    EXPECT_EQ(folder.read("Zarpeln.opt"), optionsBefore);
}

// A save that fails at any step of any one of a game's three files, its write, its sync,
// its rename or the sync of the folder after it, leaves all three as the last save wrote
// them: a reload or a result list never meets a game of two states.
TEST_F(Saving, AFailedSaveReplacesNoneOfTheGamesFiles)
{
    openFour();
    play();
    Form6->Button1->click();
    const QStringList kinds = {"Tab", "Tub", "grp"};
    QMap<QString, QByteArray> saved;
    for (const QString& k : kinds)
        saved[k] = folder.read(driver::today(k.toLatin1(), 4));
    driver::typeScore(Form6->FilterGrid2, 3, 4, "9:0"); // a new state that must not get in
    using safesave::Step;
    for (const Step step : {Step::Write, Step::Sync, Step::Rename, Step::FolderSync})
        for (const QString& failing : kinds) {
            SCOPED_TRACE(QString("step %1 of %2").arg(int(step)).arg(failing).toStdString());
            const QString target = folder.file(driver::today(failing.toLatin1(), 4));
            doubles.messages->shown.clear();
            safesave::setStepFailureForTests(
                [step, target](Step now, const QString& path) { return now == step && path == target; });
            Form6->Button1->click();
            safesave::setStepFailureForTests({});
            EXPECT_EQ(doubles.messages->texts(), QStringList{driver::gameNotSaved(target)});
            for (const QString& k : kinds)
                EXPECT_EQ(folder.read(driver::today(k.toLatin1(), 4)), saved[k]) << k.toStdString();
            EXPECT_EQ(gameFiles().size(), 3); // nothing left beside them
        }
    Form6->Button1->click(); // without a failure the new state is saved
    for (const QString& k : kinds)
        EXPECT_NE(folder.read(driver::today(k.toLatin1(), 4)), saved[k]) << k.toStdString();
}

// The cross table renamed in place failed and the standings could not be put back either:
// the message asks for a new save, and that one makes the game whole.
TEST_F(Saving, AGameLeftPartlyNewAsksForANewSave)
{
    openFour();
    play();
    Form6->Button1->click();
    const QByteArray cross = folder.read(driver::today("Tub", 4));
    driver::typeScore(Form6->FilterGrid2, 3, 4, "9:0");
    doubles.messages->shown.clear();
    safesave::setStepFailureForTests(
        [n = 0](safesave::Step step, const QString&) mutable { return step == safesave::Step::Rename && ++n >= 2; });
    Form6->Button1->click();
    safesave::setStepFailureForTests({});
    const QString target = folder.file(driver::today("Tub", 4));
    EXPECT_EQ(doubles.messages->texts(),
              QStringList{"Die Datei " + target + " konnte nicht gespeichert werden.\n"
                                                  "Das Spiel wurde nur zum Teil gespeichert. Bitte speichern Sie es noch einmal."});
    EXPECT_EQ(folder.read(driver::today("Tub", 4)), cross);
    Form6->Button1->click();
    EXPECT_NE(folder.read(driver::today("Tub", 4)), cross);
    EXPECT_EQ(gameFiles().size(), 3);
}

// A save cut off by a crash leaves its files beside the game's under names of the program's
// own; the next "Speichern" removes them. Copies the organiser made by hand stay, even those
// named as earlier versions named their files.
TEST_F(Saving, LeftoversOfACutOffSaveGoWithTheNextOneCopiesStay)
{
    openFour();
    play();
    const QStringList leftovers = {".~zarpel-RiuKVtpDNQ.lock", ".~zarpel-RiuKVtpDNQ.new0", ".~zarpel-RiuKVtpDNQ.old1",
                                   ".~zarpel-aBcDeFgHiJ.new2"};
    const QStringList kept = {driver::today("Tab", 4) + ".RiuKVt", driver::today("Tub", 4) + ".backup",
                              driver::today("grp", 4) + ".aBcDeF", "E1_Tab1Gr05_01_01_2020.Tab.RiuKVt"};
    for (const QString& name : leftovers + kept)
        folder.write(name, "x");
    Form6->Button1->click();
    EXPECT_TRUE(doubles.messages->shown.empty());
    QStringList expected = kept + QStringList{driver::today("grp", 4), driver::today("Tab", 4), driver::today("Tub", 4)};
    expected.sort();
    EXPECT_EQ(gameFiles(), expected);
    for (const QString& name : leftovers)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
}

TEST_F(Saving, AReadOnlyProgramFolderGivesTheMessage)
{
    openFour();
    play();
    const QByteArray optionsBefore = folder.read("Zarpeln.opt");
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool writable = QFileInfo(folder.path()).isWritable();
    // An administrator writes into any folder whatever its mode; "/proc" takes no new file
    // from anybody, so it stands in for the read-only program folder then.
    const QString programFolder = writable ? QStringLiteral("/proc/") : folder.path();
    DatenVerzeichnis = programFolder;
    Form6->Button1->click();
    DatenVerzeichnis = folder.path();
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(doubles.messages->texts(), QStringList{driver::gameNotSaved(programFolder + driver::today("Tab", 4))});
    EXPECT_TRUE(gameFiles().isEmpty());
    EXPECT_FALSE(QFile::exists(programFolder + driver::today("grp", 4)));
    EXPECT_EQ(folder.read("Zarpeln.opt"), optionsBefore);
}

TEST_F(Saving, ScreenshotOfThePlanWindow)
{
    openFour();
    play();
    doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde"));
    Form6->Button5->click();
    QFile file(folder.file("Runde.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage picture = jpeg::decode(file.readAll());
    EXPECT_EQ(picture.size(), QSize(Form6->width(), Form6->height() + 5));
    EXPECT_FALSE(folder.exists("Runde.bmp"));
    EXPECT_EQ(doubles.fileDialogs->asked.at(0).filter, "Dateinamen ohne Dateiendung eingeben.");
    EXPECT_EQ(doubles.fileDialogs->asked.at(0).replacing, platform::Replacing::Silent);
}

} // namespace
