#include "platform/german.h"

#include "platform/errors.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace german {

QString formatDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate parseDate(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    int numbers[3];
    for (int i = 0; i < 3; ++i) {
        if (parts[i].isEmpty() || parts[i].size() > 4)
            return {};
        for (QChar c : parts[i])
            if (!c.isDigit() || c.unicode() > '9')
                return {};
        numbers[i] = parts[i].toInt();
    }
    int year = numbers[2];
    if (parts[2].size() <= 2)
        year += 2000;
    return QDate(year, numbers[1], numbers[0]);
}

QString weekdayName(const QDate& date)
{
    static const char* const names[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag", "Sonntag"};
    const int day = date.dayOfWeek();
    return day >= 1 && day <= 7 ? QString::fromLatin1(names[day - 1]) : QString();
}

bool tryToInt(const QString& text, int& value)
{
    const int n = int(text.size());
    int i = 0;
    const bool negative = i < n && text.at(i) == QLatin1Char('-');
    if (i < n && (negative || text.at(i) == QLatin1Char('+')))
        ++i;
    if (i >= n)
        return false;
    qint64 result = 0;
    for (; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return false;
        result = result * 10 + (u - '0');
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    value = int(result);
    return true;
}

void integerError(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
}

int toInt(const QString& text)
{
    int value = 0;
    if (!tryToInt(text, value))
        integerError(text);
    return value;
}

int checkedInt(qint64 value)
{
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        integerError(QString::number(value));
    return int(value);
}

int toIntDef(const QString& text, int fallback)
{
    int value = 0;
    return tryToInt(text, value) ? value : fallback;
}

bool tryToFloat(const QString& text, double& value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    // Thousands dots may stand only before the comma, in groups of three.
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    QString whole = comma < 0 ? t : t.left(comma);
    const QString fraction = comma < 0 ? QString() : t.mid(comma + 1);
    if (whole.contains(QLatin1Char('.'))) {
        const QStringList groups = whole.split(QLatin1Char('.'));
        for (int g = 1; g < groups.size(); ++g)
            if (groups[g].size() != 3)
                return false;
        whole.remove(QLatin1Char('.'));
    }
    if (fraction.contains(QLatin1Char('.')) || fraction.contains(QLatin1Char(',')))
        return false;
    QString plain = whole;
    if (comma >= 0)
        plain += QLatin1Char('.') + fraction;
    bool ok = false;
    const double result = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(result))
        return false;
    value = result;
    return true;
}

double toFloat(const QString& text)
{
    double value = 0;
    if (!tryToFloat(text, value))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
    return value;
}

QString formatFloat(double value)
{
    QString text = QLocale::c().toString(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) // keep plain digits, as the grid shows them
        text = QLocale::c().toString(value, 'f', 6);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QDate toDate(const QString& text)
{
    const QDate date = parseDate(text);
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' ist kein gültiges Datum").arg(text));
    return date;
}

} // namespace german
