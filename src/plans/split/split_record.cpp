#include "split_record.h"

#include "data/records.h"
#include "grid/gridcore.h"
#include "plans/roundrobin/einzel_record.h"
#include "split_table.h"

namespace split {

void fillRecord(TSpiel& spiel, const FilterGridCore& standings, int n)
{
    for (int k = 1; k <= 2 * GroupSlots; ++k) {
        const int row = k <= GroupSlots ? standingsRow(1, k) : standingsRow(2, k - GroupSlots);
        spiel.Namen(k) = recordCellInTable(standings, 0, row);
        for (int c = 1; c <= 19; ++c)
            spiel.Ergebnisse(k, c) = recordCellInTable(standings, c, row);
        spiel.Gesamt(GesamtIndex(k)) = recordCellInTable(standings, n + 1, row);
        spiel.Platz(k) = recordCellInTable(standings, n + 2, row);
    }
}

} // namespace split
