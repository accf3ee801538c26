// How every plan window runs its ranking: a standings cell that holds no number, which only a
// loaded game can have (the tail of a name that a line break split over its row, a file edited
// by hand), is said once when the game is loaded and then counts as empty, so every other cell
// and row is ranked and no keystroke brings the message again.
#include "plan_window.h"

#include "platform/errors.h"

#include <QTimer>

#include <utility>

QStringList PlanWindow::rankReportingOnce(const std::function<QStringList(score::NonNumber)>& rank)
{
    if (!std::exchange(loadedUnranked, false))
        return rank(score::NonNumber::CountsNothing);
    try {
        return rank(score::NonNumber::Throws);
    } catch (const EConvertError& e) {
        // Not inside the loading: its box would hold the half-loaded window in a loop of its own.
        QTimer::singleShot(0, this, [text = e.message()] { platform::reportHandlerError(EConvertError(text)); });
    }
    // What the strict ranking wrote before it stopped, this one writes alike.
    try {
        return rank(score::NonNumber::CountsNothing);
    } catch (const EConvertError&) {
        return {}; // totals beyond the integer, said already
    }
}
