// A second program saving over the same files as the test: "save_worker <folder> <tag>
// <count> <start>" saves `count` versions, one file alone and the two files as a group in
// turn, from the moment `start` (milliseconds since the epoch) on, so that two run together.
// Prints each failed save; the exit code is the count of failures (at most 100).
#include "platform/safe_save.h"
#include "save_versions.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 100;
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    const int tag = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    const qint64 wait = std::atoll(argv[4]) - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0 && wait < 10000)
        QThread::msleep(wait);
    QElapsedTimer clock;
    clock.start();
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        const QByteArray bytes = save_versions::version(tag, i);
        const std::error_code error =
            i % 2 == 0 ? safesave::write(folder + "Zarpeln.opt", bytes)
                       : safesave::writeAll({{folder + "Zarpeln.opt", bytes}, {folder + "Gruppe.grup", bytes}});
        if (error) {
            ++failures;
            std::fprintf(stderr, "program %d, save %d: %s\n", tag, i, error.message().c_str());
        }
    }
    std::printf("program %d: %d saves, %d failed, %lld ms\n", tag, count, failures, (long long)clock.elapsed());
    return failures < 100 ? failures : 100;
}
