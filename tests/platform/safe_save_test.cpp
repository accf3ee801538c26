// Replacing a file in one step: the previous file survives every failure.
#include "platform/safe_save.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using safesave::Step;

QStringList entries(const TempFolder& folder)
{
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class SafeSave : public ::testing::Test {
protected:
    void TearDown() override { safesave::setFailureForTests({}); }
    TempFolder folder;
};

TEST_F(SafeSave, ReplacesCreatesAndEmpties)
{
    EXPECT_FALSE(safesave::write(folder.file("a.opt"), "erste"));
    EXPECT_EQ(folder.read("a.opt"), QByteArray("erste"));
    EXPECT_FALSE(safesave::write(folder.file("a.opt"), "zweite, länger"));
    EXPECT_EQ(folder.read("a.opt"), QByteArray("zweite, länger"));
    EXPECT_FALSE(safesave::write(folder.file("a.opt"), QByteArray()));
    EXPECT_TRUE(QFileInfo(folder.file("a.opt")).isFile());
    EXPECT_EQ(QFileInfo(folder.file("a.opt")).size(), 0);
    EXPECT_EQ(entries(folder), QStringList{"a.opt"}); // nothing left beside it
}

TEST_F(SafeSave, AFailedWriteLeavesThePreviousFileAndNoTrace)
{
    const QByteArray old(1224, '\x07');
    folder.write("Zarpeln.opt", old);
    safesave::setFailureForTests([](const QString& path) { return path.endsWith("Zarpeln.opt"); });
    const std::error_code error = safesave::write(folder.file("Zarpeln.opt"), QByteArray(1224, 'n'));
    EXPECT_EQ(error, std::errc::no_space_on_device);
    EXPECT_EQ(folder.read("Zarpeln.opt"), old);
    EXPECT_EQ(entries(folder), QStringList{"Zarpeln.opt"});

    // A file that was missing stays missing.
    safesave::setFailureForTests([](const QString&) { return true; });
    EXPECT_TRUE(safesave::write(folder.file("frisch.opt"), "x"));
    EXPECT_EQ(entries(folder), QStringList{"Zarpeln.opt"});
    safesave::setFailureForTests({});
    EXPECT_FALSE(safesave::write(folder.file("Zarpeln.opt"), "n"));
    EXPECT_EQ(folder.read("Zarpeln.opt"), QByteArray("n"));
}

TEST_F(SafeSave, TargetsThatCannotBeReplaced)
{
    // A missing folder.
    EXPECT_TRUE(safesave::write(folder.file("fehlt/a.txt"), "x"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("fehlt")));
    // A folder in the place of the file.
    QDir(folder.path()).mkdir("b.txt");
    EXPECT_TRUE(safesave::write(folder.file("b.txt"), "x"));
    EXPECT_TRUE(QFileInfo(folder.file("b.txt")).isDir());
    // A read-only file keeps its bytes (an administrator may write it anyway).
    folder.write("c.txt", "alt");
    QFile::setPermissions(folder.file("c.txt"), QFileDevice::ReadOwner);
    if (!QFileInfo(folder.file("c.txt")).isWritable()) {
        EXPECT_EQ(safesave::write(folder.file("c.txt"), "neu"), std::errc::permission_denied);
        EXPECT_EQ(folder.read("c.txt"), QByteArray("alt"));
    }
    QFile::setPermissions(folder.file("c.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A group is replaced together: a failure at any file, the first, a middle or the last,
// leaves every target as it was, a missing one missing, and nothing beside them.
TEST_F(SafeSave, AGroupIsReplacedWholeOrNotAtAll)
{
    folder.write("a.Tab", "alt a");
    folder.write("b.Tub", "alt b");
    const std::vector<safesave::File> group = {
        {folder.file("a.Tab"), "neu a"}, {folder.file("b.Tub"), "neu b"}, {folder.file("c.grp"), "neu c"}};
    for (const char* failing : {"a.Tab", "b.Tub", "c.grp"}) {
        SCOPED_TRACE(failing);
        const QString target = folder.file(failing);
        safesave::setFailureForTests([target](const QString& path) { return path == target; });
        safesave::Failure failed;
        EXPECT_EQ(safesave::writeAll(group, &failed), std::errc::no_space_on_device);
        EXPECT_EQ(failed.path, target);
        EXPECT_EQ(folder.read("a.Tab"), QByteArray("alt a"));
        EXPECT_EQ(folder.read("b.Tub"), QByteArray("alt b"));
        EXPECT_EQ(entries(folder), (QStringList{"a.Tab", "b.Tub"}));
    }
    // A target that cannot be replaced stops the group before anything is renamed.
    QDir(folder.path()).mkdir("c.grp");
    safesave::setFailureForTests({});
    safesave::Failure failed;
    EXPECT_EQ(safesave::writeAll(group, &failed), std::errc::is_a_directory);
    EXPECT_EQ(failed.path, folder.file("c.grp"));
    EXPECT_EQ(folder.read("a.Tab"), QByteArray("alt a"));
    QDir(folder.path()).rmdir("c.grp");

    EXPECT_FALSE(safesave::writeAll(group));
    EXPECT_EQ(folder.read("a.Tab"), QByteArray("neu a"));
    EXPECT_EQ(folder.read("b.Tub"), QByteArray("neu b"));
    EXPECT_EQ(folder.read("c.grp"), QByteArray("neu c"));
    EXPECT_EQ(entries(folder), (QStringList{"a.Tab", "b.Tub", "c.grp"}));
}

// A game's three files: two saved before, the result file new.
class SafeSaveGame : public SafeSave {
protected:
    void SetUp() override
    {
        folder.write("a.Tab", "alt a");
        folder.write("b.Tub", "alt b");
    }
    std::vector<safesave::File> game() const
    {
        return {{folder.file("a.Tab"), "neu a"}, {folder.file("b.Tub"), "neu b"}, {folder.file("c.grp"), "neu c"}};
    }
    void expectAsBefore() const
    {
        EXPECT_EQ(folder.read("a.Tab"), QByteArray("alt a"));
        EXPECT_EQ(folder.read("b.Tub"), QByteArray("alt b"));
        EXPECT_EQ(entries(folder), (QStringList{"a.Tab", "b.Tub"})); // c.grp still missing, nothing beside
    }
    void expectNew() const
    {
        EXPECT_EQ(folder.read("a.Tab"), QByteArray("neu a"));
        EXPECT_EQ(folder.read("b.Tub"), QByteArray("neu b"));
        EXPECT_EQ(folder.read("c.grp"), QByteArray("neu c"));
        EXPECT_EQ(entries(folder), (QStringList{"a.Tab", "b.Tub", "c.grp"}));
    }
};

QString stepName(Step step)
{
    static const char* const names[] = {"Write", "Sync", "Link", "Rename", "FolderSync"};
    return QString::fromLatin1(names[int(step)]);
}

// A crash can only undo part of a save between two of its renames: everything else happens
// before the first or after the last.
TEST_F(SafeSaveGame, EveryFileIsWrittenAndSyncedBeforeTheRenamesAndTheFolderAfterThem)
{
    QStringList steps;
    safesave::setStepFailureForTests([&steps](Step step, const QString& target) {
        steps << stepName(step) + " " + QFileInfo(target).fileName();
        return false;
    });
    EXPECT_FALSE(safesave::writeAll(game()));
    EXPECT_EQ(steps, (QStringList{"Write a.Tab", "Sync a.Tab", "Write b.Tub", "Sync b.Tub", "Write c.grp",
                                  "Sync c.grp", "Link a.Tab", "Link b.Tub", "Rename a.Tab", "Rename b.Tub",
                                  "Rename c.grp", "FolderSync a.Tab", "FolderSync b.Tub", "FolderSync c.grp"}));
    expectNew();
}

struct Fault {
    const char* name;
    Step step;
    int nth; // the call of that step that fails
    const char* failing;
    std::errc error;
    bool withoutLinks; // a file system without second names for a file (FAT)
};

void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

const Fault faults[] = {
    {"WriteOfTheFirst", Step::Write, 1, "a.Tab", std::errc::no_space_on_device, false},
    {"WriteOfTheLast", Step::Write, 3, "c.grp", std::errc::no_space_on_device, false},
    {"SyncOfTheFirst", Step::Sync, 1, "a.Tab", std::errc::io_error, false},
    {"SyncOfTheSecond", Step::Sync, 2, "b.Tub", std::errc::io_error, false},
    {"SyncOfTheLast", Step::Sync, 3, "c.grp", std::errc::io_error, false},
    {"FirstRename", Step::Rename, 1, "a.Tab", std::errc::io_error, false},
    {"SecondRename", Step::Rename, 2, "b.Tub", std::errc::io_error, false},
    {"ThirdRename", Step::Rename, 3, "c.grp", std::errc::io_error, false},
    {"FolderSyncAfterTheRenames", Step::FolderSync, 1, "a.Tab", std::errc::io_error, false},
    {"ThirdRenameWithoutLinks", Step::Rename, 3, "c.grp", std::errc::io_error, true},
    {"FolderSyncWithoutLinks", Step::FolderSync, 2, "b.Tub", std::errc::io_error, true},
};

class SafeSaveFault : public SafeSaveGame, public ::testing::WithParamInterface<Fault> {};

// Whatever step fails, the game is left as the last save wrote it, and the message says so.
TEST_P(SafeSaveFault, LeavesTheWholeGameAsItWas)
{
    const Fault& fault = GetParam();
    safesave::setStepFailureForTests([fault, n = 0](Step step, const QString&) mutable {
        return (fault.withoutLinks && step == Step::Link) || (step == fault.step && ++n == fault.nth);
    });
    safesave::Failure failed;
    EXPECT_EQ(safesave::writeAll(game(), &failed), fault.error);
    const QString target = folder.file(fault.failing);
    EXPECT_EQ(failed.path, target);
    EXPECT_TRUE(failed.undone);
    expectAsBefore();
    EXPECT_EQ(safesave::notSavedMessage(failed),
              "Die Datei " + target + " konnte nicht gespeichert werden.\n"
                                      "Das Spiel wurde nicht gespeichert; keine seiner Dateien wurde ge\u00e4ndert.");
}

INSTANTIATE_TEST_SUITE_P(AtEveryStep, SafeSaveFault, ::testing::ValuesIn(faults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST_F(SafeSaveGame, WithoutLinksTheReplacedFilesAreKeptAsCopies)
{
    safesave::setStepFailureForTests([](Step step, const QString&) { return step == Step::Link; });
    EXPECT_FALSE(safesave::writeAll(game()));
    expectNew();
}

// When a renamed file cannot be put back either, the game is partly new: the message asks
// for a new save, which makes it whole again.
TEST_F(SafeSaveGame, AFileThatCannotBePutBackIsReported)
{
    safesave::setStepFailureForTests(
        [n = 0](Step step, const QString&) mutable { return step == Step::Rename && ++n >= 2; });
    safesave::Failure failed;
    EXPECT_EQ(safesave::writeAll(game(), &failed), std::errc::io_error);
    EXPECT_EQ(failed.path, folder.file("b.Tub"));
    EXPECT_FALSE(failed.undone);
    EXPECT_EQ(folder.read("a.Tab"), QByteArray("neu a"));
    EXPECT_EQ(folder.read("b.Tub"), QByteArray("alt b"));
    EXPECT_FALSE(folder.exists("c.grp"));
    EXPECT_EQ(safesave::notSavedMessage(failed),
              "Die Datei " + folder.file("b.Tub") + " konnte nicht gespeichert werden.\n"
                                                     "Das Spiel wurde nur zum Teil gespeichert. Bitte speichern Sie es noch einmal.");
    safesave::setStepFailureForTests({});
    EXPECT_FALSE(safesave::writeAll(game()));
    expectNew();
}

// A single file: the same steps, the previous file (or its absence) kept at each of them.
TEST_F(SafeSave, ASingleFileIsKeptWhateverStepFails)
{
    const struct { Step step; std::errc error; } steps[] = {{Step::Write, std::errc::no_space_on_device},
                                                            {Step::Sync, std::errc::io_error},
                                                            {Step::Rename, std::errc::io_error},
                                                            {Step::FolderSync, std::errc::io_error}};
    folder.write("Zarpeln.opt", "alt");
    for (const auto& s : steps) {
        SCOPED_TRACE(stepName(s.step).toStdString());
        safesave::setStepFailureForTests([step = s.step](Step now, const QString&) { return now == step; });
        bool opened = false;
        EXPECT_EQ(safesave::write(folder.file("Zarpeln.opt"), "neu", &opened), s.error);
        EXPECT_TRUE(opened); // the failure came after the new file was made
        EXPECT_EQ(safesave::write(folder.file("frisch.opt"), "neu"), s.error);
        EXPECT_EQ(folder.read("Zarpeln.opt"), QByteArray("alt"));
        EXPECT_EQ(entries(folder), QStringList{"Zarpeln.opt"});
    }
}

// A save that was cut off on a file system without unnamed files (FAT) leaves its new file
// beside the target under the target's name, a dot and six letters. The next save of that
// target removes such files, and nothing else.
TEST_F(SafeSave, LeftoversOfATargetAreRemovedBeforeItsNextSave)
{
    const QStringList leftovers = {"a.Tab.QxZbWk", "a.Tab.aaaaaa", "a.Tab.ZZZZZZ", "c.grp.mNoPqR"};
    const QStringList lookalikes = {
        "b.Tub.QxZbWk",  // another target's, not saved here
        "a.Tab.QxZbW",   // five letters
        "a.Tab.QxZbWkk", // seven
        "a.Tab.QxZ1Wk",  // a digit
        "a.Tab.QxZ_Wk",  "a.Tab-QxZbWk", "a.TabxQxZbWk", "xa.Tab.QxZbWk", "a.tab.QxZbWk", "a.Tab.QxZbWk.txt",
        "a.Tab.\u00c4xZbWk", // a letter, but no plain one
    };
    for (const QString& name : leftovers + lookalikes)
        folder.write(name, "x");
    QDir(folder.path()).mkdir("a.Tab.OrdNer");
    QDir(folder.path()).mkdir("unter");
    folder.write("unter/a.Tab.QxZbWk", "x");
    QFile::link(folder.file("b.Tub.QxZbWk"), folder.file("a.Tab.LinKKk"));

    EXPECT_FALSE(safesave::writeAll({{folder.file("a.Tab"), "neu a"}, {folder.file("c.grp"), "neu c"}}));
    QStringList expected = lookalikes + QStringList{"a.Tab", "c.grp", "a.Tab.OrdNer", "unter", "a.Tab.LinKKk"};
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
    EXPECT_TRUE(folder.exists("unter/a.Tab.QxZbWk"));

    // A single file the same way.
    folder.write("Zarpeln.opt.GhIjKl", "x");
    EXPECT_FALSE(safesave::write(folder.file("Zarpeln.opt"), "neu"));
    EXPECT_FALSE(folder.exists("Zarpeln.opt.GhIjKl"));
}

// What the program's files are on disk stays as it was before: a link in the place of a
// file is followed, and a replaced file keeps its permissions.
TEST_F(SafeSave, ALinkIsFollowedAndPermissionsAreKept)
{
    folder.write("echt.opt", "alt");
    QFile::setPermissions(folder.file("echt.opt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::link(folder.file("echt.opt"), folder.file("Zarpeln.opt"));
    EXPECT_FALSE(safesave::write(folder.file("Zarpeln.opt"), "neu"));
    EXPECT_TRUE(QFileInfo(folder.file("Zarpeln.opt")).isSymLink());
    EXPECT_EQ(folder.read("echt.opt"), QByteArray("neu"));
    EXPECT_EQ(QFile::permissions(folder.file("echt.opt")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                              | QFileDevice::ReadUser | QFileDevice::WriteUser);
    EXPECT_EQ(entries(folder), (QStringList{"Zarpeln.opt", "echt.opt"}));
}

TEST_F(SafeSave, CopyReadsTheSourceWholeFirst)
{
    folder.write("quelle", "neu");
    folder.write("ziel", "alt und länger");
    EXPECT_FALSE(safesave::copy(folder.file("quelle"), folder.file("ziel")));
    EXPECT_EQ(folder.read("ziel"), QByteArray("neu"));

    folder.write("ziel", "alt");
    EXPECT_EQ(safesave::copy(folder.file("fehlt"), folder.file("ziel")), std::errc::no_such_file_or_directory);
    safesave::setFailureForTests([](const QString& path) { return path.endsWith("ziel"); });
    EXPECT_EQ(safesave::copy(folder.file("quelle"), folder.file("ziel")), std::errc::no_space_on_device);
    EXPECT_EQ(folder.read("ziel"), QByteArray("alt"));
}

} // namespace
