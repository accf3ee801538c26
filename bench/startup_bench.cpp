// Start-up time against an empty Qt main window: runs the program's start-up probe and
// the empty-window probe as new processes, alternating, from process start to the main
// window painted, and prints both medians and their ratio. Run it under the display the
// figures are for (e.g. xvfb-run); both probes see the same load. The processor time of
// each probe is printed as well.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;
    double cpuMs = 0; // user and system time of the probe
    long rssKb = 0;
};

// User and system time of every child process reaped so far.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool runProbe(const QString& program, const QStringList& arguments, Run& run)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), process.exitCode());
        return false;
    }
    run.ms = timer.nsecsElapsed() / 1e6;
    run.cpuMs = childrenCpuMs() - cpuBefore;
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

    std::vector<double> program, empty, programCpu, emptyCpu;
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
        programCpu.push_back(p.cpuMs);
        emptyCpu.push_back(e.cpuMs);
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
    // On a busy machine the processor time is the steadier figure.
    std::printf("processor time: program median %.1f ms, empty window median %.1f ms, ratio %.2f\n",
                median(programCpu), median(emptyCpu), median(programCpu) / median(emptyCpu));
    return 0;
}
