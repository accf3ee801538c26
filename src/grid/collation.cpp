#include "collation.h"

namespace collation {

namespace {

bool plainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

Key makeKey(const QString& text)
{
    Key key;
    key.secondary = text.toLower();
    if (plainAscii(text)) { // the common case, and the whole of every number key
        key.primary = key.secondary;
        return key;
    }
    QString folded;
    folded.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            folded.append(c.toLower());
        } else if (c == QChar(0x00DF) || c == QChar(0x1E9E)) {
            folded.append(QStringLiteral("ss"));
        } else {
            const QString d = QString(c).normalized(QString::NormalizationForm_D);
            for (QChar part : d)
                if (part.category() != QChar::Mark_NonSpacing)
                    folded.append(part.toLower());
        }
    }
    key.primary = folded;
    return key;
}

int compare(const Key& a, const Key& b)
{
    const int p = a.primary.compare(b.primary);
    return p != 0 ? p : a.secondary.compare(b.secondary);
}

int compareText(const QString& a, const QString& b, bool caseSensitive)
{
    const int c = compare(makeKey(a), makeKey(b));
    if (c != 0 || !caseSensitive)
        return c;
    // Upper case before lower case, as in a dictionary.
    return a.compare(b);
}

} // namespace collation
