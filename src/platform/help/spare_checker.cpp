#include "spare_checker.h"

#include <QEvent>

namespace platform::helpfile {

SpareChecker::SpareChecker()
{
    starter.setSingleShot(true);
    connect(&starter, &QTimer::timeout, this, [this] {
        stopWatching();
        if (!spare || !spare->usable())
            spare = std::make_unique<CheckerProcess>();
    });
}

void SpareChecker::keepOneReady()
{
    startIn(0);
}

void SpareChecker::keepOneReadyOnceDrawn(QWidget* page)
{
    if (starter.isActive() && starter.remainingTime() == 0)
        return;
    stopWatching();
    drawing = page;
    page->installEventFilter(this);
    startIn(drawnAtTheLatestMs);
}

void SpareChecker::startIn(int ms)
{
    if (!starter.isActive() || starter.remainingTime() > ms)
        starter.start(ms);
}

bool SpareChecker::eventFilter(QObject* watched, QEvent* event)
{
    // A turn of the loop after the paint: its picture goes to the screen first.
    if (watched == drawing && event->type() == QEvent::Paint) {
        stopWatching();
        starter.start(0);
    }
    return false;
}

void SpareChecker::stopWatching()
{
    if (drawing)
        drawing->removeEventFilter(this);
    drawing = nullptr;
}

std::unique_ptr<CheckerProcess> SpareChecker::take()
{
    // A page is checked now: the next start waits for its verdict, which asks for it again.
    starter.stop();
    stopWatching();
    if (spare && !spare->usable())
        spare.reset();
    return std::move(spare);
}

} // namespace platform::helpfile
