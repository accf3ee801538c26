#include "doppel_record.h"

#include "data/records.h"
#include "einzel_record.h"
#include "grid/gridcore.h"

void fillDoublesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int r = 1; r <= 20; ++r) {
        spiel.Namen(r) = recordCell(standings, 0, r);
        for (int k = 1; k <= 19; ++k)
            spiel.Ergebnisse(r, k) = recordCell(standings, k, r);
        spiel.Gesamt(GesamtIndex(r)) = recordCell(standings, n, r);
        spiel.Platz(r) = recordCell(standings, n + 1, r);
    }
}
