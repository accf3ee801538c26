// The files a save makes beside its targets: named by the program, taken away by the save
// that made them, and by a later save only when the save that made them is dead. Files
// beside a target that no save made stay, whatever their names.
#include "platform/safe_save.h"
#include "platform/save_side_files.h"
#include "support/failing_allocations.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

namespace {

using safesave::Step;

class SideFiles : public ::testing::Test {
protected:
    void TearDown() override
    {
        safesave::setStepFailureForTests({});
        safesave::side::setLockFailureForTests(0);
    }
    QStringList entries() const
    {
        return sorted(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }
    TempFolder folder;
};

// Copies an organiser made by hand beside the program's files (six letters after the dot,
// as "<target>.XXXXXX" side files of earlier versions had), and names that only look like
// the program's own side files.
const QStringList ownCopies = {
    "Zarpeln.opt.backup", "D2_Tab1_Gr02_15_12_2026.Tab.backup", "Adressen.adr.Sicher", "Ergebnis.csv.kopier",
    "Zarpeln.opt.QxZbWk", "D2_Tab2_Gr02_15_12_2026.Tub.aaaaaa", "D2_Gr02_15_12_2026.grp.ZZZZZZ",
    "~zarpel-AbCdEfGhIj.new0",        // not hidden
    ".~Zarpel-AbCdEfGhIj.new0",       // another marker
    ".~zarpel-AbCdEfGhI.new0",        // a stem one short
    ".~zarpel-AbCdEfGhIjK.new0",      // one long
    ".~zarpel-AbCdE_GhIj.new0",       // not a stem's letter
    ".~zarpel-AbCdEfGhIj.new",        // no number
    ".~zarpel-AbCdEfGhIj.tmp0",       // another kind
    ".~zarpel-AbCdEfGhIj.new0.txt",   // more after it
    ".~zarpel-AbCdEfGhIj.lock.backup",
};

struct Save {
    const char* name;
    std::function<std::error_code(const TempFolder&)> run;
    bool fails;
};

void PrintTo(const Save& save, std::ostream* os)
{
    *os << save.name;
}

std::error_code saveGame(const TempFolder& f)
{
    return safesave::writeAll({{f.file("D2_Tab1_Gr02_15_12_2026.Tab"), "neu a"},
                               {f.file("D2_Tab2_Gr02_15_12_2026.Tub"), "neu b"},
                               {f.file("D2_Gr02_15_12_2026.grp"), "neu c"}});
}

const Save saves[] = {
    {"Write", [](const TempFolder& f) { return safesave::write(f.file("Zarpeln.opt"), "neu"); }, false},
    {"WriteAll", saveGame, false},
    {"Copy", [](const TempFolder& f) { return safesave::copy(f.file("quelle.csv"), f.file("Ergebnis.csv")); }, false},
    {"AddressBook", [](const TempFolder& f) { return safesave::write(f.file("Adressen.adr"), "neu"); }, false},
    {"FailedWrite", [](const TempFolder& f) { return safesave::write(f.file("Zarpeln.opt"), "neu"); }, true},
    {"FailedWriteAll", saveGame, true},
};

class EverySave : public SideFiles, public ::testing::WithParamInterface<Save> {};

TEST_P(EverySave, KeepsTheFilesBesideItsTargetsThatNoSaveMade)
{
    for (const QString& name : ownCopies)
        folder.write(name, name.toUtf8());
    for (const char* target : {"Zarpeln.opt", "D2_Tab1_Gr02_15_12_2026.Tab", "D2_Tab2_Gr02_15_12_2026.Tub",
                               "Adressen.adr", "Ergebnis.csv", "quelle.csv"})
        folder.write(target, "alt");
    QDir(folder.path()).mkdir(".~zarpel-OrdnerOrdn.old0");
    QFile::link(folder.file("Adressen.adr.Sicher"), folder.file(".~zarpel-VerweisVer.new0"));
    const QStringList before = entries();
    if (GetParam().fails)
        safesave::setStepFailureForTests([](Step step, const QString&) { return step == Step::Rename; });

    EXPECT_EQ(bool(GetParam().run(folder)), GetParam().fails);
    for (const QString& name : ownCopies)
        EXPECT_EQ(folder.read(name), name.toUtf8()) << name.toStdString();
    QStringList after = entries();
    after.removeOne("D2_Gr02_15_12_2026.grp"); // the one target that is new
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(SideFiles, EverySave, ::testing::ValuesIn(saves),
                         [](const ::testing::TestParamInfo<Save>& info) { return std::string(info.param.name); });

// While a group is saved, everything beside its targets that was not there before is the
// save's own: hidden, short whatever the targets' names, and all of one stem.
TEST_F(SideFiles, AreHiddenShortAndOfOneStem)
{
    const QString longName = QString(200, QLatin1Char('D')) + ".Tab";
    folder.write(longName, "alt a");
    folder.write("b.Tub", "alt b");
    QStringList during;
    safesave::setStepFailureForTests([&](Step step, const QString&) {
        if (step == Step::Rename && during.isEmpty())
            during = entries();
        return false;
    });
    EXPECT_FALSE(safesave::writeAll(
        {{folder.file(longName), "neu a"}, {folder.file("b.Tub"), "neu b"}, {folder.file("c.grp"), "neu c"}}));
    during.removeOne(longName);
    during.removeOne("b.Tub");
    ASSERT_EQ(during.size(), 6);
    const QString stem = during.first().left(19);
    EXPECT_TRUE(QRegularExpression("^\\.~zarpel-[A-Za-z0-9]{10}$").match(stem).hasMatch()) << stem.toStdString();
    QStringList expected;
    for (const char* kind : {".lock", ".new0", ".new1", ".new2", ".old0", ".old1"})
        expected << stem + QLatin1String(kind);
    EXPECT_EQ(during, expected);
    EXPECT_EQ(entries(), sorted({longName, "b.Tub", "c.grp"}));
}

// A lock file as a running save holds it: its own open file, locked.
class HeldLock {
public:
    explicit HeldLock(const QString& path)
        : fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0666))
    {
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            ADD_FAILURE() << "cannot lock " << path.toStdString();
    }
    ~HeldLock() { release(); }
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

private:
    int fd;
};

// A save cut off by a crash leaves its lock file, unlocked, and its files; a save that could
// not put a replaced file back leaves that file without a lock file. The next save in that
// folder removes them, but not the files of a save that is still running.
TEST_F(SideFiles, OfADeadSaveGoWithTheNextSaveThoseOfALiveOneStay)
{
    const QStringList dead = {
        ".~zarpel-DeadDead01.lock", ".~zarpel-DeadDead01.new0", ".~zarpel-DeadDead01.old0", ".~zarpel-DeadDead01.new12",
        ".~zarpel-NoLockFile.new1", ".~zarpel-NoLockFile.old1", // its lock file is gone
        ".~zarpel-LockAlone0.lock",
    };
    const QStringList live = {".~zarpel-LiveLive01.lock", ".~zarpel-LiveLive01.new0", ".~zarpel-LiveLive01.old0"};
    for (const QString& name : dead + live)
        folder.write(name, "x");
    QDir(folder.path()).mkdir("unter"); // only the folder of a target is looked at
    folder.write("unter/.~zarpel-DeadDead01.new0", "x");
    HeldLock running(folder.file(live.first()));

    EXPECT_FALSE(safesave::write(folder.file("Zarpeln.opt"), "neu"));
    EXPECT_EQ(entries(), sorted(live + QStringList{"Zarpeln.opt", "unter"}));
    EXPECT_FALSE(safesave::writeAll({{folder.file("Zarpeln.opt"), "neuer"}, {folder.file("b.Tub"), "neu"}}));
    EXPECT_EQ(entries(), sorted(live + QStringList{"Zarpeln.opt", "b.Tub", "unter"}));

    running.release(); // its program died
    EXPECT_FALSE(safesave::write(folder.file("b.Tub"), "neuer"));
    EXPECT_EQ(entries(), sorted({"Zarpeln.opt", "b.Tub", "unter"}));
    EXPECT_TRUE(folder.exists("unter/.~zarpel-DeadDead01.new0"));
}

// Sets the time a file was last written to `minutes` ago.
void writtenMinutesAgo(const QString& path, int minutes)
{
    const timespec then{::time(nullptr) - minutes * 60, 0};
    const timespec times[2] = {then, then};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        ADD_FAILURE() << "cannot date " << path.toStdString();
}

// Where the file system refuses every lock (a network mount without a lock service), whether
// a save still runs cannot be told by its lock: the files of one whose lock file is older
// than any save takes go, those of a recent one stay (it may be running on another machine).
TEST_F(SideFiles, WithoutLocksThoseOfACrashedSaveGoOnceOlderThanAnySave)
{
    safesave::side::setLockFailureForTests(ENOLCK);
    const QStringList crashed = {".~zarpel-Crashed001.lock", ".~zarpel-Crashed001.new0", ".~zarpel-Crashed001.old0",
                                 ".~zarpel-Crashed002.lock", ".~zarpel-Crashed002.new1"};
    const QStringList recent = {".~zarpel-RecentSav1.lock", ".~zarpel-RecentSav1.new0", // a minute ago
                                ".~zarpel-RecentSav2.lock", ".~zarpel-RecentSav2.new0"}; // nine minutes ago
    for (const QString& name : crashed + recent)
        folder.write(name, "x");
    for (const QString& name : crashed)
        writtenMinutesAgo(folder.file(name), 11);
    writtenMinutesAgo(folder.file(recent[0]), 1);
    writtenMinutesAgo(folder.file(recent[2]), 9);

    EXPECT_FALSE(safesave::write(folder.file("Zarpeln.opt"), "neu"));
    EXPECT_EQ(folder.read("Zarpeln.opt"), "neu");
    EXPECT_EQ(entries(), sorted(recent + QStringList{"Zarpeln.opt"}));
    EXPECT_FALSE(safesave::writeAll({{folder.file("Zarpeln.opt"), "neuer"}, {folder.file("b.Tub"), "neu"}}));
    EXPECT_EQ(entries(), sorted(recent + QStringList{"Zarpeln.opt", "b.Tub"}));

    writtenMinutesAgo(folder.file(recent[0]), 11); // its save never ended either
    EXPECT_FALSE(safesave::write(folder.file("b.Tub"), "neuer"));
    EXPECT_EQ(entries(), sorted(recent.mid(2) + QStringList{"Zarpeln.opt", "b.Tub"}));
}

// A save's hold ends with its lock file removed, also when memory has run out meanwhile: the
// end takes none.
TEST_F(SideFiles, AHoldEndsWithItsLockFileGoneAlsoWithNoMemoryLeft)
{
    auto hold = std::make_unique<safesave::side::FolderLock>();
    ASSERT_FALSE(hold->take(folder.path()));
    ASSERT_EQ(entries().size(), 1);
    {
        const FailingAllocations failing;
        hold.reset();
    }
    EXPECT_EQ(entries(), QStringList());
}

} // namespace
