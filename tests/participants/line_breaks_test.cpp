// A line break that comes into a name, pasted or in a file written elsewhere, becomes a
// blank: the name stays whole through the selection, the group and the singles plan.
#include "app/main_window.h"
#include "app/plan_driver.h"
#include "data/shared_data.h"
#include "participants/adressen.h"
#include "participants/auswahl.h"
#include "participants/gruppen_fenster.h"
#include "participants_fixture.h"
#include "plans/roundrobin/einzelplan.h"

#include <QClipboard>
#include <QToolButton>

using namespace participants_test;

namespace {

const QByteArray Broken = "Nord\r\nmann";
const QString Whole = QStringLiteral("Nord  mann"); // one blank for each character
const QString Olaf = QStringLiteral("Olaf ") + Whole;

// A text field as the file holds it: its length byte, then that many bytes.
QByteArray field(const QByteArray& bytes, int at)
{
    return bytes.mid(at + 1, quint8(bytes.at(at)));
}

QByteArray groupFile(const QList<QByteArray>& names)
{
    QByteArray file(2082, '\0');
    for (int k = 0; k < names.size(); ++k) {
        const int at = 42 + 51 * k;
        file[at] = char(names[k].size());
        file.replace(at + 1, names[k].size(), names[k]);
    }
    return file;
}

// Pasted as a user pastes: the clipboard's text into the edit, over what it held.
void paste(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

int titled(TFilterGrid* grid, const QString& title)
{
    for (int c = 0; c < grid->ColCount(); ++c)
        if (grid->Cells(c, 0).trimmed() == title)
            return c;
    return -1;
}

enum class Source { AddressPaste, AddressFile, GroupPaste, GroupFile };

struct Case {
    const char* what;
    Source source;
};

class LineBreaks : public ProgramTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { driver::prepareSingles(folder, {"A", "B", "C"}); }

    // The address book's way: three participants, "Spieler auswählen" sorted by "Vorname"
    // and saved, the singles group window's "Turnierplan anzeigen".
    void throughTheSelection(bool pasted)
    {
        const QByteArray others = addressRecord("Berg", "Anna") + addressRecord("Kraus", "Udo");
        folder.write("Adressen.adr", pasted ? others : addressRecord(Broken, "Olaf") + others);
        const QByteArray book = folder.read("Adressen.adr");
        start();
        Optionen.Namensanzeige() = 3;
        if (pasted) {
            Form1->SpeedButton1->click(); // "Erfassen"
            type(editByLabel(Adressen, "Vorname"), "Olaf");
            paste(editByLabel(Adressen, "Name"), QString::fromLatin1(Broken));
            EXPECT_EQ(editByLabel(Adressen, "Name")->text(), Whole);
            Adressen->Button1->click();
            EXPECT_EQ(field(folder.read("Adressen.adr"), 2 * 960 + 61), Whole.toLatin1());
            Adressen->Button2->click();
        }
        Form1->SpeedButton3->click(); // "Auswählen"
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form2));
        TFilterGrid* grid = Form2->FilterGrid1;
        ASSERT_EQ(grid->RowCount(), 4);
        for (int r = 1; r <= 3; ++r)
            clickCell(grid, 0, r);
        choose(Form2->RadioButton1); // "Einzelspiel"
        choose(Form2->RadioButton5); // round robin
        clickCell(grid, 3, 0);       // the title "Vorname"
        QStringList rows;
        for (int r = 1; r < grid->RowCount(); ++r)
            rows << grid->Cells(2, r).trimmed() + "|" + grid->Cells(3, r).trimmed();
        EXPECT_EQ(rows, (QStringList{"Berg|Anna", "Nord  mann|Olaf", "Kraus|Udo"}));
        clickCell(grid, 2, 1);
        Form2->Button3->click(); // "Speichern"
        settle();

        QStringList stored;
        const QByteArray players = folder.read("Zarpeln.zqt");
        for (int at = 0; at + 153 <= players.size(); at += 153)
            stored << QString::fromLatin1(field(players, at + 51) + "|" + field(players, at + 102));
        EXPECT_EQ(stored, (QStringList{"Berg|Anna", "Nord  mann|Olaf", "Kraus|Udo"}));
        ASSERT_EQ(doubles.windows->opened.back().data(), Form8);
        Form8->Button4->click(); // "Turnierplan anzeigen"
        settle();
        // The book changes only where the user saved a record.
        if (!pasted)
            EXPECT_EQ(folder.read("Adressen.adr"), book);
    }

    // The group window's way: a name pasted into its first edit, then "Turnierplan anzeigen".
    void throughTheGroupWindow()
    {
        folder.write("Gruppe.grup", groupFile({"Olaf Nord", "Anna Berg", "Udo Kraus"}));
        start();
        Optionen.Spielart() = "Einzelspiel";
        Form1->Gruppenanzeigen1Click();
        ASSERT_EQ(doubles.windows->opened.back().data(), Form8);
        paste(Form8->Edit(1), QStringLiteral("Olaf ") + QString::fromLatin1(Broken));
        EXPECT_EQ(Form8->Edit(1)->text(), Olaf);
        Form8->Button4->click();
        settle();
        EXPECT_EQ(field(folder.read("Gruppe.grup"), 42), Olaf.toLatin1());
    }

    // A group file written elsewhere, opened by "Turnierplan": shown with a blank, left as it is.
    void fromTheGroupFile()
    {
        const QByteArray grup = groupFile({"Olaf " + Broken, "Anna Berg", "Udo Kraus"});
        folder.write("Gruppe.grup", grup);
        start();
        Form1->SpeedButton2->click(); // "Turnierplan"
        settle();
        EXPECT_EQ(folder.read("Gruppe.grup"), grup);
    }

    // Two scores with a sort by "Platz" between them, then "Speichern": every entrant
    // keeps its row, its name whole and its rank, on screen and in the saved game.
    void playTheSinglesPlan(const QStringList& entrants)
    {
        ASSERT_NE(Form6, nullptr);
        ASSERT_TRUE(Form6->isVisible());
        TFilterGrid* standings = Form6->FilterGrid1;
        TFilterGrid* cross = Form6->FilterGrid2;
        QStringList shown;
        for (int c = 1; c <= 3; ++c)
            shown << cross->Cells(c, 0).trimmed();
        EXPECT_EQ(shown, entrants);
        EXPECT_EQ(standings->RowCount(), 4);
        const int total = titled(standings, "Ges."), place = titled(standings, "Platz");
        ASSERT_GT(place, 0);
        driver::typeScore(cross, 1, 2, "5:3");
        clickCell(standings, place, 0);
        driver::typeScore(cross, 1, 3, "2:4");
        const char* totals[] = {"7", "5", "2"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(driver::standing(standings, entrants[i], total), totals[i]) << entrants[i].toStdString();
            EXPECT_EQ(driver::standing(standings, entrants[i], place), QString::number(i + 1));
        }
        Form6->Button1->click(); // "Speichern"
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join("|").toStdString();
        const QByteArray game = folder.read(driver::today("grp", 3));
        ASSERT_EQ(game.size(), 5441);
        // The singles record keeps the table's last column, the place, in its total slot.
        QStringList saved;
        for (int k = 1; k <= 3; ++k)
            saved << QString::fromLatin1(field(game, 51 * (k - 1)) + "|" + field(game, 4440 + 6 * GesamtIndex(k)));
        saved.sort();
        QStringList expected;
        for (int i = 0; i < 3; ++i)
            expected << entrants[i] + "|" + QString::number(i + 1);
        expected.sort();
        EXPECT_EQ(saved, expected);
    }
};

TEST_P(LineBreaks, TheNameStaysWholeAndThePlanRanks)
{
    switch (GetParam().source) {
    case Source::AddressPaste: throughTheSelection(true); break;
    case Source::AddressFile: throughTheSelection(false); break;
    case Source::GroupPaste: throughTheGroupWindow(); break;
    case Source::GroupFile: fromTheGroupFile(); break;
    }
    if (HasFatalFailure())
        return;
    const bool selected = GetParam().source == Source::AddressPaste || GetParam().source == Source::AddressFile;
    playTheSinglesPlan(selected ? QStringList{"Anna Berg", Olaf, "Udo Kraus"}
                                : QStringList{Olaf, "Anna Berg", "Udo Kraus"});
}

const Case Cases[] = {
    {"a paste into the address book's Name", Source::AddressPaste},
    {"a record of Adressen.adr written elsewhere", Source::AddressFile},
    {"a paste into the group window's field", Source::GroupPaste},
    {"a Gruppe.grup written elsewhere", Source::GroupFile},
};

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const char* names[] = {"AddressPaste", "AddressFile", "GroupPaste", "GroupFile"};
    return names[int(info.param.source)];
}

INSTANTIATE_TEST_SUITE_P(Sources, LineBreaks, ::testing::ValuesIn(Cases), caseName);

} // namespace
