#include "cross_table.h"

#include "grid/gridcore.h"
#include "plans/common/assignment.h"
#include "plans/common/score.h"
#include "platform/errors.h"

#include <algorithm>
#include <map>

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
int mismatches(const FilterGridCore& standings, const FilterGridCore& cross, int n, int t, int row)
{
    int differ = 0;
    for (int k = 1; k < n; ++k) {
        const Source s = source(t, k);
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

// A sort leaves a lone blank in an empty cell.
QString nameKey(const QString& name)
{
    return name == QLatin1String(" ") ? QString() : name;
}

// Entrants and rows of one name, each in ascending order: entrant i takes row rows[result[i]],
// or none where the result is -1.
std::vector<int> bestFit(const FilterGridCore& standings, const FilterGridCore& cross, int n,
                         const std::vector<int>& entrants, const std::vector<int>& rows)
{
    if (entrants.empty())
        return {};
    // Scores decide; among equal fits an entrant keeps its place in the order. A column
    // beyond the rows stands for no row, worse than any row.
    const int weight = int(entrants.size()) + 1, none = n * weight;
    const size_t columns = std::max(entrants.size(), rows.size());
    std::vector<std::vector<int>> cost(entrants.size(), std::vector<int>(columns, none));
    for (size_t i = 0; i < entrants.size(); ++i)
        for (size_t j = 0; j < rows.size(); ++j)
            cost[i][j] = mismatches(standings, cross, n, entrants[i], rows[j]) * weight + (i != j ? 1 : 0);
    std::vector<int> taken = cheapestAssignment(cost);
    for (int& j : taken)
        if (j >= int(rows.size()))
            j = -1;
    return taken;
}

} // namespace

void numberLayoutRows(FilterGridCore& standings, int n)
{
    for (int r = 1; r < standings.RowCount(); ++r)
        standings.setCells(EntrantColumn, r, r <= n ? QString::number(r) : QString());
}

void numberLoadedRows(FilterGridCore& standings, const FilterGridCore& cross, int n)
{
    std::map<QString, std::vector<int>> entrantsByName, rowsByName;
    for (int t = 1; t <= n; ++t)
        entrantsByName[nameKey(cross.Cells(0, t))].push_back(t);
    for (int r = 1; r < standings.RowCount(); ++r) {
        rowsByName[nameKey(standings.Cells(0, r))].push_back(r);
        standings.setCells(EntrantColumn, r, QString());
    }
    std::vector<int> rowOf(size_t(std::max(n, 0)) + 1, 0);
    std::vector<bool> taken(size_t(std::max(standings.RowCount(), 1)), false);
    for (const auto& [name, entrants] : entrantsByName) {
        const std::vector<int>& rows = rowsByName[name];
        const std::vector<int> fit = bestFit(standings, cross, n, entrants, rows);
        for (size_t i = 0; i < entrants.size(); ++i)
            if (fit[i] >= 0) {
                rowOf[size_t(entrants[i])] = rows[size_t(fit[i])];
                taken[size_t(rows[size_t(fit[i])])] = true;
            }
    }
    for (int t = 1; t <= n; ++t) {
        if (rowOf[size_t(t)] == 0 && t < standings.RowCount() && !taken[size_t(t)]) {
            rowOf[size_t(t)] = t;
            taken[size_t(t)] = true;
        }
        if (rowOf[size_t(t)] > 0)
            standings.setCells(EntrantColumn, rowOf[size_t(t)], QString::number(t));
    }
}

int lastNumberColumn(int n)
{
    return std::max(20, n + 1);
}

void takeLoadedGame(FilterGridCore& standings, const FilterGridCore& cross, int n)
{
    numberLoadedRows(standings, cross, n);
    for (int c = 1; c <= n + 1 && c < standings.ColCount(); ++c)
        if (TColInfo* ci = standings.ColInfoC(c))
            ci->Typ = QLatin1Char('I');
}

std::vector<int> entrantRows(const FilterGridCore& standings, int n)
{
    std::vector<int> rows(size_t(std::max(n, 0)) + 1, 0);
    for (int r = 1; r < standings.RowCount(); ++r) {
        bool ok = false;
        const int t = standings.Cells(EntrantColumn, r).toInt(&ok);
        if (ok && t >= 1 && t <= n && rows[size_t(t)] == 0)
            rows[size_t(t)] = r;
    }
    return rows;
}

std::vector<int> rowsOfEntrants(const FilterGridCore& standings, int n)
{
    std::vector<int> rows = entrantRows(standings, n);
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
    const std::vector<int> rows = entrantRows(standings, n);
    const Target mine = rowEntrantTarget(c, r), theirs = columnEntrantTarget(c, r);
    if (rows[size_t(mine.entrant)] > 0)
        standings.setCells(mine.column, rows[size_t(mine.entrant)], e.left);
    if (rows[size_t(theirs.entrant)] > 0)
        standings.setCells(theirs.column, rows[size_t(theirs.entrant)], e.right);
}

} // namespace roundrobin
