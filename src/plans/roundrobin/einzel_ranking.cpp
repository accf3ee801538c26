#include "einzel_ranking.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "plans/common/tarr.h"
#include "platform/german.h"

QStringList rankSingles(FilterGridCore& standings, int n, const std::vector<int>& rows, score::NonNumber nonNumber)
{
    if (n < 1 || n > 20)
        return {};
    std::vector<int> sums;
    for (int r : rows)
        sums.push_back(german::checkedInt(score::rowSum(standings, r, 1, n - 1, nonNumber)));

    Tarr totals(20, 0);
    for (size_t i = 0; i < sums.size() && i < totals.size(); ++i)
        totals[i] = std::max(sums[i], 0);
    Tarr_sortieren(totals);

    for (size_t i = 0; i < rows.size(); ++i) {
        const int own = sums[i];
        int better = 0;
        for (int other : sums)
            if (other > own && other > 0)
                ++better;
        standings.setCells(n, rows[i], own > 0 ? QString::number(own) : QString());
        standings.setCells(n + 1, rows[i], own > 0 ? QString::number(better + 1) : QString());
    }

    QStringList list;
    for (int v : totals)
        list << QString::number(v);
    return list;
}
