#include "einzel_record.h"

#include "data/records.h"
#include "grid/gridcore.h"
#include "plans/common/record_text.h"

void fillSinglesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header)
{
    spiel.Ueberschrift() = header;
    for (int r = 1; r <= 20; ++r) {
        spiel.Namen(r) = recordText(standings, 0, r);
        for (int k = 1; k <= 19; ++k)
            spiel.Ergebnisse(r, k) = recordText(standings, k, r);
        spiel.Gesamt(GesamtIndex(r)) = recordText(standings, n + 1, r);
        spiel.Platz(r) = recordText(standings, n + 2, r);
    }
}
