#pragma once
// Text conversions of the grid: numbers, currency, dates, truth values and fonts,
// always with German conventions ("1.234,5", "dd.mm.yyyy"), whatever the locale.
#include "colors.h"
#include "platform/one_line.h"

#include <QDate>
#include <QRect>
#include <QString>

// A font as the grid keeps it, free of any display.
struct TFont {
    QString Name = QStringLiteral("Tahoma");
    int Size = 8;
    TColor Color = colors::clWindowText;
    bool Bold = false, Italic = false, Underline = false, StrikeOut = false;
    bool operator==(const TFont&) const = default;
};

// Days since 30.12.1899; a value before every real date marks "no date".
constexpr double KeinDatum = -2147483647.0;

QChar TausenderZeichen();
QString ZeichenEntfernen(const QString& text, const QString& set);
QString ZeichenSetzen(const QString& text, const QString& set, QChar ch);
QString TextErsetzen(const QString& text, const QString& oldText, const QString& newText,
                     bool exact = false);
// Splits the text before the first sep off rest; without sep the whole rest is the part.
QString TeilAbspalten(QChar sep, QString& rest);
bool PunktInRect(int x, int y, const QRect& rect);

QString ZahlBereinigen(const QString& text, int n);
double TextZuFloat(const QString& text);
double TextZuWaehrung(const QString& text);
int TextZuInt(const QString& text);
double TextZuDatum(const QString& text);
bool TextZuBool(const QString& text);
QString WaehrungZuText(double value);
QString FontZuText(const TFont* font);
bool TextZuFont(const QString& text, TFont& font);

// Fixed-point text with the given decimals and a decimal comma, no thousands dots.
QString FloatZuFestText(double value, int decimals);

// Date and time values (days since 30.12.1899, time as the fraction).
namespace datetime {
double fromDate(const QDate& date);
// "dd.mm.yyyy", "hh:nn[:ss]" or both separated by a blank.
bool tryParse(const QString& text, double& value);
bool tryParseTime(const QString& text, double& value);
// "dd.mm.yyyy" alone: a time, or a date with a time, is no date.
bool tryParseDate(const QString& text, double& value);
// Strict forms: throw EConvertError.
double parse(const QString& text);
double parseTime(const QString& text);
QString dateText(double value);
QString timeText(double value);
// Date, plus the time when there is one.
QString dateTimeText(double value);
// "yyyymmddhhnnss"
QString sortText(double value);
} // namespace datetime
