// Time to show a page of a help file in the help window, from the request to the page painted
// (a help window made, the file opened, the page read, checked, prepared by the checker, laid
// out and drawn): for each kind of costly page, the costliest one that fits a page's budget
// (found by searching the page's size; its checker may still refuse it: "shown" tells how
// often it was shown), and the refusal of pages of that kind beyond it, among
// them the ones that froze the window before the budget had a bound for them. Then the pages
// whose cost the budget does not count, each shown or refused by the checker: the worst time,
// the window process's peak memory and the checker's. Then what a checker costs by itself
// (started for the page, and started ahead), what the checker the program keeps waiting
// costs, and the largest shipped page from the request to the page drawn with the help
// window open, closed, and at the session's first request, and with the program sharing one core
// with 8 busy loops, each after a pause as a user makes. Run it on a Release build.
#include "costly_pages.h"
#include "help_files.h"
#include "platform/help/chm_archive.h"
#include "platform/help/help_pages.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help/page_budget.h"
#include "platform/help/page_check.h"
#include "platform/memory_arenas.h"
#include "platform/services.h"
#include "support/child_processes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <tuple>

#include <csignal>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace budget = platform::helpfile::budget;
using costly::page;

// The damaged-file message, answered at once.
class Silent : public platform::MessageService {
public:
    void show(platform::MsgKind, const QString&) override { ++shown; }
    platform::Answer ask(platform::MsgKind, const QString&, int, int) override { return platform::Answer::Ok; }
    int shown = 0;
};
Silent* messages = nullptr;

// A help file whose context 1 is `html` ("/seite.htm"), beside a picture of one pixel
// "b.png", one of as many pixels as a page may show "gross.png", and style sheets "s1.css" ..
// "s8.css" holding `css`.
using Files = std::vector<std::pair<QByteArray, QByteArray>>;

QString helpFile(const QTemporaryDir& folder, const QByteArray& html, const QByteArray& css = {}, const Files& more = {})
{
    helpfiles::Written w;
    static const QByteArray onePixel = helpfiles::picture(1, 1), largest = helpfiles::picture(4096, 4096);
    w.files = {{"/inhalt.htm", page("<p>Inhalt</p>")}, {"/seite.htm", html}, {"/b.png", onePixel}, {"/gross.png", largest}};
    w.files.insert(w.files.end(), more.begin(), more.end());
    for (int i = 1; i <= budget::styleSheets; ++i)
        w.files.push_back({"/s" + QByteArray::number(i) + ".css", css});
    w.contexts = {{1, "seite.htm"}};
    const QString path = folder.filePath("Zarpel_Turnier-Hilfe.chm");
    helpfiles::save(path, helpfiles::helpFile(w));
    return path;
}

bool fits(const QByteArray& html, const QByteArray& css)
{
    const QTemporaryDir folder;
    std::shared_ptr<const platform::helpfile::ChmArchive> file =
        platform::helpfile::ChmArchive::open(helpFile(folder, html, css));
    platform::helpfile::HelpPages pages;
    pages.setArchive(file);
    return pages.read(platform::helpfile::HelpBrowser::pageUrl("/seite.htm")) != nullptr;
}

using Sized = std::function<QByteArray(qsizetype)>;

// The largest n in [1, most] for which the page fits (none: the page of 1).
qsizetype largestFitting(const Sized& make, qsizetype most, const QByteArray& css)
{
    qsizetype low = 1, high = most;
    while (low < high) {
        const qsizetype mid = low + (high - low + 1) / 2;
        if (fits(make(mid), css))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

// Runs the event loop until the help window has decided the page asked for.
void waitForVerdict(const platform::RealHelpService& help)
{
    while (help.window() && help.window()->page->deciding())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// "Hilfe" at the file's first context, its page drawn; whether the page was shown. The
// service is made anew in `help`, which the caller releases outside its timing.
bool showFirstPage(std::optional<platform::RealHelpService>& help, const QString& path)
{
    help.emplace();
    help->setHelpFile(path);
    const int before = messages->shown;
    help->showContext(1);
    waitForVerdict(*help);
    if (help->window())
        help->window()->page->viewport()->grab(); // drawn
    return help->window() && messages->shown == before;
}

// A page that fits its budget may still be refused by its checker: `shouldFit` none, and the
// counter "shown" tells how often it was shown.
void showPage(benchmark::State& state, const QByteArray& html, const QByteArray& css, std::optional<bool> shouldFit)
{
    const QTemporaryDir folder;
    const QString path = helpFile(folder, html, css);
    double shownRuns = 0, runs = 0;
    for (auto _ : state) {
        std::optional<platform::RealHelpService> help;
        const bool shown = showFirstPage(help, path);
        state.PauseTiming();
        shownRuns += shown;
        ++runs;
        help.reset();
        state.ResumeTiming();
        if (shouldFit && shown != *shouldFit) {
            state.SkipWithError(*shouldFit ? "refused" : "shown");
            break;
        }
    }
    state.counters["KiB"] = double(html.size()) / 1024;
    if (!shouldFit)
        state.counters["shown"] = runs > 0 ? shownRuns / runs : 0;
}

// A number of kB from /proc/<pid>/status ("VmHWM"), 0 when there is none.
qint64 statusKiB(const QString& pid, const QByteArray& field)
{
    QFile status("/proc/" + pid + "/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// This process's children, the checkers, whichever thread started them.
QStringList checkers()
{
    QStringList pids;
    for (const qint64 pid : childProcesses(QCoreApplication::applicationPid()))
        pids << QString::number(pid);
    return pids;
}

// The largest peak resident memory of this process's children while it runs, sampled every
// 5 ms from the window thread (whose timers fire while a checker runs).
class CheckerMemory {
public:
    CheckerMemory()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { sample(); });
        timer.start(5);
    }
    qint64 peakKiB() const { return peak; }

private:
    void sample()
    {
        for (const QString& pid : checkers())
            peak = std::max(peak, statusKiB(pid, "VmHWM"));
    }
    QTimer timer;
    qint64 peak = 0;
};

// A page whose cost the budget does not count, shown or refused: the worst time of a run,
// how often it was shown, and the peak memory the window process took on top of what it held
// before (its peak reset first) and that of its checker.
void decidePage(benchmark::State& state, const QByteArray& html, const Files& files)
{
    const QTemporaryDir folder;
    const QString path = helpFile(folder, html, {}, files);
    double worst = 0, shown = 0, runs = 0;
    qint64 windowKiB = 0, checkerKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile reset("/proc/self/clear_refs");
            if (reset.open(QIODevice::WriteOnly))
                reset.write("5");
        }
        const QString self = QString::number(QCoreApplication::applicationPid());
        const qint64 before = statusKiB(self, "VmRSS");
        CheckerMemory checker;
        QElapsedTimer clock;
        state.ResumeTiming();
        clock.start();
        std::optional<platform::RealHelpService> help;
        const bool wasShown = showFirstPage(help, path);
        state.PauseTiming();
        worst = std::max(worst, double(clock.elapsed()));
        shown += wasShown;
        ++runs;
        windowKiB = std::max(windowKiB, statusKiB(self, "VmHWM") - before);
        checkerKiB = std::max(checkerKiB, checker.peakKiB());
        help.reset();
        state.ResumeTiming();
    }
    state.counters["worst ms"] = worst;
    state.counters["shown"] = runs > 0 ? shown / runs : 0;
    state.counters["window MiB"] = double(windowKiB) / 1024;
    state.counters["checker MiB"] = double(checkerKiB) / 1024;
}

// The pages whose cost the budget does not count, as the help window's tests write them.
std::vector<std::tuple<const char*, QByteArray, Files>> uncountedKinds()
{
    const QByteArray paragraphs = "<p>Absatz</p><p>Absatz</p>", farDown = "p { margin-top: 8500000px }";
    QByteArray icons;
    Files iconFiles;
    const QByteArray icon = helpfiles::iconHolding(helpfiles::picture(5000, 5000), 1, 1);
    for (int i = 1; i <= 64; ++i) {
        icons += "<img src=\"symbol" + QByteArray::number(i) + ".ico\">";
        iconFiles.push_back({"/symbol" + QByteArray::number(i) + ".ico", icon});
    }
    return {
        {"margin-top 8500000px, style attribute", costly::styledParagraphs(2, "margin-top:8500000px"), {}},
        {"margin-top 531250em", costly::styledParagraphs(2, "font-size:16px; margin-top:531250em"), {}},
        {"margin-top 8500000px, style block", page(paragraphs, "<style>" + farDown + "</style>"), {}},
        {"margin-top 8500000px, style sheet", page(paragraphs, "<link rel=\"stylesheet\" type=\"text/css\" href=\"weit.css\">"),
         {{"/weit.css", farDown}}},
        {"20 lines of line-height 1000000px", costly::styledParagraphs(20, "line-height:1000000px"), {}},
        {"100 paragraphs, margins 100000px", costly::styledParagraphs(100, "margin:100000px"), {}},
        {"progressive JPEG 4096x4096, 10000 scans", page("<p><img src=\"progressiv.jpg\"></p>"),
         {{"/progressiv.jpg", helpfiles::progressiveJpeg(4096, 4096, 10000)}}},
        {"64 icons of 1x1 holding 5000x5000", page("<p>" + icons + "</p>"), iconFiles},
        {"60000 words, nbsp, letter-spacing 200px", costly::unbreakableLine(60000, "200px"), {}},
        {"2000 floating tables", costly::floatingTables(2000), {}},
    };
}

// The CPU time of this process's children that have ended, in ms.
double childrenCpuMs()
{
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; };
    return ms(children.ru_utime) + ms(children.ru_stime);
}

// Runs the event loop for `ms`, as a user pauses between clicks: a checker started ahead is
// ready by then.
void idle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    QTimer wake;
    wake.start(ms);
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A checker for a page of one word: started for it, or (`ahead`) started beforehand and ready.
void checkOneWord(benchmark::State& state, bool ahead)
{
    using namespace platform::helpfile;
    AdmittedPage page;
    page.url = HelpBrowser::pageUrl("/seite.htm");
    page.text = QString::fromLatin1(costly::page("<p>Wort</p>"));
    const PageView view{QFont(), 780, 580};
    const double cpuBefore = childrenCpuMs();
    for (auto _ : state) {
        std::unique_ptr<CheckerProcess> spare;
        if (ahead) {
            state.PauseTiming();
            spare = std::make_unique<CheckerProcess>();
            idle(300);
            state.ResumeTiming();
        }
        PageCheck check(std::make_shared<AdmittedPage>(page), view, std::move(spare));
        std::optional<Verdict> verdict;
        QObject::connect(&check, &PageCheck::decided, [&](Verdict v) { verdict = v; });
        while (!verdict)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (verdict != Verdict::Prepared) {
            state.SkipWithError("refused");
            break;
        }
    }
    state.counters["checker CPU ms"] = benchmark::Counter(childrenCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
}

// While it lives, every thread of this process runs on one core only, the last it may use,
// beside `count` busy loops (processes that end with it, or with this process).
class SharedCore {
public:
    explicit SharedCore(int count)
    {
        if (count == 0)
            return;
        sched_getaffinity(0, sizeof before, &before);
        int last = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &before))
                last = cpu;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(last, &one);
        forEveryThread([&](pid_t thread) { sched_setaffinity(thread, sizeof one, &one); });
        const pid_t parent = getpid();
        for (int i = 0; i < count; ++i) {
            const pid_t busy = fork();
            if (busy == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent)
                    _exit(0);
                for (;;) {
                }
            }
            if (busy > 0)
                loops.push_back(busy);
        }
    }
    ~SharedCore()
    {
        for (pid_t busy : loops) {
            kill(busy, SIGKILL);
            waitpid(busy, nullptr, 0);
        }
        if (!loops.empty())
            forEveryThread([&](pid_t thread) { sched_setaffinity(thread, sizeof before, &before); });
    }
    SharedCore(const SharedCore&) = delete;
    SharedCore& operator=(const SharedCore&) = delete;

private:
    static void forEveryThread(const std::function<void(pid_t)>& act)
    {
        for (const QString& thread : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            act(pid_t(thread.toInt()));
    }
    cpu_set_t before{};
    std::vector<pid_t> loops;
};

// How the help stands when the page is asked for.
enum class Before {
    Open,     // the help window shows the main window's page
    Closed,   // the organiser closed the help window after that page
    NewSession, // no help asked for yet: the program's start, its main window painted
};

// From "Hilfe" in the plan window to its page drawn, after a pause as a user makes; with the
// program on one core beside `busyLoops` busy loops. "shown" tells how often the page was shown.
void showShippedPage(benchmark::State& state, Before before, int busyLoops)
{
    std::optional<platform::RealHelpService> help;
    const SharedCore core(busyLoops);
    double shown = 0, runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (before == Before::NewSession || !help) {
            help.reset();
            help.emplace();
            help->setHelpFile(helpfiles::shippedPath());
            help->getReady(); // as the program does after its first paint
        }
        if (before != Before::NewSession) {
            help->showContext(150);
            waitForVerdict(*help);
        }
        if (before == Before::Closed)
            help->window()->close();
        idle(busyLoops > 0 ? 1500 : 300);
        const int messagesBefore = messages->shown;
        state.ResumeTiming();
        help->showContext(600);
        waitForVerdict(*help);
        if (help->window())
            help->window()->page->viewport()->grab();
        state.PauseTiming();
        shown += messages->shown == messagesBefore && help->window() && help->window()->currentPage() == "/turnierplan.htm";
        ++runs;
        state.ResumeTiming();
    }
    state.counters["shown"] = runs > 0 ? shown / runs : 0;
}

// What the checker the program keeps waiting for the next page costs meanwhile: its resident
// memory, and the CPU time it and the window's process take in a second of waiting.
void spareWaiting(benchmark::State& state)
{
    platform::RealHelpService help;
    help.setHelpFile(helpfiles::shippedPath());
    help.showContext(600);
    waitForVerdict(help);
    idle(500);
    double residentMiB = 0, cpuMs = 0, windowCpuMs = 0;
    for (auto _ : state) {
        const QStringList waiting = checkers();
        if (waiting.size() != 1) {
            state.SkipWithError("no checker waiting");
            break;
        }
        const auto ticks = [&] {
            QFile stat("/proc/" + waiting.front() + "/stat");
            const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
        };
        const auto selfMs = [] {
            rusage self{};
            getrusage(RUSAGE_SELF, &self);
            return double(self.ru_utime.tv_sec + self.ru_stime.tv_sec) * 1000 +
                   double(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1000;
        };
        const qint64 before = ticks();
        const double selfBefore = selfMs();
        idle(1000);
        cpuMs += double(ticks() - before) * 1000 / double(sysconf(_SC_CLK_TCK));
        windowCpuMs += selfMs() - selfBefore;
        residentMiB = std::max(residentMiB, double(statusKiB(waiting.front(), "VmRSS")) / 1024);
    }
    state.counters["checker MiB"] = residentMiB;
    state.counters["checker CPU ms/s"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
    state.counters["window CPU ms/s"] = benchmark::Counter(windowCpuMs, benchmark::Counter::kAvgIterations);
}

struct Kind {
    const char* name;
    Sized make;        // the page of size n
    qsizetype most;    // n of a page of 1 MiB or more
    std::vector<std::pair<const char*, QByteArray>> beyond;
    QByteArray css = {}; // of every style sheet of the file
};

QByteArray withSheets(const QByteArray& body)
{
    QByteArray links;
    for (int i = 1; i <= budget::styleSheets; ++i)
        links += "<link rel=\"stylesheet\" type=\"text/css\" href=\"s" + QByteArray::number(i) + ".css\">";
    return page(body, links);
}

std::vector<Kind> kinds()
{
    const auto text = [](qsizetype n) { return costly::words(n); };
    const int depth = budget::depth - 2; // inside html and body
    return {
        {"tables nested", [=](qsizetype n) { return costly::nestedTables(budget::tableDepth, text(n)); }, 200000,
         {{"one table deeper", costly::nestedTables(budget::tableDepth + 1, "x")},
          {"tables 20 deep", costly::nestedTables(20, "x")},
          {"tables 22 deep", costly::nestedTables(22, "x")}}},
        {"divs nested", [=](qsizetype n) { return costly::nested("<div>", "</div>", depth, text(n)); }, 200000,
         {{"one div deeper", costly::nested("<div>", "</div>", depth + 1, "x")},
          {"40000 divs", costly::nested("<div>", "</div>", 40000, "x")}}},
        {"lists nested", [=](qsizetype n) { return costly::nested("<ul><li>", "</li></ul>", depth / 2, text(n)); },
         200000,
         {{"40000 lists", costly::nested("<ul><li>", "</li></ul>", 40000, "x")}}},
        {"pictures", [](qsizetype n) { return costly::pictures(int(n)); }, 50000,
         {{"10000 picture names", costly::pictures(10000)}}},
        // The picture of as many pixels as a page may show, then with one picture of a pixel more.
        {"picture pixels", [](qsizetype n) {
             return page("<img src=\"gross.png\">" + QByteArray("<img src=\"b.png\">").repeated(n - 1));
         }, 2, {}},
        {"floating pictures", [](qsizetype n) { return costly::pictures(int(n), " align=left"); }, 40000,
         {{"10000 floating pictures", costly::pictures(10000, " align=left")}}},
        {"table cells", [](qsizetype n) { return costly::table(n, 50, "x"); }, 5000,
         {{"largest table of 1 MiB", costly::largestTable(platform::helpfile::maxPageBytes)}}},
        {"floating tables", [](qsizetype n) {
             return page(QByteArray("<table align=left><tr><td>x</td></tr></table>").repeated(n)); }, 25000,
         {{"1 MiB of floating tables", page(QByteArray("<table align=left><tr><td>x</td></tr></table>").repeated(23000))}}},
        {"text", [=](qsizetype n) { return page(text(n)); }, 210000,
         {{"1 MiB of text", page(text(209000))}}},
        {"elements", [](qsizetype n) { return page(QByteArray("<b>x</b> ").repeated(n)); }, 117000,
         {{"1 MiB of elements", page(QByteArray("<b>x</b> ").repeated(116000))}}},
        {"long words", [](qsizetype n) { return page((QByteArray(budget::word, 'w') + ' ').repeated(n)); }, 255,
         {{"a word of 1 MiB", page(QByteArray(1024 * 1000, 'w'))}}},
        {"lines", [](qsizetype n) { return page("<pre>" + QByteArray("x\n").repeated(n) + "</pre>"); }, 520000,
         {{"1 MiB of lines", page("<pre>" + QByteArray("x\n").repeated(520000) + "</pre>")}}},
        {"list items", [](qsizetype n) { return costly::list(n); }, 110000,
         {{"40000 list items", costly::list(40000)}}},
        {"style rules", [](qsizetype n) { return costly::styled(n, 1000); }, 80000,
         {{"1000 rules, 1000 paragraphs", costly::styled(1000, 1000)},
          {"10000 rules, 1000 paragraphs", costly::styled(10000, 1000)}}},
        {"sibling rules", [](qsizetype n) { return costly::styled(4, n, "p ~ p { color: red }"); }, 100000,
         {{"a sibling rule, 3000 paragraphs", costly::styled(1, 3000, "q ~ p { color: red }")}}},
        {"style sheets", [=](qsizetype n) { return withSheets(QByteArray("<p>Absatz").repeated(n)); }, 100000,
         {{"1000 style sheets", page("<p>x</p>", [] {
               QByteArray links;
               for (int i = 0; i < 1000; ++i)
                   links += "<link type=\"text/css\" href=\"s1.css?" + QByteArray::number(i) + "\">";
               return links;
           }())}},
         QByteArray("* { color: red } ").repeated(100)},
        {"descendant rules", [](qsizetype n) {
             return costly::nested("<div>", "</div>", 60, QByteArray("<p>Absatz").repeated(20), "<style>" +
                                   QByteArray("div div div div div p { color: red } ").repeated(n) + "</style>");
         }, 30000,
         {{"descendant rules, 1 MiB", costly::nested("<div>", "</div>", 60, QByteArray("<p>Absatz").repeated(20),
                                                     "<style>" + QByteArray("div div p { color: red } ").repeated(40000) + "</style>")}}},
        // All at once: style sheets, a table, pictures in a line, and long words for the rest.
        {"everything at once", [](qsizetype n) {
             QByteArray links;
             for (int i = 1; i <= budget::styleSheets; ++i)
                 links += "<link type=\"text/css\" href=\"s" + QByteArray::number(i) + ".css\">";
             QByteArray pictures;
             for (int i = 1; i <= budget::pictures; ++i)
                 pictures += "<img src=\"b.png?" + QByteArray::number(i) + "\">";
             return page("<table>" + ("<tr>" + QByteArray("<td>x").repeated(50)).repeated(30) + "</table><p>" +
                         pictures + "</p>" + (QByteArray(budget::word, 'w') + ' ').repeated(n), links);
         }, 255,
         {}, QByteArray("* { color: red } ").repeated(12)},
    };
}

void registerAll()
{
    for (const Kind& kind : kinds()) {
        const qsizetype n = largestFitting(kind.make, kind.most, kind.css);
        const QByteArray costliest = kind.make(n), over = kind.make(n + 1);
        const std::string name = kind.name;
        const auto timed = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->UseRealTime(); };
        timed(benchmark::RegisterBenchmark((name + ", costliest fitting (n=" + std::to_string(n) + ")").c_str(),
                                           showPage, costliest, kind.css, std::nullopt));
        timed(benchmark::RegisterBenchmark((name + ", one step beyond").c_str(), showPage, over, kind.css, false));
        for (const auto& [what, html] : kind.beyond)
            timed(benchmark::RegisterBenchmark((name + ", " + what).c_str(), showPage, html, kind.css, false));
    }
    for (const auto& [name, html, files] : uncountedKinds())
        benchmark::RegisterBenchmark((std::string("beyond what the budget counts: ") + name).c_str(), decidePage, html, files)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    // What a checker costs by itself: started, given a page of one word, ended; and one
    // started ahead, ready when the page comes.
    benchmark::RegisterBenchmark("checker for a page of one word", checkOneWord, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("checker started ahead, for a page of one word", checkOneWord, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("the checker kept ready for the next page, waiting", spareWaiting)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    // The largest page of the shipped file, with the help window open, closed, and not opened yet.
    benchmark::RegisterBenchmark("shipped turnierplan.htm, help window open", showShippedPage, Before::Open, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("shipped turnierplan.htm, help window closed", showShippedPage, Before::Closed, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("shipped turnierplan.htm, first help of the session", showShippedPage,
                                 Before::NewSession, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("shipped turnierplan.htm, help window open, one core shared with 8 busy loops",
                                 showShippedPage, Before::Open, 8)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
}

} // namespace

int main(int argc, char** argv)
{
    platform::boundMemoryArenas();
    if (const int checked = platform::helpfile::runPageCheckerIfAsked(argc, argv); checked >= 0)
        return checked;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    messages = new Silent;
    platform::install(std::unique_ptr<platform::MessageService>(messages));
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
