// The place column of every result list of twenty entrants sorts as numbers: a sort by it
// orders 1, 2, …, 20, as a click on its title does.
#include "results/layouts.h"

#include <gtest/gtest.h>

namespace {

// Record row r holds the place (7 r mod 20) + 1: every place once, in no order.
int placeOf(int r)
{
    return 7 * r % 20 + 1;
}

struct Layout {
    const char* what;
    int placeColumn;
    std::function<void(FilterGridCore&, TSpiel&)> fill;
    bool placeAsTotal; // the place stands in the row's Gesamt slot
};

TEST(PlaceSort, EveryListOfTwentySortsItsPlacesAsNumbers)
{
    const Layout layouts[] = {
        {"singles of 20", 21, [](FilterGridCore& g, TSpiel& s) { resultlayout::singles(g, s, 20); }, true},
        {"doubles of 20", 21, [](FilterGridCore& g, TSpiel& s) { resultlayout::doubles(g, s, 20, false); }, false},
        {"split doubles, two groups of 10", 12,
         [](FilterGridCore& g, TSpiel& s) { resultlayout::doubles(g, s, 10, true); }, false},
        {"split singles, two groups of 10", 12,
         [](FilterGridCore& g, TSpiel& s) { resultlayout::splitSingles(g, s, 10); }, false},
        {"two groups of rounds, 14 matches", 21,
         [](FilterGridCore& g, TSpiel& s) { resultlayout::twoGroupRounds(g, s, 14); }, false},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.what);
        TSpiel game;
        for (int r = 1; r <= 20; ++r) {
            const QString place = QString::number(placeOf(r));
            game.Namen(r) = QStringLiteral("Name %1").arg(r);
            game.Namen(20 + r) = QStringLiteral("Partner %1").arg(r);
            (layout.placeAsTotal ? game.Gesamt(GesamtIndex(r)) : game.Platz(r)) = place;
        }
        FilterGridCore grid;
        layout.fill(grid, game);
        ASSERT_EQ(grid.RowCount(), 21);
        ASSERT_EQ(grid.Cells(layout.placeColumn, 0).trimmed(), "Platz");
        grid.Sortiere(QString::number(layout.placeColumn), false, 0, true);
        QStringList places, expected;
        for (int r = 1; r <= 20; ++r) {
            places << grid.Cells(layout.placeColumn, r).trimmed();
            expected << QString::number(r);
        }
        EXPECT_EQ(places, expected);
    }
}

} // namespace
