// The CSV export on its own: the name rule, the bytes of the lines, writing the file.
#include "grid/gridcore.h"
#include "result_bytes.h"
#include "results/csv_export.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using resultbytes::hashes;

// ".csv" is appended unless the lower-case text occurs anywhere in the chosen name.
TEST(CsvName, SuffixRule)
{
    const struct { const char* chosen; const char* written; } cases[] = {
        {"/d/liste", "/d/liste.csv"},
        {"/d/liste.csv", "/d/liste.csv"},
        {"/d/liste.CSV", "/d/liste.CSV.csv"},
        {"/d/daten.csv.txt", "/d/daten.csv.txt"},
        {"/d/x.csvliste", "/d/x.csvliste"},
        {"/d/.csv/liste", "/d/.csv/liste"},
        {"/d/liste.Csv", "/d/liste.Csv.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvexport::withSuffix(c.chosen), QString(c.written)) << c.chosen;
}

TEST(CsvBytes, TwentySixTrimmedFieldsPerRowEachFollowedByAHash)
{
    FilterGridCore grid;
    grid.setColCount(28);
    grid.setRowCount(3);
    grid.setCells(0, 0, "Spieler");
    grid.setCells(1, 0, "Platz    ");
    grid.setCells(25, 0, "Z");
    grid.setCells(26, 0, "not exported");
    grid.setCells(0, 1, " \tJürgen Groß\r ");
    grid.setCells(1, 1, "a#b");
    grid.setCells(2, 1, "   ");
    grid.setCells(3, 1, "x y");
    // Row 2 stays empty: 26 separators.
    const QByteArray expected = "Spieler#Platz#" + hashes(23) + "Z#\r\n"
                                "J\xFCrgen Gro\xDF#a#b##x y#" + hashes(22) + "\r\n"
                                + hashes(26) + "\r\n";
    EXPECT_EQ(csvexport::bytes(grid), expected);
}

TEST(CsvBytes, CellsBeyondTheShownColumnsAreExported)
{
    FilterGridCore grid;
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.setCells(0, 0, "A");
    grid.setCells(5, 0, "hidden");
    EXPECT_EQ(csvexport::bytes(grid), "A#####hidden#" + hashes(20) + "\r\n" + hashes(26) + "\r\n");
}

TEST(CsvFile, ReplacesAnEarlierExportAndReportsAFileItCannotWrite)
{
    TempFolder folder;
    FilterGridCore grid;
    grid.setColCount(1);
    grid.setRowCount(1);
    grid.setCells(0, 0, "A");
    folder.write("liste.csv", QByteArray(500, 'x'));
    ASSERT_TRUE(csvexport::write(folder.file("liste.csv"), grid));
    EXPECT_EQ(folder.read("liste.csv"), "A#" + hashes(25) + "\r\n");

    EXPECT_FALSE(csvexport::write(folder.file("no such folder/liste.csv"), grid));
    folder.write("taken", "x"); // a file where the folder would have to be
    EXPECT_FALSE(csvexport::write(folder.file("taken/liste.csv"), grid));
}

} // namespace
