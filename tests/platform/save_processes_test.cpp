// Two copies of the program saving the same files at the same time: neither makes a save
// of the other fail, and a reader always finds one whole version.
#include "platform/safe_save.h"
#include "save_versions.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// On a file system in memory, where a sync costs nothing, when there is one.
std::unique_ptr<QTemporaryDir> fastFolder()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    if (shm.isDir() && shm.isWritable()) {
        auto dir = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/save_processes-XXXXXX"));
        if (dir->isValid())
            return dir;
    }
    return std::make_unique<QTemporaryDir>();
}

// A second program that saves `count` versions into `folder` from the moment `start` on.
pid_t startWorker(const QString& folder, int tag, int count, qint64 start)
{
    QByteArray args[] = {SAVE_WORKER, QFile::encodeName(folder), QByteArray::number(tag), QByteArray::number(count),
                         QByteArray::number(start)};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), args[4].data(), nullptr};
    const QByteArray& path = args[0];
    pid_t pid = -1;
    return ::posix_spawn(&pid, path.constData(), nullptr, nullptr, argv, environ) == 0 ? pid : -1;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SaveProcesses, TwoProgramsSavingOneFileNeverFailEachOther)
{
    const auto dir = fastFolder();
    ASSERT_TRUE(dir->isValid());
    const QString target = dir->filePath("Zarpeln.opt");
    ASSERT_FALSE(safesave::write(target, save_versions::version(0, 0)));

    constexpr int Saves = 1000;
    QElapsedTimer clock;
    clock.start();
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 200; // both started by then
    pid_t workers[] = {startWorker(dir->path(), 1, Saves, start), startWorker(dir->path(), 2, Saves, start)};
    ASSERT_GT(workers[0], 0);
    ASSERT_GT(workers[1], 0);
    int status[2] = {-1, -1};
    int running = 2, reads = 0, torn = 0;
    while (running > 0) {
        const QByteArray seen = readFile(target);
        ++reads;
        if (!save_versions::isWhole(seen) && ++torn <= 3)
            ADD_FAILURE() << "not one whole version: " << seen.left(40).toStdString();
        for (int w = 0; w < 2; ++w)
            if (workers[w] > 0 && ::waitpid(workers[w], &status[w], WNOHANG) == workers[w]) {
                workers[w] = 0;
                --running;
            }
    }
    for (int w = 0; w < 2; ++w) {
        EXPECT_TRUE(WIFEXITED(status[w]));
        EXPECT_EQ(WEXITSTATUS(status[w]), 0) << "failed saves of program " << w + 1;
    }
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 1);
    EXPECT_TRUE(save_versions::isWhole(readFile(target)));
    EXPECT_TRUE(save_versions::isWhole(readFile(dir->filePath("Gruppe.grup"))));
    // Each save took away what it made.
    EXPECT_EQ(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{"Gruppe.grup", "Zarpeln.opt"}));
    std::printf("%d saves in each of two programs, %d reads between them, %lld ms\n", Saves, reads,
                (long long)clock.elapsed());
}

} // namespace
