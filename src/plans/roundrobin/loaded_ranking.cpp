#include "loaded_ranking.h"

#include "platform/errors.h"

#include <QTimer>

#include <utility>

namespace roundrobin {

QStringList rankReportingOnce(QObject* window, bool& firstOfLoadedGame,
                              const std::function<QStringList(score::NonNumber)>& rank)
{
    if (!std::exchange(firstOfLoadedGame, false))
        return rank(score::NonNumber::CountsNothing);
    try {
        return rank(score::NonNumber::Throws);
    } catch (const EConvertError& e) {
        // Not inside the loading: its box would hold the half-loaded window in a loop of its own.
        QTimer::singleShot(0, window, [text = e.message()] { platform::reportHandlerError(EConvertError(text)); });
    }
    // What the strict ranking wrote before it stopped, this one writes alike.
    try {
        return rank(score::NonNumber::CountsNothing);
    } catch (const EConvertError&) {
        return {}; // totals beyond the integer, said already
    }
}

} // namespace roundrobin
