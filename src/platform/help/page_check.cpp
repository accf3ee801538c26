// The window's side of the checker: starting it, watching it from the event loop, judging
// how it ended.
#include "page_check.h"

#include <QDataStream>

#include <csignal>

namespace platform::helpfile {

namespace {

// The most a checker's answer takes: the layout's CPU time, then the decoded pictures (their
// pixels, four bytes each, and their names).
constexpr qint64 maxAnswer = sizeof(qint32) + maxPagePixels * 4 + 32 * maxPageBytes;
// How often the window thread looks whether the checker has ended.
constexpr int pollMs = 2;
// How often the backstop looks whether the checker still gets CPU time.
constexpr int progressMs = 1000;
constexpr int maxAttempts = 2;

// Signals that end a checker only from outside: the user, the session, the system's
// out-of-memory killer. Its own limits end it by SIGPROF or SIGXCPU, or by SIGKILL once it has
// spent its CPU time; a fault or running out of its address space by SIGSEGV, SIGABRT, ...
bool endedFromOutside(const CheckerProcess::Ending& ending)
{
    switch (ending.signal) {
    case 0: // unknown
    case SIGTERM:
    case SIGINT:
    case SIGHUP:
    case SIGQUIT:
        return true;
    case SIGKILL:
        return ending.cpuMs < checkCpuMs;
    default:
        return false;
    }
}

} // namespace

PageCheck::PageCheck(std::shared_ptr<AdmittedPage> page, const PageView& view, QObject* parent)
    : QObject(parent), checked(std::move(page))
{
    poll.setInterval(pollMs);
    poll.setTimerType(Qt::PreciseTimer);
    connect(&poll, &QTimer::timeout, this, &PageCheck::look);
    backstop.setInterval(progressMs);
    connect(&backstop, &QTimer::timeout, this, &PageCheck::watchProgress);
    if (checked) {
        request = checked->request(view);
        startChecker();
    }
    // The verdict, even one known now, comes from the event loop.
    poll.start();
}

void PageCheck::startChecker()
{
    ++attempts;
    overran = false;
    cpuSeen = -1;
    stalledMs = 0;
    process.emplace();
    if (!process->start(request))
        process.reset();
    backstop.start();
}

void PageCheck::watchProgress()
{
    const qint64 cpu = process ? process->cpuTicks() : -1;
    stalledMs = cpu > cpuSeen ? 0 : stalledMs + progressMs;
    cpuSeen = std::max(cpu, cpuSeen);
    if (stalledMs >= checkBackstopMs && process) {
        overran = true;
        process->kill();
    }
}

void PageCheck::look()
{
    if (!checked) {
        finish(Verdict::Refused);
        return;
    }
    Verdict verdict = Verdict::NotNow; // when no checker could be started
    if (process) {
        const auto ending = process->reap();
        if (!ending)
            return;
        verdict = judge(*ending);
    }
    if (verdict == Verdict::NotNow && attempts < maxAttempts)
        startChecker();
    else
        finish(verdict);
}

Verdict PageCheck::judge(const CheckerProcess::Ending& ending)
{
    if (overran || (!ending.exited && endedFromOutside(ending)) ||
        (ending.exited && ending.code == CheckerProcess::notRun))
        return Verdict::NotNow;
    if (!ending.exited || ending.code != 0)
        return Verdict::Refused;
    return takeAnswer(*process) ? Verdict::Prepared : Verdict::Refused;
}

// The checker's answer: the CPU time its layout took, then the pictures, checked against the
// page's names and pixel bound before they size anything.
bool PageCheck::takeAnswer(const CheckerProcess& ended)
{
    return ended.readAnswer(maxAnswer, [this](QDataStream& in) {
        qint32 layoutMs = 0;
        in >> layoutMs;
        return in.status() == QDataStream::Ok && layoutMs >= 0 && layoutMs <= maxLayoutMs &&
               checked->readPictures(in) && in.atEnd();
    });
}

void PageCheck::finish(Verdict verdict)
{
    poll.stop();
    backstop.stop();
    process.reset();
    emit decided(verdict);
}

} // namespace platform::helpfile
