#include "grid/gridcore.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

// A standings table of n entrants whose match cells hold the given scores.
struct Standings {
    Standings(int n, const std::vector<std::vector<const char*>>& scores) : n(n)
    {
        grid.setRowCount(n + 1);
        grid.setColCount(n + 2);
        for (int r = 1; r <= n; ++r) {
            grid.setCells(0, r, QStringLiteral("Spieler %1").arg(r));
            for (size_t k = 0; r <= int(scores.size()) && k < scores[size_t(r - 1)].size(); ++k)
                grid.setCells(int(k) + 1, r, QString::fromLatin1(scores[size_t(r - 1)][k]));
        }
    }
    // Every row of the layout holds its entrant.
    std::vector<int> rows() const
    {
        std::vector<int> all;
        for (int r = 1; r <= n; ++r)
            all.push_back(r);
        return all;
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 1; r <= n; ++r)
            texts << grid.Cells(c, r);
        return texts;
    }
    int n;
    FilterGridCore grid;
};

TEST(SinglesRanking, TotalsAndPlaces)
{
    const struct {
        const char* what;
        int n;
        std::vector<std::vector<const char*>> scores;
        QStringList totals, places;
    } cases[] = {
        {"ties share the best place", 3, {{"4", "5"}, {"9", ""}, {"7", " "}}, {"9", "9", "7"}, {"1", "1", "3"}},
        {"10 ranks above 9 by number", 3, {{"10"}, {"9"}, {}}, {"10", "9", ""}, {"1", "2", ""}},
        {"only zeros: no total, no place", 5, {{"0", "0", "0", "0"}, {"5"}, {"4"}, {"2", "2"}, {"1"}},
         {"", "5", "4", "4", "1"}, {"", "1", "2", "2", "4"}},
        {"five different totals", 5, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}}, {"1", "2", "3", "4", "5"},
         {"5", "4", "3", "2", "1"}},
        {"a new plan shows nothing", 4, {}, {"", "", "", ""}, {"", "", "", ""}},
        {"negative goals count", 3, {{"-1", "3"}, {"2"}, {"-2"}}, {"2", "2", ""}, {"1", "1", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Standings s(c.n, c.scores);
        rankSingles(s.grid, c.n, s.rows());
        EXPECT_EQ(s.column(c.n), c.totals);
        EXPECT_EQ(s.column(c.n + 1), c.places);
    }
}

TEST(SinglesRanking, TwentyEqualTotalsAllTakePlaceOne)
{
    Standings s(20, std::vector<std::vector<const char*>>(20, {"3"}));
    const QStringList sorted = rankSingles(s.grid, 20, s.rows());
    EXPECT_EQ(s.column(21), QStringList(20, "1"));
    EXPECT_EQ(sorted, QStringList(20, "3"));
}

TEST(SinglesRanking, TheHiddenListHoldsTwentySortedTotals)
{
    Standings s(3, {{"10"}, {"9"}, {"0"}});
    const QStringList expected = QStringList(18, "0") << "9" << "10";
    EXPECT_EQ(rankSingles(s.grid, 3, s.rows()), expected);
}

TEST(SinglesRanking, ADeletedScoreTakesItsTotalAndPlaceAlong)
{
    Standings s(3, {{"5"}, {"3"}, {"1"}});
    rankSingles(s.grid, 3, s.rows());
    EXPECT_EQ(s.column(3), (QStringList{"5", "3", "1"}));
    s.grid.setCells(1, 1, QString());
    rankSingles(s.grid, 3, s.rows());
    EXPECT_EQ(s.column(3), (QStringList{"", "3", "1"}));
    EXPECT_EQ(s.column(4), (QStringList{"", "1", "2"}));
}

TEST(SinglesRanking, ANonNumberStopsBeforeAnythingIsWritten)
{
    Standings s(3, {{"5"}, {"x"}, {"1"}});
    EXPECT_THROW(rankSingles(s.grid, 3, s.rows()), EConvertError);
    EXPECT_EQ(s.column(3), (QStringList{"", "", ""}));
}

} // namespace
