// From a click on the main window's "Hilfe" to the help page drawn, as the organiser sees it: the
// real program, started from a folder of its own set up as scripts/run.sh sets up dist/ (the
// executable, its sound module and the shipped help file beside it), on the X display this runs on,
// which must have a window manager (tests/support/window_manager.sh). The click is a real one (the
// X server's XTEST extension), and the top of the help window's page is read from the screen every
// half millisecond until it stands there; the page has appeared at the first reading of the pixels
// it then stands in. In each program start: the session's first "Hilfe",
// then "Hilfe" with the help window open (at its contents page), then with it closed (after the
// contents page). Every program given is started in turn, so all see the same load; each case's
// median and range, and the CPU time the program (its checker included), the X server and the
// window manager took from the click to the page drawn.
// Usage: help_click_bench [starts] [program ...]; without a program, the one of this build.
#include "app/main_window.h"
#include "monotonic_clock.h"
#include "platform/application.h"
#include "platform/forms/fonts.h"
#include "platform/help/help_window.h"
#include "platform/memory_arenas.h"
#include "support/child_processes.h"
#include "support/x11_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto pollEvery = std::chrono::microseconds(500);
// The page stands once its pixels have not changed for this long.
constexpr auto standing = std::chrono::milliseconds(600);
// What a user's hand takes at least between two clicks; the program has gone quiet as well.
constexpr auto pause = std::chrono::milliseconds(600);

const char* const shippedHelp = TURNIER_SOURCE_DIR "/help/Zarpel_Turnier-Hilfe.chm";
const std::string pageTitle = "Hilfe – Das Hauptfenster", contentsTitle = "Hilfe – Inhalt";

desktop::X11* display = nullptr;
std::optional<QByteArray> pixels(xcb_connection_t* c, uint32_t window, const QRect& area);

// Ends the run, leaving what the screen showed then beside it.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "help_click_bench: %s\n", what.c_str());
    if (display) {
        const QRect screen = display->screen();
        if (std::optional<QByteArray> shown = pixels(display->connection(), display->rootWindow(), screen)) {
            const QString path = QDir::temp().filePath(QStringLiteral("help_click_bench-failure.png"));
            QImage(reinterpret_cast<const uchar*>(shown->constData()), screen.width(), screen.height(),
                   QImage::Format_RGB32).save(path);
            std::fprintf(stderr, "the screen then: %s\n", qPrintable(path));
        }
    }
    std::exit(1);
}

// The pixels of `area` of `window` as the X server shows them; none while it is not shown.
std::optional<QByteArray> pixels(xcb_connection_t* c, uint32_t window, const QRect& area)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x()), int16_t(area.y()),
                         uint16_t(area.width()), uint16_t(area.height()), ~0u),
        &error);
    std::free(error);
    if (!reply)
        return std::nullopt;
    QByteArray bytes(reinterpret_cast<const char*>(xcb_get_image_data(reply)), xcb_get_image_data_length(reply));
    std::free(reply);
    return bytes;
}

// CPU time in ns of every thread of a process, from the scheduler's own account.
qint64 cpuNs(qint64 pid)
{
    qint64 sum = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + '/' + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            sum += stat.readAll().split(' ').value(0).toLongLong();
    }
    return sum;
}

QByteArray commandOf(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// The X server and the window manager that window_manager.sh started beside this bench.
std::vector<qint64> displayProcesses()
{
    std::vector<qint64> found;
    for (qint64 pid : childProcesses(getppid()))
        if (const QByteArray name = commandOf(pid); name == "Xvfb" || name == "Xorg" || name == "openbox")
            found.push_back(pid);
    return found;
}

qint64 cpuNs(const std::vector<qint64>& pids)
{
    qint64 sum = 0;
    for (qint64 pid : pids)
        sum += cpuNs(pid);
    return sum;
}

double loadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0).toDouble() : -1;
}

// Where the program's windows have what the bench clicks and reads, laid out by the program's own
// classes on this display, relative to each window's inner area.
struct Layout {
    QPoint hilfe;    // the main window's "Hilfe"
    QPoint contents; // the help window's "Inhalt"
    QRect page;      // the top of the help window's page, its heading
};

Layout layOut(QSize mainWindow)
{
    Layout at;
    TForm1 form;
    form.resize(mainWindow);
    form.layout()->activate();
    QMenuBar* bar = form.menuBar();
    auto* hilfe = form.findChild<QAction*>(QStringLiteral("Hilfe1"));
    if (!hilfe)
        fail("the main window has no \"Hilfe\"");
    at.hilfe = bar->mapTo(&form, bar->actionGeometry(hilfe).center());
    platform::helpfile::HelpWindow help;
    help.layout()->activate();
    at.contents = help.contents->mapTo(&help, help.contents->rect().center());
    QWidget* page = help.page->viewport();
    at.page = QRect(page->mapTo(&help, QPoint(0, 0)), QSize(std::min(page->width(), 240), 64));
    return at;
}

struct Measured {
    double ms = 0, programCpuMs = 0, displayCpuMs = 0;
};

// Waits until `condition` gives what it looks for (not 0), and returns that.
template <typename Condition>
auto waitFor(Condition condition, const char* what)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(waits::Deadline);
    while (true) {
        if (auto found = condition())
            return found;
        if (Clock::now() > deadline)
            fail(std::string("no ") + what + " within the deadline");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// One program started from a folder of its own, watched from outside.
class Session {
public:
    Session(desktop::X11& x, const QString& folder) : x(x)
    {
        program.setWorkingDirectory(folder);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.start(QDir(folder).filePath(QStringLiteral("turnier")), {});
        if (!program.waitForStarted())
            fail("the program did not start");
        mainWindow = waitFor([&] { return window("Zarpel"); }, "main window");
        waitFor([&] { return x.shown(mainWindow); }, "main window shown");
    }
    ~Session()
    {
        program.kill();
        program.waitForFinished();
    }
    QSize mainWindowSize() { return x.area(mainWindow).size(); }

    // The three cases, in this order.
    Measured first(const Layout& at) { return clickHilfe(at); }
    Measured withWindowOpen(const Layout& at)
    {
        // Out of the way of the main window's menu, as the organiser would move it.
        const QRect area = x.workArea(), frame = x.frame(helpWindow);
        if (frame.contains(x.area(mainWindow).topLeft() + at.hilfe)) {
            const QPoint aside = area.bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1);
            x.moveResize(helpWindow, aside, x.area(helpWindow).size());
            waitFor([&] { return x.frame(helpWindow).topLeft() == aside; }, "help window moved aside");
        }
        showContents(at);
        return clickHilfe(at);
    }
    Measured withWindowClosed(const Layout& at)
    {
        showContents(at);
        x.askToClose(helpWindow);
        waitFor([&] { return !x.shown(helpWindow); }, "help window closed");
        // Qt lets a closed window's X window go: it shows in a new one.
        helpWindow = 0;
        return clickHilfe(at);
    }

private:
    // The program's window whose title begins with `title`; 0: none.
    uint32_t window(std::string_view title)
    {
        for (uint32_t w : x.clients())
            if (ours(w) && x.title(w).starts_with(title))
                return w;
        return 0;
    }
    bool ours(uint32_t window) { return x.processOf(window) == uint32_t(program.processId()); }
    bool above(uint32_t upper, uint32_t lower)
    {
        const std::vector<uint32_t> order = x.stacking();
        const auto u = std::find(order.begin(), order.end(), upper), l = std::find(order.begin(), order.end(), lower);
        return u != order.end() && l != order.end() && u > l;
    }

    // The program and its checkers have taken no CPU time for a while, and a user's pause has passed.
    void quiet()
    {
        const auto since = Clock::now();
        qint64 before = programCpuNs();
        auto still = since;
        waitFor(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                const qint64 now = programCpuNs();
                if (now - before > 500'000)
                    still = Clock::now();
                before = now;
                return Clock::now() - still > std::chrono::milliseconds(200) && Clock::now() - since > pause;
            },
            "quiet program");
    }

    // Its threads, its checkers running and those it has reaped (their CPU time the system keeps
    // in clock ticks only, 10 ms).
    qint64 programCpuNs() const
    {
        const qint64 pid = program.processId();
        qint64 sum = cpuNs(pid);
        for (qint64 child : childProcesses(pid))
            sum += cpuNs(child);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        const QByteArray line = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 14) // cutime and cstime, the 16th and 17th of the line
            sum += (fields[13].toLongLong() + fields[14].toLongLong()) * (1'000'000'000 / sysconf(_SC_CLK_TCK));
        return sum;
    }

    // The pointer on `at` of `window`, then a pause; press() then clicks there.
    QPoint pointTo(uint32_t window, QPoint at)
    {
        const QPoint on = x.area(window).topLeft() + at;
        if (!x.movePointer(on))
            fail("the X server has no XTEST extension");
        x.sync();
        quiet();
        return on;
    }
    void press(QPoint on) { x.click(on); }

    void showContents(const Layout& at)
    {
        press(pointTo(helpWindow, at.contents));
        waitFor([&] { return x.title(helpWindow) == contentsTitle; }, "contents page");
    }

    // The help window once the program has one on the desktop.
    void lookForHelpWindow(std::set<uint32_t>& looked)
    {
        for (uint32_t w : x.clients())
            if (looked.insert(w).second && ours(w) && x.title(w).starts_with("Hilfe"))
                helpWindow = w;
    }

    // Clicks "Hilfe" and reads the help window's page until it stands: the first reading of its
    // last pixels is the moment it appeared.
    Measured clickHilfe(const Layout& at)
    {
        struct Reading {
            Clock::time_point at;
            size_t hash;
            qint64 programNs, displayNs;
        };
        std::vector<Reading> readings;
        std::set<uint32_t> looked;
        const std::vector<qint64> display = displayProcesses();
        const QPoint hilfe = pointTo(mainWindow, at.hilfe);
        const qint64 programBefore = programCpuNs(), displayBefore = cpuNs(display);
        const auto clicked = Clock::now();
        press(hilfe);
        const auto deadline = clicked + std::chrono::milliseconds(waits::Deadline);
        for (auto next = clicked + pollEvery; Clock::now() < deadline; next += pollEvery) {
            std::this_thread::sleep_until(next);
            if (!helpWindow)
                lookForHelpWindow(looked);
            // Where the page is on the screen: Xvfb keeps no pixels of a window that another covers.
            const std::optional<QByteArray> seen =
                helpWindow && x.shown(helpWindow)
                    ? pixels(x.connection(), x.rootWindow(), at.page.translated(x.area(helpWindow).topLeft()))
                    : std::nullopt;
            const auto now = Clock::now();
            if (seen) {
                const size_t hash = std::hash<std::string_view>()(std::string_view(seen->data(), size_t(seen->size())));
                if (readings.empty() || readings.back().hash != hash)
                    readings.push_back({now, hash, programCpuNs(), cpuNs(display)});
            }
            if (!readings.empty() && now - readings.back().at > standing && x.title(helpWindow) == pageTitle &&
                above(helpWindow, mainWindow)) {
                const Reading& shown = *std::find_if(readings.begin(), readings.end(),
                                                     [&](const Reading& r) { return r.hash == readings.back().hash; });
                return {std::chrono::duration<double, std::milli>(shown.at - clicked).count(),
                        double(shown.programNs - programBefore) / 1e6, double(shown.displayNs - displayBefore) / 1e6};
            }
        }
        fail("the page did not appear within the deadline");
    }

    desktop::X11& x;
    QProcess program;
    uint32_t mainWindow = 0, helpWindow = 0;
};

// The program with its sound module and the shipped help file in a folder of its own, as
// scripts/run.sh installs it; its data files stay there from one start to the next.
class Installed {
public:
    explicit Installed(const QString& executable) : name(executable)
    {
        const QDir from = QFileInfo(executable).dir();
        if (!QFile::copy(executable, folder.filePath(QStringLiteral("turnier"))) ||
            !QFile::copy(QString::fromUtf8(shippedHelp), folder.filePath(QStringLiteral("Zarpel_Turnier-Hilfe.chm"))))
            fail("the program could not be installed from " + executable.toStdString());
        QFile::copy(from.filePath(QStringLiteral("turnier_sound.so")), folder.filePath(QStringLiteral("turnier_sound.so")));
    }
    QString name;
    QTemporaryDir folder;
    std::vector<Measured> cases[3];
};

void print(const char* what, std::vector<Measured> runs)
{
    const auto median = [&](double Measured::*figure) {
        std::vector<double> values;
        for (const Measured& m : runs)
            values.push_back(m.*figure);
        std::sort(values.begin(), values.end());
        return std::tuple(values[values.size() / 2], values.front(), values.back());
    };
    const auto [ms, best, worst] = median(&Measured::ms);
    std::printf("  %-26s %6.1f ms (%5.1f-%5.1f)   CPU: program %5.1f ms, X server and window manager %5.1f ms\n",
                what, ms, best, worst, std::get<0>(median(&Measured::programCpuMs)),
                std::get<0>(median(&Measured::displayCpuMs)));
    std::printf("    each start:");
    for (const Measured& m : runs)
        std::printf(" %.1f", m.ms);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    platform::boundMemoryArenas();
    TurnierApplication app(argc, argv);
    platform::substituteWindowsFonts();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const int starts = arguments.isEmpty() ? 10 : std::max(1, arguments.takeFirst().toInt());
    if (arguments.isEmpty())
        arguments << QStringLiteral(TURNIER_PROGRAM);

    desktop::X11 x;
    display = &x;
    if (!x.connected() || !x.managed())
        fail("no X display with a window manager: run it under tests/support/window_manager.sh");
    std::vector<std::unique_ptr<Installed>> programs;
    for (const QString& executable : arguments)
        programs.push_back(std::make_unique<Installed>(executable));

    std::optional<Layout> at;
    std::printf("load at the start %.2f\n", loadAverage());
    // The first round fills the caches and the program's data files; it is not counted.
    for (int round = 0; round <= starts; ++round)
        for (auto& installed : programs) {
            Session session(x, installed->folder.path());
            if (!at)
                at = layOut(session.mainWindowSize());
            const Measured measured[3] = {session.first(*at), session.withWindowOpen(*at),
                                          session.withWindowClosed(*at)};
            if (round > 0)
                for (int i = 0; i < 3; ++i)
                    installed->cases[i].push_back(measured[i]);
        }
    std::printf("load at the end %.2f; %d starts of each program, alternating\n", loadAverage(), starts);
    for (const auto& installed : programs) {
        std::printf("%s\n", qPrintable(installed->name));
        print("first \"Hilfe\" of a session", installed->cases[0]);
        print("help window open", installed->cases[1]);
        print("help window closed", installed->cases[2]);
    }
    return 0;
}
