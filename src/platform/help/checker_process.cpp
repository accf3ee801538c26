#include "checker_process.h"

#include "page_check.h"

#include <QDataStream>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace platform::helpfile {

namespace {

constexpr char program[] = "/proc/self/exe";
// The checker reads its request from 0 and writes its answer into 3 (page_check.h).
constexpr int answerDescriptor = 3;
static_assert(answerDescriptor == pageCheckerAnswer);

// A descriptor that none of the checker's own ones (0 to 3) can be, closed at any exec.
int aboveTheCheckers(int fd)
{
    if (fd < 0 || fd > answerDescriptor)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, answerDescriptor + 1);
    close(fd);
    return moved;
}

int memoryFile(const char* name)
{
    return aboveTheCheckers(memfd_create(name, MFD_CLOEXEC));
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return lseek(fd, 0, SEEK_SET) == 0;
}

// The checker's own descriptors, and every signal as a new program has it (the checker sets
// its limits on itself before it reads anything: page_checker.cpp).
struct SpawnSetup {
    SpawnSetup(int request, int answer, int nothing)
    {
        ready = posix_spawn_file_actions_init(&files) == 0 && posix_spawnattr_init(&attributes) == 0;
        for (auto [from, to] : {std::pair{request, 0}, {nothing, 1}, {nothing, 2}, {answer, answerDescriptor}})
            ready = ready && posix_spawn_file_actions_adddup2(&files, from, to) == 0;
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        ready = ready && posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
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

} // namespace

CheckerProcess::~CheckerProcess()
{
    if (child > 0) {
        ::kill(child, SIGKILL);
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    if (answer >= 0)
        close(answer);
}

bool CheckerProcess::start(const QByteArray& request)
{
    const int requestFile = memoryFile("hilfeseite");
    answer = memoryFile("hilfeseite-bilder");
    const int nothing = aboveTheCheckers(open("/dev/null", O_RDWR | O_CLOEXEC));
    if (requestFile >= 0 && answer >= 0 && nothing >= 0 && writeAll(requestFile, request)) {
        const SpawnSetup setup(requestFile, answer, nothing);
        // The checker ends itself should this program end first; it knows it by its parent.
        const QByteArray parent = QByteArray::number(getpid());
        char* const argv[] = {const_cast<char*>(program), const_cast<char*>(pageCheckerArgument),
                              const_cast<char*>(parent.constData()), nullptr};
        pid_t started = -1;
        // Spawned, not forked: the window's memory is neither copied nor marked for copying.
        if (setup.ready && posix_spawn(&started, program, &setup.files, &setup.attributes, argv, environ) == 0)
            child = started;
    }
    for (int fd : {requestFile, nothing})
        if (fd >= 0)
            close(fd);
    return child > 0;
}

std::optional<CheckerProcess::Ending> CheckerProcess::reap()
{
    if (child <= 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    pid_t reaped = wait4(child, &status, WNOHANG, &usage);
    while (reaped < 0 && errno == EINTR)
        reaped = wait4(child, &status, WNOHANG, &usage);
    if (reaped == 0)
        return std::nullopt;
    child = -1;
    Ending ending;
    if (reaped < 0) // taken by someone else: how it ended is unknown
        return ending;
    ending.exited = WIFEXITED(status);
    ending.code = ending.exited ? WEXITSTATUS(status) : 0;
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    const auto ms = [](const timeval& t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
    ending.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return ending;
}

void CheckerProcess::kill()
{
    if (child > 0)
        ::kill(child, SIGKILL);
}

qint64 CheckerProcess::cpuTicks() const
{
    if (child <= 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // After the name in parentheses: the state (field 3), ..., user time (14), system time (15).
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

bool CheckerProcess::readAnswer(qint64 most, const std::function<bool(QDataStream&)>& read) const
{
    struct stat file {};
    if (child > 0 || answer < 0 || fstat(answer, &file) != 0 || file.st_size <= 0 || file.st_size > most)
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
