#include "split_names.h"

#include "plans/common/saved_names.h"
#include "platform/errors.h"

namespace split {

namespace {

QString tail(int n, const QDate& date)
{
    return savednames::count(n) + QLatin1Char('_') + savednames::datePart(date);
}

} // namespace

QString standingsFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Tab1_Gr") + tail(n, date) + QStringLiteral(".Tab");
}

QString crossFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Tab2_Gr") + tail(n, date) + QStringLiteral(".Tub");
}

QString resultFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Gr") + tail(n, date) + QStringLiteral(".grp");
}

QString crossFromStandings(const QString& standingsName)
{
    return standingsName.left(6) + QStringLiteral("2_") + standingsName.mid(8, 15) + QStringLiteral(".Tub");
}

int sizeFromStandings(const QString& standingsName)
{
    const QString digits = standingsName.mid(10, 2);
    bool twoDigits = digits.size() == 2;
    for (QChar ch : digits)
        twoDigits = twoDigits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    const int n = twoDigits ? digits.toInt() : 0;
    if (n < 1 || n > 10)
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(digits));
    return n;
}

} // namespace split
