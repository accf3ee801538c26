#include "score.h"

#include "grid/gridcore.h"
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
    // One or two characters are a score still being typed.
    if (text.size() < 3)
        return e;
    // Without a colon the row entrant has no goals and the first two characters are the other's.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    e.left = colon > 0 ? trimmed(text.left(colon)) : QString();
    e.right = trimmed(text.mid(colon + 1, 2));
    if (!e.left.isEmpty())
        german::toInt(e.left);
    if (!e.right.isEmpty())
        german::toInt(e.right);
    e.kind = Entry::Write;
    return e;
}

std::optional<int> cellNumber(const QString& text, NonNumber nonNumber)
{
    if (text.isEmpty())
        return std::nullopt;
    if (nonNumber == NonNumber::Throws)
        return german::toInt(text);
    int value = 0;
    return german::tryToInt(text, value) ? std::optional<int>(value) : std::nullopt;
}

qint64 rowSum(const FilterGridCore& standings, int r, int first, int last, NonNumber nonNumber)
{
    qint64 sum = 0;
    for (int k = first; k <= last; ++k)
        sum += cellNumber(trimmed(standings.Cells(k, r)), nonNumber).value_or(0);
    return sum;
}

} // namespace score
