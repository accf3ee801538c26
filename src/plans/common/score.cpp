#include "score.h"

#include "platform/german.h"

namespace score {

QString trimmed(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

Entry parse(const QString& text)
{
    Entry e;
    if (text.isEmpty()) {
        e.kind = Entry::Clear;
        return e;
    }
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // One or two characters are a score still being typed; without a colon the text
    // is no score at all, and taking its first digits would credit a wrong entrant.
    if (text.size() < 3 || colon < 0)
        return e;
    e.left = trimmed(text.left(colon));
    e.right = trimmed(text.mid(colon + 1, 2));
    if (!e.left.isEmpty())
        german::toInt(e.left);
    if (!e.right.isEmpty())
        german::toInt(e.right);
    e.kind = Entry::Write;
    return e;
}

} // namespace score
