#pragma once
// The result record of a saved doubles round robin ("D1" result files), filled from the
// standings table. The result lists read this layout back.
#include <QString>

#include <vector>

class FilterGridCore;
class TSpiel;

// Record row k = 1 .. 20 from the k-th of the teams' table rows `rows` (top to bottom;
// beyond them an empty row): the team's name, the texts of columns 1 .. 19 as game slots
// (for n up to 17 slot n + 2 is the ranking's copy column, kept beyond the shown columns),
// the total (column n) in the row's Gesamt slot and the place (column n + 1) as Platz;
// then the plan header. A cell of blanks keeps them. Parts of the record not named here
// keep what they held.
void fillDoublesRecord(TSpiel& spiel, const FilterGridCore& standings, const std::vector<int>& rows, int n,
                       const QString& header);
