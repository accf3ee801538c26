// Replacing a file in one step: the previous file survives every failure.
#include "platform/safe_save.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // A file without any write permission keeps its bytes, also for an administrator, whom
    // the system would let write it.
    folder.write("c.txt", "alt");
    QFile::setPermissions(folder.file("c.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(safesave::write(folder.file("c.txt"), "neu"), std::errc::permission_denied);
    EXPECT_EQ(folder.read("c.txt"), QByteArray("alt"));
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

// Every name that can be written in place can be saved: the files beside it do not carry
// its name. Names of 249 to 255 bytes, plain and with letters of two bytes.
TEST_F(SafeSave, NamesUpToTheLongestTheSystemTakes)
{
    const QString names[] = {QString(245, u'A') + ".opt", QString(251, u'B') + ".opt",
                             QString(125, u'\u00fc') + "x.opt", QString(246, u'D') + ".Tab"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        const QString target = folder.file(name);
        ASSERT_GE(QFile::encodeName(name).size(), 249);
        ASSERT_LE(QFile::encodeName(name).size(), 255);
        EXPECT_FALSE(safesave::write(target, "neu"));
        EXPECT_EQ(folder.read(name), QByteArray("neu"));
        EXPECT_FALSE(safesave::writeAll({{target, "beide"}, {folder.file("b.Tub"), "beide"}}));
        EXPECT_EQ(folder.read(name), QByteArray("beide"));
        folder.write("quelle", "kopiert");
        EXPECT_FALSE(safesave::copy(folder.file("quelle"), target));
        EXPECT_EQ(folder.read(name), QByteArray("kopiert"));
        // A failing save of such a name keeps the previous file as any other.
        safesave::setStepFailureForTests([](Step step, const QString&) { return step == Step::Rename; });
        EXPECT_EQ(safesave::write(target, "nie"), std::errc::io_error);
        safesave::setStepFailureForTests({});
        EXPECT_EQ(folder.read(name), QByteArray("kopiert"));
        QStringList expected = {"b.Tub", "quelle", name}, seen = entries(folder);
        expected.sort();
        seen.sort();
        EXPECT_EQ(seen, expected);
        QFile::remove(target);
    }
}

// A replaced file keeps its owner and group, not the saver's, whichever way it is saved or
// put back. (Giving a file away takes an administrator; a user keeps the group alone.)
TEST_F(SafeSave, TheOwnerAndGroupOfAReplacedFileStay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only an administrator can give a file to another user";
    const struct {
        const char* name;
        bool withoutLinks;
        bool failsAtRename;
        std::function<std::error_code(const TempFolder&)> save;
    } ways[] = {
        {"write", false, false, [](const TempFolder& f) { return safesave::write(f.file("a.Tab"), "neu"); }},
        {"writeAll", false, false,
         [](const TempFolder& f) { return safesave::writeAll({{f.file("a.Tab"), "neu"}, {f.file("b.Tub"), "neu"}}); }},
        {"copy", false, false, [](const TempFolder& f) { return safesave::copy(f.file("quelle"), f.file("a.Tab")); }},
        {"writeAll without links", true, false,
         [](const TempFolder& f) { return safesave::writeAll({{f.file("a.Tab"), "neu"}, {f.file("b.Tub"), "neu"}}); }},
        {"put back", false, true,
         [](const TempFolder& f) { return safesave::writeAll({{f.file("b.Tub"), "neu"}, {f.file("a.Tab"), "neu"}}); }},
        {"put back without links", true, true,
         [](const TempFolder& f) { return safesave::writeAll({{f.file("b.Tub"), "neu"}, {f.file("a.Tab"), "neu"}}); }},
    };
    folder.write("quelle", "neu");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        for (const char* name : {"a.Tab", "b.Tub"}) {
            folder.write(name, "alt");
            ASSERT_EQ(::chown(QFile::encodeName(folder.file(name)).constData(), 4321, 4322), 0);
            ::chmod(QFile::encodeName(folder.file(name)).constData(), 0640);
        }
        safesave::setStepFailureForTests([&way, renames = 0](Step step, const QString&) mutable {
            return (way.withoutLinks && step == Step::Link) || (way.failsAtRename && step == Step::Rename && ++renames == 2);
        });
        EXPECT_EQ(bool(way.save(folder)), way.failsAtRename);
        safesave::setStepFailureForTests({});
        EXPECT_EQ(folder.read("a.Tab"), QByteArray(way.failsAtRename ? "alt" : "neu"));
        struct stat now;
        ASSERT_EQ(::stat(QFile::encodeName(folder.file("a.Tab")).constData(), &now), 0);
        EXPECT_EQ(now.st_uid, 4321u);
        EXPECT_EQ(now.st_gid, 4322u);
        EXPECT_EQ(now.st_mode & 07777, 0640u);
        EXPECT_EQ(entries(folder), (QStringList{"a.Tab", "b.Tub", "quelle"}));
    }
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
