// Start-up time against an empty Qt main window: runs the program's start-up probe and
// the empty-window probe as new processes, alternating, from process start to the main
// window painted, and prints both medians and their ratio. The empty window fills the
// screen as the program's does; it is also run at its default size (where no window
// manager maximises it) for comparison with earlier figures. Run it under the display the
// figures are for (e.g. xvfb-run); both probes see the same load. Each probe's whole run
// (start-up, then quitting and closing its windows) and its processor time for that run
// are printed as well.
#include "monotonic_clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;      // process start to the main window painted
    double wholeMs = 0; // process start to process end
    double cpuMs = 0;   // user and system time of the whole run
    long rssKb = 0;
};

// The number after `key ` in the probe's output, or -1.
long long reported(const QByteArray& out, const char* key)
{
    const QByteArray prefix = QByteArray(key) + ' ';
    const qsizetype at = out.indexOf(prefix);
    return at < 0 ? -1 : out.mid(at + prefix.size()).split('\n').value(0).trimmed().toLongLong();
}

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
    const long long started = probe::monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), process.exitCode());
        return false;
    }
    run.wholeMs = (probe::monotonicNs() - started) / 1e6;
    run.cpuMs = childrenCpuMs() - cpuBefore;
    const QByteArray out = process.readAllStandardOutput();
    const long long painted = reported(out, "painted_ns");
    if (painted < started) {
        std::fprintf(stderr, "%s did not report its first paint\n", qPrintable(program));
        return false;
    }
    run.ms = (painted - started) / 1e6;
    run.rssKb = std::max(0LL, reported(out, "rss_kb"));
    return true;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One probe's runs.
struct Series {
    const char* title;
    QString program;
    QStringList arguments;
    std::vector<Run> runs;

    std::vector<double> of(double Run::*figure) const
    {
        std::vector<double> values;
        for (const Run& run : runs)
            values.push_back(run.*figure);
        return values;
    }
    double medianOf(double Run::*figure) const { return median(of(figure)); }
};

void printStartUp(const Series& series)
{
    const std::vector<double> ms = series.of(&Run::ms);
    std::printf("%s: median %.1f ms (best %.1f, worst %.1f)\n", series.title, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()));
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

    Series program{"program start-up", dir + QStringLiteral("/startup_probe"), {folder.path()}, {}};
    Series empty{"empty main window filling the screen", dir + QStringLiteral("/empty_window_probe"), {}, {}};
    Series small{"empty main window at its default size", dir + QStringLiteral("/empty_window_probe"),
                 {QStringLiteral("default-size")}, {}};
    for (int round = 0; round <= pairs; ++round)
        for (Series* series : {&program, &empty, &small}) {
            Run run;
            if (!runProbe(series->program, series->arguments, run))
                return 1;
            if (round > 0) // the first round fills the caches and the data files
                series->runs.push_back(run);
        }

    std::vector<long> rss;
    for (const Run& run : program.runs)
        rss.push_back(run.rssKb);
    std::printf("platform %s, %d runs each, alternating\n",
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default"))), pairs);
    printStartUp(program);
    std::printf("  resident after start-up %.1f MB\n", median(rss) / 1024.0);
    printStartUp(empty);
    printStartUp(small);
    const double start = program.medianOf(&Run::ms);
    std::printf("ratio: %.2f (against the window at its default size: %.2f)\n", start / empty.medianOf(&Run::ms),
                start / small.medianOf(&Run::ms));
    std::printf("whole run to process end: program median %.1f ms, empty window median %.1f ms, ratio %.2f\n",
                program.medianOf(&Run::wholeMs), empty.medianOf(&Run::wholeMs),
                program.medianOf(&Run::wholeMs) / empty.medianOf(&Run::wholeMs));
    // On a busy machine the processor time is the steadier figure.
    std::printf("processor time of the whole run: program median %.1f ms, empty window median %.1f ms, "
                "ratio %.2f\n",
                program.medianOf(&Run::cpuMs), empty.medianOf(&Run::cpuMs),
                program.medianOf(&Run::cpuMs) / empty.medianOf(&Run::cpuMs));
    return 0;
}
