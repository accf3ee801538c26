#include "grid/gridcore.h"
#include "plans/roundrobin/cross_table.h"
#include "platform/errors.h"

#include <gtest/gtest.h>
#include <set>

using roundrobin::Target;

namespace {

// Both tables of a plan of n entrants laid out as the plan window does.
struct Plan {
    explicit Plan(const QStringList& names)
    {
        n = int(names.size());
        standings.setRowCount(n + 1);
        standings.setColCount(n + 2);
        cross.setRowCount(n + 1);
        cross.setColCount(n + 1);
        for (int k = 1; k <= n; ++k) {
            standings.setCells(0, k, names[k - 1]);
            cross.setCells(k, 0, names[k - 1]);
            cross.setCells(0, k, names[k - 1]);
        }
        roundrobin::numberLayoutRows(standings, n);
    }
    void type(int c, int r, const QString& text)
    {
        cross.setCells(c, r, text);
        roundrobin::enterScore(standings, cross, n, c, r);
    }
    int n;
    FilterGridCore standings, cross;
};

TEST(CrossTable, FourEntrantsFeedTheColumnsOfThePart)
{
    struct Row { int c, r; Target left, right; };
    const Row table[] = {
        {1, 2, {1, 2}, {1, 1}}, {1, 3, {1, 3}, {2, 1}}, {1, 4, {1, 4}, {3, 1}},
        {2, 3, {2, 3}, {2, 2}}, {2, 4, {2, 4}, {3, 2}}, {3, 4, {3, 4}, {3, 3}},
    };
    int scoreCells = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            scoreCells += roundrobin::isScoreCell(c, r, 4);
    EXPECT_EQ(scoreCells, 6);
    for (const Row& row : table) {
        EXPECT_TRUE(roundrobin::isScoreCell(row.c, row.r, 4));
        EXPECT_EQ(roundrobin::rowEntrantTarget(row.c, row.r), row.left);
        EXPECT_EQ(roundrobin::columnEntrantTarget(row.c, row.r), row.right);
    }
    EXPECT_FALSE(roundrobin::isScoreCell(3, 1, 4)); // above the diagonal
    EXPECT_FALSE(roundrobin::isScoreCell(2, 2, 4)); // on it
}

TEST(CrossTable, TwentyEntrantsFillEveryMatchColumnExactlyOnce)
{
    std::set<std::pair<int, int>> filled; // (entrant, column)
    int cells = 0;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c) {
            if (!roundrobin::isScoreCell(c, r, 20))
                continue;
            ++cells;
            const Target a = roundrobin::rowEntrantTarget(c, r), b = roundrobin::columnEntrantTarget(c, r);
            EXPECT_TRUE(filled.insert({a.entrant, a.column}).second);
            EXPECT_TRUE(filled.insert({b.entrant, b.column}).second);
            // The inverse names the same cell and the right part.
            EXPECT_EQ(roundrobin::source(a.entrant, a.column), (roundrobin::Source{c, r, true}));
            EXPECT_EQ(roundrobin::source(b.entrant, b.column), (roundrobin::Source{c, r, false}));
        }
    EXPECT_EQ(cells, 190);
    EXPECT_EQ(filled.size(), 380u); // 20 entrants x 19 match columns
    for (const auto& [entrant, column] : filled)
        EXPECT_TRUE(column >= 1 && column <= 19);
    EXPECT_EQ(roundrobin::rowEntrantTarget(1, 20), (Target{1, 20}));
    EXPECT_EQ(roundrobin::columnEntrantTarget(1, 20), (Target{19, 1}));
    EXPECT_EQ(roundrobin::columnEntrantTarget(19, 20), (Target{19, 19}));
}

TEST(CrossTable, TypingTenSevenKeystrokeByKeystroke)
{
    Plan p({"Anna", "Bernd", "Clara", "Dirk"});
    const struct { const char* text; const char* row3; const char* row1; } steps[] = {
        {"1", "", ""}, {"10", "", ""}, {"10:", "10", ""}, {"10:7", "10", "7"},
        {"10:", "10", ""}, {"10", "10", ""}, {"1", "10", ""}, {"", "", ""},
    };
    for (const auto& s : steps) {
        p.type(1, 3, QString::fromLatin1(s.text));
        EXPECT_EQ(p.standings.Cells(1, 3), s.row3) << s.text;
        EXPECT_EQ(p.standings.Cells(2, 1), s.row1) << s.text;
    }
    p.type(3, 1, "5:3"); // a blocked cell reaches no standings cell
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(p.standings.Cells(c, r).isEmpty());
}

TEST(CrossTable, AnInvalidPartChangesNoStandingsCell)
{
    Plan p({"Anna", "Bernd", "Clara"});
    p.type(1, 2, "4:5");
    p.cross.setCells(1, 2, "4:x");
    EXPECT_THROW(roundrobin::enterScore(p.standings, p.cross, 3, 1, 2), EConvertError);
    EXPECT_EQ(p.standings.Cells(1, 2), "4");
    EXPECT_EQ(p.standings.Cells(1, 1), "5");
}

TEST(CrossTable, ScoresReachTheirEntrantsInASortedTable)
{
    Plan p({"Anna", "Bernd", "Clara", "Dirk"});
    p.type(1, 2, "3:1");
    // A click on a title cell reordered the rows: Dirk, Clara, Anna, Bernd.
    p.standings.RowSwap(1, 4);
    p.standings.RowSwap(2, 3);
    p.standings.RowSwap(3, 4);
    p.type(3, 4, "6:2"); // Dirk 6, Clara 2
    EXPECT_EQ(p.standings.Cells(0, 1), "Dirk");
    EXPECT_EQ(p.standings.Cells(3, 1), "6");
    EXPECT_EQ(p.standings.Cells(3, 2), "2");
    EXPECT_EQ(p.standings.Cells(1, 3), "1");  // Anna's score stayed in Anna's row
    EXPECT_EQ(p.standings.Cells(1, 4), "3");  // and Bernd's in Bernd's
}

TEST(CrossTable, EntrantsOfTheSameNameAreToldApartByTheirScores)
{
    Plan p({"Tom", "Eva", "Tom", "Udo"});
    p.type(1, 2, "7:1"); // Eva 7, the first Tom 1
    p.type(2, 3, "4:2"); // the second Tom 4, Eva 2
    // The two Toms swap places in the table.
    p.standings.RowSwap(1, 3);
    const std::vector<int> rows = roundrobin::entrantRows(p.standings, 4);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[3], 1);
    p.type(1, 4, "0:9"); // the first Tom scores 9 against Udo
    EXPECT_EQ(p.standings.Cells(3, 3), "9");
    EXPECT_EQ(p.standings.Cells(1, 3), "1");
    EXPECT_EQ(p.standings.Cells(3, 1).trimmed(), "");
}

} // namespace

// A game saved by an earlier version may hold empty rows among its entrants (the Down key
// added them, a header sort moved them and left a blank in each cell). They belong to no
// entrant, also not to an entrant without a name: its scores stay in its own row.
TEST(CrossTable, EmptyRowsAmongTheEntrantsBelongToNone)
{
    Plan p({"Anna", "", "Clara"});
    p.type(1, 2, "4:1"); // the nameless entrant 4, Anna 1
    const auto cellsOf = [&](int r) {
        QStringList texts;
        for (int c = 0; c < p.standings.ColCount(); ++c)
            texts << p.standings.Cells(c, r);
        return texts;
    };
    // The table as a sort left it: an empty row first, another one between the entrants.
    const QStringList blank(p.standings.ColCount(), QStringLiteral(" "));
    const QStringList rows[] = {blank, cellsOf(1), cellsOf(3), blank, cellsOf(2)};
    p.standings.setRowCount(6);
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < p.standings.ColCount(); ++c)
            p.standings.setCells(c, r, rows[r - 1][c]);

    roundrobin::numberLoadedRows(p.standings, p.cross, 3); // as the reload does
    EXPECT_EQ(roundrobin::entrantRows(p.standings, 3), (std::vector<int>{0, 2, 5, 3}));
    EXPECT_EQ(roundrobin::rowsOfEntrants(p.standings, 3), (std::vector<int>{2, 3, 5}));
    p.type(2, 3, "2:6"); // Clara 2, the nameless entrant 6
    EXPECT_EQ(p.standings.Cells(2, 5), "6");
    EXPECT_EQ(p.standings.Cells(2, 3), "2");
    for (int r : {1, 4})
        EXPECT_EQ(cellsOf(r), blank) << r;
}

// A loaded game's rows carry no numbers: where rows share a name, the entrants take the rows
// that fit all their scores best, not the first row that fits. Entrant 1's match against
// Eva holds no score yet (one character), so both "Tom" rows fit it; only entrant 2 tells
// them apart, and the table shows entrant 2's row first, as a sort left it.
TEST(CrossTable, ALoadedGameGivesRowsOfOneNameTheBestFitOfAllScores)
{
    Plan p({"Tom", "Tom", "Eva"});
    p.cross.setCells(1, 2, "4:4");
    p.cross.setCells(1, 3, "6");
    p.cross.setCells(2, 3, "0:7");
    const char* rows[3][3] = {{"Tom", "4", "7"}, {"Tom", "4", "9"}, {"Eva", " ", "0"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.standings.setCells(c, r, QString::fromLatin1(rows[r - 1][c]));
    roundrobin::numberLoadedRows(p.standings, p.cross, 3);
    EXPECT_EQ(roundrobin::entrantRows(p.standings, 3), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(p.standings.Cells(roundrobin::EntrantColumn, 1), "2");
}
