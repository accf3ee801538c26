#include "spare_checker.h"

namespace platform::helpfile {

SpareChecker::SpareChecker()
{
    starter.setSingleShot(true);
    connect(&starter, &QTimer::timeout, this, [this] {
        if (!spare || !spare->usable())
            spare = std::make_unique<CheckerProcess>();
    });
}

void SpareChecker::keepOneReady(int delayMs)
{
    if (!starter.isActive() || starter.remainingTime() > delayMs)
        starter.start(delayMs);
}

std::unique_ptr<CheckerProcess> SpareChecker::take()
{
    // A page is checked now: the next start waits for its verdict, which asks for it again.
    starter.stop();
    if (spare && !spare->usable())
        spare.reset();
    return std::move(spare);
}

} // namespace platform::helpfile
