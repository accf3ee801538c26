#include "doppel_record.h"

#include "data/records.h"
#include "grid/gridcore.h"

namespace {

// The grid keeps the texts of columns beyond its column count, and the record takes them.
QString cellOf(const FilterGridCore& grid, int c, int r)
{
    if (r >= grid.RowCount())
        return {};
    const QString& text = grid.Cells(c, r);
    return text.trimmed().isEmpty() ? QString() : text;
}

} // namespace

void fillDoublesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int r = 1; r <= 20; ++r) {
        spiel.Namen(r) = cellOf(standings, 0, r);
        for (int k = 1; k <= 19; ++k)
            spiel.Ergebnisse(r, k) = cellOf(standings, k, r);
        spiel.Gesamt(GesamtIndex(r)) = cellOf(standings, n, r);
        spiel.Platz(r) = cellOf(standings, n + 1, r);
    }
}
