// Start-up time: runs the probe as a new process again and again, from process start
// to the main window shown with every window of the creation order made.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    QTemporaryDir folder;
    // A help file beside the data, so no message box waits for an answer.
    QFile(folder.filePath(QStringLiteral("Zarpel_Turnier-Hilfe.chm"))).open(QIODevice::WriteOnly);
    std::vector<double> times;
    for (int run = 0; run < 21; ++run) {
        QElapsedTimer timer;
        timer.start();
        const int code = QProcess::execute(probe, {folder.path()});
        const double ms = timer.nsecsElapsed() / 1e6;
        if (code != 0) {
            std::fprintf(stderr, "probe failed with %d\n", code);
            return 1;
        }
        if (run > 0) // the first run fills the caches and the data files
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up: median %.1f ms, best %.1f ms, worst %.1f ms (%zu runs, platform %s)\n",
                times[times.size() / 2], times.front(), times.back(), times.size(),
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
    return 0;
}
