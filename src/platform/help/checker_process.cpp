#include "checker_process.h"

#include "page_check.h"

#include <QDataStream>
#include <QFile>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform::helpfile {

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

} // namespace

// What the window thread and the checker's own thread share: the descriptors (closed once
// neither uses them any more), and the process once started. `owner` is none once the window
// has let the checker go; the thread then kills and reaps it itself. The process is reaped only
// under the lock, after `ended` is set, so a process number is never used once it may be reused.
struct CheckerProcess::Launch {
    std::mutex lock;
    CheckerProcess* owner = nullptr;
    int request = -1, answer = -1, go = -1;     // the window's ends
    int checkersGo = -1, nothing = -1;          // the checker's, for its start only
    pid_t pid = -1;
    int pidfd = -1;
    pid_t starter = 0; // the thread that starts it, while it does
    bool ended = false;

    ~Launch()
    {
        for (int fd : {request, answer, go, checkersGo, nothing, pidfd})
            if (fd >= 0)
                close(fd);
    }
    void killLocked() const
    {
        if (ended)
            return;
        if (pid > 0) {
            if (pidfd < 0 || signalThrough(pidfd, SIGKILL) != 0)
                ::kill(pid, SIGKILL);
        } else if (starter > 0) {
            killStarting(starter);
        }
    }
    // A checker held before its program runs: its start has not returned its number yet, but
    // it is already the starting thread's child, and not reaped.
    static void killStarting(pid_t thread)
    {
        QFile children(QStringLiteral("/proc/self/task/%1/children").arg(thread));
        if (children.open(QIODevice::ReadOnly))
            for (const QByteArray& child : children.readAll().split(' '))
                if (const pid_t held = pid_t(child.trimmed().toInt()); held > 0)
                    ::kill(held, SIGKILL);
    }
};

namespace {

constexpr char program[] = "/proc/self/exe";
// The checker's descriptors: its page on 0, nothing on 1 and 2, its answer on 3, the word to
// go on 4 (page_check.h); every other one is closed as it starts.
constexpr int answerDescriptor = 3, goDescriptor = 4;
static_assert(answerDescriptor == pageCheckerAnswer && goDescriptor == pageCheckerGo);

std::mutex holdLock;
std::function<void()> startHold;

// A descriptor that none of the checker's own ones can be, closed at any exec.
int aboveTheCheckers(int fd)
{
    if (fd < 0 || fd > goDescriptor)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, goDescriptor + 1);
    close(fd);
    return moved;
}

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

} // namespace

// The thread lives as long as its checker does, which is told to die with the thread that
// started it.
void CheckerProcess::run(const std::shared_ptr<Launch>& launch, const std::function<void()>& hold)
{
    {
        const std::lock_guard<std::mutex> locked(launch->lock);
        launch->starter = pid_t(gettid());
    }
    if (hold)
        hold();
    keepChildrenForTheirParent();
    const pid_t pid = spawn(*launch);
    const int pidfd = pid > 0 ? processDescriptor(pid) : -1;
    {
        const std::lock_guard<std::mutex> locked(launch->lock);
        for (int* fd : {&launch->checkersGo, &launch->nothing})
            close(std::exchange(*fd, -1));
        launch->pid = pid;
        launch->pidfd = pidfd;
        launch->starter = 0;
        launch->ended = pid <= 0;
        if (CheckerProcess* owner = launch->owner)
            QMetaObject::invokeMethod(owner, [owner, running = pid > 0] { owner->started(running); },
                                      Qt::QueuedConnection);
        else
            launch->killLocked();
    }
    if (pid <= 0)
        return;
    siginfo_t info{};
    while (waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
    }
    const std::lock_guard<std::mutex> locked(launch->lock);
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(pid, &status, WNOHANG, &usage);
    launch->ended = true;
    const Ending ending = reaped == pid ? endingOf(status, usage) : Ending{};
    if (CheckerProcess* owner = launch->owner)
        QMetaObject::invokeMethod(owner, [owner, ending] {
            if (owner->onEnded)
                owner->onEnded(ending);
        }, Qt::QueuedConnection);
}

void CheckerProcess::holdStarts(std::function<void()> hold)
{
    const std::lock_guard<std::mutex> locked(holdLock);
    startHold = std::move(hold);
}

CheckerProcess::CheckerProcess(QObject* parent) : QObject(parent), launch(std::make_shared<Launch>())
{
    Launch& l = *launch;
    l.owner = this;
    l.request = aboveTheCheckers(memfd_create("hilfeseite", MFD_CLOEXEC));
    l.answer = aboveTheCheckers(memfd_create("hilfeseite-bilder", MFD_CLOEXEC));
    l.nothing = aboveTheCheckers(open("/dev/null", O_RDWR | O_CLOEXEC));
    int pair[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) == 0) {
        l.go = aboveTheCheckers(pair[0]);
        l.checkersGo = aboveTheCheckers(pair[1]);
    }
    const bool ready = l.request >= 0 && l.answer >= 0 && l.nothing >= 0 && l.go >= 0 && l.checkersGo >= 0;
    std::function<void()> hold;
    {
        const std::lock_guard<std::mutex> locked(holdLock);
        hold = startHold;
    }
    try {
        if (ready) {
            std::thread(run, launch, hold).detach();
            return;
        }
    } catch (const std::system_error&) { // no thread left
    }
    l.ended = true;
    QMetaObject::invokeMethod(this, [this] { started(false); }, Qt::QueuedConnection);
}

CheckerProcess::~CheckerProcess()
{
    const std::lock_guard<std::mutex> locked(launch->lock);
    launch->owner = nullptr;
    launch->killLocked();
}

void CheckerProcess::started(bool running)
{
    if (!running) {
        if (onEnded)
            onEnded(Ending{true, notRun, 0, 0});
        return;
    }
    if (requested)
        handOver();
}

void CheckerProcess::check(const QByteArray& page)
{
    request = page;
    requested = true;
    bool running = false;
    {
        const std::lock_guard<std::mutex> locked(launch->lock);
        running = launch->pid > 0 && !launch->ended;
    }
    if (running)
        handOver();
}

// The page into its memory file, then the word to go. A checker that has ended meanwhile
// reads neither; the word is sent so that its end raises no signal here.
void CheckerProcess::handOver()
{
    if (std::exchange(handedOver, true))
        return;
    const int file = launch->request;
    bool written = ftruncate(file, 0) == 0;
    for (qsizetype done = 0; written && done < request.size();) {
        const ssize_t n = pwrite(file, request.constData() + done, size_t(request.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += n > 0 ? n : 0;
    }
    request.clear();
    if (!written) { // no memory for the page: it cannot be checked now
        kill();
        return;
    }
    const char word = 'p';
    while (send(launch->go, &word, 1, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

bool CheckerProcess::usable() const
{
    const std::lock_guard<std::mutex> locked(launch->lock);
    return !launch->ended && !requested;
}

void CheckerProcess::kill()
{
    const std::lock_guard<std::mutex> locked(launch->lock);
    launch->killLocked();
}

qint64 CheckerProcess::cpuTicks() const
{
    const std::lock_guard<std::mutex> locked(launch->lock);
    if (launch->pid <= 0 || launch->ended)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(launch->pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the name in parentheses: the state (field 3), ..., user time (14), system time (15).
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

bool CheckerProcess::readAnswer(qint64 most, const std::function<bool(QDataStream&)>& read) const
{
    {
        const std::lock_guard<std::mutex> locked(launch->lock);
        if (!launch->ended)
            return false;
    }
    struct stat file {};
    const int answer = launch->answer;
    if (answer < 0 || fstat(answer, &file) != 0 || file.st_size <= 0 || file.st_size > most)
        return false;
    const size_t size = size_t(file.st_size);
    void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, answer, 0);
    if (mapped == MAP_FAILED)
        return false;
    QDataStream in(QByteArray::fromRawData(static_cast<const char*>(mapped), qsizetype(size)));
    const bool taken = read(in);
    munmap(mapped, size);
    return taken;
}

} // namespace platform::helpfile
