// The files installed beside the program: the help file, opened by "Hilfe" in the main
// window and in a plan window, and the match sounds, from which the organiser picks the
// start sound that lets the match clock run.
#include "app/einstellungen.h"
#include "app/main_window.h"
#include "plan_driver.h"
#include "plans/roundrobin/einzelplan.h"
#include "platform/help_checks.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

QByteArray shippedFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Modal windows that really block, as on the desktop.
class BlockingWindows : public platform::WindowService {
public:
    int execModal(QDialog* window) override { return window->exec(); }
};

class ShippedFiles : public ProgramTest {
protected:
    // A singles round robin of four, with the files run.sh installs beside the program.
    void prepare()
    {
        driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dirk"});
        install();
    }
    void install()
    {
        const QByteArray help = shippedFile(QStringLiteral(TURNIER_SOURCE_DIR "/help/Zarpel_Turnier-Hilfe.chm"));
        ASSERT_GT(help.size(), 1000);
        folder.write("Zarpel_Turnier-Hilfe.chm", help);
        QDir(folder.path()).mkdir("Wav-Dateien");
        for (const char* name : {"Anpfiff.wav", "Abpfiff.wav", "Gong.wav"}) {
            const QByteArray wav = shippedFile(QStringLiteral(TURNIER_SOUND_FOLDER "/") + QLatin1String(name));
            ASSERT_GT(wav.size(), 44) << name;
            folder.write(QStringLiteral("Wav-Dateien/") + QLatin1String(name), wav);
        }
    }
    platform::RealHelpService* realHelp()
    {
        auto service = std::make_unique<platform::RealHelpService>();
        platform::RealHelpService* help = service.get();
        platform::install(std::move(service));
        return help;
    }
};

TEST_F(ShippedFiles, HilfeShowsThePageOfEachWindowAndBeendenClosesIt)
{
    prepare();
    platform::RealHelpService* help = realHelp();
    start();
    EXPECT_TRUE(doubles.messages->shown.empty()); // the help file is there
    EXPECT_EQ(help->helpFile(), folder.file("Zarpel_Turnier-Hilfe.chm"));
    Form1->show();

    Form1->findChild<QAction*>("Hilfe1")->trigger();
    ASSERT_TRUE(helpchecks::settled(*help));
    ASSERT_NE(help->window(), nullptr);
    EXPECT_TRUE(help->window()->isVisible());
    EXPECT_EQ(help->window()->currentPage(), "/hauptfenster.htm");

    // The plan window is modal: its "Hilfe" runs inside its own loop, and the help window
    // it opens takes clicks while the plan is open.
    platform::install(std::make_unique<BlockingWindows>());
    QString fromThePlan, afterBack;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_EQ(QApplication::activeModalWidget(), Form6);
        Form6->Button6->click(); // "Hilfe"
        EXPECT_TRUE(helpchecks::settled(*help));
        fromThePlan = help->window()->currentPage();
        QWindow* shown = help->window()->windowHandle();
        if (shown && QTest::qWaitForWindowExposed(shown)) {
            QPushButton* back = help->window()->back;
            QTest::mouseClick(shown, Qt::LeftButton, {}, back->mapTo(help->window(), back->rect().center()));
            EXPECT_TRUE(helpchecks::settled(*help));
        }
        afterBack = help->window()->currentPage();
        Form6->Button3->click(); // "Beenden" of the plan
    });
    Form1->urnierplananzeigen1Click();
    ASSERT_TRUE(ran);
    EXPECT_EQ(fromThePlan, "/turnierplan.htm");
    EXPECT_EQ(afterBack, "/hauptfenster.htm");
    ASSERT_NE(help->window(), nullptr);
    EXPECT_TRUE(help->window()->isVisible());

    Form1->SpeedButton11->click(); // "Beenden"
    EXPECT_EQ(help->window(), nullptr);
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// "Beenden" pressed while the page of "Hilfe" is still checked (its checker held, as on a
// machine that leaves it no time), by a timer or a queued call as an accessibility action
// arrives: the program ends in its own loop, the check with it; nothing is said.
TEST_F(ShippedFiles, BeendenWhileTheHelpPageIsCheckedEndsTheProgramAndTheCheck)
{
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "a queued call" : "a timer");
        prepare();
        platform::RealHelpService* help = realHelp();
        start();
        Form1->show(); // the last window to close, as in the running program
        std::vector<pid_t> held;
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        safety.start(helpchecks::hangGuardMs);
        QTimer::singleShot(0, Form1, [] { Form1->findChild<QAction*>("Hilfe1")->trigger(); });
        QTimer::singleShot(0, Form1, [&] {
            ASSERT_TRUE(helpchecks::signalNewChecker(SIGSTOP, held));
            const auto beenden = [] { Form1->SpeedButton11->click(); };
            if (queued)
                QMetaObject::invokeMethod(Form1, beenden, Qt::QueuedConnection);
            else
                QTimer::singleShot(0, Form1, beenden);
        });
        EXPECT_EQ(QApplication::exec(), 0) << "the program did not end by itself";
        EXPECT_EQ(held.size(), 1u);
        EXPECT_EQ(help->window(), nullptr);
        EXPECT_TRUE(helpchecks::noCheckerLeft(*help)) << "a checker left running";
        EXPECT_TRUE(doubles.messages->shown.empty());
        programm_beenden();
    }
}

// A fresh installation chooses no sound by itself; once the organiser picks the shipped
// start whistle in "Einstellungen", "Start" sets the countdown going.
TEST_F(ShippedFiles, AfterChoosingTheShippedStartSoundTheClockRuns)
{
    install();
    start();
    const QByteArray options = folder.read("Zarpeln.opt");
    ASSERT_EQ(options.size(), 1224);
    EXPECT_EQ(options[570], '\0'); // StartWav: empty
    EXPECT_EQ(options[671], '\0'); // EndeWav: empty

    // Four players for a singles round robin, as the selection leaves them.
    Optionen.Spielart() = "Einzelspiel";
    Optionen.Teilnehmerzahl() = 4;
    optionen_speichern();
    for (int k = 1; k <= 4; ++k)
        Gruppe.Namen(k) = QStringLiteral("Spieler %1").arg(k);
    gruppe_speichern();

    Form1->SpeedButton5->click(); // "Einstellung"
    doubles.fileDialogs->openAnswers.push_back(folder.file("Wav-Dateien/Anpfiff.wav"));
    Form10->SpeedButton5->click(); // choose the start sound
    EXPECT_EQ(Form10->Edit6->text(), "Anpfiff.wav");
    Form10->Button2->click(); // "Beenden"
    EXPECT_EQ(folder.read("Zarpeln.opt").mid(570, 12), QByteArray("\x0b" "Anpfiff.wav"));

    Form1->urnierplananzeigen1Click();
    ASSERT_NE(Form6, nullptr);
    Form6->Button7->click(); // "Start"
    EXPECT_EQ(doubles.sound->played, QStringList{folder.file("Wav-Dateien/Anpfiff.wav")});
    EXPECT_TRUE(Form6->Timer1->isActive());
    EXPECT_NE(Form6->Panel5->text().trimmed(), "00 : 00");
}

} // namespace
