#include "einzel_ranking.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "plans/common/tarr.h"
#include "platform/german.h"

#include <vector>

QStringList rankSingles(FilterGridCore& standings, int n)
{
    if (n < 1 || n > 20)
        return {};
    std::vector<int> sums(size_t(standings.RowCount()), 0);
    for (int r = 1; r < standings.RowCount(); ++r)
        sums[size_t(r)] = german::checkedInt(score::rowSum(standings, r, 1, n - 1));

    Tarr totals(20, 0);
    for (int r = 1; r <= 20 && r < standings.RowCount(); ++r)
        totals[size_t(r - 1)] = std::max(sums[size_t(r)], 0);
    Tarr_sortieren(totals);

    for (int r = 1; r < standings.RowCount(); ++r) {
        const int own = sums[size_t(r)];
        int better = 0;
        for (int q = 1; q < standings.RowCount(); ++q)
            if (sums[size_t(q)] > own && sums[size_t(q)] > 0)
                ++better;
        standings.setCells(n, r, own > 0 ? QString::number(own) : QString());
        standings.setCells(n + 1, r, own > 0 ? QString::number(better + 1) : QString());
    }

    QStringList list;
    for (int v : totals)
        list << QString::number(v);
    return list;
}
