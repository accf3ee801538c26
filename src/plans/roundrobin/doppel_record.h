#pragma once
// The result record of a saved doubles round robin ("D1" result files), filled from the
// standings table. The result lists read this layout back.
#include <QString>

class FilterGridCore;
class TSpiel;

// For every row r = 1 .. 20: the team's name, the texts of columns 1 .. 19 as game slots
// (for n up to 17 slot n + 2 is the ranking's copy column, kept beyond the shown columns),
// the total (column n) in the row's Gesamt slot and the place (column n + 1) as Platz;
// then the plan header. Rows beyond the table count as empty; a cell of blanks keeps them.
// Parts of the record not named here keep what they held.
void fillDoublesRecord(TSpiel& spiel, const FilterGridCore& standings, int n, const QString& header);
