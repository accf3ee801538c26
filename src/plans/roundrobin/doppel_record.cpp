#include "doppel_record.h"

#include "data/records.h"
#include "einzel_record.h"
#include "grid/gridcore.h"

void fillDoublesRecord(TSpiel& spiel, const FilterGridCore& standings, const std::vector<int>& rows, int n,
                       const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int k = 1; k <= 20; ++k) {
        const int r = recordRow(standings, rows, k);
        spiel.Namen(k) = recordCell(standings, 0, r);
        for (int c = 1; c <= 19; ++c)
            spiel.Ergebnisse(k, c) = recordCell(standings, c, r);
        spiel.Gesamt(GesamtIndex(k)) = recordCell(standings, n, r);
        spiel.Platz(k) = recordCell(standings, n + 1, r);
    }
}
