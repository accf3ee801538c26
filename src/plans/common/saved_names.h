#pragma once
// Names of saved games. The file choosers read the entrant count and the date back
// from fixed character positions, so every writer must keep these forms.
#include <QDate>
#include <QString>

namespace savednames {

// "dd_mm_yyyy", whatever the machine's locale.
QString datePart(const QDate& date);
// Two digits, a "0" before a one-digit number.
QString count(int n);

// "E1_Tab1Gr05_03_05_2024.Tab" for code "E1" (round-robin modes "E1" and "D1").
QString standingsFile(const QString& code, int n, const QDate& date);
// "E1_Tab2Gr05_03_05_2024.Tub"
QString crossFile(const QString& code, int n, const QDate& date);
// "E1_Gr05_03_05_2024.grp"
QString resultFile(const QString& code, int n, const QDate& date);

// The cross-table file of a round-robin standings name: characters 1-6, "2",
// characters 8-22, ".Tub".
QString crossFromStandings(const QString& standingsName);
// Characters 10-11 of a round-robin standings name: two digits from 01 to 20.
// Anything else throws the conversion error with those characters.
int countFromStandings(const QString& standingsName);

} // namespace savednames
