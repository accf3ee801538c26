// The one thread that starts every checker and learns of its end. A start returns only once
// the checker runs the program (a scanner that checks each program start or a slow share may
// hold it), so no start waits on the window thread. One thread for all of them keeps the
// program's own threads, their stacks and the C library's memory for each, from growing with
// the pages asked for. The checkers die with this thread, which lives as long as the program.
#include "checker_launch.h"

#include "page_check.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::helpfile {

std::mutex& launchLock()
{
    static std::mutex lock;
    return lock;
}

namespace {

// Through the system calls: the C library's header for them lacks C linkage.
int processDescriptor(pid_t pid)
{
    return int(syscall(SYS_pidfd_open, pid, 0));
}

int signalThrough(int pidfd, int signal)
{
    return int(syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0));
}

constexpr char program[] = "/proc/self/exe";
// The checker's descriptors: its page on 0, nothing on 1 and 2, its answer on 3, the word to
// go on 4 (page_check.h); every other one is closed as it starts.
constexpr int answerDescriptor = 3, goDescriptor = 4;
static_assert(answerDescriptor == pageCheckerAnswer && goDescriptor == pageCheckerGo);
// Without a process descriptor (an older system) an end is looked for this often.
constexpr int lookForEndsMs = 50;

// A program started with SIGCHLD ignored (some launchers pass that on) would have its
// children reaped by the system, and the checker's end and CPU time would be lost.
void keepChildrenForTheirParent()
{
    struct sigaction now {};
    if (sigaction(SIGCHLD, nullptr, &now) != 0 || (now.sa_flags & SA_SIGINFO))
        return;
    if (now.sa_handler == SIG_IGN || (now.sa_handler == SIG_DFL && (now.sa_flags & SA_NOCLDWAIT))) {
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        sigaction(SIGCHLD, &standard, nullptr);
    }
}

// Only the checker's own descriptors; every signal as a new program has it, and all of them
// held until the checker has taken those that can end it (page_checker.cpp).
struct SpawnSetup {
    explicit SpawnSetup(const CheckerProcess::Launch& launch)
    {
        ready = posix_spawn_file_actions_init(&files) == 0 && posix_spawnattr_init(&attributes) == 0;
        for (auto [from, to] : {std::pair{launch.request, 0}, {launch.nothing, 1}, {launch.nothing, 2},
                                {launch.answer, answerDescriptor}, {launch.checkersGo, goDescriptor}})
            ready = ready && posix_spawn_file_actions_adddup2(&files, from, to) == 0;
        ready = ready && posix_spawn_file_actions_addclosefrom_np(&files, goDescriptor + 1) == 0;
        sigset_t all;
        sigfillset(&all);
        ready = ready && posix_spawnattr_setsigmask(&attributes, &all) == 0 &&
                posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
                posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    }
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    bool ready = false;
};

pid_t spawn(const CheckerProcess::Launch& launch)
{
    const SpawnSetup setup(launch);
    // The checker ends itself should this program end first; it knows it by its parent.
    const QByteArray parent = QByteArray::number(getpid());
    char* const argv[] = {const_cast<char*>(CheckerProcess::name), const_cast<char*>(pageCheckerArgument),
                          const_cast<char*>(parent.constData()), nullptr};
    pid_t started = -1;
    // Spawned, not forked: the window's memory is neither copied nor marked for copying.
    if (!setup.ready || posix_spawn(&started, program, &setup.files, &setup.attributes, argv, environ) != 0)
        return -1;
    return started;
}

CheckerProcess::Ending endingOf(int status, const rusage& usage)
{
    CheckerProcess::Ending ending;
    ending.exited = WIFEXITED(status);
    ending.code = ending.exited ? WEXITSTATUS(status) : 0;
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    ending.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return ending;
}

using LaunchPtr = std::shared_ptr<CheckerProcess::Launch>;

class CheckerThread {
public:
    // Under launchLock(): made at the first start, never ended; none when it cannot be made.
    static CheckerThread* get()
    {
        if (!madeThread) {
            auto* thread = new CheckerThread;
            if (!thread->start())
                delete thread;
        }
        return madeThread;
    }
    static CheckerThread* ifMade() { return madeThread; }

    void queue(const LaunchPtr& launch)
    {
        waiting.push_back(launch);
        const eventfd_t one = 1;
        eventfd_write(wake, one);
    }
    // The child it is starting, which has no number here yet: the child of this thread that is
    // not one of those it started before.
    pid_t childBeingStarted(const CheckerProcess::Launch* launch) const
    {
        if (launch != starting || thread <= 0)
            return -1;
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(thread));
        if (!children.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& child : children.readAll().split(' ')) {
            const pid_t pid = pid_t(child.trimmed().toInt());
            const auto known = [pid](const LaunchPtr& l) { return l->pid == pid; };
            if (pid > 0 && std::none_of(running.begin(), running.end(), known))
                return pid;
        }
        return -1;
    }

private:
    ~CheckerThread()
    {
        if (wake >= 0)
            close(wake);
    }
    bool start()
    {
        wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (wake < 0)
            return false;
        try {
            std::thread([this] { run(); }).detach();
        } catch (const std::system_error&) { // no thread left
            return false;
        }
        madeThread = this;
        return true;
    }
    void run()
    {
        {
            const std::lock_guard<std::mutex> locked(launchLock());
            thread = pid_t(gettid());
        }
        for (;;) {
            waitForNews();
            reapEnded();
            std::vector<LaunchPtr> next;
            {
                const std::lock_guard<std::mutex> locked(launchLock());
                next.swap(waiting);
            }
            for (const LaunchPtr& launch : next)
                startOne(launch);
        }
    }
    // A start asked for, or a checker's end (its process descriptor becomes readable).
    void waitForNews()
    {
        std::vector<pollfd> watched{{wake, POLLIN, 0}};
        bool unwatched = false;
        {
            const std::lock_guard<std::mutex> locked(launchLock());
            for (const LaunchPtr& launch : running) {
                if (launch->pidfd >= 0)
                    watched.push_back({launch->pidfd, POLLIN, 0});
                else
                    unwatched = true;
            }
        }
        while (poll(watched.data(), nfds_t(watched.size()), unwatched ? lookForEndsMs : -1) < 0 && errno == EINTR) {
        }
        eventfd_t drained = 0;
        eventfd_read(wake, &drained);
    }
    void reapEnded()
    {
        const std::lock_guard<std::mutex> locked(launchLock());
        for (auto it = running.begin(); it != running.end();) {
            CheckerProcess::Launch& launch = **it;
            int status = 0;
            rusage usage{};
            const pid_t reaped = wait4(launch.pid, &status, WNOHANG, &usage);
            if (reaped == 0 || (reaped < 0 && errno == EINTR)) {
                ++it;
                continue;
            }
            launch.ended = true;
            launch.tellEnded(reaped == launch.pid ? endingOf(status, usage) : CheckerProcess::Ending{});
            it = running.erase(it);
        }
    }
    void startOne(const LaunchPtr& launch)
    {
        {
            const std::lock_guard<std::mutex> locked(launchLock());
            starting = launch.get();
        }
        if (launch->hold)
            launch->hold(launch->letGo);
        keepChildrenForTheirParent();
        const pid_t pid = launch->letGo ? -1 : spawn(*launch);
        const int pidfd = pid > 0 ? processDescriptor(pid) : -1;
        const std::lock_guard<std::mutex> locked(launchLock());
        starting = nullptr;
        for (int* fd : {&launch->checkersGo, &launch->nothing})
            close(std::exchange(*fd, -1));
        launch->pid = pid;
        launch->pidfd = pidfd;
        launch->ended = pid <= 0;
        if (pid > 0)
            running.push_back(launch);
        launch->tellStarted(pid > 0);
        if (!launch->owner || launch->letGo)
            launch->killLocked();
    }

    static inline CheckerThread* madeThread = nullptr;
    int wake = -1;
    pid_t thread = 0;
    // Under launchLock(): the starts asked for, the one being started, and the checkers started
    // that have not been reaped.
    std::vector<LaunchPtr> waiting;
    const CheckerProcess::Launch* starting = nullptr;
    std::vector<LaunchPtr> running;
};

} // namespace

CheckerProcess::Launch::~Launch()
{
    for (int fd : {request, answer, go, checkersGo, nothing, pidfd})
        if (fd >= 0)
            close(fd);
}

void CheckerProcess::Launch::killLocked()
{
    if (ended)
        return;
    if (pid > 0) {
        // Through its descriptor it is never a process that took its number after it; a
        // failure there means it has ended. The number alone only where descriptors are missing.
        if (pidfd >= 0)
            signalThrough(pidfd, SIGKILL);
        else
            ::kill(pid, SIGKILL);
        return;
    }
    // Not started yet: it is not started, or, held as it starts, it is killed there.
    letGo = true;
    if (const pid_t held = processBeingStarted(*this); held > 0)
        ::kill(held, SIGKILL);
}

pid_t processBeingStarted(const CheckerProcess::Launch& launch)
{
    const CheckerThread* thread = CheckerThread::ifMade();
    return thread ? thread->childBeingStarted(&launch) : -1;
}

bool startOnCheckerThread(const std::shared_ptr<CheckerProcess::Launch>& launch)
{
    const std::lock_guard<std::mutex> locked(launchLock());
    CheckerThread* thread = CheckerThread::get();
    if (!thread)
        return false;
    thread->queue(launch);
    return true;
}

} // namespace platform::helpfile
