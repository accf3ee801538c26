// The window's side of the checker: starting it, handing it the page, waiting for it.
#include "page_check.h"

#include <QDataStream>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform::helpfile {

namespace {

// The most the decoded pictures take: their pixels, four bytes each, and their names.
constexpr qint64 maxPicturesFile = maxPagePixels * 4 + 32 * maxPageBytes;
// The checker's answer: the CPU time it took to lay the page out.
constexpr qint64 replySize = sizeof(qint32);

// Takes the pictures the checker decoded into `file`.
bool readPictures(AdmittedPage& page, QFile& file)
{
    const qint64 size = file.size();
    if (size > maxPicturesFile)
        return false;
    const uchar* mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return false;
    QDataStream in(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size));
    const bool read = page.readPictures(in) && in.atEnd();
    file.unmap(const_cast<uchar*>(mapped));
    return read;
}

// Runs in the checker between fork and exec: only system calls.
void limitChecker()
{
    const rlimit memory{rlim_t(checkMemory), rlim_t(checkMemory)};
    const rlimit cpu{rlim_t(checkCpuSeconds), rlim_t(checkCpuSeconds + 1)};
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_AS, &memory);
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_CORE, &noCore);
    // Ended with the program, whatever way that ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

bool prepareInChecker(AdmittedPage& page, const PageView& view)
{
    QTemporaryFile pictures;
    if (!pictures.open())
        return false;
    QProcess checker;
    // The running program itself, even when its file has been replaced since it started.
    checker.setProgram(QStringLiteral("/proc/self/exe"));
    checker.setArguments({QString::fromLatin1(pageCheckerArgument)});
    checker.setStandardErrorFile(QProcess::nullDevice());
    checker.setChildProcessModifier(limitChecker);

    QEventLoop waiting;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QByteArray reply;
    QObject::connect(&deadline, &QTimer::timeout, &waiting, &QEventLoop::quit);
    QObject::connect(&checker, &QProcess::finished, &waiting, &QEventLoop::quit);
    QObject::connect(&checker, &QProcess::errorOccurred, &waiting, &QEventLoop::quit);
    QObject::connect(&checker, &QProcess::readyReadStandardOutput, &waiting, [&] {
        reply += checker.readAllStandardOutput();
        if (reply.size() > replySize)
            waiting.quit();
    });

    deadline.start(checkDeadlineMs);
    checker.start();
    checker.write(page.request({view, pictures.fileName()}));
    checker.closeWriteChannel();
    // Input waits: a click meanwhile cannot ask for another page while this one is prepared.
    if (checker.state() != QProcess::NotRunning)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    if (checker.state() != QProcess::NotRunning) {
        checker.kill();
        checker.waitForFinished();
        return false;
    }
    reply += checker.readAllStandardOutput();
    if (checker.exitStatus() != QProcess::NormalExit || checker.exitCode() != 0 || reply.size() != replySize)
        return false;
    QDataStream in(reply);
    qint32 layoutMs = 0;
    in >> layoutMs;
    return layoutMs <= maxLayoutMs && readPictures(page, pictures);
}

} // namespace platform::helpfile
