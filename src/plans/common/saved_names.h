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

// The split modes ("E2", "D2") name their grid files with one more "_" before "Gr".
bool isSplitCode(const QString& code);

// Round robin ("E1", "D1"): "E1_Tab1Gr05_03_05_2024.Tab";
// split ("E2", "D2"):       "E2_Tab1_Gr05_03_05_2024.Tab".
QString standingsFile(const QString& code, int n, const QDate& date);
// "E1_Tab2Gr05_03_05_2024.Tub", "E2_Tab2_Gr05_03_05_2024.Tub".
QString crossFile(const QString& code, int n, const QDate& date);
// "E1_Gr05_03_05_2024.grp", the same form in every mode.
QString resultFile(const QString& code, int n, const QDate& date);

// Whether a standings name has the split form (a "_" after "Tab1").
bool isSplitName(const QString& standingsName);
// The cross-table file of a standings name, by position. Round robin: characters 1-6,
// "2", characters 8-22, ".Tub". Split: characters 1-6, "2_", characters 9-23, ".Tub".
QString crossFromStandings(const QString& standingsName);
// The count of a standings name (characters 10-11, split: 11-12): two digits from 01
// to 20 (split: to 10, one group). Anything else throws the conversion error with those characters.
int countFromStandings(const QString& standingsName);
// The game's date of a standings name, "dd.mm.yyyy" (characters 13-22, split: 14-23).
QString dateFromStandings(const QString& standingsName);

} // namespace savednames
