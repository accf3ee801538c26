#include "platform/desktop/work_areas.h"

#include <algorithm>

namespace platform {
namespace {

// A property's value as a coordinate within 0..limit.
int bounded(uint32_t value, int limit)
{
    return int(std::min<uint32_t>(value, uint32_t(std::max(limit, 0))));
}

// The monitor less each of the strut's bands that lie on it, one band at a time.
std::vector<QRect> cutsOf(const QRect& monitor, const Strut& s, QSize screen)
{
    const int w = screen.width(), h = screen.height();
    const QRect left = QRect(QPoint(0, s.leftStartY), QPoint(s.left - 1, s.leftEndY));
    const QRect right = QRect(QPoint(w - s.right, s.rightStartY), QPoint(w - 1, s.rightEndY));
    const QRect top = QRect(QPoint(s.topStartX, 0), QPoint(s.topEndX, s.top - 1));
    const QRect bottom = QRect(QPoint(s.bottomStartX, h - s.bottom), QPoint(s.bottomEndX, h - 1));
    std::vector<QRect> cuts;
    if (left.intersects(monitor))
        cuts.push_back(monitor.adjusted(std::max(0, left.right() + 1 - monitor.left()), 0, 0, 0));
    if (right.intersects(monitor))
        cuts.push_back(monitor.adjusted(0, 0, std::min(0, right.left() - 1 - monitor.right()), 0));
    if (top.intersects(monitor))
        cuts.push_back(monitor.adjusted(0, std::max(0, top.bottom() + 1 - monitor.top()), 0, 0));
    if (bottom.intersects(monitor))
        cuts.push_back(monitor.adjusted(0, 0, 0, std::min(0, bottom.top() - 1 - monitor.bottom())));
    return cuts;
}

} // namespace

bool roomy(const QRect& work)
{
    return work.width() >= LeastRoom.width() && work.height() >= LeastRoom.height();
}

std::optional<Strut> strutOf(const std::vector<uint32_t>& v, QSize screen)
{
    const int w = screen.width(), h = screen.height();
    if (v.size() == 4)
        return Strut{bounded(v[0], w), bounded(v[1], w), bounded(v[2], h), bounded(v[3], h),
                     0, h - 1, 0, h - 1, 0, w - 1, 0, w - 1};
    if (v.size() != 12)
        return std::nullopt;
    return Strut{bounded(v[0], w), bounded(v[1], w), bounded(v[2], h), bounded(v[3], h),
                 bounded(v[4], h), bounded(v[5], h), bounded(v[6], h), bounded(v[7], h),
                 bounded(v[8], w), bounded(v[9], w), bounded(v[10], w), bounded(v[11], w)};
}

QRect workAreaOf(const QRect& monitor, const std::vector<Strut>& struts, QSize screen)
{
    QRect work = monitor;
    for (const Strut& s : struts)
        for (const QRect& cut : cutsOf(monitor, s, screen))
            if (roomy(cut))
                work &= cut;
    return roomy(work) ? work : monitor;
}

std::optional<QRect> givenWorkArea(const QRect& monitor, const std::vector<QRect>& given)
{
    std::optional<QRect> best;
    for (const QRect& r : given)
        if (roomy(r) && monitor.contains(r) &&
            (!best || qint64(r.width()) * r.height() > qint64(best->width()) * best->height()))
            best = r;
    return best;
}

QRect ownWorkArea(const QRect& monitor, const Reservations& r, bool alone)
{
    if (alone) {
        const QRect work = r.whole & monitor;
        return roomy(work) ? work : monitor;
    }
    return givenWorkArea(monitor, r.given).value_or(workAreaOf(monitor, r.struts, r.screen));
}

} // namespace platform
