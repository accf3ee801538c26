#pragma once
// Ranking of the doubles round robin: by total goals only; equal totals share the best
// place of the tie, and a team whose goals do not add up above 0 has neither total nor
// place. Beside the singles ranking it keeps a copy column one past the place column.
#include <QStringList>

class FilterGridCore;

// Writes every row's total ("Ges.", column n) from its match columns 1 .. n - 1; then the
// copy column n + 2: row 1 its new total, every other row the place it had before this
// ranking; then the places (" Plz.", column n + 1) of rows 1 .. 20. A cell holding only
// blanks counts as empty. A match cell that is no whole number throws EConvertError
// before anything is written. Returns the 20 totals, sorted ascending, for the hidden list.
QStringList rankDoubles(FilterGridCore& standings, int n);
