#pragma once
// Ranking of the singles round robin: by total goals only; equal totals share the best
// place of the tie, and an entrant whose goals do not add up above 0 has neither
// total nor place.
#include "plans/common/score.h"

#include <QStringList>

#include <vector>

class FilterGridCore;

// Writes the total ("Ges.", column n) and place ("Platz", column n + 1) of every entrant
// row in `rows` (at most 20, wherever a sort has put them), computed afresh from its match
// columns 1 .. n - 1, and empties them where the sum is not above 0; other rows are left as
// they are. A match cell that is no whole number throws EConvertError before anything is
// written, or counts nothing (`nonNumber`). Returns the 20 totals (0 for none), sorted
// ascending, for the hidden list.
QStringList rankSingles(FilterGridCore& standings, int n, const std::vector<int>& rows,
                        score::NonNumber nonNumber = score::NonNumber::Throws);
