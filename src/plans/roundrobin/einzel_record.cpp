#include "einzel_record.h"

#include "data/records.h"
#include "grid/gridcore.h"

QString recordCell(const FilterGridCore& grid, int c, int r)
{
    if (r >= grid.RowCount())
        return {};
    return grid.Cells(c, r);
}

QString recordCellInTable(const FilterGridCore& grid, int c, int r)
{
    return c < grid.ColCount() ? recordCell(grid, c, r) : QString();
}

void fillSinglesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int r = 1; r <= 20; ++r) {
        spiel.Namen(r) = recordCellInTable(standings, 0, r);
        for (int k = 1; k <= 19; ++k)
            spiel.Ergebnisse(r, k) = recordCellInTable(standings, k, r);
        spiel.Gesamt(GesamtIndex(r)) = recordCellInTable(standings, n + 1, r);
        spiel.Platz(r) = recordCellInTable(standings, n + 2, r);
    }
}
