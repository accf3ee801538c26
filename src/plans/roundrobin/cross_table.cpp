#include "cross_table.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "platform/errors.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace roundrobin {

bool isScoreCell(int c, int r, int n)
{
    return c >= 1 && r > c && r <= n;
}

Target rowEntrantTarget(int c, int r)
{
    return {c, r};
}

Target columnEntrantTarget(int c, int r)
{
    return {r - 1, c};
}

Source source(int t, int k)
{
    const int opponent = k < t ? k : k + 1;
    if (opponent < t)
        return {opponent, t, true};
    return {t, opponent, false};
}

namespace {

// How many of entrant t's match cells in standings row `row` differ from what the cross table says.
int mismatches(const FilterGridCore& standings, const FilterGridCore& cross, int n, int t, int row, Cell edited)
{
    int differ = 0;
    for (int k = 1; k < n; ++k) {
        const Source s = source(t, k);
        if (s.col == edited.col && s.row == edited.row)
            continue;
        score::Entry e;
        try {
            e = score::parse(cross.Cells(s.col, s.row));
        } catch (const EConvertError&) {
            continue;
        }
        if (e.kind == score::Entry::Keep)
            continue;
        const QString expected = s.left ? e.left : e.right;
        if (score::trimmed(standings.Cells(k, row)) != expected)
            ++differ;
    }
    return differ;
}

} // namespace

std::vector<int> entrantRows(const FilterGridCore& standings, const FilterGridCore& cross, int n, Cell edited)
{
    std::vector<int> rows(size_t(std::max(n, 0)) + 1, 0);
    std::map<QString, std::vector<int>> entrantsByName, rowsByName;
    for (int t = 1; t <= n; ++t)
        entrantsByName[score::trimmed(cross.Cells(0, t))].push_back(t);
    for (int r = 1; r < standings.RowCount(); ++r)
        rowsByName[score::trimmed(standings.Cells(0, r))].push_back(r);

    std::vector<bool> taken(size_t(std::max(standings.RowCount(), 1)), false);
    for (const auto& [name, entrants] : entrantsByName) {
        const std::vector<int>& candidates = rowsByName[name];
        std::vector<std::tuple<int, int, int>> pairs; // mismatches, entrant, row
        for (int t : entrants)
            for (int r : candidates)
                pairs.emplace_back(entrants.size() > 1 || candidates.size() > 1
                                       ? mismatches(standings, cross, n, t, r, edited)
                                       : 0,
                                   t, r);
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [differ, t, r] : pairs) {
            if (rows[size_t(t)] == 0 && !taken[size_t(r)]) {
                rows[size_t(t)] = r;
                taken[size_t(r)] = true;
            }
        }
    }
    // A name no row carries: the row of the layout, unless another entrant has it.
    for (int t = 1; t <= n; ++t)
        if (rows[size_t(t)] == 0 && t < standings.RowCount() && !taken[size_t(t)]) {
            rows[size_t(t)] = t;
            taken[size_t(t)] = true;
        }
    return rows;
}

std::vector<int> rowsOfEntrants(const FilterGridCore& standings, const FilterGridCore& cross, int n)
{
    std::vector<int> rows = entrantRows(standings, cross, n);
    rows.erase(std::remove(rows.begin(), rows.end(), 0), rows.end()); // index 0 and the entrants without a row
    std::sort(rows.begin(), rows.end());
    return rows;
}

void enterScore(FilterGridCore& standings, const FilterGridCore& cross, int n, int c, int r)
{
    if (!isScoreCell(c, r, n))
        return;
    const score::Entry e = score::parse(cross.Cells(c, r));
    if (e.kind == score::Entry::Keep)
        return;
    const std::vector<int> rows = entrantRows(standings, cross, n, {c, r});
    const Target mine = rowEntrantTarget(c, r), theirs = columnEntrantTarget(c, r);
    if (rows[size_t(mine.entrant)] > 0)
        standings.setCells(mine.column, rows[size_t(mine.entrant)], e.left);
    if (rows[size_t(theirs.entrant)] > 0)
        standings.setCells(theirs.column, rows[size_t(theirs.entrant)], e.right);
}

} // namespace roundrobin
