#include "platform/forms/contrast.h"

#include <algorithm>
#include <cmath>

namespace contrast {

namespace {

double luminance(const QColor& c)
{
    auto linear = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mixed(const QColor& a, const QColor& b, double t)
{
    const auto at = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(at(a.red(), b.red()), at(a.green(), b.green()), at(a.blue(), b.blue()));
}

} // namespace

double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blackOrWhiteOn(const QColor& background)
{
    const QColor black(Qt::black), white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor readableOn(const QColor& wish, const QColor& background, double bound)
{
    if (ratio(wish, background) >= bound)
        return wish;
    const QColor end = blackOrWhiteOn(background);
    // The first shade on the way to the end that stands out enough.
    for (int step = 1; step < 20; ++step) {
        const QColor shade = mixed(wish, end, step / 20.0);
        if (ratio(shade, background) >= bound)
            return shade;
    }
    return end;
}

} // namespace contrast
