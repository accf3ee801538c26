#include "split_ranking.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "plans/common/tarr.h"
#include "platform/german.h"
#include "split_table.h"

#include <algorithm>
#include <vector>

namespace split {

namespace {

std::vector<int> entrantRows(const FilterGridCore& standings)
{
    std::vector<int> rows;
    for (int group : {1, 2})
        for (int k = 1; k <= GroupSlots; ++k)
            if (standingsRow(group, k) < standings.RowCount())
                rows.push_back(standingsRow(group, k));
    return rows;
}

void put(FilterGridCore& standings, int c, int r, const QString& text)
{
    if (c < standings.ColCount())
        standings.setCells(c, r, text);
}

} // namespace

QStringList rankGroups(FilterGridCore& standings, int n, score::NonNumber nonNumber)
{
    if (n < 1 || n > GroupSlots)
        return {};
    const std::vector<int> rows = entrantRows(standings);
    // A total beyond the integer's range is refused before anything is written.
    std::vector<int> sums;
    for (int r : rows)
        sums.push_back(german::checkedInt(score::rowSum(standings, r, 1, n, nonNumber)));

    Tarr totals(size_t(2 * GroupSlots), 0);
    for (size_t i = 0; i < sums.size() && i < totals.size(); ++i)
        totals[i] = std::max(sums[i], 0);
    Tarr_sortieren(totals);

    for (size_t i = 0; i < rows.size(); ++i) {
        const int own = sums[i];
        int better = 0;
        for (int other : sums)
            if (other > own && other > 0)
                ++better;
        put(standings, n + 1, rows[i], own > 0 ? QString::number(own) : QString());
        put(standings, n + 2, rows[i], own > 0 ? QString::number(better + 1) : QString());
    }
    if (LabelRow < standings.RowCount())
        for (int c = n + 1; c <= n + 3; ++c)
            put(standings, c, LabelRow, QString());

    QStringList list;
    for (int v : totals)
        list << QString::number(v);
    return list;
}

} // namespace split
