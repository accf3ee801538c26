#include "support/fake_services.h"
#include "grid/gridcore.h"

#include "platform/errors.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Title row, then one row per entry of each column list.
void fillColumns(FilterGridCore& g, const QStringList& titles, const std::vector<QStringList>& data)
{
    g.setColCount(int(titles.size()));
    g.setRowCount(int(data.size()) + 1);
    for (int c = 0; c < titles.size(); ++c)
        g.setCells(c, 0, titles[c]);
    for (int r = 0; r < int(data.size()); ++r)
        for (int c = 0; c < data[size_t(r)].size(); ++c)
            g.setCells(c, r + 1, data[size_t(r)][c]);
}

QStringList dataColumn(const FilterGridCore& g, int c, bool trimmed = true)
{
    QStringList out;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r)
        out << (trimmed ? g.Cells(c, r).trimmed() : g.Cells(c, r));
    return out;
}

} // namespace

TEST(Sorting, ByKindOfColumn)
{
    struct Case {
        QChar typ;
        QStringList cells;
        QStringList ascending;
        QStringList descending;
    };
    const Case cases[] = {
        {'I', {"10", "9", "-1", ""}, {"-1", "", "9", "10"}, {"10", "9", "", "-1"}},
        {'F', {"1.000,5", "-2,25", "3", "-10"}, {"-10", "-2,25", "3", "1.000,5"}, {"1.000,5", "3", "-2,25", "-10"}},
        // A and a are equal: the row number keeps them in order, and descending reverses them.
        {' ', {"b", "A", "a"}, {"A", "a", "b"}, {"b", "a", "A"}},
        // Umlauts sort as their base vowel, not after z.
        {' ', {"Zorn", QString::fromUtf8("Özil"), "Otto", "ober"},
         {"ober", "Otto", QString::fromUtf8("Özil"), "Zorn"}, {"Zorn", QString::fromUtf8("Özil"), "Otto", "ober"}},
        {'D', {"05.03.2024", "", "01.12.2023", "kaputt"},
         {"", "01.12.2023", "05.03.2024", "kaputt"}, {"kaputt", "05.03.2024", "01.12.2023", ""}},
        {'M', {"", "\t", "x", "\t"}, {"\t", "\t", "", "x"}, {"x", "", "\t", "\t"}},
    };
    for (const Case& c : cases) {
        for (bool ascending : {true, false}) {
            FilterGridCore g;
            std::vector<QStringList> rows;
            for (const QString& cell : c.cells)
                rows.push_back({"n", cell});
            fillColumns(g, {"#", "Wert"}, rows);
            g.ColInfo_Create(1)->Typ = c.typ;
            g.Sortiere("1;", false, 0, ascending);
            QStringList got = dataColumn(g, 1, c.typ != 'M');
            if (c.typ == 'M')
                got.replaceInStrings(QRegularExpression("^ $"), "");
            EXPECT_EQ(got, ascending ? c.ascending : c.descending) << c.typ.toLatin1() << ascending;
        }
    }
}

TEST(Sorting, TwoColumnsAndEmptyCellsBecomeBlanks)
{
    FilterGridCore g;
    fillColumns(g, {"Name", "Gruppe", "Pkt"},
                {{"d", "2", "5"}, {"c", "1", "7"}, {"b", "2", ""}, {"a", "1", "7"}});
    g.ColInfo_Create(1)->Typ = 'I';
    g.ColInfo_Create(2)->Typ = 'I';
    g.Sortiere("1;2;", false, 0, true);
    EXPECT_EQ(dataColumn(g, 0), QStringList({"c", "a", "b", "d"}));
    EXPECT_EQ(g.Cells(2, 3), " "); // rows travel as row text
    ASSERT_EQ(g.SortFelder().size(), 2u);
    EXPECT_EQ(g.SortFelder()[0].Typ, 'I');
}

// A sorted row keeps every stored cell: its empty shown cells become blanks as row text
// does, and the cells beyond ColCount, however far out, go along as they are.
TEST(Sorting, EveryCellOfARowMovesWithIt)
{
    FilterGridCore g;
    fillColumns(g, {"Name", "Platz"}, {{"Anna", "2"}, {"Bernd", ""}, {"Clara", "1"}});
    const int columns[] = {0, 1, 2, 5, 9, 25}; // two shown, four beyond ColCount
    const QStringList before[] = {{"Anna", "2", "", "H1", "", "x"},
                                  {"Bernd", "", "", "", "", ""},
                                  {"Clara", "1", "", "", "H11", ""}};
    for (int r = 1; r <= 3; ++r)
        for (int k = 2; k < 6; ++k)
            g.setCells(columns[k], r, before[r - 1][k]);
    g.Sortiere("1;", false, 0, true); // by place, the empty one first

    const QStringList after[] = {{"Bernd", " ", "", "", "", ""},
                                 {"Clara", "1", "", "", "H11", ""},
                                 {"Anna", "2", "", "H1", "", "x"}};
    for (int r = 1; r <= 3; ++r) {
        QStringList got;
        for (int c : columns)
            got << g.Cells(c, r);
        EXPECT_EQ(got, after[r - 1]) << r;
    }
    EXPECT_EQ(g.ColCount(), 2);
}

TEST(Sorting, CurrentRowFollowsItsDataOnlyWithSortNewFocus)
{
    for (bool follow : {true, false}) {
        FilterGridCore g;
        fillColumns(g, {"N"}, {{"c"}, {"b"}, {"a"}});
        g.setFixedCols(0);
        g.setRow(1); // "c"
        g.Sortiere("0", follow, 0, true);
        EXPECT_EQ(g.Row(), follow ? 3 : 1);
    }
}

TEST(Sorting, WordBreakCellsKeepTheirLineBreaks)
{
    FilterGridCore g;
    fillColumns(g, {"N"}, {{"zwei\r\nZeilen"}, {"eins"}});
    g.setFixedCols(0);
    g.ColInfo_Create(0)->DatAlign = 36 | 16;
    g.Sortiere("0", false, 0, true);
    EXPECT_EQ(dataColumn(g, 0, false), QStringList({"eins", "zwei\r\nZeilen"}));
}

TEST(Sorting, SortiereIndexByTitles)
{
    FilterGridCore g;
    fillColumns(g, {"Name", " Plz."}, {{"b", "2"}, {"a", "1"}});
    int changes = 0, ends = 0;
    g.OnChange = [&](FilterGridCore*) { ++changes; };
    g.OnSortEnd = [&](FilterGridCore*, QString&) { ++ends; };
    g.SetSortierCols("Plz."); // no sort while switched off
    EXPECT_EQ(changes, 0);
    g.SetSortierenEd(true); // "Plz." matches no title (the title has a blank)
    EXPECT_EQ(dataColumn(g, 0), QStringList({"b", "a"}));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ends, 0);

    g.SetSortierCols("NAME");
    EXPECT_EQ(dataColumn(g, 0), QStringList({"a", "b"}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(ends, 1);

    g.OnSort = [](FilterGridCore*, QString& cols) { cols.clear(); };
    g.SortDirection = sdAbsteigend;
    g.SortiereIndex();
    EXPECT_EQ(dataColumn(g, 0), QStringList({"a", "b"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(changes, 3);
}

TEST(Sorting, HeaderClicksToggleTheDirection)
{
    FilterGridCore g;
    fillColumns(g, {"N", "Pkt"}, {{"x", "2"}, {"y", "10"}, {"z", "1"}});
    g.ColInfo_Create(1)->Typ = 'I';
    int changes = 0;
    g.OnChange = [&](FilterGridCore*) { ++changes; };
    const QRect title = g.CellRect(1, 0);
    const QStringList up = {"1", "2", "10"}, down = {"10", "2", "1"};
    for (const QStringList& expected : {up, down, up}) {
        g.KopfKlickSortieren(title.center().x(), title.center().y());
        EXPECT_EQ(dataColumn(g, 1), expected);
        ASSERT_TRUE(g.SortFeldSuchen(1));
        EXPECT_EQ(g.SortFeldSuchen(1)->Aufsteigend, expected == up);
    }
    EXPECT_EQ(changes, 0);
    // Another column sorts ascending at its first click.
    const QRect other = g.CellRect(0, 0);
    g.KopfKlickSortieren(other.center().x(), other.center().y());
    EXPECT_EQ(dataColumn(g, 0), QStringList({"x", "y", "z"}));
    EXPECT_FALSE(g.SortFeldSuchen(1));
}

TEST(Sorting, OperationsDropTheirMarks)
{
    FilterGridCore g;
    fillColumns(g, {"A", "B", "C"}, {{"1", "2", "3"}});
    g.Sortiere("1;2;", false, 0, true);
    g.ColClear(1);
    EXPECT_FALSE(g.SortFeldSuchen(1));
    EXPECT_TRUE(g.SortFeldSuchen(2));
    g.ClearGrid(false);
    EXPECT_TRUE(g.SortFelder().empty());
}

class Filtering : public ::testing::Test {
protected:
    void SetUp() override
    {
        fillColumns(g, {"Nr", "Name", "Punkte"},
                    {{"1", "Meier", "12"}, {"2", "Schulz", "8"}, {"3", "Beil", "10"}, {"4", "Meier", "3"}});
        g.ColInfo_Create(2)->Typ = 'I';
        g.SetFilterEd(true);
    }
    fake::Services services;
    FilterGridCore g;
};

TEST_F(Filtering, ConditionsKeepTheRowsThatMeetThem)
{
    struct Case {
        const char* filter;
        QStringList kept;
    };
    const Case cases[] = {
        {"Name=Meier", {"1", "4"}},
        {"Punkte>=10;Name~ei", {"1", "3"}},
        {"not Name=Meier", {"3", "2"}},
        {"Punkte<9", {"4", "2"}},
        {"Punkte<>8;nur Text", {"4", "3", "1"}},
        {"kein Operator", {"1", "2", "3", "4"}},
    };
    for (const Case& c : cases) {
        g.SetFilter(c.filter);
        QStringList kept = dataColumn(g, 0);
        kept.sort();
        QStringList expected = c.kept;
        expected.sort();
        EXPECT_EQ(kept, expected) << c.filter;
    }
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(Filtering, UnknownColumnShowsTheErrorAndHidesNothing)
{
    for (const char* filter : {"Foo=1", "notiz=abc"}) {
        services.messages->shown.clear();
        g.SetFilter(filter);
        EXPECT_EQ(g.RowCount(), 5) << filter;
        ASSERT_EQ(services.messages->shown.size(), 1u);
        EXPECT_EQ(services.messages->shown[0].text, QString::fromUtf8("Fehler beim Auflösen von Filter: ") + filter);
        EXPECT_EQ(services.messages->shown[0].buttons, platform::ButtonCancel);
        EXPECT_EQ(services.messages->shown[0].kind, platform::MsgKind::Error);
    }
}

TEST_F(Filtering, ClearedFilterBringsRowsBackBelowAndDropsBlankRows)
{
    g.setCells(1, 3, " "); // Beil's row becomes blank outside the fixed column...
    g.setCells(2, 3, "");
    g.SetFilter("Name=Meier");
    EXPECT_EQ(dataColumn(g, 0), QStringList({"1", "4"}));
    g.SetFilter("");
    // ...and is dropped when the hidden rows come back, in reverse order below.
    EXPECT_EQ(dataColumn(g, 0), QStringList({"1", "4", "2"}));
    EXPECT_EQ(g.HiddenRowCount(), 0);
}

TEST_F(Filtering, RowFindAndCopyFromGrid)
{
    EXPECT_EQ(g.RowFind("Name=Meier", -1), 1);
    EXPECT_EQ(g.RowFind("Name=Meier", 2), 4);
    EXPECT_EQ(g.RowFind("Name=Nobody", -1), -1);
    EXPECT_EQ(g.RowFind("", -1), -1);
    EXPECT_EQ(g.RowCount(), 5);

    FilterGridCore copy;
    EXPECT_EQ(copy.CopyFromGrid(&g, "Punkte>8", true, true), 3);
    EXPECT_EQ(copy.RowCount(), 3);
    EXPECT_EQ(copy.Cells(1, 0), "Name");
    EXPECT_EQ(dataColumn(copy, 1), QStringList({"Meier", "Beil"}));
    ASSERT_TRUE(copy.GetColInfo(2));
    EXPECT_EQ(copy.GetColInfo(2)->Typ, 'I');
}

TEST_F(Filtering, TimeColumnWithInvalidValueRaisesTheConversionError)
{
    g.ColInfo_Create(1)->Typ = 'T';
    EXPECT_THROW(g.SetFilter("Name=kaputt"), EConvertError);
}
