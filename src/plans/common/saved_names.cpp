#include "saved_names.h"

#include "name_table.h"

namespace savednames {

namespace {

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
    const savedname::Mode* mode = savedname::byCode(code);
    return mode && mode->split;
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

// The positions of a standings name's own form.
static const savedname::Mode& formOf(const QString& standingsName)
{
    return *savedname::byCode(isSplitName(standingsName) ? QStringLiteral("E2") : QStringLiteral("E1"));
}

QString crossFromStandings(const QString& standingsName)
{
    return savedname::cross(standingsName, formOf(standingsName));
}

int countFromStandings(const QString& standingsName)
{
    const savedname::Mode& form = formOf(standingsName);
    return savedname::count(standingsName, form.standingsCountAt, form.maxCount);
}

QString dateFromStandings(const QString& standingsName)
{
    return savedname::date(standingsName, formOf(standingsName).standingsDateAt);
}

} // namespace savednames
