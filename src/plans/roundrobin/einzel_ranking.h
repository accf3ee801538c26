#pragma once
// Ranking of the singles round robin: by total goals only; equal totals share the best
// place of the tie, and an entrant whose goals do not add up above 0 has neither
// total nor place.
#include <QStringList>

class FilterGridCore;

// Writes every row's total ("Ges.", column n) and place ("Platz", column n + 1),
// computed afresh from its match columns 1 .. n - 1, and empties them where the sum is
// not above 0. A match cell that is no whole number throws EConvertError before
// anything is written. Returns the 20 totals, sorted ascending, for the hidden list.
QStringList rankSingles(FilterGridCore& standings, int n);
