#include "cross_table.h"

#include "grid/gridcore.h"
#include "plans/common/assignment.h"
#include "plans/common/score.h"
#include "platform/errors.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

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

// What the cross table says each entrant's match cells hold: index t, then k - 1 for match
// column k; nothing where no score reads there yet.
using Expected = std::vector<std::vector<std::optional<QString>>>;

Expected expectedCells(const FilterGridCore& cross, int n)
{
    Expected expected(size_t(std::max(n, 0)) + 1);
    for (int t = 1; t <= n; ++t)
        for (int k = 1; k < n; ++k) {
            const Source s = source(t, k);
            score::Entry e;
            try {
                e = score::parse(cross.Cells(s.col, s.row));
            } catch (const EConvertError&) {
                e.kind = score::Entry::Keep;
            }
            expected[size_t(t)].push_back(e.kind == score::Entry::Keep ? std::nullopt
                                                                        : std::optional(s.left ? e.left : e.right));
        }
    return expected;
}

// How many of an entrant's match cells in standings row `row` differ from what the cross table
// says, the row's cells read `shift` columns on.
int mismatches(const FilterGridCore& standings, const std::vector<std::optional<QString>>& expected, int row,
               int shift)
{
    int differ = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] && score::trimmed(standings.Cells(int(i) + 1 + shift, row)) != *expected[i])
            ++differ;
    return differ;
}

// "¯" stands for a line break in a grid file.
bool isLineBreak(QChar c)
{
    return c == QChar(0x00AF) || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// A name on one line: each line break becomes a blank, as a cell does.
QString oneLine(const QString& name)
{
    QString line = name;
    for (QChar& c : line)
        if (isLineBreak(c))
            c = QLatin1Char(' ');
    return line;
}

// A name as rows are matched by it: on one line, and a sort's lone blank in an empty cell as
// the empty name.
QString nameKey(const QString& name)
{
    const QString line = oneLine(name);
    return line == QLatin1String(" ") ? QString() : line;
}

// The lines a sort cut a name into: it moved a row as its cells joined by line breaks and cut
// the text at every CR, LF or CR LF, so a name that held b of them left its first line in the
// name cell, the others in the next b cells, and every score b cells on.
QStringList nameLines(const QString& name)
{
    QStringList lines{QString()};
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isLineBreak(name.at(i))) {
            lines.last().append(name.at(i));
            continue;
        }
        if (name.at(i) == QLatin1Char('\r') && i + 1 < name.size() && name.at(i + 1) == QLatin1Char('\n'))
            ++i;
        lines.append(QString());
    }
    return lines;
}

int lineBreaks(const QString& name)
{
    return int(nameLines(name).size()) - 1;
}

QString firstLine(const QString& name)
{
    return nameKey(nameLines(name).first());
}

// Whether a row is the one a sort split by a line break in `name`: the name's lines in the name
// cell and the cells after it (as far as the row reaches), an empty line as the sort's blank.
bool splitBy(const QString& name, const FilterGridCore& standings, int row)
{
    const QStringList lines = nameLines(name);
    if (lines.size() < 2)
        return false;
    for (int c = 0; c < int(lines.size()) && c < standings.ColCount(); ++c)
        if (score::trimmed(standings.Cells(c, row)) != score::trimmed(lines[c]))
            return false;
    return true;
}

bool holdsNothing(const FilterGridCore& standings, int row)
{
    for (int c = 0; c < standings.ColCount(); ++c)
        if (!score::trimmed(standings.Cells(c, row)).isEmpty())
            return false;
    return true;
}

// How badly a row fits an entrant, 0 for the best; `worst` is above every value it gives.
struct Misfit {
    std::function<int(int entrant, int row)> of;
    int worst;
};

// Entrants and rows, each in ascending order: entrant i takes row rows[result[i]], or none
// where the result is -1. The rows taken fit least badly altogether; among equal fits an
// entrant keeps its place in the order.
std::vector<int> bestFit(const std::vector<int>& entrants, const std::vector<int>& rows, const Misfit& misfit)
{
    if (entrants.empty())
        return {};
    // A column beyond the rows stands for no row, worse than any row.
    const int weight = int(entrants.size()) + 1, none = misfit.worst * weight;
    const size_t columns = std::max(entrants.size(), rows.size());
    std::vector<std::vector<int>> cost(entrants.size(), std::vector<int>(columns, none));
    for (size_t i = 0; i < entrants.size(); ++i)
        for (size_t j = 0; j < rows.size(); ++j)
            cost[i][j] = misfit.of(entrants[i], rows[j]) * weight + (i != j ? 1 : 0);
    std::vector<int> taken = cheapestAssignment(cost);
    for (int& j : taken)
        if (j >= int(rows.size()))
            j = -1;
    return taken;
}

// Where rows share the entrants' name, the scores decide.
Misfit ofTheSameName(const FilterGridCore& standings, const Expected& expected, int n)
{
    return {[&standings, &expected](int t, int row) { return mismatches(standings, expected[size_t(t)], row, 0); },
            n};
}

// An entrant whose name no row shows (a row split by a line break in its name, a name changed
// by hand) takes a row no name claimed: the one that fits its scores best, read as far on as
// its name's line breaks may have moved them; then one that shows its name's first line, then
// one that shows anything at all (not an empty row of an earlier version's Down key).
Misfit ofAnotherName(const FilterGridCore& standings, const FilterGridCore& cross, const Expected& expected, int n)
{
    return {[&standings, &cross, &expected, n](int t, int row) {
                const QString name = cross.Cells(0, t);
                int scores = n;
                // A row keeps only the shown columns, so no score moved further than n.
                for (int shift = 0; shift <= std::min(lineBreaks(name), n); ++shift)
                    scores = std::min(scores, mismatches(standings, expected[size_t(t)], row, shift));
                const bool nameShown = nameKey(standings.Cells(0, row)) == firstLine(name);
                return (scores * 2 + (nameShown ? 0 : 1)) * 2 + (holdsNothing(standings, row) ? 1 : 0);
            },
            (n * 2 + 2) * 2};
}

// Gives each of `entrants` one of `rows` by `misfit`, in `rowOf` and `taken`.
void assign(const std::vector<int>& entrants, const std::vector<int>& rows, const Misfit& misfit,
            std::vector<int>& rowOf, std::vector<bool>& taken)
{
    const std::vector<int> fit = bestFit(entrants, rows, misfit);
    for (size_t i = 0; i < entrants.size(); ++i)
        if (fit[i] >= 0) {
            rowOf[size_t(entrants[i])] = rows[size_t(fit[i])];
            taken[size_t(rows[size_t(fit[i])])] = true;
        }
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
    const Expected expected = expectedCells(cross, n);
    std::vector<int> rowOf(size_t(std::max(n, 0)) + 1, 0);
    std::vector<bool> taken(size_t(std::max(standings.RowCount(), 1)), false);
    for (const auto& [name, entrants] : entrantsByName)
        assign(entrants, rowsByName[name], ofTheSameName(standings, expected, n), rowOf, taken);

    std::vector<int> unplaced, free;
    for (int t = 1; t <= n; ++t)
        if (rowOf[size_t(t)] == 0)
            unplaced.push_back(t);
    for (int r = 1; r < standings.RowCount(); ++r)
        if (!taken[size_t(r)])
            free.push_back(r);
    assign(unplaced, free, ofAnotherName(standings, cross, expected, n), rowOf, taken);

    for (int t = 1; t <= n; ++t)
        if (rowOf[size_t(t)] > 0)
            standings.setCells(EntrantColumn, rowOf[size_t(t)], QString::number(t));
}

int lastNumberColumn(int n)
{
    return std::max(20, n + 1);
}

void writeSplitRowsAfresh(FilterGridCore& standings, const FilterGridCore& cross, int n)
{
    const std::vector<int> rows = entrantRows(standings, n);
    const Expected expected = expectedCells(cross, n);
    for (int t = 1; t <= n; ++t) {
        const int r = rows[size_t(t)];
        const QString name = cross.Cells(0, t);
        if (r == 0 || !splitBy(name, standings, r))
            continue;
        standings.setCells(0, r, oneLine(name));
        for (int k = 1; k < n; ++k)
            standings.setCells(k, r, expected[size_t(t)][size_t(k - 1)].value_or(QString()));
        standings.setCells(n, r, QString());     // the total and the place are the ranking's
        standings.setCells(n + 1, r, QString());
    }
}

void takeLoadedGame(FilterGridCore& standings, const FilterGridCore& cross, int n)
{
    numberLoadedRows(standings, cross, n);
    writeSplitRowsAfresh(standings, cross, n);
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
