#include "grid/gridcore.h"

#include "platform/errors.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Ten pixels per character, so widths can be worked out by hand.
class MeasuredGrid : public FilterGridCore {
public:
    int measureText(const TFont*, const QString& text) const override { return 10 * int(text.size()); }
};

// A grid of one title row and the given data rows in columns 0..n-1.
void fill(FilterGridCore& g, const std::vector<QStringList>& rows)
{
    g.setRowCount(int(rows.size()));
    g.setColCount(int(rows[0].size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < rows[size_t(r)].size(); ++c)
            g.setCells(c, r, rows[size_t(r)][c]);
}

QStringList column(const FilterGridCore& g, int c)
{
    QStringList out;
    for (int r = 0; r < g.RowCount(); ++r)
        out << g.Cells(c, r);
    return out;
}

} // namespace

TEST(GridCells, StoreIsIndependentOfTheCounts)
{
    FilterGridCore g;
    g.setRowCount(3);
    g.setColCount(3);
    g.setCells(7, 25, "copy");
    EXPECT_EQ(g.Cells(7, 25), "copy");
    EXPECT_EQ(g.Cells(50, 50), "");
    g.setCells(1, 2, "x");
    g.setRowCount(2);
    g.setColCount(1);
    g.setRowCount(4);
    g.setColCount(4);
    EXPECT_EQ(g.Cells(1, 2), "x");
    EXPECT_EQ(g.Cells(7, 25), "copy");
}

TEST(GridCells, RowTextPutsABlankIntoEmptyCells)
{
    FilterGridCore g;
    fill(g, {{"a", "b", "c"}});
    g.setCells(9, 0, "hidden");
    g.setRowText(0, "x\r\n\r\nz\r\nbeyond\r\n");
    EXPECT_EQ(column(g, 0), QStringList({"x"}));
    EXPECT_EQ(g.Cells(1, 0), " ");
    EXPECT_EQ(g.Cells(2, 0), "z");
    EXPECT_EQ(g.Cells(3, 0), ""); // lines beyond the last cell are dropped
    EXPECT_EQ(g.Cells(9, 0), ""); // a row's text replaces every stored cell of it
}

TEST(GridColInfo, ListIsIndependentOfColCount)
{
    FilterGridCore g;
    g.setColCount(3);
    EXPECT_EQ(g.GetColInfo(-1), nullptr);
    EXPECT_EQ(g.GetColInfo(10), nullptr);
    EXPECT_EQ(g.ColInfoC(-1), nullptr);
    TColInfo* ci = g.ColInfoC(5);
    ASSERT_TRUE(ci);
    EXPECT_EQ(g.ColCount(), 6);
    EXPECT_EQ(ci->DatColor, g.Color());
    EXPECT_EQ(g.ColInfo_Create(0)->DatColor, g.FixedColor()); // a fixed column
    g.setColCount(2);
    EXPECT_EQ(g.GetColInfo(5), ci);

    g.ColInfo_Insert(1, nullptr);
    EXPECT_EQ(g.GetColInfo(6), ci);
    g.ColInfo_Delete(1);
    EXPECT_EQ(g.GetColInfo(5), ci);
    g.ColInfo_Swap(5, 9);
    EXPECT_EQ(g.GetColInfo(9), ci);
    EXPECT_EQ(g.GetColInfo(5), nullptr);
    g.ColInfo_Swap(20, 30); // both beyond the list: nothing
    EXPECT_EQ(g.ColInfoCount(), 10);
}

TEST(GridColInfo, SetAppliesTitlesAndWidths)
{
    MeasuredGrid g;
    g.setColCount(3);
    g.setRowCount(2);
    TColInfo* ci = g.ColInfo_Create(0);
    ci->Titel = "Name";
    ci->Width = 120;
    g.ColInfo_Set(-1);
    EXPECT_EQ(g.Cells(0, 0), "Name");
    EXPECT_EQ(g.ColWidths(0), 120);
}

TEST(GridColInfo, SetMaxWidthsSharesOutTheFreeWidth)
{
    struct Case {
        int gridWidth;
        int expectedWidth;
    };
    // Fixed column 50 + margin 8; three data columns of "ab " = 30 px each.
    for (const Case c : {Case{179, 40}, Case{151, 30}}) {
        MeasuredGrid g;
        fill(g, {{"", "ab", "ab", "ab"}, {"", "a", "", "b"}});
        g.setColWidths(0, 50);
        g.setGridWidth(c.gridWidth);
        const int total = g.ColSetMaxWidths(false, false, true);
        for (int col = 1; col < 4; ++col)
            EXPECT_EQ(g.ColWidths(col), c.expectedWidth) << c.gridWidth;
        EXPECT_EQ(g.ColWidths(0), 50);
        EXPECT_EQ(total, 3 * c.expectedWidth);
    }
}

TEST(GridColInfo, SetMaxWidthsWithSettingsFitsOnlyColumnsWithoutWidth)
{
    MeasuredGrid g;
    fill(g, {{"Name", "Sp.1"}, {"Meier", "10"}});
    g.ColInfo_Create(0)->Width = 100;
    g.ColInfo_Create(1)->Width = 0;
    g.setColWidths(0, 100);
    g.setGridWidth(0);
    g.ColSetMaxWidths(true, false, false);
    EXPECT_EQ(g.ColWidths(0), 100);
    EXPECT_EQ(g.ColWidths(1), 50); // "Sp.1 "
}

TEST(GridTypedCells, ReadAndWrite)
{
    FilterGridCore g;
    g.setCellAsInteger(1, 1, -42);
    EXPECT_EQ(g.Cells(1, 1), "-42");
    g.setCellAsBoolean(1, 1, true);
    EXPECT_EQ(g.Cells(1, 1), "J");
    g.ColInfo_Create(2)->Typ = 'F';
    g.GetColInfo(2)->Dez = 2;
    g.setCellAsFloat(2, 1, 1234.5);
    EXPECT_EQ(g.Cells(2, 1), "1234,50");
    g.setCellAsFloat(3, 1, 1234.5);
    EXPECT_EQ(g.Cells(3, 1), "1234,5");
    EXPECT_DOUBLE_EQ(g.CellAsFloat(3, 1), 1234.5);
    g.setCellAsDate(1, 2, datetime::fromDate(QDate(2024, 3, 5)));
    EXPECT_EQ(g.Cells(1, 2), "05.03.2024");
    EXPECT_DOUBLE_EQ(g.CellAsDate(1, 2), datetime::fromDate(QDate(2024, 3, 5)));
    EXPECT_DOUBLE_EQ(g.CellAsDate(4, 4), KeinDatum);
    g.setCellAsTime(1, 3, 0.5);
    EXPECT_EQ(g.Cells(1, 3), "12:00:00");
    EXPECT_DOUBLE_EQ(g.CellAsTime(0, 0), 0);
    g.setCellAsCurr(1, 4, 1234.56);
    EXPECT_DOUBLE_EQ(g.CellAsCurr(1, 4), 1234.56);
}

TEST(GridTypedCells, CellAsDateTakesDatesOnly)
{
    FilterGridCore g;
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"05.03.2024", datetime::fromDate(QDate(2024, 3, 5))},
        {" 05.03.2024 ", datetime::fromDate(QDate(2024, 3, 5))},
        {"12:30", KeinDatum},
        {"05.03.2024 12:30", KeinDatum},
        {"31.02.2024", KeinDatum},
        {"", KeinDatum},
    };
    for (const auto& c : cases) {
        g.setCells(1, 1, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(g.CellAsDate(1, 1), c.value) << c.text;
    }
    g.setCells(1, 1, "05.03.2024 12:30"); // the date-time reading still takes both
    EXPECT_DOUBLE_EQ(g.CellAsDateTime(1, 1), datetime::fromDate(QDate(2024, 3, 5)) + 0.5 + 0.5 / 24);
}

TEST(GridTypedCells, StrToColFormatByKind)
{
    FilterGridCore g;
    const char kinds[] = "CDFITd ";
    for (int c = 0; c < 7; ++c)
        g.ColInfo_Create(c)->Typ = QLatin1Char(kinds[c]);
    EXPECT_EQ(g.StrToColFormat(0, " 1.234,50 ").toDouble(), 1234.5);
    EXPECT_EQ(g.StrToColFormat(3, "12").toInt(), 12);
    EXPECT_EQ(g.StrToColFormat(1, "").toDouble(), 0);
    EXPECT_EQ(g.StrToColFormat(6, ""), QVariant(QString()));
    EXPECT_EQ(g.StrToColFormat(9, " x "), QVariant(QString("x")));
    EXPECT_THROW(g.StrToColFormat(4, "kaputt"), EConvertError);
    EXPECT_THROW(g.StrToColFormat(5, "kaputt"), EConvertError);
}

TEST(GridRows, RowAddEdgeCases)
{
    FilterGridCore g;
    fill(g, {{"T0", "T1"}, {"a", "1"}, {"b", "2"}, {"c", "3"}});
    int changes = 0;
    g.OnChange = [&](FilterGridCore*) { ++changes; };
    EXPECT_EQ(g.RowAdd(std::numeric_limits<int>::max(), ""), 4);
    EXPECT_EQ(g.RowCount(), 5);
    EXPECT_TRUE(g.RowEmpty(4));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(g.ModifiedDaten);

    EXPECT_EQ(g.RowAdd(-1, "x\r\ny\r\n"), 0); // above the title row
    EXPECT_EQ(g.Cells(0, 0), "x");
    EXPECT_EQ(g.Cells(0, 1), "T0");

    FilterGridCore h;
    fill(h, {{"T0", "T1"}, {"", ""}});
    h.SetSortierCols("T1");
    h.SetSortierenEd(true);
    int hChanges = 0;
    h.OnChange = [&](FilterGridCore*) { ++hChanges; };
    EXPECT_EQ(h.RowAdd(1, "n\r\n5\r\n"), 1); // fills the empty first data row
    EXPECT_EQ(h.RowCount(), 2);
    EXPECT_EQ(h.Cells(1, 1), "5");
    EXPECT_EQ(hChanges, 1); // through SortiereIndex
}

TEST(GridRows, RowDeleteAndDeleteEmpty)
{
    FilterGridCore g;
    fill(g, {{"T"}, {"only"}});
    g.RowDelete(1);
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.Cells(0, 1), "");

    fill(g, {{"T", "T"}, {"a", "1"}, {"b", "2"}});
    g.RowDelete(99); // beyond the last: the last goes
    EXPECT_EQ(column(g, 0), QStringList({"T", "a"}));

    struct Case {
        std::set<int> cols;
        int removed;
        QStringList left;
    };
    const Case cases[] = {
        {{}, 2, {"h", "a", "b"}},
        {{2}, 3, {"h", "a"}},
    };
    for (const Case& c : cases) {
        FilterGridCore e;
        fill(e, {{"h", "h", "h"}, {"a", "x", "y"}, {"", " ", ""}, {"k", "", " "}, {"b", "u", ""}});
        EXPECT_EQ(e.RowDeleteEmpty(c.cols), c.removed);
        EXPECT_EQ(column(e, 0), c.left);
    }
}

// The cells beyond ColCount that a result list keeps unseen belong to their row: rows
// removed, inserted, sorted or swapped take them along, and nothing stays at the old number.
TEST(GridRows, HiddenCellsMoveWithTheirRow)
{
    struct Case {
        const char* what;
        std::function<void(FilterGridCore&)> op;
        QStringList names;  // column 0 of rows 0..4
        QStringList hidden; // column 4 of rows 0..4
    };
    const Case cases[] = {
        {"RowDelete", [](FilterGridCore& g) { g.RowDelete(2); },
         {"T", "a", "c", "", ""}, {"hT", "ha", "hc", "", ""}},
        {"RowMarkDelete", [](FilterGridCore& g) { g.SelectRows(1, 2); g.RowMarkDelete(); },
         {"T", "c", "", "", ""}, {"hT", "hc", "", "", ""}},
        {"RowDeleteEmpty", [](FilterGridCore& g) { g.setCells(1, 2, " "); g.RowDeleteEmpty(); },
         {"T", "a", "c", "", ""}, {"hT", "ha", "hc", "", ""}},
        {"RowAdd", [](FilterGridCore& g) { g.RowAdd(2, ""); },
         {"T", "a", "", "b", "c"}, {"hT", "ha", "", "hb", "hc"}},
        {"RowAdd with text", [](FilterGridCore& g) { g.RowAdd(1, "n\r\nx\r\n"); },
         {"T", "n", "a", "b", "c"}, {"hT", "", "ha", "hb", "hc"}},
        {"Sortiere descending", [](FilterGridCore& g) { g.Sortiere("0", false, 0, false); },
         {"T", "c", "b", "a", ""}, {"hT", "hc", "hb", "ha", ""}},
        {"two clicks on a title", [](FilterGridCore& g) {
             const QPoint title = g.CellRect(1, 0).center();
             g.KopfKlickSortieren(title.x(), title.y());
             g.KopfKlickSortieren(title.x(), title.y());
         },
         {"T", "c", "b", "a", ""}, {"hT", "hc", "hb", "ha", ""}},
        {"RowSwap", [](FilterGridCore& g) { g.RowSwap(1, 2); },
         {"T", "b", "a", "c", ""}, {"hT", "hb", "ha", "hc", ""}},
    };
    for (const Case& c : cases) {
        FilterGridCore g;
        fill(g, {{"T", "U"}, {"a", "1"}, {"b", "2"}, {"c", "3"}});
        for (int r = 0; r < 4; ++r)
            g.setCells(4, r, "h" + g.Cells(0, r));
        c.op(g);
        QStringList names, hidden;
        for (int r = 0; r < 5; ++r) {
            names << g.Cells(0, r);
            hidden << g.Cells(4, r);
        }
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(hidden, c.hidden) << c.what;
    }
}

TEST(GridColumns, ClearSwapAndFromList)
{
    FilterGridCore g;
    fill(g, {{"N", "Sp. 3", "X"}, {"a", "1", ""}, {"b", "2", "q"}});
    g.ColClear(1);
    EXPECT_EQ(column(g, 1), QStringList({"Sp. 3", "", ""}));
    g.ColClear(40); // no failure beyond the last column

    g.ColSwap(0, 2);
    EXPECT_EQ(column(g, 0), QStringList({"X", " ", "q"})); // by column text: the empty cell gets a blank
    EXPECT_EQ(column(g, 2), QStringList({"N", "a", "b"})); // cell by cell
    g.ColSwap(0, 2);
    EXPECT_EQ(column(g, 2), QStringList({"X", " ", "q"}));
    EXPECT_EQ(column(g, 0), QStringList({"N", "a", "b"}));

    QStringList lst = {"neu"};
    g.ColFromLst(lst, 0, false);
    EXPECT_EQ(column(g, 0), QStringList({"N", "neu", "b"}));
    EXPECT_EQ(g.ColToParamStr(0, true), QString::fromUtf8("N¯neu¯b¯"));
}

TEST(GridColumns, AddAndDeleteMoveSettingsWithTheirColumns)
{
    FilterGridCore g;
    fill(g, {{"A", "B", "C"}, {"1", "2", "3"}});
    g.ColInfo_Create(2)->Typ = 'I';
    EXPECT_EQ(g.ColAdd(1, "Neu\r\nx\r\n"), 1);
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.Cells(1, 0), "Neu");
    EXPECT_EQ(g.Cells(2, 1), "2");
    EXPECT_EQ(g.GetColInfo(3)->Typ, 'I');
    g.ColDelete(1);
    EXPECT_EQ(g.Cells(1, 0), "B");
    EXPECT_EQ(g.GetColInfo(2)->Typ, 'I');
    EXPECT_EQ(g.ColDeleteEmpty(), 0);
}

TEST(GridSelection, SelectCellVetoKeepsTheCurrentCell)
{
    FilterGridCore g;
    fill(g, {{"A", "B"}, {"1", "2"}, {"3", "4"}});
    g.OnSelectCell = [](FilterGridCore*, int, int aRow, bool& can) { can = aRow != 2; };
    g.setRow(2);
    EXPECT_EQ(g.Row(), 1);
    g.CleanBlueCell();
    EXPECT_EQ(g.Selection(), (TGridRect{-1, -1, -1, -1}));
    EXPECT_EQ(g.ColNamen(), "A;B;");
    g.setFixedRows(0);
    g.setRowCount(3);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.ColNamen(), "");
}

// Switched on after the cells were laid out, whole-row selection marks the current row from
// the first scrollable column to the last, and keeps doing so as the counts change.
TEST(GridSelection, WholeRowSelectionSpansTheCurrentRowWhateverTheCounts)
{
    FilterGridCore g;
    fill(g, {{"A", "B", "C"}, {"1", "2", "3"}, {"4", "5", "6"}});
    g.setFixedCols(1);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
    g.setRowSelect(true);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 2, 1}));
    g.setColCount(6);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 5, 1}));
    g.setFixedCols(0);
    EXPECT_EQ(g.Selection(), (TGridRect{0, 1, 5, 1}));
    g.setColCount(2);
    EXPECT_EQ(g.Selection(), (TGridRect{0, 1, 1, 1}));
    g.setRow(2);
    EXPECT_EQ(g.Selection(), (TGridRect{0, 2, 1, 2}));
    g.CleanBlueCell();
    g.setColCount(4);
    EXPECT_EQ(g.Selection(), (TGridRect{-1, -1, -1, -1}));
    g.setRowSelect(false);
    g.SelectCells(1, 1);
    EXPECT_EQ(g.Selection(), (TGridRect{1, 1, 1, 1}));
}

TEST(GridEditing, ChangeFiresOnlyForTextsThatDifferFromTheStart)
{
    FilterGridCore g;
    int changes = 0;
    bool modeDuringHandler = true;
    g.OnChange = [&](FilterGridCore* s) {
        ++changes;
        modeDuringHandler = s->ChangeMode();
        EXPECT_FALSE(s->CompToCells(nullptr)); // does nothing while OnChange runs
    };
    g.setCells(1, 1, "");
    g.GetEditText(1, 1);
    for (const char* step : {"3", "3:", "3:2"})
        g.SetEditText(1, 1, step);
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(modeDuringHandler);
    EXPECT_EQ(g.Cells(1, 1), "3:2");
    g.SetEditText(1, 1, ""); // back to the starting text
    EXPECT_EQ(changes, 3);
}

TEST(GridEditing, DownArrowOnLastRowAddsARow)
{
    FilterGridCore g;
    fill(g, {{"A"}, {"1"}, {"2"}});
    g.RowAddAuto = true;
    int added = 0;
    g.OnRowAddAuto = [&](FilterGridCore*) { ++added; };
    EXPECT_FALSE(g.KeyDownArrow()); // current row is 1
    g.setRow(2);
    EXPECT_TRUE(g.KeyDownArrow());
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(added, 1);
}
