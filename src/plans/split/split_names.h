#pragma once
// Names of saved split games ("E2", "D2"). The file choosers read the group size and the
// date back from fixed character positions: in a standings name the table digit at 7,
// the size at 11-12 and the date at 14-23.
#include <QDate>
#include <QString>

namespace split {

// "E2_Tab1_Gr06_13_12_2025.Tab"
QString standingsFile(const QString& code, int n, const QDate& date);
// "E2_Tab2_Gr06_13_12_2025.Tub"
QString crossFile(const QString& code, int n, const QDate& date);
// "E2_Gr06_13_12_2025.grp"
QString resultFile(const QString& code, int n, const QDate& date);
// The cross-table file of a split standings name: characters 1-6, "2_", characters 9-23, ".Tub".
QString crossFromStandings(const QString& standingsName);
// Characters 11-12 of a split standings name: two digits from 01 to 10. Anything else
// throws the conversion error with those characters.
int sizeFromStandings(const QString& standingsName);

} // namespace split
