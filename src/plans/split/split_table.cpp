#include "split_table.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"

namespace split {

int standingsRow(int group, int k)
{
    return group == 1 ? k : LabelRow + k;
}

Cell rowEntrantCell(int c, int r)
{
    return {c, standingsRow(2, r)};
}

Cell columnEntrantCell(int c, int r)
{
    return {r, standingsRow(1, c)};
}

bool isLocked(int c, int r, int n)
{
    return c > n || r > n;
}

int lockMessages(int c, int r, int n)
{
    return (c > n ? 1 : 0) + (r > n ? 1 : 0);
}

namespace {

void put(FilterGridCore& standings, Cell cell, const QString& text)
{
    // The totals and places right of the match columns are the ranking's alone.
    if (cell.column < standings.ColCount() && cell.row < standings.RowCount())
        standings.setCells(cell.column, cell.row, text);
}

} // namespace

void enterScore(FilterGridCore& standings, const FilterGridCore& cross, int n, int c, int r)
{
    if (c < 1 || r < 1 || isLocked(c, r, n))
        return;
    const score::Entry e = score::parse(cross.Cells(c, r));
    if (e.kind == score::Entry::Keep)
        return;
    put(standings, rowEntrantCell(c, r), e.left);
    put(standings, columnEntrantCell(c, r), e.right);
}

QString nameOrPlaceholder(const QString& firstSlot, const QString& name, const QString& placeholder)
{
    return firstSlot.isEmpty() ? placeholder : name;
}

} // namespace split
