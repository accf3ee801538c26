// The program within a limit of its address space, as a session or service manager may set one
// on the running program: help pages asked for one after another are all shown. And a handler
// that runs out of memory says so in German, and the window it ran for stays with what was typed.
#include "app/main_window.h"
#include "plan_driver.h"
#include "plans/roundrobin/einzelplan.h"
#include "platform/desktop/after_first_paint.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help_checks.h"
#include "platform/jpeg.h"
#include "platform/pool_threads.h"
#include "support/little_memory.h"
#include "support/own_process.h"
#include "support/waits.h"

#include <QAction>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <new>
#include <sys/resource.h>

namespace {

QByteArray shippedHelp()
{
    QFile file(QStringLiteral(TURNIER_SOURCE_DIR "/help/Zarpel_Turnier-Hilfe.chm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr char limitedRun[] = "TURNIER_ADRESSRAUM_BEGRENZT";

class HelpUnderALimit : public ProgramTest {};

// Run by the test below in a process of its own: the program started as main() starts it, then
// held until the test has limited its address space.
TEST_F(HelpUnderALimit, SixPagesInTurn)
{
    if (qEnvironmentVariableIsEmpty(limitedRun))
        GTEST_SKIP() << "run by SixPagesAskedInTurnAreAllShown";
    folder.write("Zarpel_Turnier-Hilfe.chm", shippedHelp());
    auto service = std::make_unique<platform::RealHelpService>();
    platform::RealHelpService* help = service.get();
    platform::install(std::move(service));
    start();
    platform::deferUntilPainted(Form1);
    platform::afterFirstPaint([] { platform::help().getReady(); });
    Form1->show();
    ASSERT_TRUE(QTest::qWaitFor([] { return helpchecks::checkers().size() == 1; }, waits::Deadline)) << "no checker kept ready";
    std::printf("bereit\n");
    std::fflush(stdout);
    char line[16] = {};
    ASSERT_NE(std::fgets(line, sizeof line, stdin), nullptr);

    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        Form1->findChild<QAction*>("Hilfe1")->trigger();
        ASSERT_TRUE(helpchecks::settled(*help));
        ASSERT_NE(help->window(), nullptr);
        shown << help->window()->currentPage();
        help->window()->contents->click();
        ASSERT_TRUE(helpchecks::settled(*help));
        shown << help->window()->currentPage();
    }
    EXPECT_EQ(shown, QStringList({"/hauptfenster.htm", "/inhalt.htm", "/hauptfenster.htm", "/inhalt.htm",
                                  "/hauptfenster.htm", "/inhalt.htm"}));
    EXPECT_TRUE(help->window()->isVisible());
    EXPECT_TRUE(doubles.messages->shown.empty()) << doubles.messages->texts().join('|').toStdString();
}

// The test program is the program here: its environment is the test's own, and nothing that
// the program does not set itself keeps its memory small.
TEST(HelpUnderAnAddressSpaceLimit, SixPagesAskedInTurnAreAllShown)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space";
#endif
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(limitedRun), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=HelpUnderALimit.SixPagesInTurn")});
    ASSERT_TRUE(program.waitForStarted(waits::Deadline));
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    while (!output.contains("bereit\n") && program.state() == QProcess::Running && clock.elapsed() < 60000)
        if (program.waitForReadyRead(1000))
            output += program.readAll();
    ASSERT_TRUE(output.contains("bereit\n")) << output.toStdString();
    // 600 MiB, soft and hard, set on the running program.
    const rlimit limit{rlim_t(600) << 20, rlim_t(600) << 20};
    ASSERT_EQ(prlimit(pid_t(program.processId()), RLIMIT_AS, &limit, nullptr), 0);
    program.write("weiter\n");
    ASSERT_TRUE(program.waitForFinished(helpchecks::hangGuardMs));
    output += program.readAll();
    EXPECT_EQ(program.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The plan window's "Hilfe" runs out of memory: the organiser reads why in German, and the plan
// stays open with the scores typed.
class RunningOutOfMemory : public ProgramTest {};

class HelpOutOfMemory : public fake::Help {
public:
    void showContext(int) override { throw std::bad_alloc(); }
};

TEST_F(RunningOutOfMemory, AHandlerSaysSoInGermanAndThePlanKeepsItsScores)
{
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dirk"});
    start();
    Form1->SpeedButton2->click(); // "Turnierplan"
    ASSERT_NE(Form6, nullptr);
    driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
    platform::install(std::make_unique<HelpOutOfMemory>());
    Form6->Button6->click(); // "Hilfe"
    EXPECT_EQ(doubles.messages->texts(), QStringList{"Nicht genügend Arbeitsspeicher. Der Vorgang wurde abgebrochen. "
                                                     "Schließen Sie andere Programme und versuchen Sie es noch einmal."});
    EXPECT_TRUE(Form6->isVisible());
    EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "5:3");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Bernd", 1), "5");
    EXPECT_EQ(driver::standing(Form6->FilterGrid1, "Anna", 1), "3");
}

// Run by the test below in a process of its own: the plan's "Screenshot" with a few MiB of
// address space left, as main() has the program (its painting threads started ahead).
class CaptureUnderALimit : public ProgramTest {};

TEST_F(CaptureUnderALimit, ThePictureOrAMessage)
{
    if (!ownprocess::inChild())
        GTEST_SKIP() << "run by CaptureWithLittleMemory.ThePictureOrAMessageAndTheWindowAnswers";
    driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dirk"});
    start();
    bool ahead = false;
    platform::deferUntilPainted(Form1);
    platform::afterFirstPaint([&ahead] { ahead = platform::startPoolThreadsAhead() > 0; });
    Form1->show();
    ASSERT_TRUE(QTest::qWaitFor([&ahead] { return ahead; }, waits::Deadline));
    Form1->SpeedButton2->click(); // "Turnierplan"
    ASSERT_NE(Form6, nullptr);
    driver::typeScore(Form6->FilterGrid2, 1, 2, "5:3");
    int pictures = 0;
    for (int mib = 0; mib <= 16; ++mib) {
        SCOPED_TRACE(mib);
        QFile::remove(folder.file("Runde.jpg"));
        doubles.messages->shown.clear();
        doubles.fileDialogs->saveAnswers.push_back(folder.file("Runde"));
        {
            const littlememory::Limit limit(qint64(mib) << 20);
            Form6->Button5->click(); // "Screenshot"
        }
        if (doubles.messages->shown.empty()) {
            QFile file(folder.file("Runde.jpg"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no picture, no message";
            EXPECT_EQ(jpeg::decode(file.readAll()).width(), Form6->width());
            ++pictures;
        }
        bool turned = false;
        QTimer::singleShot(0, Form6, [&turned] { turned = true; });
        EXPECT_TRUE(QTest::qWaitFor([&turned] { return turned; }, waits::Deadline)) << "the window does not answer";
        EXPECT_TRUE(Form6->isVisible());
        EXPECT_EQ(Form6->FilterGrid2->Cells(1, 2), "5:3");
    }
    EXPECT_GT(pictures, 0);
    std::printf("%d Bilder\n", pictures);
}

TEST(CaptureWithLittleMemory, ThePictureOrAMessageAndTheWindowAnswers)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space";
#endif
    const ownprocess::Run run = ownprocess::run("CaptureUnderALimit.ThePictureOrAMessage", waits::ScenarioLimit);
    ASSERT_TRUE(run.ended) << "still running after " << waits::ScenarioLimit << " ms\n" << run.output.toStdString();
    EXPECT_FALSE(run.signalled) << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
    std::printf("%s", run.output.toStdString().c_str());
}

} // namespace
