#pragma once
// The one German collation the grid sorts and compares texts by: case is ignored,
// umlauts and accented letters sort as their base letter (ß as "ss"); only where
// everything else is equal do accents, then case, decide.
#include <QString>

namespace collation {

struct Key {
    QString primary;   // folded: lower case, no accents, ß -> ss
    QString secondary; // lower case with accents
};

Key makeKey(const QString& text);
// Case-insensitive: compares primary, then secondary.
int compare(const Key& a, const Key& b);
int compareText(const QString& a, const QString& b, bool caseSensitive);

} // namespace collation
