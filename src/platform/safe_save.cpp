#include "safe_save.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <memory>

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

// Qt keeps no error number; the one the failed system call left is the best there is.
std::error_code lastError(std::errc otherwise)
{
    const int code = errno;
    return code != 0 ? std::error_code(code, std::generic_category()) : std::make_error_code(otherwise);
}

// Writes `bytes` into a new file beside `file`'s target and checks every write and the
// flush; the target is untouched until the caller commits.
std::error_code writeBeside(QSaveFile& file, const QByteArray& bytes, bool* opened)
{
    if (opened)
        *opened = false;
    const QString path = file.fileName();
    const QFileInfo target(path);
    // A file the user made read-only stays as it is, as it would under an in-place write.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return std::make_error_code(target.isFile() ? std::errc::permission_denied : std::errc::is_a_directory);

    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return lastError(std::errc::io_error);
    if (opened)
        *opened = true;
    if (injected(Step::Write, path)) {
        file.write(bytes.left(bytes.size() / 2));
        file.flush();
        file.cancelWriting();
        return std::make_error_code(std::errc::no_space_on_device);
    }
    errno = 0;
    // The flush must be checked here: a failed one does not stop commit() from renaming.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const std::error_code error = lastError(std::errc::io_error);
        file.cancelWriting();
        return error;
    }
    return {};
}

std::error_code commit(QSaveFile& file)
{
    injected(Step::Sync, file.fileName()); // commit() syncs and ignores a failure
    if (injected(Step::Rename, file.fileName())) {
        file.cancelWriting();
        return std::make_error_code(std::errc::io_error);
    }
    errno = 0;
    return file.commit() ? std::error_code() : lastError(std::errc::io_error);
}

} // namespace

std::error_code write(const QString& path, const QByteArray& bytes, bool* opened)
{
    QSaveFile file(path);
    if (const std::error_code error = writeBeside(file, bytes, opened))
        return error;
    return commit(file);
}

std::error_code writeAll(const std::vector<File>& files, Failure* failed)
{
    // A new file that is not committed is removed with its QSaveFile.
    std::vector<std::unique_ptr<QSaveFile>> written;
    const auto fail = [&](const QString& path, std::error_code error) {
        if (failed)
            failed->path = path;
        return error;
    };
    for (const File& f : files) {
        written.push_back(std::make_unique<QSaveFile>(f.path));
        if (const std::error_code error = writeBeside(*written.back(), f.bytes, nullptr))
            return fail(f.path, error);
    }
    for (const std::unique_ptr<QSaveFile>& file : written)
        if (const std::error_code error = commit(*file))
            return fail(file->fileName(), error);
    return {};
}

QString notSavedMessage(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(path);
}

QString notSavedMessage(const Failure& game)
{
    return notSavedMessage(game.path);
}

std::error_code copy(const QString& source, const QString& target)
{
    errno = 0;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return lastError(std::errc::no_such_file_or_directory);
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return lastError(std::errc::io_error);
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
