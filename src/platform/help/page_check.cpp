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
// How often the backstop looks whether the checker still gets CPU time.
constexpr int progressMs = 1000;
constexpr int maxAttempts = 2;

// A checker ended from outside: by the user, the session, the system's out-of-memory killer.
// Every signal that it can catch tells it whether another process sent it, and it then ends
// with its own code; its own limits and faults end it by their signals (SIGPROF, SIGXCPU,
// SIGSEGV, SIGABRT, ...), and by SIGKILL only once it has spent its CPU time.
bool endedFromOutside(const CheckerProcess::Ending& ending)
{
    if (ending.exited)
        return ending.code == CheckerProcess::endedFromOutside || ending.code == CheckerProcess::notRun;
    return ending.signal == 0 || (ending.signal == SIGKILL && ending.cpuMs < checkCpuMs);
}

} // namespace

PageCheck::PageCheck(std::shared_ptr<AdmittedPage> page, const PageView& view, std::unique_ptr<CheckerProcess> spare,
                     QObject* parent)
    : QObject(parent), checked(std::move(page))
{
    backstop.setInterval(progressMs);
    connect(&backstop, &QTimer::timeout, this, &PageCheck::watchProgress);
    if (!checked) {
        // The verdict, even one known now, comes from the event loop.
        QMetaObject::invokeMethod(this, [this] { finish(Verdict::Refused); }, Qt::QueuedConnection);
        return;
    }
    request = checked->request(view);
    startChecker(std::move(spare));
}

void PageCheck::startChecker(std::unique_ptr<CheckerProcess> spare)
{
    ++attempts;
    overran = false;
    cpuSeen = -1;
    stalledMs = 0;
    process = spare && spare->usable() ? std::move(spare) : std::make_unique<CheckerProcess>();
    process->onEnded = [this](const CheckerProcess::Ending& ending) { ended(ending); };
    process->check(request);
    backstop.start();
}

// A checker that has not started yet has no CPU time: it is seen as one that stops, and let go.
void PageCheck::watchProgress()
{
    const qint64 cpu = process ? process->cpuTicks() : -1;
    stalledMs = cpu > cpuSeen ? 0 : stalledMs + progressMs;
    cpuSeen = std::max(cpu, cpuSeen);
    if (stalledMs < checkBackstopMs || !process)
        return;
    if (cpu >= 0) {
        overran = true;
        process->kill();
        return;
    }
    process.reset();
    tryAgainOrFinish(Verdict::NotNow);
}

void PageCheck::ended(const CheckerProcess::Ending& ending)
{
    const Verdict verdict = judge(ending);
    // It tells its end from an event of its own: it goes once that is over.
    process->onEnded = nullptr;
    process.release()->deleteLater();
    tryAgainOrFinish(verdict);
}

void PageCheck::tryAgainOrFinish(Verdict verdict)
{
    if (verdict == Verdict::NotNow && attempts < maxAttempts)
        startChecker({});
    else
        finish(verdict);
}

Verdict PageCheck::judge(const CheckerProcess::Ending& ending)
{
    if (overran || endedFromOutside(ending))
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
    backstop.stop();
    process.reset();
    emit decided(verdict);
}

} // namespace platform::helpfile
