#include "work_areas.h"

#include <algorithm>

namespace platform {
namespace {

// A property's value as a coordinate within 0..limit.
int bounded(uint32_t value, int limit)
{
    return int(std::min<uint32_t>(value, uint32_t(std::max(limit, 0))));
}

} // namespace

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
    const int w = screen.width(), h = screen.height();
    QRect work = monitor;
    for (const Strut& s : struts) {
        const QRect left = QRect(QPoint(0, s.leftStartY), QPoint(s.left - 1, s.leftEndY));
        const QRect right = QRect(QPoint(w - s.right, s.rightStartY), QPoint(w - 1, s.rightEndY));
        const QRect top = QRect(QPoint(s.topStartX, 0), QPoint(s.topEndX, s.top - 1));
        const QRect bottom = QRect(QPoint(s.bottomStartX, h - s.bottom), QPoint(s.bottomEndX, h - 1));
        if (left.intersects(monitor))
            work.setLeft(std::max(work.left(), left.right() + 1));
        if (right.intersects(monitor))
            work.setRight(std::min(work.right(), right.left() - 1));
        if (top.intersects(monitor))
            work.setTop(std::max(work.top(), top.bottom() + 1));
        if (bottom.intersects(monitor))
            work.setBottom(std::min(work.bottom(), bottom.top() - 1));
    }
    return work.isEmpty() ? monitor : work;
}

std::optional<QRect> givenWorkArea(const QRect& monitor, const std::vector<QRect>& given)
{
    std::optional<QRect> best;
    for (const QRect& r : given)
        if (!r.isEmpty() && monitor.contains(r) &&
            (!best || qint64(r.width()) * r.height() > qint64(best->width()) * best->height()))
            best = r;
    return best;
}

} // namespace platform
