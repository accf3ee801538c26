#pragma once
// German number and date conventions, fixed whatever the machine's locale.
#include <QDate>
#include <QString>

namespace german {

// "dd.mm.yyyy"
QString formatDate(const QDate& date);
// Accepts "d.m.yyyy" and "dd.mm.yyyy" (two-digit years count from 2000); invalid date otherwise.
QDate parseDate(const QString& text);
// "Montag" ... "Sonntag"
QString weekdayName(const QDate& date);

// Whole number as typed: an optional sign and decimal digits, within 32 bits; nothing else.
// Throws EConvertError "'<text>' ist kein gültiger Integerwert.".
int toInt(const QString& text);
// The conversion error toInt throws, for a text rejected by another rule.
[[noreturn]] void integerError(const QString& text);
bool tryToInt(const QString& text, int& value);
int toIntDef(const QString& text, int fallback);
// A sum or product taken in 64 bits, as a cell's integer: one that does not fit throws
// the same conversion error as its digits typed.
int checkedInt(qint64 value);

// Decimal comma, optional thousands dots: "1.234,5" is 1234.5.
// Throws EConvertError "'<text>' ist kein gültiger Gleitkommawert".
double toFloat(const QString& text);
bool tryToFloat(const QString& text, double& value);
// Decimal comma, shortest exact form ("1234,5", "3").
QString formatFloat(double value);

// Throws EConvertError "'<text>' ist kein gültiges Datum".
QDate toDate(const QString& text);

} // namespace german
