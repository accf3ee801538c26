#pragma once
// How the round-robin windows run their ranking: a standings cell that holds no number, which
// only a loaded game can have (the tail of a name that a line break split over its row), is
// said once when the game is loaded and then counts as empty, so every other cell and row is
// ranked and no keystroke brings the message again.
#include "plans/common/score.h"

#include <QStringList>

#include <functional>

class QObject;

namespace roundrobin {

// Runs `rank`, a cell that holds no number counting as empty. Where `firstOfLoadedGame` is set
// (then cleared), such a cell is reported once with the conversion error a strict ranking
// raises: from the event loop, once the loading has ended, while `window` is there.
QStringList rankReportingOnce(QObject* window, bool& firstOfLoadedGame,
                              const std::function<QStringList(score::NonNumber)>& rank);

} // namespace roundrobin
