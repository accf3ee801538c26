#include "match_clock.h"

#include "data/shared_data.h"

namespace matchclock {

//                                   mode, caption, minutes, divisor, prefix, enable Start, lime,
//                                   own mode only, show at Start, reset to 1
const Variant Einzelspiel{QStringLiteral("Einzelspiel"), QStringLiteral("00 : 00 "), 5, 1, QStringLiteral(":"),
                          true, false, false, true, true};
const Variant Doppelspiel{QStringLiteral("Doppelspiel"), QStringLiteral("00 : 00 "), 3, 3, QStringLiteral(":"),
                          true, true, false, true, true};
const Variant Splittspiel{QStringLiteral("Splittspiel"), QStringLiteral("00 : 00"), 1, 3, QStringLiteral(":"),
                          true, true, false, false, false};
const Variant Doppelsplittspiel{QStringLiteral("Doppelsplittspiel"), QStringLiteral("00 : 00"), 5, 1,
                                QStringLiteral("00:"), false, false, true, true, false};

namespace {

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

QString display(int minutes, int seconds)
{
    return twoDigits(minutes) + QStringLiteral(" : ") + twoDigits(seconds);
}

Total total(int t, const QString& zeroHoursPrefix)
{
    const int hours = t / 60, minutes = t % 60;
    if (hours > 0)
        return {QString::number(hours) + QLatin1Char(':') + twoDigits(minutes), QStringLiteral("Std.")};
    return {zeroHoursPrefix + twoDigits(t), QStringLiteral("Min.")};
}

int totalMinutes(const Variant& variant, int matches, int v)
{
    return matches * v / variant.totalDivisor;
}

void prepare(int minutes)
{
    UhrMinuten = minutes;
    UhrSekunden = 0;
}

int remainingSeconds()
{
    return std::max(0, UhrMinuten * 60 + UhrSekunden);
}

TColor colourFor(int remaining)
{
    if (remaining < 15)
        return Red;
    if (remaining <= 60)
        return Yellow;
    return Lime;
}

Tick tick(bool counting)
{
    const int left = std::max(0, remainingSeconds() - (counting ? 1 : 0));
    UhrMinuten = left / 60;
    UhrSekunden = left % 60;
    return {display(UhrMinuten, UhrSekunden), colourFor(left), left == 0};
}

} // namespace matchclock
