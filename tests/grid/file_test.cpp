#include "support/fake_services.h"
#include "grid/gridcore.h"
#include "platform/errors.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char* text)
{
    return QByteArray(text);
}

// Two columns, three rows: the titles Nr. and Name, then 1 Meier and 2 Schulz.
void fillExample(FilterGridCore& g)
{
    g.setColCount(2);
    g.setRowCount(3);
    const char* cells[3][2] = {{"Nr.", "Name"}, {"1", "Meier"}, {"2", "Schulz"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            g.setCells(c, r, cells[r][c]);
    g.setColWidths(0, 30);
    g.setColWidths(1, 80);
    g.CleanBlueCell();
}

} // namespace

class GridFile : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.file(name); }
    fake::Services services;
    TempFolder folder;
};

TEST_F(GridFile, EighteenLineExampleByteForByte)
{
    FilterGridCore g;
    fillExample(g);
    g.SetFileName(path("E1_Tab1Gr04_01_02_2024.Tab"));
    g.ModifiedDaten = true;
    EXPECT_TRUE(g.SaveToFile(true, 0));
    EXPECT_EQ(folder.read("E1_Tab1Gr04_01_02_2024.Tab"),
              bytes("1\n2\n3\n\n\nNr.\nName\n1\nMeier\n2\nSchulz\n0\n30\n80\n-1\n-1\n-1\n-1\n"));
    EXPECT_FALSE(g.ModifiedDaten);

    EXPECT_TRUE(g.SaveToFile(false, 0)); // without settings the file ends after the cells
    EXPECT_EQ(folder.read("E1_Tab1Gr04_01_02_2024.Tab"), bytes("1\n2\n3\n\n\nNr.\nName\n1\nMeier\n2\nSchulz\n"));
}

TEST_F(GridFile, CodePageSeparatorsSettingsAndParameters)
{
    FilterGridCore g;
    g.setColCount(3);
    g.setRowCount(2);
    g.setCells(0, 0, QString::fromUtf8("Grün€"));
    g.setCells(1, 0, QString::fromUtf8("a«b¬c¯d"));
    g.setCells(2, 0, QString::fromUtf8("Łódź"));       // outside the code page
    g.setCells(0, 1, "zwei\r\nZeilen");               // never a raw line break in the file
    g.setCells(1, 1, " ");                           // one blank stays one blank
    g.setCells(2, 1, "a\nb\rc");
    g.FileParam = QStringList({"a=1", "b=2"});
    g.SetSortierCols("Name;Nr");
    TColInfo* ci = g.ColInfo_Create(1);
    ci->Titel = QString::fromUtf8("Spieler Ä");
    ci->Typ = 'I';
    ci->DatFont = std::make_unique<TFont>();
    ci->DatFont->Name = "Arial";
    ci->DatFont->Bold = true;
    g.setSelection({1, 1, 2, 1});
    g.SetFileName(path("x.Tab"));
    ASSERT_TRUE(g.SaveToFile(true, 0));
    EXPECT_EQ(folder.read("x.Tab"),
              bytes("1\n3\n2\na=1\xAF"
                    "b=2\xAF\nName;Nr\n"
                    "Gr\xFCn\x80\na\xAB"
                    "b\xAC"
                    "c\xAF"
                    "d\n?\xF3"
                    "d?\n"
                    "zwei\xAFZeilen\n \na\xAF"
                    "b\xAF"
                    "c\n"
                    "3\n\n"
                    "Spieler \xC4\xAB"
                    "36\xAB\xAB-16777201\xAB"
                    "64\xABI\xAB"
                    "0\xAB"
                    "36\xAB"
                    "Arial*8*-16777208*B*\xAB-16777211\n"
                    "\n"
                    "1\n1\n1\n2\n"));

    FilterGridCore back;
    back.SetFileName(path("x.Tab"));
    ASSERT_TRUE(back.LoadFromFile(true, true, -1, 0));
    EXPECT_EQ(back.Cells(0, 0), QString::fromUtf8("Grün€"));
    EXPECT_EQ(back.Cells(0, 1), QString::fromUtf8("zwei¯Zeilen"));
    EXPECT_EQ(back.Cells(1, 1), " ");
    EXPECT_EQ(back.FileParam, QStringList({"a=1", "b=2"}));
    EXPECT_EQ(back.SortierCols(), "Name;Nr");
    EXPECT_EQ(back.FileIstVersion(), 1);
    EXPECT_FALSE(back.GetColInfo(0)); // an empty settings line: no settings
    ASSERT_TRUE(back.GetColInfo(1));
    EXPECT_EQ(back.GetColInfo(1)->Typ, 'I');
    ASSERT_TRUE(back.GetColInfo(1)->DatFont);
    EXPECT_TRUE(back.GetColInfo(1)->DatFont->Bold);
    EXPECT_EQ(back.Cells(1, 0), QString::fromUtf8("Spieler Ä")); // loading applies the settings' title
    EXPECT_EQ(back.Selection(), (TGridRect{1, 1, 2, 1}));
}

TEST_F(GridFile, LoadingIntoSmallerAndLargerGrids)
{
    folder.write("f.Tab", bytes("1\r\n2\r\n5\r\n\r\n\r\nA\r\nB\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n0\r\n11\r\n22\r\n"));
    FilterGridCore big;
    big.setColCount(3);
    big.setRowCount(10);
    for (int r = 0; r < 10; ++r)
        big.setCells(2, r, "keep");
    big.setCells(0, 7, "keep");
    big.SetFileName(path("f.Tab"));
    ASSERT_TRUE(big.LoadFromFile(true, false, -1, 0));
    EXPECT_EQ(big.RowCount(), 10);
    EXPECT_EQ(big.ColCount(), 3);
    EXPECT_EQ(big.Cells(1, 4), "8");
    EXPECT_EQ(big.Cells(0, 7), "keep");
    EXPECT_EQ(big.Cells(2, 0), "keep");
    EXPECT_EQ(big.ColWidths(1), 22); // width lines set the widths, nothing is fitted

    FilterGridCore small;
    small.setColCount(1);
    small.setRowCount(2);
    small.SetFileName(path("f.Tab"));
    ASSERT_TRUE(small.LoadFromFile(true, false, -1, 0));
    EXPECT_EQ(small.ColCount(), 2);
    EXPECT_EQ(small.RowCount(), 5);
    EXPECT_EQ(small.Cells(0, 4), "7");
}

TEST_F(GridFile, ShortFilesAndVersionMismatch)
{
    struct Case {
        const char* name;
        const char* content;
        bool result;
        int version;
        QStringList column0; // rows 0..3 of column 0 afterwards
    };
    const Case cases[] = {
        {"short", "1\n2\n4\n\n\nA\nB\nx\n", true, 1, {"A", "x", "old2", "old3"}},
        {"version", "2\n2\n4\n\n\nA\nB\nx\ny\n", false, 2, {"old0", "old1", "old2", "old3"}},
        {"noversion", "eins\n2\n", false, -1, {"old0", "old1", "old2", "old3"}},
    };
    for (const Case& c : cases) {
        folder.write(c.name, bytes(c.content));
        FilterGridCore g;
        g.setColCount(2);
        g.setRowCount(4);
        for (int r = 0; r < 4; ++r)
            g.setCells(0, r, QStringLiteral("old%1").arg(r));
        g.SetFileName(path(c.name));
        EXPECT_EQ(g.LoadFromFile(true, true, -1, 0), c.result) << c.name;
        EXPECT_EQ(g.FileIstVersion(), c.version) << c.name;
        QStringList col;
        for (int r = 0; r < 4; ++r)
            col << g.Cells(0, r);
        EXPECT_EQ(col, c.column0) << c.name;
    }
    FilterGridCore g;
    g.SetFileName(path("missing.Tab"));
    EXPECT_FALSE(g.LoadFromFile(true, false, -1, 0));
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(GridFile, BadNumbersAndHugeCountsReachTheMessageBox)
{
    struct Case {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"1\nzwei\n3\n", "Ungültiges numerisches Format in Zeile 2"},
        {"1\n1001\n3\n", "Ungültige Spalten- oder Zeilenzahl 1001"},
        {"1\n2\n-1\n", "Ungültige Spalten- oder Zeilenzahl -1"},
        {"1\n1\n1\n\n\nA\n0\nbreit\n", "Ungültiges numerisches Format in Zeile 8"},
    };
    for (const Case& c : cases) {
        folder.write("bad.Tab", bytes(c.content));
        services.messages->shown.clear();
        FilterGridCore g;
        g.SetFileName(path("bad.Tab"));
        platform::guardHandler([&] { g.LoadFromFile(true, false, -1, 0); });
        ASSERT_EQ(services.messages->shown.size(), 1u) << c.content;
        EXPECT_TRUE(services.messages->shown[0].text.startsWith(QString::fromUtf8(c.message)))
            << services.messages->shown[0].text.toStdString();
        EXPECT_EQ(services.messages->shown[0].kind, platform::MsgKind::Exception);
        EXPECT_LE(g.ColCount(), 5); // never grown to the stated size
    }
}

TEST_F(GridFile, FileThatCannotBeCreated)
{
    FilterGridCore g;
    g.SetFileName(path("no/such/folder/x.Tab"));
    g.ModifiedDaten = true;
    EXPECT_FALSE(g.SaveToFile(true, 0));
    EXPECT_TRUE(g.ModifiedDaten);
}

TEST_F(GridFile, SettingsOfSomeColumnsOnly)
{
    FilterGridCore g;
    fillExample(g);
    g.setColCount(3);
    g.ColInfo_Create(2)->Width = 0;
    g.SetFileName(path("s.Tab"));
    g.SaveToFile(true, 0);
    const QList<QByteArray> lines = folder.read("s.Tab").split('\n');
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[5 + 9], "3");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "\xAB\x33\x36\xAB\xAB-16777201\xAB\x30\xAB \xAB\x30\xAB\x33\x36\xAB\xAB-16777211");
}

TEST_F(GridFile, ColFeaturesText)
{
    FilterGridCore g;
    g.setColCount(2);
    g.ColInfo_Create(0)->Titel = "A";
    g.ColInfo_Create(1)->Typ = 'I';
    const QString features = g.ColFeatures();
    EXPECT_EQ(features, QString::fromUtf8("2¯A«36««-16777201«64« «0«36««-16777201¯«36««-16777201«64«I«0«36««-16777211¯"));

    for (const char* nothing : {"0¯x", "abc¯x", ""}) {
        FilterGridCore h;
        h.SetColFeatures(QString::fromUtf8(nothing));
        EXPECT_EQ(h.ColCount(), 5);
        EXPECT_EQ(h.ColInfoCount(), 0);
    }
    FilterGridCore h;
    fillExample(h);
    h.setCells(1, 0, "B");
    h.SetSortierenEd(true);
    h.SetColFeatures(features + "B");
    EXPECT_EQ(h.ColCount(), 2);
    EXPECT_EQ(h.Cells(0, 0), "A");
    EXPECT_EQ(h.GetColInfo(1)->Typ, 'I');
    EXPECT_EQ(h.SortierCols(), "B");
    EXPECT_EQ(h.Cells(1, 1), "Meier"); // sorted by column B at once
}

TEST_F(GridFile, ExchangeTexts)
{
    FilterGridCore g;
    g.setColCount(2);
    g.setRowCount(2);
    g.setCells(0, 0, "a");
    g.setCells(1, 0, "b  ");
    g.setCells(0, 1, "c");
    g.setCells(1, 1, "d");
    EXPECT_EQ(g.ExportToParamStr(0, 0), QString::fromUtf8("a¬b¬«c¬d¬"));
    QStringList lst;
    g.ExportToList(lst, ";", 1, 0);
    EXPECT_EQ(lst, QStringList({"c;d;"}));

    FilterGridCore h;
    h.setColCount(1);
    h.setRowCount(1);
    h.ImportFromParamStr(QString::fromUtf8("a¬b¬«c¬d¬"), 0, 0);
    EXPECT_EQ(h.ColCount(), 2);
    EXPECT_EQ(h.RowCount(), 2);
    EXPECT_EQ(QStringList({h.Cells(0, 0), h.Cells(1, 0), h.Cells(0, 1), h.Cells(1, 1)}),
              QStringList({"a", "b", "c", "d"}));
}

TEST_F(GridFile, SaveToServerFileMergesByKeyAndEditTime)
{
    // Columns: key, edit time, value.
    auto make = [](FilterGridCore& g, const std::vector<QStringList>& rows) {
        g.setColCount(3);
        g.setRowCount(int(rows.size()) + 1);
        g.setCells(0, 0, "Key");
        g.setCells(1, 0, "Zeit");
        g.setCells(2, 0, "Wert");
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 3; ++c)
                g.setCells(c, r + 1, rows[size_t(r)][c]);
    };
    FilterGridCore stored;
    make(stored, {{"A", "5", "file A"}, {"B", "20", "file B"}, {"C", "30", "file C"}});
    stored.SetFileName(path("server.Tab"));
    stored.SaveToFile(false, 0);

    FilterGridCore own;
    make(own, {{"A", "10", "own A"}, {"B", "10", "own B"}, {"D", "1", "own D"}});
    own.SetFileName(path("server.Tab"));
    ASSERT_TRUE(own.SaveToServerFile(0, 1, 15, false, 0));
    QStringList values;
    for (int r = 1; r < own.RowCount(); ++r)
        values << own.Cells(2, r);
    EXPECT_EQ(values, QStringList({"own A", "file B", "file C"}));
}

// A CR inside a cell of a file written elsewhere is read as a blank, as a pasted line
// break is: in the middle, before the CR that the line end drops, or alone. The file
// written back holds the blanks and reads back the same; a line-break mark in their place
// would have changed the cells.
TEST_F(GridFile, ACarriageReturnInsideALoadedCellIsReadAsABlank)
{
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"lf.Tab", QByteArray("1\n2\n3\n\n\nName\nOrt\nM\xFCller\rJ\xFCrgen\nK\xF6ln\r\r\n\r\r\nBonn\n"
                              "0\n40\n50\n-1\n-1\n-1\n-1\n")},
        {"crlf.Tab", QByteArray("1\r\n2\r\n3\r\n\r\n\r\nName\r\nOrt\r\nM\xFCller\rJ\xFCrgen\r\nK\xF6ln\r\r\n"
                                "\r\r\nBonn\r\n0\r\n40\r\n50\r\n-1\r\n-1\r\n-1\r\n-1\r\n")},
    };
    const QByteArray expected("1\n2\n3\n\n\nName\nOrt\nM\xFCller J\xFCrgen\nK\xF6ln \n \nBonn\n"
                              "0\n40\n50\n-1\n-1\n-1\n-1\n");
    const QStringList cells{"Name", "Ort", QString::fromUtf8("Müller Jürgen"), QString::fromUtf8("Köln "), " ", "Bonn"};
    auto cellsOf = [](const FilterGridCore& g) {
        QStringList out;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                out << g.Cells(c, r);
        return out;
    };
    for (const auto& c : cases) {
        folder.write(c.name, c.content);
        FilterGridCore g;
        g.setColCount(2);
        g.setRowCount(3);
        g.SetFileName(path(c.name));
        ASSERT_TRUE(g.LoadFromFile(true, true, -1, 0)) << c.name;
        EXPECT_EQ(cellsOf(g), cells) << c.name;

        g.SetFileName(path("saved.Tab"));
        ASSERT_TRUE(g.SaveToFile(true, 0));
        EXPECT_EQ(folder.read("saved.Tab"), expected) << c.name;

        FilterGridCore back;
        back.setColCount(2);
        back.setRowCount(3);
        back.SetFileName(path("saved.Tab"));
        ASSERT_TRUE(back.LoadFromFile(true, true, -1, 0));
        EXPECT_EQ(cellsOf(back), cells) << c.name;
    }
}
