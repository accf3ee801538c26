#include "platform/safe_save.h"
#include "platform/save_side_files.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace safesave {

namespace {

std::function<bool(Step, const QString&)>& failure()
{
    static std::function<bool(Step, const QString&)> fails;
    return fails;
}

bool injected(Step step, const QString& target)
{
    return failure() && failure()(step, target);
}

std::error_code systemError()
{
    return {errno, std::generic_category()};
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// A file system that cannot sync a file or folder at all says so with these; that is no
// failure of the save.
bool cannotSync()
{
    return errno == EINVAL || errno == ENOTSUP || errno == EOPNOTSUPP;
}

// The file a link stands for is replaced, not the link.
QString resolved(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// A file without any write permission is marked read-only: it stays as it is for every user,
// the administrator too, whom the system would let write it.
bool markedReadOnly(const QFileInfo& info)
{
    // The mode's bits only: WriteUser tells what this user may do, true for the administrator.
    constexpr auto anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite);
}

// A file the user made read-only stays as it is, as it would under an in-place write.
std::error_code checkReplaceable(const QString& target)
{
    const QFileInfo info(target);
    if (info.exists() && (!info.isFile() || !info.isWritable() || markedReadOnly(info)))
        return std::make_error_code(info.isFile() ? std::errc::permission_denied : std::errc::is_a_directory);
    return {};
}

std::error_code writeFully(int fd, const QByteArray& bytes, const QString& target)
{
    const bool fails = injected(Step::Write, target);
    const char* data = bytes.constData();
    qsizetype left = fails ? bytes.size() / 2 : bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? systemError() : std::make_error_code(std::errc::io_error);
        data += n;
        left -= n;
    }
    return fails ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
}

std::error_code syncFile(int fd, const QString& target)
{
    if (injected(Step::Sync, target))
        return std::make_error_code(std::errc::io_error);
    return ::fsync(fd) != 0 && !cannotSync() ? systemError() : std::error_code();
}

// The replaced file's owner and group go with its permissions where the system lets this
// user give them (the group alone where only that is allowed); a file that cannot have them
// is saved all the same. The owner goes first, as changing it clears the set-id bits.
void carryOwnerAndMode(int fd, const QString& target)
{
    struct stat old;
    if (::stat(native(target).constData(), &old) != 0)
        return;
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    ::fchmod(fd, old.st_mode & 07777);
}

// The new file `name` beside `target` holding `bytes`, written, synced and closed, with the
// target's owner and permissions when there is one.
std::error_code writeBeside(const QString& target, const QByteArray& bytes, const QString& name, QString* made)
{
    const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemError();
    *made = name;
    carryOwnerAndMode(fd, target);
    std::error_code error = writeFully(fd, bytes, target);
    if (!error)
        error = syncFile(fd, target);
    if (::close(fd) != 0 && !error)
        error = systemError();
    return error;
}

std::error_code readWhole(const QString& path, QByteArray* bytes)
{
    errno = 0;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return errno != 0 ? systemError() : std::make_error_code(std::errc::no_such_file_or_directory);
    *bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return errno != 0 ? systemError() : std::make_error_code(std::errc::io_error);
    return {};
}

// The replaced file stays under a second name beside its target until the save is through,
// so that a failure can put it back. A file system without second names (FAT) gets a copy.
std::error_code keepAside(const QString& target, const QString& name, QString* aside)
{
    if (!injected(Step::Link, target) && ::link(native(target).constData(), native(name).constData()) == 0) {
        *aside = name;
        return {};
    }
    QByteArray old;
    if (const std::error_code error = readWhole(target, &old))
        return error;
    return writeBeside(target, old, name, aside);
}

std::error_code syncFolder(const QString& target)
{
    if (injected(Step::FolderSync, target))
        return std::make_error_code(std::errc::io_error);
    const int fd = ::open(native(QFileInfo(target).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {}; // a folder that cannot be opened for reading cannot be synced either
    const bool failed = ::fsync(fd) != 0 && !cannotSync();
    const std::error_code error = failed ? systemError() : std::error_code();
    ::close(fd);
    return error;
}

// One save of a group of files, from the new files beside their targets to the renames.
// Whatever it made and did not put in place is removed with it.
class Replacement {
public:
    explicit Replacement(const std::vector<File>& files)
    {
        for (const File& f : files)
            entries.push_back({resolved(f.path), f.bytes, false, {}, nullptr, {}, {}, false});
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement()
    {
        for (const Entry& e : entries) {
            if (!e.fresh.isEmpty() && !e.inPlace)
                ::unlink(native(e.fresh).constData());
            if (!e.aside.isEmpty() && !(e.inPlace && !done)) // kept when it could not be put back
                ::unlink(native(e.aside).constData());
        }
    }

    std::error_code run()
    {
        std::error_code error = prepare();
        if (!error)
            error = writeNew();
        if (!error)
            error = keepReplaced();
        if (error)
            return error;
        // Nothing but the renames happens between the first and the last of them: a crash can
        // leave a game of two saves only there.
        error = renameAll();
        if (!error)
            error = syncFolders();
        if (error)
            undone = putBack();
        done = !error;
        return error;
    }

    QString failed;
    bool undone = true;
    bool opened = false;

private:
    struct Entry {
        QString target;
        QByteArray bytes;
        bool existed = false;
        QString folder;
        const side::FolderLock* lock = nullptr; // this save's hold on the folder
        QString fresh; // the new file beside the target
        QString aside; // the replaced file, under a second name
        bool inPlace = false;
    };

    QString sideName(const Entry& e, const char* kind) const
    {
        return e.lock->name(kind, int(&e - entries.data()));
    }

    std::error_code fail(const Entry& e, std::error_code error)
    {
        failed = e.target;
        return error;
    }

    // Every target can be replaced; what dead saves left in the targets' folders is removed,
    // and this save holds each folder before it makes anything there.
    std::error_code prepare()
    {
        for (Entry& e : entries) {
            if (const std::error_code error = checkReplaceable(e.target))
                return fail(e, error);
            e.existed = QFileInfo::exists(e.target);
            e.folder = QFileInfo(e.target).path();
            locks.try_emplace(e.folder);
        }
        for (const auto& [folder, lock] : locks)
            side::removeLeftovers(folder);
        for (Entry& e : entries) {
            side::FolderLock& lock = locks.at(e.folder);
            if (!lock.held())
                if (const std::error_code error = lock.take(e.folder))
                    return fail(e, error);
            e.lock = &lock;
        }
        return {};
    }

    std::error_code writeNew()
    {
        for (Entry& e : entries) {
            const std::error_code error = writeBeside(e.target, e.bytes, sideName(e, "new"), &e.fresh);
            opened = opened || !e.fresh.isEmpty();
            if (error)
                return fail(e, error);
        }
        return {};
    }

    std::error_code keepReplaced()
    {
        for (Entry& e : entries)
            if (e.existed)
                if (const std::error_code error = keepAside(e.target, sideName(e, "old"), &e.aside))
                    return fail(e, error);
        return {};
    }

    std::error_code renameAll()
    {
        for (Entry& e : entries) {
            if (injected(Step::Rename, e.target))
                return fail(e, std::make_error_code(std::errc::io_error));
            if (::rename(native(e.fresh).constData(), native(e.target).constData()) != 0)
                return fail(e, systemError());
            e.inPlace = true;
        }
        return {};
    }

    std::error_code syncFolders()
    {
        for (const Entry& e : entries)
            if (const std::error_code error = syncFolder(e.target))
                return fail(e, error);
        return {};
    }

    // Puts back what the renamed files replaced (or removes them where there was nothing);
    // false when one could not be.
    bool putBack()
    {
        bool all = true;
        for (Entry& e : entries) {
            if (!e.inPlace)
                continue;
            const bool back = !injected(Step::Rename, e.target)
                              && (e.existed ? ::rename(native(e.aside).constData(), native(e.target).constData())
                                            : ::unlink(native(e.target).constData()))
                                     == 0;
            if (back) {
                e.inPlace = false;
                e.fresh.clear();
                e.aside.clear();
            }
            all = all && back;
        }
        for (const Entry& e : entries)
            syncFolder(e.target); // as far as the disk still takes it
        return all;
    }

    std::vector<Entry> entries;
    std::map<QString, side::FolderLock> locks; // released after the files above are removed
    bool done = false;
};

} // namespace

std::error_code write(const QString& path, const QByteArray& bytes, bool* opened)
{
    Replacement replacement({{path, bytes}});
    const std::error_code error = replacement.run();
    if (opened)
        *opened = replacement.opened;
    return error;
}

std::error_code writeAll(const std::vector<File>& files, Failure* failure)
{
    Replacement replacement(files);
    const std::error_code error = replacement.run();
    if (error && failure)
        *failure = {replacement.failed, replacement.undone};
    return error;
}

QString notSavedMessage(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(path);
}

QString notSavedMessage(const Failure& game)
{
    return notSavedMessage(game.path) + QLatin1Char('\n')
           + (game.undone ? QStringLiteral("Das Spiel wurde nicht gespeichert; keine seiner Dateien wurde geändert.")
                          : QStringLiteral("Das Spiel wurde nur zum Teil gespeichert. Bitte speichern Sie es noch einmal."));
}

std::error_code copy(const QString& source, const QString& target)
{
    QByteArray bytes;
    if (const std::error_code error = readWhole(source, &bytes))
        return error;
    return write(target, bytes);
}

void setStepFailureForTests(std::function<bool(Step, const QString&)> fails)
{
    failure() = std::move(fails);
}

void setFailureForTests(std::function<bool(const QString&)> fails)
{
    if (!fails)
        return setStepFailureForTests({});
    setStepFailureForTests([fails = std::move(fails)](Step step, const QString& path) {
        return step == Step::Write && fails(path);
    });
}

} // namespace safesave
