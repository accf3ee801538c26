#include "data/records.h"
#include "grid/gridcore.h"
#include "plans/common/saved_names.h"
#include "plans/roundrobin/cross_table.h"
#include "plans/roundrobin/doppel_record.h"
#include "plans/roundrobin/einzel_record.h"
#include "platform/errors.h"
#include "results/result_bytes.h"

#include <gtest/gtest.h>

namespace {

TEST(SavedGameNames, NamesAndTheirPositions)
{
    const struct { const char* code; int n; QDate date; const char* standings; const char* cross; const char* result; }
        table[] = {
            {"E1", 5, QDate(2025, 1, 7), "E1_Tab1Gr05_07_01_2025.Tab", "E1_Tab2Gr05_07_01_2025.Tub",
             "E1_Gr05_07_01_2025.grp"},
            {"E1", 12, QDate(2024, 12, 31), "E1_Tab1Gr12_31_12_2024.Tab", "E1_Tab2Gr12_31_12_2024.Tub",
             "E1_Gr12_31_12_2024.grp"},
            {"D1", 8, QDate(2024, 5, 3), "D1_Tab1Gr08_03_05_2024.Tab", "D1_Tab2Gr08_03_05_2024.Tub",
             "D1_Gr08_03_05_2024.grp"},
        };
    for (const auto& row : table) {
        const QString standings = savednames::standingsFile(row.code, row.n, row.date);
        EXPECT_EQ(standings, row.standings);
        EXPECT_EQ(savednames::crossFile(row.code, row.n, row.date), row.cross);
        EXPECT_EQ(savednames::resultFile(row.code, row.n, row.date), row.result);
        // The choosers read by position (counted from 1): table digit 7, count 10-11, date 13-22.
        EXPECT_EQ(standings.at(6), QLatin1Char('1'));
        EXPECT_EQ(standings.mid(9, 2), savednames::count(row.n));
        EXPECT_EQ(standings.mid(12, 10), savednames::datePart(row.date));
        EXPECT_EQ(savednames::crossFromStandings(standings), row.cross);
        EXPECT_EQ(savednames::countFromStandings(standings), row.n);
        const QString result = savednames::resultFile(row.code, row.n, row.date);
        EXPECT_EQ(result.mid(5, 2), savednames::count(row.n)); // count 6-7
        EXPECT_EQ(result.mid(8, 10), savednames::datePart(row.date)); // date 9-18
    }
}

TEST(SavedGameNames, SplitFormsAndTheirPositions)
{
    const struct { const char* code; int n; QDate date; const char* standings; const char* cross; const char* result;
                   const char* shown; } table[] = {
        {"E2", 5, QDate(2025, 1, 7), "E2_Tab1_Gr05_07_01_2025.Tab", "E2_Tab2_Gr05_07_01_2025.Tub",
         "E2_Gr05_07_01_2025.grp", "07.01.2025"},
        {"D2", 10, QDate(2026, 3, 1), "D2_Tab1_Gr10_01_03_2026.Tab", "D2_Tab2_Gr10_01_03_2026.Tub",
         "D2_Gr10_01_03_2026.grp", "01.03.2026"},
    };
    for (const auto& row : table) {
        const QString standings = savednames::standingsFile(row.code, row.n, row.date);
        EXPECT_EQ(standings, row.standings);
        EXPECT_EQ(savednames::crossFile(row.code, row.n, row.date), row.cross);
        EXPECT_EQ(savednames::resultFile(row.code, row.n, row.date), row.result);
        EXPECT_TRUE(savednames::isSplitName(standings));
        // By position (counted from 1): count 11-12, date 14-23.
        EXPECT_EQ(standings.mid(10, 2), savednames::count(row.n));
        EXPECT_EQ(savednames::crossFromStandings(standings), row.cross);
        EXPECT_EQ(savednames::countFromStandings(standings), row.n);
        EXPECT_EQ(savednames::dateFromStandings(standings), row.shown);
    }
    EXPECT_FALSE(savednames::isSplitName("D1_Tab1Gr12_13_12_2025.Tab"));
    EXPECT_EQ(savednames::dateFromStandings("D1_Tab1Gr12_13_12_2025.Tab"), "13.12.2025");
    EXPECT_THROW(savednames::countFromStandings("E2_Tab1_Gr11_07_01_2025.Tab"), EConvertError); // one group holds 10
}

TEST(SavedGameNames, TheCountMustBeTwoDigitsFromOneToTwenty)
{
    const struct { const char* name; const char* shown; } refused[] = {
        {"E1_Tab1Gr00_03_05_2024.Tab", "00"}, {"E1_Tab1Gr21_03_05_2024.Tab", "21"},
        {"E1_Tab1Gr5_03_05_2024.Tab", "5_"},  {"E1_Tab1GrAB_03_05_2024.Tab", "AB"},
        {"E1_Tab1Gr-1_03_05_2024.Tab", "-1"}, {"E1.Tab", ""},
    };
    for (const auto& r : refused) {
        try {
            savednames::countFromStandings(QString::fromLatin1(r.name));
            ADD_FAILURE() << r.name;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(r.shown));
        }
    }
    EXPECT_EQ(savednames::countFromStandings("E1_Tab1Gr01_03_05_2024.Tab"), 1);
    EXPECT_EQ(savednames::countFromStandings("E1_Tab1Gr20_03_05_2024.Tab"), 20);
}

using resultbytes::File;

// Texts in parts of the record that no saver writes; they must stay. Returns the bytes.
File withUntouchedParts(TSpiel& spiel)
{
    File before;
    before.name(21, "Gast");
    before.game(1, 20, "x");
    before.text(4440 + 6 * 1, "y"); // Gesamt slot 1 is no row's slot
    std::memcpy(spiel.data(), before.bytes.constData(), size_t(before.bytes.size()));
    return before;
}

TEST(SinglesRecord, FourEntrantsByteByByte)
{
    FilterGridCore standings;
    standings.setColCount(6); // name, Sp.1 .. Sp.3, Ges., Platz
    standings.setRowCount(5);
    const char* rows[4][6] = {
        {"Anna", "3", "5", "2", "10", "1"},
        {"J\xC3\xBCrgen", "1", " ", "4", "5", "3"}, // a blank a header sort leaves is kept
        {"Clara", "2", "6", "", "8", "2"},
        {"Dirk", "0", "0", "0", "", ""},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 6; ++c)
            standings.setCells(c, r, QString::fromUtf8(rows[r - 1][c]));
    standings.setCells(6, 1, "hidden"); // beyond the table: not stored

    TSpiel spiel;
    File expected = withUntouchedParts(spiel);

    const QString title = QString(80, QLatin1Char('T'));
    const QString header = QStringLiteral("Turnierplan vom 03.05.2024 für: \n\r") + title;
    fillSinglesRecord(spiel, standings, {1, 2, 3, 4}, 4, header);

    const QByteArray names[4] = {"Anna", "J\xFCrgen", "Clara", "Dirk"};
    for (int r = 1; r <= 4; ++r) {
        expected.name(r, names[r - 1]);
        for (int k = 1; k <= 5; ++k) // scores, total (slot 4) and place (slot 5)
            expected.game(r, k, rows[r - 1][k]);
    }
    // The place in the rows' Gesamt slots 0, 10, 20, 29; Platz stays empty.
    expected.total(1, "1").total(2, "3").total(3, "2").total(4, "");
    QByteArray head = "Turnierplan vom 03.05.2024 f\xFCr: \n\r" + QByteArray(80, 'T');
    expected.text(5340, head.left(100));

    const QByteArray stored(spiel.data(), TSpiel::size);
    ASSERT_EQ(stored.size(), 5441);
    for (int i = 0; i < stored.size(); ++i)
        ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;
    EXPECT_EQ(quint8(stored[5340]), 100); // the header cut to 100 characters
    EXPECT_EQ(stored.mid(2040 + 120 + 6, 2), QByteArray("\x01 ")); // Jürgen's Sp.2: one blank
    EXPECT_EQ(quint8(stored[5220]), 0);   // Platz[1] empty
}

TEST(DoublesRecord, FourTeamsByteByByte)
{
    FilterGridCore standings;
    standings.setColCount(6); // name, Sp.1 .. Sp.3, Ges., " Plz."
    standings.setRowCount(5);
    const char* rows[4][7] = {
        {"Anna / Bernd", "1", "2", "0", "3", "4", "3"},
        {"Cem / D\xC3\xB6rte", "3", "4", "1", "8", "1", "1"},
        {"Emil / Fritz", "2", "0", "3", "5", " ", "4"}, // a blank left by a sort is kept
        {"Gabi / ", "5", "1", "2", "8", "1", "2"},
    };
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 7; ++c) // column 6, the copy column, lies beyond the table
            standings.setCells(c, r, QString::fromUtf8(rows[r - 1][c]));

    TSpiel spiel;
    File expected = withUntouchedParts(spiel);

    const QString header = QStringLiteral("Turnierplan vom 01.03.2026 für: \r\nVereinsmeisterschaft");
    fillDoublesRecord(spiel, standings, {1, 2, 3, 4}, 4, header);

    const QByteArray names[4] = {"Anna / Bernd", "Cem / D\xF6rte", "Emil / Fritz", "Gabi / "};
    for (int r = 1; r <= 4; ++r) {
        expected.name(r, names[r - 1]);
        for (int k = 1; k <= 6; ++k) // slots 4, 5, 6: total, place, copy column
            expected.game(r, k, rows[r - 1][k]);
        expected.total(r, rows[r - 1][4]);
        expected.place(r, rows[r - 1][5]);
    }
    expected.text(5340, "Turnierplan vom 01.03.2026 f\xFCr: \r\nVereinsmeisterschaft");
    const QByteArray stored(spiel.data(), TSpiel::size);
    EXPECT_EQ(stored, expected.bytes);
    EXPECT_EQ(stored.mid(5220 + 6 * 2, 2), QByteArray("\x01 ")); // Emil's place: one blank
}

// Empty rows among the teams (a game saved by an earlier version, whose Down key added them
// and a header sort moved them up) are not stored: the teams fill record rows 1 to 3 in
// their table order, and the record rows after them stay empty.
TEST(DoublesRecord, EmptyRowsAmongTheTeamsAreLeftOut)
{
    const char* teams[3] = {"Cem / Dora", "Anna / Bernd", "Emil / Fritz"};
    FilterGridCore standings, cross;
    standings.setColCount(5); // name, Sp.1, Sp.2, Ges., " Plz."
    standings.setRowCount(7);
    cross.setColCount(4);
    cross.setRowCount(4);
    for (int k = 1; k <= 3; ++k) {
        cross.setCells(0, k, teams[k - 1]);
        cross.setCells(k, 0, teams[k - 1]);
    }
    const char* rows[6][5] = {
        {" ", " ", " ", " ", " "},
        {"Anna / Bernd", "4", " ", "4", "1"},
        {" ", " ", " ", " ", " "},
        {"Emil / Fritz", " ", "2", "2", "2"},
        {" ", " ", " ", " ", " "},
        {"Cem / Dora", "1", " ", "1", "3"},
    };
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c < 5; ++c)
            standings.setCells(c, r, QString::fromLatin1(rows[r - 1][c]));

    TSpiel spiel;
    File expected = withUntouchedParts(spiel);
    roundrobin::numberLoadedRows(standings, cross, 3); // as the reload does
    fillDoublesRecord(spiel, standings, roundrobin::rowsOfEntrants(standings, 3), 3, "Kopf");
    expected.text(5340, "Kopf");
    expected.name(1, "Anna / Bernd").game(1, 1, "4").game(1, 2, " ").game(1, 3, "4").game(1, 4, "1");
    expected.total(1, "4").place(1, "1");
    expected.name(2, "Emil / Fritz").game(2, 1, " ").game(2, 2, "2").game(2, 3, "2").game(2, 4, "2");
    expected.total(2, "2").place(2, "2");
    expected.name(3, "Cem / Dora").game(3, 1, "1").game(3, 2, " ").game(3, 3, "1").game(3, 4, "3");
    expected.total(3, "1").place(3, "3");
    const QByteArray stored(spiel.data(), TSpiel::size);
    for (int i = 0; i < stored.size(); ++i)
        ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;
}

} // namespace
