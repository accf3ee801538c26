#pragma once
// The help window decides a page after its request has returned, once the page's checker has
// ended (page_check.h). Tests wait for that in the running event loop, and find the checkers
// among this process's children, to hold them (SIGSTOP) or end them from outside (SIGKILL).
// What they measure is CPU time, the work done, not how long a busy machine takes for it.
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help/page_check.h"
#include "support/child_processes.h"
#include "support/waits.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace helpchecks {

// Far longer than any check takes, also on a machine that leaves its checker a sliver of a
// core: only a hang reaches it.
constexpr int hangGuardMs = 10 * 60 * 1000;

// Runs the event loop until the window has decided every page asked for (or is gone), and
// what the verdict queued (its message, shown once the check is over) has run.
inline bool settled(platform::helpfile::HelpWindow* window)
{
    const QPointer<platform::helpfile::HelpWindow> w(window);
    const bool decided = QTest::qWaitFor([&] { return !w || !w->page->deciding(); }, hangGuardMs);
    QCoreApplication::sendPostedEvents();
    return decided;
}

inline bool settled(const platform::RealHelpService& help)
{
    const bool decided =
        QTest::qWaitFor([&] { return !help.window() || !help.window()->page->deciding(); }, hangGuardMs);
    QCoreApplication::sendPostedEvents();
    return decided;
}

// The checkers running: this process's children that have not ended (found under every
// thread, whichever started them).
inline std::vector<pid_t> checkers()
{
    std::vector<pid_t> pids;
    for (const qint64 pid : childProcesses(getpid())) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const QByteArray state = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        const qsizetype name = state.lastIndexOf(')');
        if (name > 0 && state.mid(name + 2, 1) != "Z")
            pids.push_back(pid_t(pid));
    }
    return pids;
}

// No checker is left running but the one the help service keeps waiting for the next page,
// with its window open, closed or gone; a checker let go may take a moment to end.
inline bool noCheckerLeft(const platform::RealHelpService&)
{
    return QTest::qWaitFor([&] { return checkers().size() <= 1; }, waits::Deadline);
}

// Waits for a checker not among `seen`, sends it `signal` and adds it to `seen`; false when
// none came.
inline bool signalNewChecker(int signal, std::vector<pid_t>& seen)
{
    return QTest::qWaitFor(
        [&] {
            for (pid_t pid : checkers())
                if (std::find(seen.begin(), seen.end(), pid) == seen.end()) {
                    kill(pid, signal);
                    seen.push_back(pid);
                    return true;
                }
            return false;
        },
        hangGuardMs);
}

inline qint64 milliseconds(const timeval& t)
{
    return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000;
}

// The CPU time of this process (every thread) and of its checkers that have ended, in ms.
inline qint64 cpuMsOfProcessAndCheckers()
{
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return milliseconds(self.ru_utime) + milliseconds(self.ru_stime) + milliseconds(children.ru_utime) +
           milliseconds(children.ru_stime);
}

// The CPU time of the calling thread, in ms.
inline qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

} // namespace helpchecks
