#include "saved_names.h"

#include "data/shared_data.h"

namespace savednames {

QString datePart(const QDate& date)
{
    return date.toString(QStringLiteral("dd_MM_yyyy"));
}

QString count(int n)
{
    return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

QString standingsFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Tab1Gr") + count(n) + QLatin1Char('_') + datePart(date) + QStringLiteral(".Tab");
}

QString crossFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Tab2Gr") + count(n) + QLatin1Char('_') + datePart(date) + QStringLiteral(".Tub");
}

QString resultFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Gr") + count(n) + QLatin1Char('_') + datePart(date) + QStringLiteral(".grp");
}

QString crossFromStandings(const QString& standingsName)
{
    return standingsName.left(6) + QLatin1Char('2') + standingsName.mid(7, 15) + QStringLiteral(".Tub");
}

int countFromStandings(const QString& standingsName)
{
    const QString digits = standingsName.mid(9, 2);
    const bool twoDigits = digits.size() == 2 && digits.at(0).isDigit() && digits.at(1).isDigit()
                           && digits.at(0).unicode() <= '9' && digits.at(1).unicode() <= '9';
    return teilnehmerzahlPruefen(twoDigits ? digits.toInt() : 0, 20, digits);
}

} // namespace savednames
