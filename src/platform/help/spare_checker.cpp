#include "spare_checker.h"

#include <QTimer>

namespace platform::helpfile {

void SpareChecker::keepOneReady()
{
    if (std::exchange(startAsked, true))
        return;
    QTimer::singleShot(0, this, [this] {
        startAsked = false;
        if (!spare || !spare->usable())
            spare = std::make_unique<CheckerProcess>();
    });
}

std::unique_ptr<CheckerProcess> SpareChecker::take()
{
    if (spare && !spare->usable())
        spare.reset();
    return std::move(spare);
}

} // namespace platform::helpfile
