// The end of the program after a sound was played: the sound player's Qt objects go while
// Qt still runs, so every end is clean. The fault came with timing, so the run is repeated.
// And after an assistive tool read every window while the capture's save dialog was open.
#include "support/temp_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The program folder as an organiser has it: the program, its sound module, the sounds and
// the help file.
void install(const TempFolder& folder)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(TURNIER_HELP_FILE), folder.file(QStringLiteral("Zarpel_Turnier-Hilfe.chm"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TURNIER_END_PROBE), folder.file(QStringLiteral("program_end_probe"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TURNIER_SOUND_MODULE), folder.file(QStringLiteral("turnier_sound.so"))));
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("Wav-Dateien"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TURNIER_SOUND_FOLDER "/Anpfiff.wav"),
                            folder.file(QStringLiteral("Wav-Dateien/Anpfiff.wav"))));
}

// Runs the probe `rounds` times with `arguments` after the program folder: each run ends by
// itself within 10 s, with status 0.
void endsCleanlyEveryTime(const QStringList& arguments, int rounds)
{
    TempFolder folder;
    install(folder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), folder.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        QProcess program;
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer took;
        took.start();
        program.start(folder.file(QStringLiteral("program_end_probe")), QStringList{folder.path()} + arguments);
        ASSERT_TRUE(program.waitForStarted());
        const bool ended = program.waitForFinished(10000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        const std::string said = program.readAll().toStdString();
        ASSERT_TRUE(ended) << "still running after 10 s\n" << said;
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal\n" << said;
        EXPECT_EQ(program.exitCode(), 0) << said;
        EXPECT_LT(took.elapsed(), 5000);
    }
}

} // namespace

TEST(ProgramEnd, AfterTheSoundWasPlayedTheProgramEndsCleanlyEveryTime)
{
    endsCleanlyEveryTime({}, 20);
}

// A screen reader's review while the capture's save dialog is open reads every window, the
// dialog's lists and their cells included; the dialog then moves into a folder and is cancelled.
// Whatever the tool read, the program ends cleanly.
TEST(ProgramEnd, AfterAnAssistiveToolReadTheSaveDialogsListsTheProgramEndsCleanly)
{
    endsCleanlyEveryTime({QStringLiteral("--dialog-lists")}, 5);
}
