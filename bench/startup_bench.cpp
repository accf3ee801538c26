// Start-up time against an empty Qt main window: runs the program's start-up probe and
// the empty-window probe as new processes, alternating, from process start to the main
// window painted, and prints both medians and their ratio. Run it under the display the
// figures are for (e.g. xvfb-run); both probes see the same load. Each probe's whole run
// (start-up, then quitting and closing its windows) and its processor time for that run
// are printed as well.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <vector>

namespace {

struct Run {
    double ms = 0;      // process start to the main window painted
    double wholeMs = 0; // process start to process end
    double cpuMs = 0;   // user and system time of the whole run
    long rssKb = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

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
    const long long started = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", qPrintable(program), process.exitCode());
        return false;
    }
    run.wholeMs = (monotonicNs() - started) / 1e6;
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const int pairs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    QTemporaryDir folder;
    // A help file beside the data, so no message box waits for an answer.
    QFile(folder.filePath(QStringLiteral("Zarpel_Turnier-Hilfe.chm"))).open(QIODevice::WriteOnly);

    std::vector<double> program, empty, programWhole, emptyWhole, programCpu, emptyCpu;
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
        programWhole.push_back(p.wholeMs);
        emptyWhole.push_back(e.wholeMs);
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
    std::printf("whole run to process end: program median %.1f ms, empty window median %.1f ms, ratio %.2f\n",
                median(programWhole), median(emptyWhole), median(programWhole) / median(emptyWhole));
    // On a busy machine the processor time is the steadier figure.
    std::printf("processor time of the whole run: program median %.1f ms, empty window median %.1f ms, "
                "ratio %.2f\n",
                median(programCpu), median(emptyCpu), median(programCpu) / median(emptyCpu));
    return 0;
}
