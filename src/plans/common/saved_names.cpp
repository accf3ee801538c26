#include "saved_names.h"

#include "data/shared_data.h"

namespace savednames {

namespace {

// Where a standings name's count starts (0-based); the date follows after one "_".
int countIndex(const QString& standingsName)
{
    return isSplitName(standingsName) ? 10 : 9;
}

QString gridName(const QString& code, char table, int n, const QDate& date, const QString& extension)
{
    const QString gr = isSplitCode(code) ? QStringLiteral("_Gr") : QStringLiteral("Gr");
    return code + QStringLiteral("_Tab") + QLatin1Char(table) + gr + count(n) + QLatin1Char('_') + datePart(date)
           + extension;
}

} // namespace

QString datePart(const QDate& date)
{
    return date.toString(QStringLiteral("dd_MM_yyyy"));
}

QString count(int n)
{
    return n >= 0 && n < 10 ? QLatin1Char('0') + QString::number(n) : QString::number(n);
}

bool isSplitCode(const QString& code)
{
    return code == QLatin1String("E2") || code == QLatin1String("D2");
}

QString standingsFile(const QString& code, int n, const QDate& date)
{
    return gridName(code, '1', n, date, QStringLiteral(".Tab"));
}

QString crossFile(const QString& code, int n, const QDate& date)
{
    return gridName(code, '2', n, date, QStringLiteral(".Tub"));
}

QString resultFile(const QString& code, int n, const QDate& date)
{
    return code + QStringLiteral("_Gr") + count(n) + QLatin1Char('_') + datePart(date) + QStringLiteral(".grp");
}

bool isSplitName(const QString& standingsName)
{
    return standingsName.size() > 7 && standingsName.at(7) == QLatin1Char('_');
}

QString crossFromStandings(const QString& standingsName)
{
    if (isSplitName(standingsName))
        return standingsName.left(6) + QStringLiteral("2_") + standingsName.mid(8, 15) + QStringLiteral(".Tub");
    return standingsName.left(6) + QLatin1Char('2') + standingsName.mid(7, 15) + QStringLiteral(".Tub");
}

int countFromStandings(const QString& standingsName)
{
    const QString digits = standingsName.mid(countIndex(standingsName), 2);
    const bool twoDigits = digits.size() == 2 && digits.at(0).isDigit() && digits.at(1).isDigit()
                           && digits.at(0).unicode() <= '9' && digits.at(1).unicode() <= '9';
    // A split game counts the entrants of one group.
    return teilnehmerzahlPruefen(twoDigits ? digits.toInt() : 0, isSplitName(standingsName) ? 10 : 20, digits);
}

QString dateFromStandings(const QString& standingsName)
{
    return standingsName.mid(countIndex(standingsName) + 3, 10).replace(QLatin1Char('_'), QLatin1Char('.'));
}

} // namespace savednames
