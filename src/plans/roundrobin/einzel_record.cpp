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

int recordRow(const FilterGridCore& standings, const std::vector<int>& rows, int k)
{
    return k <= int(rows.size()) ? rows[size_t(k - 1)] : standings.RowCount();
}

void fillSinglesRecord(TSpiel& spiel, const FilterGridCore& standings, const std::vector<int>& rows, int n,
                       const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int k = 1; k <= 20; ++k) {
        const int r = recordRow(standings, rows, k);
        spiel.Namen(k) = recordCellInTable(standings, 0, r);
        for (int c = 1; c <= 19; ++c)
            spiel.Ergebnisse(k, c) = recordCellInTable(standings, c, r);
        spiel.Gesamt(GesamtIndex(k)) = recordCellInTable(standings, n + 1, r);
        spiel.Platz(k) = recordCellInTable(standings, n + 2, r);
    }
}
