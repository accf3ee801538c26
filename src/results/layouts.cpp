#include "layouts.h"

#include <climits>

namespace resultlayout {

namespace {

const QChar Text = QLatin1Char(' ');
const QChar Integer = QLatin1Char('I');
constexpr int Left = 36, Centred = 37;
constexpr int LastGameSlot = 19;

// A fresh table of `cols` columns: the header row and one empty row, widths to be fitted.
void startTable(FilterGridCore& grid, int cols)
{
    grid.setColCount(cols);
    grid.setRowCount(2);
    for (int c = 0; c < cols; ++c)
        grid.setColWidths(c, 0);
}

void matchHeaders(FilterGridCore& grid, int upTo)
{
    grid.setCells(0, 0, QStringLiteral("Spieler"));
    for (int k = 1; k <= std::min(upTo, LastGameSlot); ++k)
        grid.setCells(k, 0, QStringLiteral("Sp") + QString::number(k));
}

// Each listed record row appends a row at the end and fills the next row from the top,
// so the table ends with one spare empty row, which the clean-up removes.
template <typename Listed, typename Fill>
void fillRows(FilterGridCore& grid, TSpiel& game, Listed listed, Fill fill)
{
    int row = 1;
    for (int r = 1; r <= 20; ++r) {
        if (!listed(game.Namen(r).text()))
            continue;
        grid.RowAdd(INT_MAX, QString());
        grid.setCells(0, row, game.Namen(r));
        fill(r, row);
        ++row;
    }
}

// Record row r into table row `row`: games 1 to `lastGame`, then the total and the place
// slot in `totalCol` and the column after it (the total replaces a game written there).
void writeScores(FilterGridCore& grid, TSpiel& game, int r, int row, int lastGame, int totalCol)
{
    for (int k = 1; k <= lastGame; ++k)
        grid.setCells(k, row, game.Ergebnisse(r, k));
    grid.setCells(totalCol, row, game.Gesamt(GesamtIndex(r)));
    grid.setCells(totalCol + 1, row, game.Platz(r));
}

// Columns first .. last hold whole numbers only (games, totals, places): they sort as numbers
// whatever the count. A column's alignment stays as the layout gave it.
void numbersIn(FilterGridCore& grid, int first, int last)
{
    for (int c = first; c <= last && c < grid.ColCount(); ++c)
        if (TColInfo* ci = grid.GetColInfoC(c))
            ci->Typ = Integer;
}

void cleanUp(FilterGridCore& grid)
{
    grid.SortiereIndex();
    grid.ColInfo_Set(-1);
    grid.RowDeleteEmpty();
    grid.ColSetMaxWidths(false, false, true);
}

} // namespace

void singles(FilterGridCore& grid, TSpiel& game, int n)
{
    startTable(grid, n + 2);
    matchHeaders(grid, n);
    grid.setCells(n, 0, QStringLiteral("Ges."));
    grid.setCells(n + 1, 0, PlaceHeader);
    const auto listed = [](const QString& name) { return !name.isEmpty() && name != QLatin1String(" / "); };
    fillRows(grid, game, listed,
             [&](int r, int row) { writeScores(grid, game, r, row, std::min(n, LastGameSlot), n + 1); });
    if (n >= 2) {
        grid.SetColType(0, Text, Left);
        grid.SetColType(1, Integer, Centred);
        grid.SetColType(2, Integer, Centred);
    }
    numbersIn(grid, 1, n + 1);
    cleanUp(grid);
}

void doubles(FilterGridCore& grid, TSpiel& game, int n, bool split)
{
    const int total = split ? n + 1 : n;
    startTable(grid, total + 2);
    matchHeaders(grid, LastGameSlot);
    grid.setCells(total, 0, QStringLiteral("Ges."));
    grid.setCells(total + 1, 0, PlaceHeader);
    const auto listed = [](const QString& name) { return !name.isEmpty() && name != QLatin1String(" / "); };
    fillRows(grid, game, listed, [&](int r, int row) { writeScores(grid, game, r, row, LastGameSlot, total); });
    grid.SetColType(0, Text, Left);
    for (int k = 1; k <= std::min(n, 20); ++k)
        grid.SetColType(k, Integer, Centred);
    numbersIn(grid, 1, total + 1);
    cleanUp(grid);
}

void splitSingles(FilterGridCore& grid, TSpiel& game, int n)
{
    startTable(grid, n + 3);
    matchHeaders(grid, n);
    grid.setCells(n + 1, 0, QStringLiteral("Ges."));
    grid.setCells(n + 2, 0, PlaceHeader);
    const auto listed = [](const QString& name) { return !name.isEmpty() && name != QLatin1String("/"); };
    fillRows(grid, game, listed,
             [&](int r, int row) { writeScores(grid, game, r, row, std::min(n, LastGameSlot), n + 1); });
    grid.SetColType(0, Text, Left);
    for (int c = 1; c <= n + 2; ++c)
        grid.SetColType(c, Integer, Centred);
    cleanUp(grid);
}

void twoGroupRounds(FilterGridCore& grid, TSpiel& game, int n)
{
    const QString place = QStringLiteral(" Platz      ");
    grid.setColCount(n + 8);
    grid.setRowCount(n);
    for (int c = 1; c < n + 8; ++c)
        grid.setColWidths(c, 0);
    grid.setCells(0, 0, QStringLiteral("Gr"));
    grid.setCells(1, 0, QStringLiteral("Spieler 1"));
    grid.setCells(2, 0, QStringLiteral("Spieler 2"));
    for (int k = 1; k <= std::min(n, LastGameSlot); ++k)
        grid.setCells(k + 2, 0, QStringLiteral("Sp.") + QString::number(k));
    for (int j = 1; j <= 3; ++j)
        grid.setCells(n + 2 + j, 0, QStringLiteral("Rd.") + QString::number(j));
    grid.setCells(n + 6, 0, QStringLiteral("Ges."));
    grid.setCells(n + 7, 0, place);

    int row = 1;
    for (int r = 1; r <= 20; ++r) {
        const bool first = !game.Namen(2 * r - 1).isEmpty(), second = !game.Namen(2 * r).isEmpty();
        if (r <= 7 ? !(first || second) : !(first && second))
            continue;
        grid.setCells(0, row, r <= 10 ? QStringLiteral("1") : QStringLiteral("2"));
        grid.setCells(1, row, game.Namen(2 * r - 1));
        grid.setCells(2, row, game.Namen(2 * r));
        for (int k = 1; k <= std::min(n, LastGameSlot); ++k)
            grid.setCells(k + 2, row, game.Ergebnisse(r, k));
        for (int j = 1; j <= 3; ++j)
            grid.setCells(n + 2 + j, row, game.Runden(r, j));
        grid.setCells(n + 6, row, game.Gesamt(GesamtIndex(r)));
        grid.setCells(n + 7, row, game.Platz(r));
        ++row;
        grid.setRowCount(row);
    }

    grid.SetColType(0, Integer, Centred);
    grid.SetColType(1, Text, Left);
    grid.SetColType(2, Text, Left);
    for (int c = 3; c <= std::min(n + 6, 20); ++c)
        grid.SetColType(c, Integer, Centred);
    numbersIn(grid, 3, n + 7);
    grid.SetSortierCols(place);
    grid.SortiereIndex();
    grid.ColInfo_Set(-1);
    grid.ColSetMaxWidths(false, false, true);
}

} // namespace resultlayout
