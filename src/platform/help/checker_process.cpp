#include "checker_process.h"

#include "checker_launch.h"
#include "page_check.h"

#include <QDataStream>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::helpfile {

namespace {

std::mutex holdLock;
CheckerProcess::Hold startHold;

// A descriptor that none of the checker's own ones (0 to pageCheckerGo) can be, closed at any exec.
int aboveTheCheckers(int fd)
{
    if (fd < 0 || fd > pageCheckerGo)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, pageCheckerGo + 1);
    close(fd);
    return moved;
}

// The fields of /proc/<pid>/stat after the name in parentheses: the state first (field 3).
QList<QByteArray> statusOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ');
}

} // namespace

void CheckerProcess::Launch::tellStarted(bool running) const
{
    if (CheckerProcess* process = owner)
        QMetaObject::invokeMethod(process, [process, running] { process->started(running); }, Qt::QueuedConnection);
}

void CheckerProcess::Launch::tellEnded(const Ending& ending) const
{
    if (CheckerProcess* process = owner)
        QMetaObject::invokeMethod(process, [process, ending] {
            if (process->onEnded)
                process->onEnded(ending);
        }, Qt::QueuedConnection);
}

void CheckerProcess::holdStarts(Hold hold)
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
    {
        const std::lock_guard<std::mutex> locked(holdLock);
        l.hold = startHold;
    }
    const bool ready = l.request >= 0 && l.answer >= 0 && l.nothing >= 0 && l.go >= 0 && l.checkersGo >= 0;
    if (ready && startOnCheckerThread(launch))
        return;
    {
        const std::lock_guard<std::mutex> locked(launchLock());
        l.ended = true;
    }
    QMetaObject::invokeMethod(this, [this] { started(false); }, Qt::QueuedConnection);
}

CheckerProcess::~CheckerProcess()
{
    const std::lock_guard<std::mutex> locked(launchLock());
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
        const std::lock_guard<std::mutex> locked(launchLock());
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

// Under the lock, a process not reaped yet: its number is still its own.
bool CheckerProcess::usable() const
{
    const std::lock_guard<std::mutex> locked(launchLock());
    if (launch->ended || requested)
        return false;
    const pid_t pid = launch->pid > 0 ? launch->pid : processBeingStarted(*launch);
    if (pid <= 0)
        return true; // on its way
    // Stopped ('T', or 't' by a debugger), also as it starts, or ended and not reaped yet ('Z', 'X').
    const char state = statusOf(pid).value(0).append('?').front();
    return state != 'T' && state != 't' && state != 'Z' && state != 'X';
}

void CheckerProcess::kill()
{
    const std::lock_guard<std::mutex> locked(launchLock());
    launch->killLocked();
}

qint64 CheckerProcess::cpuTicks() const
{
    const std::lock_guard<std::mutex> locked(launchLock());
    if (launch->pid <= 0 || launch->ended)
        return -1;
    // The state (field 3), ..., user time (14), system time (15).
    const QList<QByteArray> fields = statusOf(launch->pid);
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

bool CheckerProcess::readAnswer(qint64 most, const std::function<bool(QDataStream&)>& read) const
{
    {
        const std::lock_guard<std::mutex> locked(launchLock());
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
