// The doubles round robin without a window: ranking with its copy column and the total
// playing time of the doubles clock.
#include "grid/gridcore.h"
#include "plans/common/match_clock.h"
#include "plans/roundrobin/cross_table.h"
#include "plans/roundrobin/doppel_ranking.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

// Column c of the four team rows.
QStringList column(const FilterGridCore& grid, int c)
{
    QStringList texts;
    for (int r = 1; r <= 4; ++r)
        texts << grid.Cells(c, r);
    return texts;
}

// The four team rows in the layout's order.
const std::vector<int> TeamRows = {1, 2, 3, 4};

// A standings table of four teams: match columns 1-3, "Ges." 4, " Plz." 5, copy column 6.
struct Table {
    Table(const std::vector<std::vector<const char*>>& scores, const QStringList& places)
    {
        grid.setRowCount(5);
        grid.setColCount(6);
        for (int r = 1; r <= 4; ++r) {
            grid.setCells(0, r, QStringLiteral("Team %1").arg(r));
            for (size_t k = 0; k < scores[size_t(r - 1)].size(); ++k)
                grid.setCells(int(k) + 1, r, QString::fromLatin1(scores[size_t(r - 1)][k]));
            grid.setCells(5, r, places.value(r - 1));
            grid.setCells(6, r, QStringLiteral("x"));
        }
    }
    FilterGridCore grid;
};

// One table of inputs through both rankings. Totals and places agree; only the doubles
// ranking keeps the copy column (row 1 its new total, the others their earlier places).
TEST(DoublesRanking, SideBySideWithTheSinglesRanking)
{
    const struct {
        const char* what;
        std::vector<std::vector<const char*>> scores;
        QStringList placesBefore, totals, places, copy;
    } cases[] = {
        {"a deleted score", {{"", "", ""}, {"2", "", ""}, {}, {}}, {"1", "2", "", ""},
         {"", "2", "", ""}, {"", "1", "", ""}, {"", "2", "", ""}},
        {"a team with only zeros", {{"0", "0", "0"}, {"5"}, {"4"}, {"1"}}, {"", "", "", ""},
         {"", "5", "4", "1"}, {"", "1", "2", "3"}, {"", "", "", ""}},
        {"a negative score", {{"-1", "3"}, {"2"}, {"-2"}, {"4"}}, {"", "3", "1", ""},
         {"2", "2", "", "4"}, {"2", "2", "", "1"}, {"2", "3", "1", ""}},
        {"blank cells after a sort", {{" ", "3", " "}, {" "}, {"1", " ", " "}, {}}, {" ", " ", "1", " "},
         {"3", "", "1", ""}, {"1", "", "2", ""}, {"3", "", "1", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table doubles(c.scores, c.placesBefore), singles(c.scores, c.placesBefore);
        const QStringList doublesList = rankDoubles(doubles.grid, 4, TeamRows);
        const QStringList singlesList = rankSingles(singles.grid, 4, TeamRows);
        EXPECT_EQ(column(doubles.grid, 4), c.totals);
        EXPECT_EQ(column(doubles.grid, 5), c.places);
        EXPECT_EQ(column(doubles.grid, 6), c.copy);
        EXPECT_EQ(column(singles.grid, 4), c.totals);
        EXPECT_EQ(column(singles.grid, 5), c.places);
        EXPECT_EQ(column(singles.grid, 6), QStringList(4, "x")); // the singles ranking has no copy column
        EXPECT_EQ(doublesList, singlesList);
        EXPECT_EQ(doublesList.size(), 20);
    }
}

TEST(DoublesRanking, TiesShareTheBestPlace)
{
    Table t({{"10"}, {"7"}, {"10"}, {"3"}}, {});
    const QStringList list = rankDoubles(t.grid, 4, TeamRows);
    EXPECT_EQ(column(t.grid, 4), (QStringList{"10", "7", "10", "3"}));
    EXPECT_EQ(column(t.grid, 5), (QStringList{"1", "3", "1", "4"}));
    QStringList expected(16, "0");
    expected << "3" << "7" << "10" << "10";
    EXPECT_EQ(list, expected);
}

TEST(DoublesRanking, NoScoreYetGivesTwentyZeros)
{
    Table t({{}, {}, {}, {}}, {});
    EXPECT_EQ(rankDoubles(t.grid, 4, TeamRows), QStringList(20, "0"));
    EXPECT_EQ(column(t.grid, 4), QStringList(4, ""));
    EXPECT_EQ(column(t.grid, 5), QStringList(4, ""));
}

TEST(DoublesRanking, ANonNumberStopsBeforeAnythingIsWritten)
{
    Table t({{"3"}, {"x"}, {"1"}, {}}, {});
    EXPECT_THROW(rankDoubles(t.grid, 4, TeamRows), EConvertError);
    EXPECT_EQ(column(t.grid, 4), QStringList(4, ""));
}

// A loaded game's cell that holds no number (the tail of a name a line break split over its
// row) counts as empty once its loading has said so: a match cell in the total, a place in the
// copy column; every team is ranked.
TEST(DoublesRanking, ALoadedCellThatHoldsNoNumberCountsAsEmpty)
{
    Table t({{"3"}, {"mann / Eva", "4"}, {"1"}, {}}, {"", "", "Tom / Ina", ""});
    rankDoubles(t.grid, 4, TeamRows, score::NonNumber::CountsNothing);
    EXPECT_EQ(column(t.grid, 4), (QStringList{"3", "4", "1", ""}));
    EXPECT_EQ(column(t.grid, 5), (QStringList{"2", "1", "3", ""}));
    EXPECT_EQ(column(t.grid, 6), (QStringList{"3", "", "", ""}));
    EXPECT_EQ(t.grid.Cells(1, 2), "mann / Eva"); // shown as it was loaded
}

// Four teams, six scores typed one after the other; after each the table is ranked as the
// window does. Worked out by hand: the copy column holds row 1's total and the places
// the other rows had before that score.
TEST(DoublesRanking, CopyColumnOfFourTeamsAndSixScores)
{
    FilterGridCore standings, cross;
    standings.setRowCount(5);
    standings.setColCount(6);
    cross.setRowCount(5);
    cross.setColCount(5);
    for (int k = 1; k <= 4; ++k) {
        standings.setCells(0, k, QStringLiteral("Team %1").arg(k));
        cross.setCells(0, k, QStringLiteral("Team %1").arg(k));
        cross.setCells(k, 0, QStringLiteral("Team %1").arg(k));
    }
    roundrobin::numberLayoutRows(standings, 4);
    const struct {
        int c, r;
        const char* typed;
        QStringList totals, places, copy;
    } steps[] = {
        {1, 2, "3:1", {"1", "3", "", ""}, {"2", "1", "", ""}, {"1", "", "", ""}},
        {1, 3, "2:2", {"3", "3", "2", ""}, {"1", "1", "3", ""}, {"3", "1", "", ""}},
        {2, 3, "0:4", {"3", "7", "2", ""}, {"2", "1", "3", ""}, {"3", "1", "3", ""}},
        {1, 4, "5:0", {"3", "7", "2", "5"}, {"3", "1", "4", "2"}, {"3", "1", "3", ""}},
        {2, 4, "1:1", {"3", "8", "2", "6"}, {"3", "1", "4", "2"}, {"3", "1", "4", "2"}},
        {3, 4, "2:3", {"3", "8", "5", "8"}, {"4", "1", "3", "1"}, {"3", "1", "4", "2"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        cross.setCells(s.c, s.r, QString::fromLatin1(s.typed));
        roundrobin::enterScore(standings, cross, 4, s.c, s.r);
        rankDoubles(standings, 4, roundrobin::rowsOfEntrants(standings, 4));
        EXPECT_EQ(column(standings, 4), s.totals);
        EXPECT_EQ(column(standings, 5), s.places);
        EXPECT_EQ(column(standings, 6), s.copy);
    }
    EXPECT_EQ(column(standings, 1), (QStringList{"1", "3", "2", "5"}));
    EXPECT_EQ(column(standings, 2), (QStringList{"2", "4", "0", "1"}));
    EXPECT_EQ(column(standings, 3), (QStringList{"0", "1", "3", "2"}));
}

// Twenty teams below three empty rows, as a game saved by an earlier version holds them
// (its Down key added the rows, a header sort moved them up): both rankings take every team,
// the three beyond row 20 too, and leave the empty rows as they are.
TEST(DoublesRanking, TeamsBeyondRowTwentyAndEmptyRowsAboveThem)
{
    for (const bool doubles : {true, false}) {
        SCOPED_TRACE(doubles ? "doubles" : "singles");
        FilterGridCore standings, cross;
        standings.setRowCount(24);
        standings.setColCount(22);
        cross.setRowCount(21);
        cross.setColCount(21);
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 22; ++c)
                standings.setCells(c, r, " ");
        for (int k = 1; k <= 20; ++k) { // team k in row k + 3 with k goals
            const QString name = QStringLiteral("Team %1").arg(k);
            cross.setCells(0, k, name);
            standings.setCells(0, k + 3, name);
            standings.setCells(1, k + 3, QString::number(k));
        }
        roundrobin::numberLoadedRows(standings, cross, 20); // as the reload does
        const std::vector<int> rows = roundrobin::rowsOfEntrants(standings, 20);
        ASSERT_EQ(rows.size(), 20u);
        EXPECT_EQ(rows.front(), 4);
        EXPECT_EQ(rows.back(), 23);
        const QStringList list = doubles ? rankDoubles(standings, 20, rows) : rankSingles(standings, 20, rows);
        QStringList expectedList;
        for (int k = 1; k <= 20; ++k) {
            expectedList << QString::number(k);
            EXPECT_EQ(standings.Cells(20, k + 3), QString::number(k)) << k;      // Ges.
            EXPECT_EQ(standings.Cells(21, k + 3), QString::number(21 - k)) << k; // the place
        }
        EXPECT_EQ(list, expectedList);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(standings.Cells(20, r), " ") << r;
            EXPECT_EQ(standings.Cells(21, r), " ") << r;
        }
    }
}

TEST(DoublesClock, TotalPlayingTimeForEveryPlanSize)
{
    const struct { int teams, minutes; const char* value; const char* unit; } cases[] = {
        {8, 1, ":09", "Min."},  {10, 1, ":15", "Min."}, {12, 1, ":22", "Min."}, {16, 1, ":40", "Min."},
        {20, 1, "1:03", "Std."}, {8, 5, ":46", "Min."},  {10, 5, "1:15", "Std."}, {12, 5, "1:50", "Std."},
        {16, 5, "3:20", "Std."}, {20, 5, "5:16", "Std."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.teams * 100 + c.minutes);
        const int matches = c.teams * (c.teams - 1) / 2;
        const matchclock::Total t = matchclock::total(
            matchclock::totalMinutes(matchclock::Doppelspiel, matches, c.minutes), matchclock::Doppelspiel.zeroHoursPrefix);
        EXPECT_EQ(t.value, c.value);
        EXPECT_EQ(t.unit, c.unit);
    }
}

} // namespace
