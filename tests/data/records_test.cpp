#include "data/record_file.h"
#include "data/shared_data.h"
#include "support/fake_services.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray bytesAt(const QByteArray& all, int offset, int count)
{
    return all.mid(offset, count);
}

class SharedData : public ::testing::Test {
protected:
    void SetUp() override
    {
        daten_zuruecksetzen();
        DatenVerzeichnis = folder.path();
    }
    TempFolder folder;
};

TEST_F(SharedData, FirstStartCreatesOptionsWithDefaults)
{
    daten_initialisieren(QDir(folder.path()).path()); // without the trailing slash
    EXPECT_EQ(DatenVerzeichnis, folder.path());
    EXPECT_EQ(ProgrammVersion, "1.20");

    QByteArray expected(1224, '\0');
    expected[0] = 0x01;            // Kennung
    expected[176] = 22;            // ZeilenhoeheE1
    expected[1018] = 0x01;         // Reserve1018: length 1 …
    expected[1019] = char(0x80);   // … the euro sign
    expected[1076] = 0x05;         // Reserve1076
    for (int at : {1104, 1108}) {  // Reservefarbe1/2 = $00B3B3FF
        expected[at] = char(0xFF);
        expected[at + 1] = char(0xB3);
        expected[at + 2] = char(0xB3);
    }
    EXPECT_EQ(folder.read("Zarpeln.opt"), expected);
    EXPECT_EQ(folder.read("farben.frb").size(), 3168);
    EXPECT_FALSE(folder.exists("Styledat.txt"));
}

TEST_F(SharedData, ExistingOptionsAreReadAsTheyAre)
{
    QByteArray stored(1224, '\0');
    stored[1092] = 12;                      // Teilnehmerzahl
    stored[469] = 11;                       // Spielart, 11 characters
    stored.replace(470, 11, "Einzelspiel");
    folder.write("Zarpeln.opt", stored);
    optionen_lesen();
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 12);
    EXPECT_EQ(Optionen.Spielart().text(), "Einzelspiel");
    EXPECT_EQ(int(Optionen.Kennung()), 0); // no defaults were laid over it
}

TEST_F(SharedData, TextFieldsStoreLengthByteCodePageAndKeepTheirTail)
{
    Optionen.Turniertitel() = QString(120, QLatin1Char('x'));
    EXPECT_EQ(Optionen.Turniertitel().length(), 100);

    Optionen.Turniertitel() = QStringLiteral("Größe €");
    Optionen.Turnierdatum() = "14.12.2026";
    optionen_speichern();
    QByteArray file = folder.read("Zarpeln.opt");
    ASSERT_EQ(file.size(), 1224);
    EXPECT_EQ(bytesAt(file, 267, 8), QByteArray("\x07Gr\xF6\xDF" "e \x80", 8));
    // The old tail of the 120 x stays behind the new length.
    EXPECT_EQ(bytesAt(file, 275, 3), QByteArray("xxx"));
    EXPECT_EQ(bytesAt(file, 256, 11), QByteArray("\x0A" "14.12.2026"));

    // A character outside the code page becomes "?".
    Optionen.Turniertitel() = QStringLiteral("A\u2713B\U0001F600");
    EXPECT_EQ(Optionen.Turniertitel().text(), "A?B?");

    Optionen.Turniertitel().clear();
    EXPECT_TRUE(Optionen.Turniertitel().isEmpty());
    optionen_speichern();
    EXPECT_EQ(bytesAt(folder.read("Zarpeln.opt"), 267, 3), QByteArray("\x00" "A?", 3));
}

TEST_F(SharedData, SavingOptionsWithTheFileGoneWritesTheRecordInMemory)
{
    optionen_anlegen();
    Optionen.Spielart() = "Doppelspiel";
    Optionen.Teilnehmerzahl() = 8;
    Optionen.Reserve8() = 77;
    QFile::remove(folder.file("Zarpeln.opt"));
    optionen_speichern();
    const QByteArray file = folder.read("Zarpeln.opt");
    ASSERT_EQ(file.size(), 1224);
    EXPECT_EQ(bytesAt(file, 469, 12), QByteArray("\x0B" "Doppelspiel"));
    EXPECT_EQ(bytesAt(file, 1092, 4), QByteArray("\x08\x00\x00\x00", 4));
    EXPECT_EQ(bytesAt(file, 8, 4), QByteArray(4, '\0'));
    EXPECT_EQ(Optionen.Spielart().text(), "Doppelspiel");
}

TEST_F(SharedData, OptionsThatCannotBeWrittenAreLeftAloneSilently)
{
    fake::Services doubles;
    QDir(folder.path()).mkdir("Zarpeln.opt"); // exists, but no file can be opened there
    Optionen.Teilnehmerzahl() = 9;
    optionen_speichern();
    optionen_lesen();
    EXPECT_EQ(int(Optionen.Teilnehmerzahl()), 9);
    EXPECT_TRUE(doubles.messages->shown.empty());
    EXPECT_TRUE(QFileInfo(folder.file("Zarpeln.opt")).isDir());
}

// A read-only options file keeps its bytes, whoever runs the program (root included), and
// nothing is said.
TEST_F(SharedData, AReadOnlyOptionsFileIsLeftAsItIsSilently)
{
    fake::Services doubles;
    optionen_anlegen();
    const QByteArray before = folder.read("Zarpeln.opt");
    ASSERT_TRUE(QFile::setPermissions(folder.file("Zarpeln.opt"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    Optionen.Teilnehmerzahl() = 9;
    optionen_speichern();
    EXPECT_EQ(folder.read("Zarpeln.opt"), before);
    EXPECT_TRUE(doubles.messages->shown.empty());
    QFile::setPermissions(folder.file("Zarpeln.opt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SharedData, ShortAndLongFilesFillOnlyWhatTheyHold)
{
    Gruppe.Namen(1) = "Anna";
    Gruppe.Namen(40) = "Zoe";
    // 42-byte header plus the first slot: slot 40 keeps what memory held.
    QByteArray shortFile(42 + 51, '\0');
    shortFile[42] = 3;
    shortFile.replace(43, 3, "Udo");
    folder.write("Gruppe.grup", shortFile);
    gruppe_lesen();
    EXPECT_EQ(Gruppe.Namen(1).text(), "Udo");
    EXPECT_EQ(Gruppe.Namen(40).text(), "Zoe");

    QByteArray longFile(2082 + 100, '\x01');
    folder.write("Gruppe.grup", longFile);
    gruppe_lesen();
    EXPECT_EQ(Gruppe.Namen(1).length(), 1);
    gruppe_speichern();
    EXPECT_EQ(folder.read("Gruppe.grup").size(), 2082);
}

TEST_F(SharedData, GroupSlotsLieAtTheirOffsets)
{
    gruppe_lesen(); // missing file: record unchanged
    EXPECT_TRUE(Gruppe.Namen(1).isEmpty());
    Gruppe.Namen(1) = "Anna";
    Gruppe.Namen(2) = "Bernd";
    Gruppe.Namen(40) = "Zoe";
    gruppe_speichern();
    const QByteArray file = folder.read("Gruppe.grup");
    ASSERT_EQ(file.size(), 2082);
    EXPECT_EQ(bytesAt(file, 0, 42), QByteArray(42, '\0'));
    EXPECT_EQ(bytesAt(file, 42, 5), QByteArray("\x04" "Anna"));
    EXPECT_EQ(bytesAt(file, 93, 6), QByteArray("\x05" "Bernd"));
    EXPECT_EQ(bytesAt(file, 42 + 51 * 39, 4), QByteArray("\x03" "Zoe"));
}

TEST_F(SharedData, ResultRecordFieldsLieAtTheirOffsets)
{
    Spieldatei = "E1_Gr12_14_12_2026.grp";
    Spiel.Namen(1) = "Anna";
    Spiel.Ergebnisse(1, 1) = "3:2";
    Spiel.Ergebnisse(20, 19) = "7:0";
    Spiel.Gesamt(GesamtIndex(12)) = "15";
    Spiel.Runden(2, 3) = "r";
    Spiel.Platz(20) = "20";
    Spiel.Ueberschrift() = "Turnier";
    spiel_speichern();
    const QByteArray file = folder.read(Spieldatei);
    ASSERT_EQ(file.size(), 5441);
    EXPECT_EQ(bytesAt(file, 0, 5), QByteArray("\x04" "Anna"));
    EXPECT_EQ(bytesAt(file, 2040, 4), QByteArray("\x03" "3:2"));
    EXPECT_EQ(bytesAt(file, 2040 + 120 * 19 + 6 * 18, 4), QByteArray("\x03" "7:0"));
    EXPECT_EQ(bytesAt(file, 4806, 3), QByteArray("\x02" "15")); // 4440 + 6 × 61
    EXPECT_EQ(bytesAt(file, 4860 + 18 + 12, 2), QByteArray("\x01" "r"));
    EXPECT_EQ(bytesAt(file, 5220 + 6 * 19, 3), QByteArray("\x02" "20"));
    EXPECT_EQ(bytesAt(file, 5340, 8), QByteArray("\x07" "Turnier"));

    Spiel.clear();
    spiel_lesen();
    EXPECT_EQ(Spiel.Ergebnisse(20, 19).text(), "7:0");
}

// A name and every cell of a saved game hold one line: a CR or LF stored there becomes a
// blank; the bytes behind the text stay, and so does the plan header's line break.
TEST_F(SharedData, ALineBreakStoredInANameBecomesABlank)
{
    const struct {
        const char* what;
        QString stored;
        QByteArray bytes;
    } cases[] = {
        {"CR LF", "Nord\r\nmann", QByteArray("\x0A" "Nord  mann")},
        {"CR alone", "a\rb", QByteArray("\x03" "a b")},
        {"LF at the end", "Udo\n", QByteArray("\x04" "Udo ")},
        {"only line breaks", "\n\r\n", QByteArray("\x03" "   ")},
        {"a tab and other controls stay", "\tA\x01", QByteArray("\x03" "\tA\x01")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Gruppe.Namen(2) = QString(50, QLatin1Char('x'));
        Gruppe.Namen(2) = c.stored;
        gruppe_speichern();
        EXPECT_EQ(bytesAt(folder.read("Gruppe.grup"), 93, 51), c.bytes + QByteArray(51 - c.bytes.size(), 'x'));
    }

    Spieldatei = "E1_Gr03_14_12_2026.grp";
    Spiel.Namen(1) = "Olaf Nord\r\nmann";
    Spiel.Ergebnisse(1, 2) = "3\r1";
    Spiel.Ueberschrift() = "Turnierplan\n\rTitel";
    spiel_speichern();
    const QByteArray game = folder.read(Spieldatei);
    EXPECT_EQ(bytesAt(game, 0, 16), QByteArray("\x0F" "Olaf Nord  mann"));
    EXPECT_EQ(bytesAt(game, 2046, 4), QByteArray("\x03" "3 1"));
    EXPECT_EQ(bytesAt(game, 5340, 19), QByteArray("\x12" "Turnierplan\n\rTitel"));
}

// A record written elsewhere with a line break in a name reads with a blank, and its file
// keeps every byte until that name is stored again.
TEST_F(SharedData, ALineBreakReadFromAFileIsABlankUntilTheNameIsSaved)
{
    QByteArray grup(2082, '\0');
    grup.replace(42, 14, QByteArray("\x0A" "Nord\r\nmann" "yyy"));
    grup.replace(93, 4, QByteArray("\x03" "U\nd"));
    folder.write("Gruppe.grup", grup);
    gruppe_lesen();
    EXPECT_EQ(Gruppe.Namen(1).text(), "Nord  mann");
    EXPECT_EQ(Gruppe.Namen(2).text(), "U d");
    gruppe_speichern();
    EXPECT_EQ(folder.read("Gruppe.grup"), grup);

    Gruppe.Namen(1) = Gruppe.Namen(1).text(); // saved as shown
    gruppe_speichern();
    QByteArray saved = grup;
    saved.replace(42, 14, QByteArray("\x0A" "Nord  mann" "yyy"));
    EXPECT_EQ(folder.read("Gruppe.grup"), saved);

    QByteArray game(5441, '\0');
    game.replace(0, 6, QByteArray("\x05" "A\r\nBC"));
    game.replace(5220, 3, QByteArray("\x02" "1\n"));
    Spieldatei = "E1_Gr03_14_12_2026.grp";
    folder.write(Spieldatei, game);
    ASSERT_TRUE(spiel_lesen());
    EXPECT_EQ(Spiel.Namen(1).text(), "A  BC");
    EXPECT_EQ(Spiel.Platz(1).text(), "1 ");
}

TEST(GesamtIndexTable, IsTheFixedSlotTable)
{
    const int expected[] = {0, 10, 20, 29, 38, 47, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(GesamtIndex(r), expected[r - 1]) << "row " << r;
}

TEST_F(SharedData, VersionFileIsReadWhenPresent)
{
    version_lesen();
    EXPECT_EQ(Version.data()[0], 0);
    folder.write("Version.ver", QByteArray(168, '\x07'));
    version_lesen();
    EXPECT_EQ(Version.data()[167], 7);
}

} // namespace
