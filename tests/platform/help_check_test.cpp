// The help window while a page is checked: the request has returned and the event loop runs,
// so whatever arrives meanwhile (the end of help, another topic, a close, the window deleted,
// from a timer or a queued call) meets no half-finished check, the page last asked for wins,
// and a request that fails brings one message at most. A page is judged by what its checker
// does, not by the machine: a checker held up but cheap is waited for, one that burns its CPU
// time is refused, one ended from outside is tried once more and then reported as not
// possible now, never as a damaged file; and no temp folder is needed.
#include "checked_pages.h"
#include "help_checks.h"
#include "support/box_answerer.h"

#include <QDir>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <functional>
#include <sys/stat.h>

using helpchecks::settled;
using platform::helpfile::HelpWindow;

namespace {

using HelpCheckTest = CheckedPagesTest;

// Runs `act` from the event loop once the request under way has returned (or, should a
// request wait inside, from within that wait): by a zero-time timer or by a queued call.
enum class Arrival { Timer, QueuedCall };
void soon(Arrival arrival, const std::function<void()>& act)
{
    if (arrival == Arrival::Timer)
        QTimer::singleShot(0, qApp, act);
    else
        QMetaObject::invokeMethod(qApp, act, Qt::QueuedConnection);
}

TEST_F(HelpCheckTest, WhatArrivesDuringACheckMeetsNoHalfFinishedCheckAndTheLastRequestWins)
{
    writeFile();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* shownPage; // none: no window left
        bool visible;
        bool damagedMessage;
    };
    const Case cases[] = {
        {"the end of help", [this] { help.quit(); }, nullptr, false, false},
        {"another topic", [this] { help.showContext(cheap); }, "/bild.htm", true, false},
        {"another topic, which is refused", [this] { help.showContext(refused); }, "/inhalt.htm", true, true},
        {"a close of the help window", [this] { window()->close(); }, "/inhalt.htm", false, false},
        {"the help window deleted", [this] { delete window(); }, nullptr, false, false},
    };
    platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
    for (const Case& c : cases)
        for (Arrival arrival : {Arrival::Timer, Arrival::QueuedCall}) {
            SCOPED_TRACE(testing::Message() << c.what << (arrival == Arrival::Timer ? ", by a timer" : ", queued"));
            help.quit();
            BoxAnswerer boxes;
            bool visible = false;
            QString after;
            ASSERT_TRUE(inRunningLoop([&] {
                help.showContext(0);
                ASSERT_TRUE(settled(help));
                ASSERT_EQ(shown(), "/inhalt.htm");
                soon(arrival, c.act);
                help.showContext(costlyPage);
                ASSERT_TRUE(settled(help));
                ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.boxes.size() >= std::size_t(c.damagedMessage); },
                                            helpchecks::hangGuardMs));
                visible = window() && window()->isVisible();
                after = shown();
            }));
            EXPECT_EQ(window() != nullptr, c.shownPage != nullptr);
            if (c.shownPage)
                EXPECT_EQ(after, c.shownPage);
            EXPECT_EQ(visible, c.visible);
            EXPECT_EQ(boxes.texts(), c.damagedMessage ? QStringList{damagedMessage()} : QStringList());
            EXPECT_TRUE(helpchecks::noCheckerLeft(help)) << "a checker left running";
        }
}

// What happens to the checker, from outside, while the page is asked for. (The first row holds
// it past the old deadline of 1.2 s; the last takes twice the backstop, about 40 s.)
TEST_F(HelpCheckTest, ACheckerIsJudgedByItsOwnWorkNotByTheMachine)
{
    writeFile();
    using Seen = std::vector<pid_t>;
    struct Case {
        const char* what;
        int context;
        std::function<void(Seen&)> interfere;
        QStringList messages;
    };
    const Case cases[] = {
        {"held up for 3 s, then going on",
         cheap,
         [](Seen& seen) {
             ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, seen));
             QTimer::singleShot(3000, [pid = seen.back()] { kill(pid, SIGCONT); });
         },
         {}},
        {"burning its CPU time", costlyPage, [](Seen&) {}, {"<damaged>"}},
        {"killed once", cheap, [](Seen& seen) { ASSERT_TRUE(helpchecks::signalNewChecker(SIGKILL, seen)); }, {}},
        {"ended by SIGTERM once", cheap, [](Seen& seen) { ASSERT_TRUE(helpchecks::signalNewChecker(SIGTERM, seen)); },
         {}},
        {"killed twice",
         cheap,
         [](Seen& seen) {
             ASSERT_TRUE(helpchecks::signalNewChecker(SIGKILL, seen));
             ASSERT_TRUE(helpchecks::signalNewChecker(SIGKILL, seen));
         },
         {notNow()}},
        // No CPU time for the backstop's 20 s, twice.
        {"stopped for good",
         cheap,
         [](Seen& seen) {
             ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, seen));
             ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, seen));
         },
         {notNow()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        help.showContext(0);
        ASSERT_TRUE(settled(help));
        doubles.messages->shown.clear();
        Seen seen;
        QTimer::singleShot(0, [&] { c.interfere(seen); });
        help.showContext(c.context);
        ASSERT_TRUE(settled(help));
        QStringList expected = c.messages;
        expected.replaceInStrings("<damaged>", damagedMessage());
        EXPECT_EQ(doubles.messages->texts(), expected);
        EXPECT_EQ(shown(), expected.isEmpty() ? QStringLiteral("/bild.htm") : QStringLiteral("/inhalt.htm"));
        EXPECT_TRUE(helpchecks::noCheckerLeft(help)) << "a checker left running";
    }
}

// The shipped help file with a temp folder that cannot be written: the window needs none.
TEST(HelpWithoutTempFolder, TheShippedFileShowsItsPages)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("eine-datei");
    ASSERT_TRUE(helpfiles::save(file, "x"));
    const QString readOnly = folder.filePath("nur-lesen");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_EQ(chmod(readOnly.toLocal8Bit().constData(), 0555), 0);
    const QByteArray before = qgetenv("TMPDIR");
    const auto restore = qScopeGuard([&] {
        if (before.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", before);
    });
    fake::Services doubles;
    // A read-only folder holds only for a user other than root.
    for (const QString& temp : {folder.filePath("gibt-es-nicht"), file, readOnly}) {
        SCOPED_TRACE(temp.toStdString());
        qputenv("TMPDIR", temp.toLocal8Bit());
        platform::RealHelpService help;
        help.setHelpFile(helpfiles::shippedPath());
        for (const auto& [context, page] : {std::pair{600, "/turnierplan.htm"}, {150, "/hauptfenster.htm"}}) {
            help.showContext(context);
            ASSERT_TRUE(settled(help));
            ASSERT_NE(help.window(), nullptr);
            EXPECT_EQ(help.window()->currentPage(), page);
        }
        EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
    }
}

} // namespace
