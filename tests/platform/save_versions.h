#pragma once
// The versions two programs save over one file, and the check that a file holds one of
// them whole: version i of program `tag` is its line "<tag>:<i>" repeated a count of times
// that differs from version to version, so a cut or mixed file shows.
#include <QByteArray>
#include <QList>

namespace save_versions {

inline int repeats(int tag, int i)
{
    return 1 + (i * 7919 + tag * 104729) % 997;
}

inline QByteArray version(int tag, int i)
{
    return (QByteArray::number(tag) + ':' + QByteArray::number(i) + '\n').repeated(repeats(tag, i));
}

inline bool isWhole(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return false;
    const QList<QByteArray> parts = bytes.left(end).split(':');
    bool tagRead = false, indexRead = false;
    const int tag = parts.value(0).toInt(&tagRead);
    const int i = parts.value(1).toInt(&indexRead);
    return parts.size() == 2 && tagRead && indexRead && i >= 0 && bytes == version(tag, i);
}

} // namespace save_versions
