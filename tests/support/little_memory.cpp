#include "little_memory.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace littlememory {

namespace {
constexpr char childMark[] = "TURNIER_WENIG_SPEICHER";
}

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

bool inChild()
{
    return qEnvironmentVariableIsSet(childMark);
}

Run runChild(const QString& filter, int deadlineMs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    Run run;
    if (!child.waitForStarted(deadlineMs))
        return run;
    run.ended = child.waitForFinished(deadlineMs);
    if (!run.ended) {
        child.kill();
        child.waitForFinished();
    }
    run.output = child.readAll();
    run.signalled = run.ended && child.exitStatus() == QProcess::CrashExit;
    run.exitCode = child.exitCode();
    return run;
}

} // namespace littlememory
