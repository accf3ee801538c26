#include "einzel_record.h"

#include "data/records.h"
#include "grid/gridcore.h"

QString recordCell(const FilterGridCore& grid, int c, int r)
{
    if (r >= grid.RowCount())
        return {};
    const QString& text = grid.Cells(c, r);
    return text.trimmed().isEmpty() ? QString() : text;
}

namespace {

// A cell beyond the table counts as empty.
QString cellOf(const FilterGridCore& grid, int c, int r)
{
    return c < grid.ColCount() ? recordCell(grid, c, r) : QString();
}

} // namespace

void fillSinglesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int r = 1; r <= 20; ++r) {
        spiel.Namen(r) = cellOf(standings, 0, r);
        for (int k = 1; k <= 19; ++k)
            spiel.Ergebnisse(r, k) = cellOf(standings, k, r);
        spiel.Gesamt(GesamtIndex(r)) = cellOf(standings, n + 1, r);
        spiel.Platz(r) = cellOf(standings, n + 2, r);
    }
}
