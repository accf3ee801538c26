#include "doppel_ranking.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "plans/common/tarr.h"
#include "platform/german.h"

#include <vector>

namespace {

// The text of a cell, empty for one of blanks (a header-click sort leaves a blank in
// every empty cell) and for a row beyond the table.
QString textOf(const FilterGridCore& grid, int c, int r)
{
    return r < grid.RowCount() ? score::trimmed(grid.Cells(c, r)) : QString();
}

} // namespace

QStringList rankDoubles(FilterGridCore& standings, int n)
{
    if (n < 1 || n > 20)
        return {};
    const int rows = standings.RowCount();
    std::vector<int> sums(size_t(std::max(rows, 1)), 0);
    for (int r = 1; r < rows; ++r)
        sums[size_t(r)] = german::checkedInt(score::rowSum(standings, r, 1, n - 1));
    const int totalCol = n, placeCol = n + 1, copyCol = n + 2;
    for (int r = 1; r < rows; ++r)
        standings.setCells(totalCol, r, sums[size_t(r)] > 0 ? QString::number(sums[size_t(r)]) : QString());

    // The copy column: row 1's total, the other rows' places from before this ranking.
    for (int r = 1; r < rows; ++r) {
        const QString from = textOf(standings, r == 1 ? totalCol : placeCol, r);
        standings.setCells(copyCol, r, from.isEmpty() ? QString() : QString::number(german::toInt(from)));
    }

    Tarr totals(20, 0);
    for (int r = 1; r <= 20; ++r)
        totals[size_t(r - 1)] = r < rows ? std::max(sums[size_t(r)], 0) : 0;
    Tarr_sortieren(totals);

    for (int r = 1; r <= 20 && r < rows; ++r) {
        const int own = sums[size_t(r)];
        if (own <= 0) {
            standings.setCells(placeCol, r, QString());
            continue;
        }
        int better = 0;
        for (int v : totals)
            if (v > own)
                ++better;
        standings.setCells(placeCol, r, QString::number(better + 1));
    }

    QStringList list;
    for (int v : totals)
        list << QString::number(v);
    return list;
}
