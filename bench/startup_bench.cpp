// Start-up time against an empty Qt main window: runs the program's start-up probe and
// the empty-window probe as new processes, alternating, from process start to the main
// window painted, and prints both medians and their ratio. Run it under the display the
// figures are for (e.g. xvfb-run); both probes see the same load.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    long rssKb = 0;
};

bool runProbe(const QString& program, const QStringList& arguments, Run& run)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), process.exitCode());
        return false;
    }
    run.ms = timer.nsecsElapsed() / 1e6;
    const QByteArray out = process.readAllStandardOutput();
    const qsizetype at = out.indexOf("rss_kb ");
    run.rssKb = at < 0 ? 0 : out.mid(at + 7).split('\n').value(0).trimmed().toLong();
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int pairs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    QTemporaryDir folder;
    // A help file beside the data, so no message box waits for an answer.
    QFile(folder.filePath(QStringLiteral("Zarpel_Turnier-Hilfe.chm"))).open(QIODevice::WriteOnly);

    std::vector<double> program, empty;
    std::vector<long> rss;
    for (int pair = 0; pair <= pairs; ++pair) {
        Run p, e;
        if (!runProbe(dir + QStringLiteral("/startup_probe"), {folder.path()}, p) ||
            !runProbe(dir + QStringLiteral("/empty_window_probe"), {}, e))
            return 1;
        if (pair == 0) // the first pair fills the caches and the data files
            continue;
        program.push_back(p.ms);
        empty.push_back(e.ms);
        rss.push_back(p.rssKb);
    }
    const double programMedian = median(program);
    const double emptyMedian = median(empty);
    std::printf("platform %s, %d runs each, alternating\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), pairs);
    std::printf("program start-up: median %.1f ms (best %.1f, worst %.1f), resident %.1f MB\n", programMedian,
                *std::min_element(program.begin(), program.end()), *std::max_element(program.begin(), program.end()),
                median(rss) / 1024.0);
    std::printf("empty main window: median %.1f ms (best %.1f, worst %.1f)\n", emptyMedian,
                *std::min_element(empty.begin(), empty.end()), *std::max_element(empty.begin(), empty.end()));
    std::printf("ratio: %.2f\n", programMedian / emptyMedian);
    return 0;
}
