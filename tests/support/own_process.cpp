#include "own_process.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

namespace ownprocess {

namespace {
constexpr char childMark[] = "TURNIER_EIGENER_PROZESS";
}

bool inChild()
{
    return qEnvironmentVariableIsSet(childMark);
}

Run run(const QString& filter, int deadlineMs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childMark), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    Run result;
    if (!child.waitForStarted(deadlineMs))
        return result;
    result.ended = child.waitForFinished(deadlineMs);
    if (!result.ended) {
        child.kill();
        child.waitForFinished();
    }
    result.output = child.readAll();
    result.signalled = result.ended && child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    return result;
}

} // namespace ownprocess
