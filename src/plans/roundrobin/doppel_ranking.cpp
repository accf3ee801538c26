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

QStringList rankDoubles(FilterGridCore& standings, int n, const std::vector<int>& rows, score::NonNumber nonNumber)
{
    if (n < 1 || n > 20)
        return {};
    std::vector<int> sums;
    for (int r : rows)
        sums.push_back(german::checkedInt(score::rowSum(standings, r, 1, n - 1, nonNumber)));
    const int totalCol = n, placeCol = n + 1, copyCol = n + 2;
    for (size_t i = 0; i < rows.size(); ++i)
        standings.setCells(totalCol, rows[i], sums[i] > 0 ? QString::number(sums[i]) : QString());

    // The copy column: row 1's total, the other rows' places from before this ranking.
    for (int r = 1; r < standings.RowCount(); ++r) {
        const std::optional<int> from =
            score::cellNumber(textOf(standings, r == 1 ? totalCol : placeCol, r), nonNumber);
        standings.setCells(copyCol, r, from ? QString::number(*from) : QString());
    }

    Tarr totals(20, 0);
    for (size_t i = 0; i < sums.size() && i < totals.size(); ++i)
        totals[i] = std::max(sums[i], 0);
    Tarr_sortieren(totals);

    for (size_t i = 0; i < rows.size(); ++i) {
        const int own = sums[i];
        if (own <= 0) {
            standings.setCells(placeCol, rows[i], QString());
            continue;
        }
        int better = 0;
        for (int v : totals)
            if (v > own)
                ++better;
        standings.setCells(placeCol, rows[i], QString::number(better + 1));
    }

    QStringList list;
    for (int v : totals)
        list << QString::number(v);
    return list;
}
