#include "platform/save_side_files.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace safesave::side {

namespace {

constexpr QLatin1StringView Marker(".~zarpel-");
constexpr int StemLength = 10;
constexpr int Attempts = 100;
constexpr QLatin1StringView LockKind(".lock");
// Longer than any save takes: where the file system has no locks, a lock file this old is
// from a save that died.
constexpr time_t LongestSave = 10 * 60; // seconds

int lockFailureForTests = 0;

// A non-blocking exclusive flock; -1 with errno set when it is not taken.
int lockFile(int fd)
{
    if (lockFailureForTests != 0) {
        errno = lockFailureForTests;
        return -1;
    }
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

// Whether a refused lock says that this file system takes no locks (an NFS mount without
// a lock service), not that another save holds it.
bool noLocksHere(int error)
{
    return error != EWOULDBLOCK && error != EINTR;
}

bool olderThanAnySave(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && ::time(nullptr) - st.st_mtime > LongestSave;
}

QString randomStem()
{
    static const char symbols[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString stem;
    for (int i = 0; i < StemLength; ++i)
        stem += QLatin1Char(symbols[QRandomGenerator::global()->bounded(62)]);
    return stem;
}

QString lockPath(const QString& folder, const QString& stem)
{
    return folder + QLatin1Char('/') + Marker + stem + LockKind;
}

bool isAsciiAlnum(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The stem of a name of the form ".~zarpel-<stem>.lock", ".~zarpel-<stem>.new<n>" or
// ".~zarpel-<stem>.old<n>"; empty for every other name.
QString stemOf(QStringView name, bool* isLock)
{
    if (!name.startsWith(Marker) || name.size() < Marker.size() + StemLength + 2)
        return {};
    const QStringView stem = name.mid(Marker.size(), StemLength);
    for (const QChar c : stem)
        if (!isAsciiAlnum(c))
            return {};
    const QStringView kind = name.mid(Marker.size() + StemLength);
    *isLock = kind == LockKind;
    if (!*isLock) {
        if (!kind.startsWith(u".new") && !kind.startsWith(u".old"))
            return {};
        const QStringView index = kind.mid(4);
        if (index.isEmpty() || index.size() > 9)
            return {};
        for (const QChar c : index)
            if (c < u'0' || c > u'9')
                return {};
    }
    return stem.toString();
}

// Whether `path` still names the file open as `fd`: a sweep may have removed it, and a new
// file taken its name, between the open and the lock.
bool stillNamed(int fd, const QString& path)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
           && S_ISREG(named.st_mode) && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

void unlinkAll(const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        ::unlink(QFile::encodeName(folder + QLatin1Char('/') + name).constData());
}

// The files of one stem go when its lock file is gone (a save removes its lock file after
// its other files, so one seen without it is from a save that is over), or when its lock
// file is held by nobody (the save that made it died); the lock file goes last. Where the
// file system takes no locks, whether it is held cannot be told: its files go once the
// lock file is older than any save takes.
void removeStem(const QString& folder, const QString& stem, const QStringList& files)
{
    const QString lock = lockPath(folder, stem);
    const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            unlinkAll(folder, files);
        return;
    }
    const bool unheld = lockFile(fd) == 0 || (noLocksHere(errno) && olderThanAnySave(fd));
    if (unheld && stillNamed(fd, lock)) {
        unlinkAll(folder, files);
        ::unlink(QFile::encodeName(lock).constData());
    }
    ::close(fd);
}

} // namespace

FolderLock::~FolderLock()
{
    if (fd < 0)
        return;
    ::unlink(lockName.constData());
    ::close(fd);
}

std::error_code FolderLock::take(const QString& in)
{
    folder = in;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        stem = randomStem();
        const QString path = lockPath(folder, stem);
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {errno, std::generic_category()};
        }
        // Between the open and the lock a sweep may take the file for a dead save's; then it
        // is that sweep's to remove, and this save takes another name. A file system without
        // locks leaves the file unlocked: sweeps then leave it alone.
        const bool taken = lockFile(fd) == 0 || noLocksHere(errno);
        if (taken && stillNamed(fd, path)) {
            lockName = QFile::encodeName(path); // the destructor removes it without taking memory
            return {};
        }
        ::close(fd);
        fd = -1;
    }
    return std::make_error_code(std::errc::file_exists);
}

QString FolderLock::name(const char* kind, int index) const
{
    return folder + QLatin1Char('/') + Marker + stem + QLatin1Char('.') + QLatin1StringView(kind)
           + QString::number(index);
}

void setLockFailureForTests(int error)
{
    lockFailureForTests = error;
}

void removeLeftovers(const QString& folder)
{
    const QStringList names = QDir(folder).entryList({Marker + QLatin1Char('*')},
                                                     QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    std::map<QString, QStringList> stems; // each stem with its files other than the lock file
    for (const QString& name : names) {
        bool isLock = false;
        const QString stem = stemOf(name, &isLock);
        if (stem.isEmpty())
            continue;
        QStringList& files = stems[stem];
        if (!isLock)
            files << name;
    }
    for (const auto& [stem, files] : stems)
        removeStem(folder, stem, files);
}

} // namespace safesave::side
