#pragma once
// Reading the names of saved games back: which mode a name belongs to, its number of
// entrants, its date and the name of the cross table that goes with a standings file.
// One table holds every mode's positions; the savers write the same forms.
#include <QString>

namespace savedname {

struct Mode {
    const char* code;     // "E1", "D1", "E2", "D2"
    const char* name;     // the mode name of the options
    bool split;           // two groups: the count is per group
    int maxCount;         // 20, or 10 per group
    int standingsCountAt; // position (from 1) of NN in a standings name
    int standingsDateAt;
    const char* crossDigit; // what replaces the table digit in the cross-table name
};

// The mode of a code or of a mode name, compared exactly; nullptr for anything else.
const Mode* byCode(const QString& code);
const Mode* byName(const QString& modeName);
// The mode a name begins with (its first two characters).
const Mode* ofName(const QString& name);

struct Parts {
    int count;    // entrants (per group in the split modes)
    QString date; // dd.mm.yyyy
};

// Result files: "E1_Gr05_03_05_2024.grp": NN at 6-7, the date at 9-18.
Parts result(const QString& name, const Mode& mode);

struct Standings : Parts {
    QString cross; // the cross-table file's name
};
// Standings files, read by the positions of `mode`.
Standings standings(const QString& name, const Mode& mode);
// The cross-table file of a standings name: characters 1-6, the cross digit, then the
// name after the table digit up to the date's end, ".Tub".
QString cross(const QString& standingsName, const Mode& mode);

// Two digits at `at` (from 1) forming 01 … max; anything else throws the conversion
// error with those characters.
int count(const QString& name, int at, int max);
// Ten characters from `at`, their 3rd and 6th (the "_" after day and month) turned into ".".
QString date(const QString& name, int at);

} // namespace savedname
