// The checker as a process: started off the window thread (a start held up leaves the window
// answering, and the backstop lets it go), within the program's own limits, refused only for
// what the page costs (a signal from outside is never the page's fault), reaped by the
// program whatever its launcher did with SIGCHLD, with only its own descriptors and a name of
// its own; a busy cursor while a page is checked, and a page no longer shown once the window
// that asked for it has closed.
#include "checked_pages.h"
#include "help_checks.h"
#include "platform/help/checker_process.h"
#include "support/waits.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <set>
#include <unistd.h>

using helpchecks::settled;
using platform::helpfile::CheckerProcess;

namespace {

class HelpCheckerTest : public CheckedPagesTest {
protected:
    // The contents shown, its check over; the next request's checker may be waiting already.
    void showContents()
    {
        help.showContext(0);
        ASSERT_TRUE(settled(help));
        ASSERT_EQ(shown(), "/inhalt.htm");
        doubles.messages->shown.clear();
    }
};

// The longest time the window thread let a timer of 20 ms wait, while it lives.
class WindowTicks {
public:
    WindowTicks()
    {
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] {
            longest = std::max(longest, clock.restart());
        });
        timer.start(20);
    }
    qint64 longestGap() const { return std::max(longest, clock.elapsed()); }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

QByteArray fileOf(pid_t pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool busy(const platform::helpfile::HelpWindow* w)
{
    return w->cursor().shape() == Qt::BusyCursor && w->page->viewport()->cursor().shape() == Qt::BusyCursor;
}

// Signals sent to the checker by another process end it through no fault of the page: it is
// tried once more, and then the page cannot be shown now; a page that spends its CPU time is
// still refused.
TEST_F(HelpCheckerTest, ASignalFromOutsideIsNeverThePagesFault)
{
    writeFile();
    for (int signal : {SIGUSR1, SIGALRM, SIGPIPE, SIGSEGV, SIGABRT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        showContents();
        // The first two checkers that come, whenever they come.
        std::vector<pid_t> seen;
        QTimer interfere;
        QObject::connect(&interfere, &QTimer::timeout, [&] {
            for (pid_t pid : helpchecks::checkers())
                if (seen.size() < 2 && std::find(seen.begin(), seen.end(), pid) == seen.end()) {
                    kill(pid, signal);
                    seen.push_back(pid);
                }
        });
        interfere.start(1);
        help.showContext(cheap);
        ASSERT_TRUE(settled(help));
        interfere.stop();
        EXPECT_EQ(seen.size(), 2u);
        EXPECT_EQ(doubles.messages->texts(), QStringList{notNow()});
        EXPECT_EQ(shown(), "/inhalt.htm");
    }
    showContents();
    help.showContext(costlyPage);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
}

// A checker held before its program runs (as a scanner that checks each program start may
// hold it) keeps neither the window thread nor the page: the window answers, shows that it is
// busy, and the backstop lets that checker go and starts another.
TEST_F(HelpCheckerTest, AStartHeldUpLeavesTheWindowAnsweringAndTheBackstopActs)
{
    writeFile();
    // Shared with the starting threads, which may outlive the test.
    struct Hold {
        std::atomic<int> starts = 0;
        std::atomic<bool> released = false;
    };
    const auto hold = std::make_shared<Hold>();
    // The first start is held for 60 s, beyond the backstop, unless its checker is killed (a
    // start held outside the program ends then).
    CheckerProcess::holdStarts([hold](const std::atomic<bool>& killed) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        if (hold->starts++ == 0)
            while (!hold->released && !killed && std::chrono::steady_clock::now() < until)
                usleep(10000);
    });
    const auto letGo = qScopeGuard([&] {
        hold->released = true;
        CheckerProcess::holdStarts({});
    });
    QElapsedTimer clock;
    clock.start();
    bool busyMeanwhile = false;
    QTimer::singleShot(1000, [&] { busyMeanwhile = window() && busy(window()); });
    WindowTicks ticks;
    help.showContext(cheap);
    ASSERT_TRUE(settled(help));
    EXPECT_LE(ticks.longestGap(), 1000) << "ms the window thread stood still";
    // The backstop counts the looks of a coarse timer, which may each come a little early.
    EXPECT_GE(clock.elapsed(), platform::helpfile::checkBackstopMs * 9 / 10);
    // The next start did not wait for the held one's time.
    EXPECT_LT(clock.elapsed(), 45000);
    EXPECT_GE(hold->starts, 2); // the one held, and another after the backstop
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
    EXPECT_EQ(shown(), "/bild.htm");
    EXPECT_FALSE(busy(window()));
    // The held one, once it runs, is ended at once.
    hold->released = true;
    help.quit();
    EXPECT_TRUE(helpchecks::noCheckerLeft(help)) << "a checker left running";
}

// The state of process `pid` ('S' sleeping, 'T' stopped, ...), 0 when it is gone.
char stateOf(pid_t pid)
{
    const QByteArray stat = fileOf(pid, "stat");
    const qsizetype name = stat.lastIndexOf(')');
    return name > 0 && name + 2 < stat.size() ? stat[name + 2] : 0;
}

// One checker runs, started ahead and waiting for its page.
bool oneCheckerWaiting()
{
    const auto running = helpchecks::checkers();
    return running.size() == 1 && stateOf(running.front()) == 'S';
}

// The checker kept ready for the next page, stopped meanwhile (as a debugger or a terminal may
// stop a process), is passed over at the request: it is let go at once, and the page comes from
// another one, not after the backstop.
TEST_F(HelpCheckerTest, AStoppedSpareIsPassedOverAtOnce)
{
    writeFile();
    showContents();
    // The one kept ready, waiting for its page.
    ASSERT_TRUE(QTest::qWaitFor(oneCheckerWaiting, waits::Deadline)) << "no checker kept ready";
    const pid_t spare = helpchecks::checkers().front();
    kill(spare, SIGSTOP);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stateOf(spare) == 'T'; }, waits::Deadline));
    const auto goOn = qScopeGuard([&] { kill(spare, SIGCONT); });
    QElapsedTimer clock;
    clock.start();
    help.showContext(cheap);
    const auto stoppedOneGone = [&] {
        const auto running = helpchecks::checkers();
        return std::find(running.begin(), running.end(), spare) == running.end();
    };
    EXPECT_TRUE(QTest::qWaitFor(stoppedOneGone, waits::Deadline)) << "the stopped checker was not let go";
    ASSERT_TRUE(settled(help));
    EXPECT_LT(clock.elapsed(), platform::helpfile::checkBackstopMs / 2);
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
    EXPECT_EQ(shown(), "/bild.htm");
}

// A checker stopped as soon as it shows, mostly before its start has returned (the one thread
// that starts every checker then waits for it), cannot take a page; let go, it holds up no
// start after it.
TEST(HelpCheckerStart, ACheckerStoppedAsItStartsIsPassedOverAndTheStartsGoOn)
{
    // Those of earlier tests gone, so the one that shows is this one's.
    ASSERT_TRUE(QTest::qWaitFor([] { return helpchecks::checkers().empty(); }, waits::Deadline));
    for (int i = 0; i < 5; ++i) {
        auto spare = std::make_unique<CheckerProcess>();
        pid_t stopped = -1;
        QElapsedTimer clock;
        clock.start();
        while (stopped < 0 && clock.elapsed() < waits::Deadline)
            for (pid_t pid : helpchecks::checkers())
                if (kill(pid, SIGSTOP) == 0)
                    stopped = pid;
        ASSERT_GT(stopped, 0);
        const auto goOn = qScopeGuard([&] { kill(stopped, SIGCONT); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return stateOf(stopped) == 'T'; }, waits::Deadline));
        EXPECT_FALSE(spare->usable());
        spare.reset();
        ASSERT_TRUE(QTest::qWaitFor([] { return helpchecks::checkers().empty(); }, waits::Deadline));
    }
    CheckerProcess next;
    EXPECT_TRUE(QTest::qWaitFor([] { return helpchecks::checkers().size() == 1; }, waits::Deadline));
}

// A launcher that ignores SIGCHLD passes that on to the program; its checkers are still its own
// to reap, and the page shows.
TEST_F(HelpCheckerTest, WithSigchldIgnoredThePageShows)
{
    writeFile();
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
    const auto restore = qScopeGuard([&] { sigaction(SIGCHLD, &before, nullptr); });
    help.showContext(cheap);
    ASSERT_TRUE(settled(help));
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
    EXPECT_EQ(shown(), "/bild.htm");
}

// What the descriptors of `pid` lead to.
QStringList descriptorsOf(pid_t pid)
{
    const QByteArray folder = "/proc/" + QByteArray::number(pid) + "/fd";
    QStringList targets;
    DIR* fds = opendir(folder.constData());
    while (const dirent* fd = fds ? readdir(fds) : nullptr) {
        char target[4096] = {};
        if (fd->d_name[0] != '.' && readlink((folder + '/' + fd->d_name).constData(), target, sizeof target - 1) > 0)
            targets << QString::fromLocal8Bit(fd->d_name) + " " + QString::fromLocal8Bit(target);
    }
    if (fds)
        closedir(fds);
    return targets;
}


// The checker, held while it checks: it has its own descriptors only (not one the program was
// given and keeps open across programs it starts), a name of its own in process lists, and the
// window shows that it is busy until the page is decided.
TEST_F(HelpCheckerTest, TheCheckerHasItsOwnDescriptorsAndNameAndTheWindowShowsItIsBusy)
{
    writeFile();
    const int inherited = memfd_create("geerbt", 0); // not closed when a program starts
    ASSERT_GE(inherited, 0);
    const auto closeIt = qScopeGuard([&] { close(inherited); });
    showContents();
    std::vector<pid_t> seen;
    QStringList fds;
    QByteArray name, command;
    bool busyMeanwhile = false;
    ASSERT_TRUE(QTest::qWaitFor(oneCheckerWaiting, waits::Deadline)) << "no checker started ahead";
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, seen));
        fds = descriptorsOf(seen.back());
        name = fileOf(seen.back(), "comm").trimmed();
        command = fileOf(seen.back(), "cmdline").split('\0').value(0);
        busyMeanwhile = busy(window());
        kill(seen.back(), SIGCONT);
    });
    help.showContext(cheap);
    ASSERT_TRUE(settled(help));
    // Its page, nothing, nothing, its answer, the word to go (and what its own Qt opens).
    EXPECT_EQ(fds.mid(0, 5), QStringList({"0 /memfd:hilfeseite (deleted)", "1 /dev/null", "2 /dev/null",
                                          "3 /memfd:hilfeseite-bilder (deleted)", fds.value(4)}));
    EXPECT_TRUE(fds.value(4).startsWith("4 socket:"));
    EXPECT_TRUE(fds.filter("geerbt").isEmpty()) << fds.join(", ").toStdString();
    EXPECT_EQ(name, "hilfe-pruefer");
    EXPECT_EQ(command, "turnier-hilfe-pruefer");
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_EQ(shown(), "/bild.htm");
    EXPECT_FALSE(busy(window()));
}

// A plan window asks for its page and closes before the page is ready: the page is not shown.
TEST_F(HelpCheckerTest, APageAskedForByAWindowThatHasClosedIsNotShown)
{
    writeFile();
    showContents();
    help.window()->hide();
    QDialog asker;
    asker.show();
    asker.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&asker));
    std::vector<pid_t> seen;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, seen));
        asker.close();
        kill(seen.back(), SIGCONT);
    });
    help.showContext(cheap);
    ASSERT_TRUE(settled(help));
    EXPECT_FALSE(windowShown());
    EXPECT_EQ(shown(), "/inhalt.htm");
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// Run by the test below in a process of its own, whose address space is limited.
TEST(HelpUnderAMemoryLimit, ShowsTheShippedPage)
{
    if (qEnvironmentVariableIsEmpty("TURNIER_HILFE_BEGRENZT"))
        GTEST_SKIP() << "run by TheShippedPageShowsWithTheProgramsMemoryLimited";
    fake::Services doubles;
    platform::RealHelpService help;
    help.setHelpFile(helpfiles::shippedPath());
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
    ASSERT_NE(help.window(), nullptr);
    EXPECT_EQ(help.window()->currentPage(), "/turnierplan.htm");
}

TEST(HelpUnderAMemoryLimit, TheShippedPageShowsWithTheProgramsMemoryLimited)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space";
#endif
    QProcess limited;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TURNIER_HILFE_BEGRENZT"), QStringLiteral("1"));
    limited.setProcessEnvironment(environment);
    limited.setProcessChannelMode(QProcess::MergedChannels);
    // 600 MiB of address space, soft and hard, as `ulimit -v` gives it.
    limited.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("ulimit -v 614400 && exec \"$0\" "
                                                                                   "--gtest_filter=HelpUnderAMemoryLimit.ShowsTheShippedPage"),
                                             QCoreApplication::applicationFilePath()});
    ASSERT_TRUE(limited.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(limited.readAll());
    EXPECT_EQ(limited.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

} // namespace
