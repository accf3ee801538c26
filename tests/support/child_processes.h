#pragma once
// The processes that a process has started and not yet reaped, as /proc lists them: under each
// of its threads, whichever thread started them.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <vector>

inline std::vector<qint64> childProcesses(qint64 pid)
{
    std::vector<qint64> found;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks + '/' + task + QStringLiteral("/children"));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (!child.trimmed().isEmpty())
                    found.push_back(child.trimmed().toLongLong());
    }
    return found;
}
