// The split plans without a window: where a cross-table score goes, which cells are
// locked, the joint ranking of both groups and the result record.
#include "data/records.h"
#include "grid/gridcore.h"
#include "plans/split/split_ranking.h"
#include "plans/split/split_record.h"
#include "plans/split/split_table.h"
#include "platform/errors.h"
#include "results/result_bytes.h"
#include "support/conversion_error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An empty standings table of group size n (n + 3 columns, 22 rows) and the cross table.
struct Tables {
    explicit Tables(int n) : n(n)
    {
        standings.setColCount(n + 3);
        standings.setRowCount(split::StandingsRows);
        standings.setCells(0, split::LabelRow, "        Gruppe 2");
        cross.setColCount(11);
        cross.setRowCount(11);
    }
    void type(int c, int r, const QString& text)
    {
        cross.setCells(c, r, text);
        split::enterScore(standings, cross, n, c, r);
        split::rankGroups(standings, n);
    }
    QString total(int group, int k) const { return standings.Cells(n + 1, split::standingsRow(group, k)); }
    QString place(int group, int k) const { return standings.Cells(n + 2, split::standingsRow(group, k)); }
    int n;
    FilterGridCore standings, cross;
};

TEST(SplitCells, AScoreReachesTheRowEntrantOfGroupTwoAndTheColumnEntrantOfGroupOne)
{
    // (c, r) -> group-2 entrant r in match column c, group-1 entrant c in match column r.
    const struct { int c, r; split::Cell group2, group1; } table[] = {
        {1, 1, {1, 12}, {1, 1}},   {1, 2, {1, 13}, {2, 1}},   {2, 1, {2, 12}, {1, 2}},
        {3, 2, {3, 13}, {2, 3}},   {2, 3, {2, 14}, {3, 2}},   {4, 7, {4, 18}, {7, 4}},
        {3, 7, {3, 18}, {7, 3}},   {10, 10, {10, 21}, {10, 10}},
    };
    for (const auto& row : table) {
        EXPECT_EQ(split::rowEntrantCell(row.c, row.r), row.group2) << row.c << "," << row.r;
        EXPECT_EQ(split::columnEntrantCell(row.c, row.r), row.group1) << row.c << "," << row.r;
    }
}

TEST(SplitCells, TypedScoresLandInBothRowsForThreeAndTenPerGroup)
{
    for (int n : {3, 10}) {
        SCOPED_TRACE(n);
        Tables t(n);
        t.type(n, 2, "7:4"); // group-2 entrant 2 scored 7 against group-1 entrant n
        EXPECT_EQ(t.standings.Cells(n, 13), "7");
        EXPECT_EQ(t.standings.Cells(2, n), "4");
        t.type(1, n, " 3 :12 ");
        EXPECT_EQ(t.standings.Cells(1, 11 + n), "3");
        EXPECT_EQ(t.standings.Cells(n, 1), "12");
        // Still being typed: nothing moves. Emptied: both cells are emptied.
        t.type(n, 2, "7:");
        EXPECT_EQ(t.standings.Cells(n, 13), "7");
        EXPECT_EQ(t.standings.Cells(2, n), "4");
        t.type(n, 2, "17:");
        EXPECT_EQ(t.standings.Cells(n, 13), "17");
        EXPECT_EQ(t.standings.Cells(2, n), "");
        t.type(n, 2, "17");
        EXPECT_EQ(t.standings.Cells(n, 13), "17");
        t.type(n, 2, "");
        EXPECT_EQ(t.standings.Cells(n, 13), "");
        EXPECT_EQ(t.standings.Cells(2, n), "");
        // A part that is no number changes nothing.
        t.cross.setCells(1, n, "a:1");
        EXPECT_THROW(split::enterScore(t.standings, t.cross, n, 1, n), EConvertError);
        EXPECT_EQ(t.standings.Cells(1, 11 + n), "3");
        EXPECT_EQ(t.standings.Cells(n, 1), "12");
    }
}

TEST(SplitCells, CellsBeyondTheGroupSizeAreLockedForEverySize)
{
    // n, cell, locked, messages of the entry guard
    const struct { int n, c, r; bool locked; int messages; } table[] = {
        {1, 1, 1, false, 0},  {1, 2, 1, true, 1},   {1, 1, 2, true, 1},   {1, 10, 10, true, 2},
        {2, 2, 2, false, 0},  {2, 3, 1, true, 1},   {2, 2, 3, true, 1},   {2, 3, 3, true, 2},
        {3, 3, 3, false, 0},  {3, 4, 1, true, 1},   {3, 1, 4, true, 1},   {3, 4, 4, true, 2},
        {4, 3, 2, false, 0},  {4, 5, 2, true, 1},   {4, 6, 7, true, 2},   {4, 4, 4, false, 0},
        {5, 5, 5, false, 0},  {5, 6, 2, true, 1},   {5, 7, 8, true, 2},   {5, 3, 4, false, 0},
        {6, 6, 6, false, 0},  {6, 7, 6, true, 1},   {6, 6, 7, true, 1},
        {7, 7, 7, false, 0},  {7, 8, 1, true, 1},   {7, 8, 8, true, 2},
        {8, 8, 8, false, 0},  {8, 9, 8, true, 1},   {8, 1, 9, true, 1},
        {9, 9, 9, false, 0},  {9, 10, 1, true, 1},  {9, 1, 10, true, 1},  {9, 10, 10, true, 2},
        {10, 10, 10, false, 0}, {10, 1, 10, false, 0}, {10, 10, 1, false, 0},
    };
    for (const auto& row : table) {
        EXPECT_EQ(split::isLocked(row.c, row.r, row.n), row.locked) << row.n << ": " << row.c << "," << row.r;
        EXPECT_EQ(split::lockMessages(row.c, row.r, row.n), row.messages) << row.n << ": " << row.c << "," << row.r;
    }
    // Every size has exactly n x n open cells.
    for (int n = 1; n <= 10; ++n) {
        int open = 0;
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r <= 10; ++r)
                open += split::isLocked(c, r, n) ? 0 : 1;
        EXPECT_EQ(open, n * n) << n;
    }
}

TEST(SplitCells, ALockedCellGivesNobodyAScore)
{
    // Two per group: a score typed beyond them would give absent players totals and places.
    Tables t(2);
    t.type(3, 1, "5:4");
    t.type(1, 3, "6:2");
    for (int r = 1; r < split::StandingsRows; ++r)
        for (int c = 1; c < t.standings.ColCount(); ++c)
            EXPECT_EQ(t.standings.Cells(c, r), "") << c << "," << r;
}

TEST(SplitRanking, ATieAcrossTheGroupsSharesTheBestPlace)
{
    Tables t(2);
    t.type(1, 1, "5:5");
    t.type(2, 1, "2:0");
    t.type(1, 2, "4:1");
    t.type(2, 2, "1:7");
    EXPECT_EQ(t.total(1, 1), "6");
    EXPECT_EQ(t.total(1, 2), "7");
    EXPECT_EQ(t.total(2, 1), "7");
    EXPECT_EQ(t.total(2, 2), "5");
    EXPECT_EQ(t.place(1, 1), "3");
    EXPECT_EQ(t.place(1, 2), "1");
    EXPECT_EQ(t.place(2, 1), "1");
    EXPECT_EQ(t.place(2, 2), "4");
    // The places beyond the group size take no part.
    for (int k = 3; k <= 10; ++k) {
        EXPECT_EQ(t.total(1, k), "");
        EXPECT_EQ(t.place(2, k), "");
    }
}

TEST(SplitRanking, PlacesRunOverBothGroups)
{
    // Totals 10, 8, 8, 5 in rows of either group, written straight into the match cells.
    Tables t(4);
    t.standings.setCells(1, split::standingsRow(2, 3), "10");
    t.standings.setCells(2, split::standingsRow(1, 1), "8");
    t.standings.setCells(3, split::standingsRow(2, 1), "8");
    t.standings.setCells(4, split::standingsRow(1, 4), "5");
    const QStringList list = split::rankGroups(t.standings, 4);
    EXPECT_EQ(t.place(2, 3), "1");
    EXPECT_EQ(t.place(1, 1), "2");
    EXPECT_EQ(t.place(2, 1), "2");
    EXPECT_EQ(t.place(1, 4), "4");
    EXPECT_EQ(list.size(), 20);
    EXPECT_EQ(list.mid(16), (QStringList{"5", "8", "8", "10"}));
    EXPECT_EQ(list.first(), "0");
    // Twenty equal totals are all first.
    Tables all(10);
    for (int group : {1, 2})
        for (int k = 1; k <= 10; ++k)
            all.standings.setCells(k, split::standingsRow(group, k), "3");
    split::rankGroups(all.standings, 10);
    for (int group : {1, 2})
        for (int k = 1; k <= 10; ++k)
            EXPECT_EQ(all.place(group, k), "1");
}

TEST(SplitRanking, NoGoalsNoDeletedScoreAndTheLabelRowKeepNoTotal)
{
    Tables t(3);
    t.type(1, 1, "3:1");
    EXPECT_EQ(t.total(2, 1), "3");
    EXPECT_EQ(t.place(2, 1), "1");
    EXPECT_EQ(t.total(1, 1), "1");
    EXPECT_EQ(t.place(1, 1), "2");
    t.type(2, 2, "0:4");
    t.type(3, 2, "0:0"); // group-2 entrant 2 scored nothing at all
    EXPECT_EQ(t.total(2, 2), "");
    EXPECT_EQ(t.place(2, 2), "");
    EXPECT_EQ(t.place(1, 2), "1"); // 4 goals
    // A deleted score takes its total and place away; the others close up.
    t.type(1, 1, "");
    EXPECT_EQ(t.total(2, 1), "");
    EXPECT_EQ(t.place(2, 1), "");
    EXPECT_EQ(t.total(1, 1), "");
    EXPECT_EQ(t.place(1, 1), "");
    EXPECT_EQ(t.place(1, 2), "1");
    // A negative score lowers the total, which is written once, after the sum.
    t.type(1, 2, "-2:1");
    t.type(2, 3, "5:0");
    t.type(1, 3, "1:0");
    EXPECT_EQ(t.total(2, 2), "");   // -2 + 0 + 0
    EXPECT_EQ(t.total(2, 3), "6");  // 1 + 5
    EXPECT_EQ(t.total(1, 1), "1");  // 0 + 1 + 0
    // The label row never holds a total or place, whatever it held before.
    t.standings.setCells(4, split::LabelRow, "9");
    t.standings.setCells(5, split::LabelRow, "1");
    split::rankGroups(t.standings, 3);
    EXPECT_EQ(t.standings.Cells(4, split::LabelRow), "");
    EXPECT_EQ(t.standings.Cells(5, split::LabelRow), "");
    EXPECT_EQ(t.standings.Cells(0, split::LabelRow), "        Gruppe 2");
}

TEST(SplitRanking, AMatchCellThatIsNoNumberChangesNothing)
{
    Tables t(3);
    t.type(1, 1, "3:1");
    t.standings.setCells(2, split::standingsRow(2, 3), "x");
    t.standings.setCells(1, split::standingsRow(1, 2), "4");
    EXPECT_THROW(split::rankGroups(t.standings, 3), EConvertError);
    EXPECT_EQ(t.total(1, 2), "");
    EXPECT_EQ(t.place(2, 1), "1");
}

// A total beyond the integer's range is refused as in the round robins, not shown or saved cut.
TEST(SplitRanking, ATotalBeyondTheIntegerIsTheConversionError)
{
    Tables t(3);
    t.type(1, 1, "3:1");
    t.standings.setCells(1, split::standingsRow(1, 2), "2147483647");
    t.standings.setCells(2, split::standingsRow(1, 2), "2147483647");
    try {
        split::rankGroups(t.standings, 3);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), conversionError("4294967294"));
    }
    EXPECT_EQ(t.total(1, 2), "");
    EXPECT_EQ(t.place(2, 1), "1");
    t.standings.setCells(2, split::standingsRow(1, 2), "");
    split::rankGroups(t.standings, 3);
    EXPECT_EQ(t.total(1, 2), "2147483647");
    EXPECT_EQ(t.place(1, 2), "1");
}

TEST(SplitRecord, ThreePlusThreeByteByByte)
{
    FilterGridCore standings;
    standings.setColCount(6); // name, Spiel 1-3, Ges., Plz.
    standings.setRowCount(22);
    const char* rows[][6] = {
        {"Anna", "3", "5", "2", "10", "1"},  {"J\xC3\xBCrgen", "1", "0", "4", "5", "5"},
        {"Clara", "2", "", "6", "8", "3"},   {"/", "", "", "", "", ""},
    };
    for (int c = 0; c < 6; ++c) {
        standings.setCells(c, 1, QString::fromUtf8(rows[0][c]));
        standings.setCells(c, 2, QString::fromUtf8(rows[1][c]));
        standings.setCells(c, 3, QString::fromUtf8(rows[2][c]));
        standings.setCells(c, 12, QString::fromUtf8(rows[2][c])); // group 2, entrant 1
    }
    for (int r = 4; r <= 10; ++r)
        standings.setCells(0, r, "/");
    standings.setCells(0, 11, "        Gruppe 2");
    standings.setCells(4, 11, "99"); // the label row is not kept
    standings.setCells(0, 13, "Dora");
    standings.setCells(3, 13, "7");
    standings.setCells(4, 13, "7");
    standings.setCells(5, 13, "4");
    standings.setCells(0, 14, "Emil");
    standings.setCells(2, 14, " "); // blanks a header sort leaves are kept, in a name too
    for (int r = 15; r <= 21; ++r)
        standings.setCells(0, r, "/");
    standings.setCells(0, 10, "  ");

    TSpiel spiel;
    std::memset(spiel.data(), 0x5A, TSpiel::size); // kept where nothing is written
    split::fillRecord(spiel, standings, 3);

    resultbytes::File expected;
    expected.bytes.fill('\x5A');
    for (int k = 1; k <= 20; ++k) {
        expected.name(k, "/");
        for (int c = 1; c <= 19; ++c)
            expected.game(k, c, "");
        expected.total(k, "").place(k, "");
    }
    const QByteArray r1[] = {"Anna", "3", "5", "2", "10", "1"};
    const QByteArray r2[] = {"J\xFCrgen", "1", "0", "4", "5", "5"};
    const QByteArray r3[] = {"Clara", "2", "", "6", "8", "3"};
    for (auto [k, row] : {std::pair{1, r1}, std::pair{2, r2}, std::pair{3, r3}, std::pair{11, r3}}) {
        expected.name(k, row[0]);
        for (int c = 1; c <= 5; ++c)
            expected.game(k, c, row[c]); // the total and place also stand in game slots 4 and 5
        expected.total(k, row[4]).place(k, row[5]);
    }
    expected.name(12, "Dora").game(12, 3, "7").game(12, 4, "7").game(12, 5, "4").total(12, "7").place(12, "4");
    expected.name(13, "Emil").game(13, 2, " ");
    expected.name(10, "  ");
    const QByteArray stored(spiel.data(), TSpiel::size);
    EXPECT_EQ(stored.mid(51 * 9, 3), QByteArray("\x02  "));
    EXPECT_EQ(stored.mid(2040 + 120 * 12 + 6, 2), QByteArray("\x01 "));
    for (int i = 0; i < TSpiel::size; ++i)
        ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;
}

} // namespace

namespace {

TEST(SplitRecord, TeamsKeepTheirPlaceholderAndLongNamesAreCut)
{
    FilterGridCore standings;
    standings.setColCount(6);
    standings.setRowCount(22);
    for (int r = 1; r <= 21; ++r)
        standings.setCells(0, r, " / ");
    const QString longTeam = QString(40, QLatin1Char('A')) + " / " + QString(40, QLatin1Char('B'));
    standings.setCells(0, 1, longTeam);
    standings.setCells(2, 1, "12");
    standings.setCells(4, 1, "12");
    standings.setCells(5, 1, "1");
    standings.setCells(0, 21, "Zehn / Team");
    standings.setCells(1, 21, "123456"); // a cell of more than five characters

    TSpiel spiel;
    std::memset(spiel.data(), 0, TSpiel::size);
    split::fillRecord(spiel, standings, 3);

    resultbytes::File expected;
    for (int k = 1; k <= 20; ++k)
        expected.name(k, " / ");
    expected.name(1, QByteArray(40, 'A') + " / " + QByteArray(7, 'B')); // cut to 50
    expected.game(1, 2, "12");
    expected.game(1, 4, "12"); // the total also in slot 4
    expected.game(1, 5, "1");  // the place in slot 5
    expected.total(1, "12");   // Gesamt slot 0 of record row 1
    expected.place(1, "1");
    expected.name(20, "Zehn / Team"); // record row 20 from standings row 21
    expected.game(20, 1, "12345");
    const QByteArray stored(spiel.data(), TSpiel::size);
    for (int i = 0; i < TSpiel::size; ++i)
        ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;
}

} // namespace
