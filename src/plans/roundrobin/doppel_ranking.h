#pragma once
// Ranking of the doubles round robin: by total goals only; equal totals share the best
// place of the tie, and a team whose goals do not add up above 0 has neither total nor
// place. Beside the singles ranking it keeps a copy column one past the place column.
#include "plans/common/score.h"

#include <QStringList>

#include <vector>

class FilterGridCore;

// Writes the total ("Ges.", column n) of every team row in `rows` (at most 20, wherever a
// sort has put them) from its match columns 1 .. n - 1; then the copy column n + 2 of every
// row of the table: row 1 its new total, every other row the place it had before this
// ranking; then the places (" Plz.", column n + 1) of the team rows. Rows not in `rows`
// keep their totals and places. A cell holding only blanks counts as empty. A match cell
// that is no whole number throws EConvertError before anything is written, and a place the
// copy column reads that is none throws it there; or either counts as empty (`nonNumber`).
// Returns the 20 totals (0 for none), sorted ascending, for the hidden list.
QStringList rankDoubles(FilterGridCore& standings, int n, const std::vector<int>& rows,
                        score::NonNumber nonNumber = score::NonNumber::Throws);
