// The copy rules of backup and restore, without windows.
#include "app/backup_files.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(BackupFiles, DateFolderAndNameMasks)
{
    EXPECT_EQ(sicherung::datumsordner(QDate(2024, 3, 5)), "05_03_2024");
    EXPECT_EQ(sicherung::datumsordner(QDate(1999, 12, 31)), "31_12_1999");

    const struct { const char* name; const char* mask; } cases[] = {
        {"Zarpeln.opt", "Zarpeln.*"},
        {"Gruppe.grup", "Gruppe.*"},          // a four-letter extension is cut whole
        {"E1_Tab1Gr08_01_02_2024.Tab", "E1_Tab1Gr08_01_02_2024.*"},
        {"a.b.c", "a.b.*"},
        {"LIESMICH", "LIESMICH"},             // no extension: the name alone
    };
    for (const auto& c : cases)
        EXPECT_EQ(sicherung::namensmaske(c.name), c.mask) << c.name;
}

TEST(BackupFiles, DisketteTestOnlyForDriveA)
{
    EXPECT_TRUE(sicherung::istDiskettenlaufwerk("A:/Sicherung"));
    EXPECT_TRUE(sicherung::istDiskettenlaufwerk("a:"));
    EXPECT_FALSE(sicherung::istDiskettenlaufwerk("abc"));
    EXPECT_FALSE(sicherung::istDiskettenlaufwerk("/home/a:b"));
    QString meldung;
    EXPECT_FALSE(sicherung::laufwerkBereit(QLatin1Char('A'), meldung));
    EXPECT_EQ(meldung, "Keine Diskette im Laufwerk A");
}

TEST(BackupFiles, CopyOverwritesAndReportsTheSystemError)
{
    TempFolder from, to;
    from.write("Zarpeln.opt", "neu");
    to.write("Zarpeln.opt", "alt und länger");
    sicherung::kopiereDatei(from.file("Zarpeln.opt"), to.file("Zarpeln.opt"));
    EXPECT_EQ(to.read("Zarpeln.opt"), QByteArray("neu"));

    try {
        sicherung::kopiereDatei(from.file("fehlt.opt"), to.file("fehlt.opt"));
        FAIL() << "no error";
    } catch (const EOSError& e) {
        EXPECT_EQ(e.code(), 2);
        EXPECT_EQ(e.message(), "Systemfehler.  Code: 2.\nNo such file or directory");
    }
    EXPECT_FALSE(to.exists("fehlt.opt"));
}

TEST(BackupFiles, FoldersAreCreatedWithTheirParents)
{
    TempFolder base;
    EXPECT_TRUE(sicherung::verzeichnisAnlegen(base.file("a/b/c/")));
    EXPECT_TRUE(QDir(base.file("a/b/c")).exists());
    base.write("datei", "x");
    EXPECT_FALSE(sicherung::verzeichnisAnlegen(base.file("datei/unter")));
    EXPECT_FALSE(sicherung::verzeichnisAnlegen(""));
}

} // namespace
