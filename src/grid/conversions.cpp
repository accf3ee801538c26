#include "conversions.h"

#include "platform/errors.h"
#include "platform/german.h"

#include <QDate>
#include <cmath>

QChar TausenderZeichen()
{
    return QLatin1Char('.');
}

QString ZeichenEntfernen(const QString& text, const QString& set)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() > 0xFF || !set.contains(c))
            out.append(c);
    return out;
}

QString ZeichenSetzen(const QString& text, const QString& set, QChar ch)
{
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() <= 0xFF && set.contains(c))
            c = ch;
    return out;
}

QString TextErsetzen(const QString& text, const QString& oldText, const QString& newText, bool exact)
{
    QString out = text;
    return out.replace(oldText, newText, exact ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString TeilAbspalten(QChar sep, QString& rest)
{
    const qsizetype p = rest.indexOf(sep);
    QString part;
    if (p >= 0) {
        part = rest.left(p);
        rest = rest.mid(p + 1);
    } else {
        part = rest;
        rest.clear();
    }
    return part;
}

bool PunktInRect(int x, int y, const QRect& rect)
{
    return x >= rect.left() && x <= rect.left() + rect.width() && y >= rect.top()
        && y <= rect.top() + rect.height();
}

QString FloatZuFestText(double value, int decimals)
{
    QString text = QString::number(value, 'f', std::clamp(decimals, 0, 18));
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0)
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ZahlBereinigen(const QString& text, int n)
{
    QString s = text.trimmed();
    s.remove(TausenderZeichen());
    s = TextErsetzen(s, QStringLiteral("-,"), QStringLiteral("0,"));
    s = TextErsetzen(s, QStringLiteral(",-"), QStringLiteral(",0"));
    if (s.isEmpty() || s == QLatin1String(","))
        return QStringLiteral("0");
    // Only the first word counts.
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        s = s.left(blank + 1).trimmed();
    // Up to the comma anything goes, after it only digits. The first refused
    // character stays in, so "12,5x" stays no number.
    bool afterComma = false;
    qsizetype i = 0;
    for (; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (afterComma && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            break;
        if (c == QLatin1Char(','))
            afterComma = true;
    }
    s = s.left(std::min(i + 1, s.size())).trimmed();
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    if (s.startsWith(QLatin1Char(',')))
        s.prepend(QLatin1Char('0'));
    if (n > 0) {
        double value = 0;
        if (!german::tryToFloat(s, value))
            return QStringLiteral("0");
        // 15 significant digits, n decimals.
        const double magnitude = value == 0 ? 0 : std::floor(std::log10(std::fabs(value))) + 1;
        const int decimals = std::clamp(n, 0, std::max(0, 15 - int(std::max(0.0, magnitude))));
        s = FloatZuFestText(value, decimals).trimmed();
    }
    return s;
}

double TextZuFloat(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    const qsizetype comma = t.indexOf(QLatin1Char(','));
    const int n = comma < 0 ? 0 : int(t.size() - comma - 1);
    double value = 0;
    return german::tryToFloat(ZahlBereinigen(t, n), value) ? value : 0;
}

double TextZuWaehrung(const QString& text)
{
    QString kept;
    for (QChar c : text)
        if (QStringLiteral("+,-.0123456789").contains(c))
            kept.append(c);
    return TextZuFloat(kept);
}

int TextZuInt(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(TausenderZeichen());
    return german::toIntDef(s, 0);
}

double TextZuDatum(const QString& text)
{
    double value = 0;
    if (!datetime::tryParse(text.trimmed(), value))
        return KeinDatum;
    return std::floor(value);
}

bool TextZuBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    return QStringLiteral("J;JA;T;TRUE;1;").contains(t + QLatin1Char(';'), Qt::CaseInsensitive);
}

QString WaehrungZuText(double value)
{
    if (!std::isfinite(value))
        return {};
    const bool negative = value < 0;
    QString digits = QString::number(std::fabs(value), 'f', 2);
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    QString whole = digits.left(dot);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, TausenderZeichen());
    QString text = whole + QLatin1Char(',') + digits.mid(dot + 1) + QStringLiteral(" €");
    if (negative && value <= -0.005)
        text.prepend(QLatin1Char('-'));
    return text;
}

QString FontZuText(const TFont* font)
{
    if (!font)
        return {};
    QString styles;
    if (font->Bold)
        styles += QLatin1Char('B');
    if (font->Italic)
        styles += QLatin1Char('I');
    if (font->Underline)
        styles += QLatin1Char('U');
    if (font->StrikeOut)
        styles += QLatin1Char('S');
    return font->Name + QLatin1Char('*') + QString::number(font->Size) + QLatin1Char('*')
        + QString::number(font->Color) + QLatin1Char('*') + styles + QLatin1Char('*');
}

bool TextZuFont(const QString& text, TFont& font)
{
    if (text.isEmpty())
        return true;
    QString rest = text;
    rest.replace(QLatin1Char(';'), QLatin1Char('*'));
    const QString name = TeilAbspalten(QLatin1Char('*'), rest);
    if (!name.isEmpty())
        font.Name = name;
    const QString size = TeilAbspalten(QLatin1Char('*'), rest);
    if (!size.isEmpty())
        font.Size = TextZuInt(size);
    const QString color = TeilAbspalten(QLatin1Char('*'), rest);
    if (!color.isEmpty())
        font.Color = TextZuInt(color);
    const QString styles = TeilAbspalten(QLatin1Char('*'), rest);
    font.Bold = styles.contains(QLatin1Char('B'));
    font.Italic = styles.contains(QLatin1Char('I'));
    font.Underline = styles.contains(QLatin1Char('U'));
    font.StrikeOut = styles.contains(QLatin1Char('S'));
    return true;
}

namespace datetime {
namespace {

const QDate Epoch(1899, 12, 30);

bool allDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

double fromDate(const QDate& date)
{
    return double(Epoch.daysTo(date));
}

bool tryParseTime(const QString& text, double& value)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int numbers[3] = {0, 0, 0};
    for (int i = 0; i < parts.size(); ++i) {
        if (!allDigits(parts[i]) || parts[i].size() > 2)
            return false;
        numbers[i] = parts[i].toInt();
    }
    if (numbers[0] > 23 || numbers[1] > 59 || numbers[2] > 59)
        return false;
    value = (numbers[0] * 3600 + numbers[1] * 60 + numbers[2]) / 86400.0;
    return true;
}

bool tryParseDate(const QString& text, double& value)
{
    const QDate date = german::parseDate(text.trimmed());
    if (!date.isValid())
        return false;
    value = fromDate(date);
    return true;
}

bool tryParse(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    const QString datePart = blank < 0 ? t : t.left(blank);
    const QString timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    if (!datePart.contains(QLatin1Char('.')))
        return timePart.isEmpty() && tryParseTime(datePart, value);
    const QDate date = german::parseDate(datePart);
    if (!date.isValid())
        return false;
    double time = 0;
    if (!timePart.isEmpty() && !tryParseTime(timePart, time))
        return false;
    value = fromDate(date) + time;
    return true;
}

double parse(const QString& text)
{
    double value = 0;
    if (!tryParse(text, value))
        throw EConvertError(QStringLiteral("'%1' ist kein gültiges Datum und Uhrzeit").arg(text));
    return value;
}

double parseTime(const QString& text)
{
    double value = 0;
    if (!tryParseTime(text, value))
        throw EConvertError(QStringLiteral("'%1' ist keine gültige Uhrzeit").arg(text));
    return value;
}

namespace {

void split(double value, QDate& date, int& seconds)
{
    double days = std::floor(value);
    seconds = int(std::llround((value - days) * 86400.0));
    if (seconds >= 86400) {
        seconds -= 86400;
        days += 1;
    }
    date = Epoch.addDays(qint64(days));
}

} // namespace

QString dateText(double value)
{
    QDate date;
    int seconds = 0;
    split(value, date, seconds);
    return german::formatDate(date);
}

QString timeText(double value)
{
    QDate date;
    int seconds = 0;
    split(value, date, seconds);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString dateTimeText(double value)
{
    QDate date;
    int seconds = 0;
    split(value, date, seconds);
    return seconds == 0 ? dateText(value) : dateText(value) + QLatin1Char(' ') + timeText(value);
}

QString sortText(double value)
{
    if (value <= KeinDatum)
        return QStringLiteral("00000000000000");
    QDate date;
    int seconds = 0;
    split(value, date, seconds);
    return date.toString(QStringLiteral("yyyyMMdd"))
        + QStringLiteral("%1%2%3")
              .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
              .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace datetime
