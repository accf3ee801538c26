#pragma once
// The joint ranking of both groups of a split plan: by total goals only, one ranking over
// the 20 entrant places. Equal totals share the best place of the tie; an entrant whose
// goals do not add up above 0 has neither total nor place.
#include "plans/common/score.h"

#include <QStringList>

class FilterGridCore;

namespace split {

// Writes each entrant row's total (column n + 1) and place (column n + 2), computed
// afresh from its match columns 1 .. n, and empties both where the sum is not above 0;
// the label row keeps no total or place. A match cell that is no whole number throws
// EConvertError before anything is written, or counts nothing (`nonNumber`); a total beyond
// the integer's range throws it. Returns the 20 totals (0 for none), sorted ascending, for
// the hidden work list.
QStringList rankGroups(FilterGridCore& standings, int n, score::NonNumber nonNumber = score::NonNumber::Throws);

} // namespace split
