// Replacing a file in one step: the previous file survives every failure.
#include "platform/safe_save.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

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
