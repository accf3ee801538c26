#pragma once
// The result record of a saved split game ("E2" and "D2" result files), filled from the
// standings table. The result lists read this layout back.
class FilterGridCore;
class TSpiel;

namespace split {

// Record rows 1-10 from standings rows 1-10 (group 1), record rows 11-20 from standings
// rows 12-21 (group 2; the label row is not kept). Each row: the name (column 0), the
// texts of columns 1 .. 19 as game slots (so the total and place also stand in slots
// n + 1 and n + 2), the total (column n + 1) in the row's Gesamt slot and the place
// (column n + 2). Cells outside the table count as empty; a cell of blanks keeps them.
// Parts of the record not named here keep what they held.
void fillRecord(TSpiel& spiel, const FilterGridCore& standings, int n);

} // namespace split
