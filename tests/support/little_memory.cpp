#include "little_memory.h"

#include <QFile>

namespace littlememory {

qint64 inUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

Limit::Limit(qint64 headroom)
{
    getrlimit(RLIMIT_AS, &before);
    rlimit lower = before;
    lower.rlim_cur = rlim_t(inUse() + headroom);
    if (before.rlim_max == RLIM_INFINITY || lower.rlim_cur < before.rlim_max)
        setrlimit(RLIMIT_AS, &lower);
}

Limit::~Limit()
{
    setrlimit(RLIMIT_AS, &before);
}

} // namespace littlememory
