#include "grid/gridcore.h"
#include "plans/roundrobin/cross_table.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "platform/errors.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <tuple>

using roundrobin::Target;

namespace {

// Both tables of a plan of n entrants laid out as the plan window does.
struct Plan {
    explicit Plan(const QStringList& names)
    {
        n = int(names.size());
        standings.setRowCount(n + 1);
        standings.setColCount(n + 2);
        cross.setRowCount(n + 1);
        cross.setColCount(n + 1);
        for (int k = 1; k <= n; ++k) {
            standings.setCells(0, k, names[k - 1]);
            cross.setCells(k, 0, names[k - 1]);
            cross.setCells(0, k, names[k - 1]);
        }
        roundrobin::numberLayoutRows(standings, n);
    }
    void type(int c, int r, const QString& text)
    {
        cross.setCells(c, r, text);
        roundrobin::enterScore(standings, cross, n, c, r);
    }
    int n;
    FilterGridCore standings, cross;
};

TEST(CrossTable, FourEntrantsFeedTheColumnsOfThePart)
{
    struct Row { int c, r; Target left, right; };
    const Row table[] = {
        {1, 2, {1, 2}, {1, 1}}, {1, 3, {1, 3}, {2, 1}}, {1, 4, {1, 4}, {3, 1}},
        {2, 3, {2, 3}, {2, 2}}, {2, 4, {2, 4}, {3, 2}}, {3, 4, {3, 4}, {3, 3}},
    };
    int scoreCells = 0;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            scoreCells += roundrobin::isScoreCell(c, r, 4);
    EXPECT_EQ(scoreCells, 6);
    for (const Row& row : table) {
        EXPECT_TRUE(roundrobin::isScoreCell(row.c, row.r, 4));
        EXPECT_EQ(roundrobin::rowEntrantTarget(row.c, row.r), row.left);
        EXPECT_EQ(roundrobin::columnEntrantTarget(row.c, row.r), row.right);
    }
    EXPECT_FALSE(roundrobin::isScoreCell(3, 1, 4)); // above the diagonal
    EXPECT_FALSE(roundrobin::isScoreCell(2, 2, 4)); // on it
}

TEST(CrossTable, TwentyEntrantsFillEveryMatchColumnExactlyOnce)
{
    std::set<std::pair<int, int>> filled; // (entrant, column)
    int cells = 0;
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 20; ++c) {
            if (!roundrobin::isScoreCell(c, r, 20))
                continue;
            ++cells;
            const Target a = roundrobin::rowEntrantTarget(c, r), b = roundrobin::columnEntrantTarget(c, r);
            EXPECT_TRUE(filled.insert({a.entrant, a.column}).second);
            EXPECT_TRUE(filled.insert({b.entrant, b.column}).second);
            // The inverse names the same cell and the right part.
            EXPECT_EQ(roundrobin::source(a.entrant, a.column), (roundrobin::Source{c, r, true}));
            EXPECT_EQ(roundrobin::source(b.entrant, b.column), (roundrobin::Source{c, r, false}));
        }
    EXPECT_EQ(cells, 190);
    EXPECT_EQ(filled.size(), 380u); // 20 entrants x 19 match columns
    for (const auto& [entrant, column] : filled)
        EXPECT_TRUE(column >= 1 && column <= 19);
    EXPECT_EQ(roundrobin::rowEntrantTarget(1, 20), (Target{1, 20}));
    EXPECT_EQ(roundrobin::columnEntrantTarget(1, 20), (Target{19, 1}));
    EXPECT_EQ(roundrobin::columnEntrantTarget(19, 20), (Target{19, 19}));
}

TEST(CrossTable, TypingTenSevenKeystrokeByKeystroke)
{
    Plan p({"Anna", "Bernd", "Clara", "Dirk"});
    const struct { const char* text; const char* row3; const char* row1; } steps[] = {
        {"1", "", ""}, {"10", "", ""}, {"10:", "10", ""}, {"10:7", "10", "7"},
        {"10:", "10", ""}, {"10", "10", ""}, {"1", "10", ""}, {"", "", ""},
    };
    for (const auto& s : steps) {
        p.type(1, 3, QString::fromLatin1(s.text));
        EXPECT_EQ(p.standings.Cells(1, 3), s.row3) << s.text;
        EXPECT_EQ(p.standings.Cells(2, 1), s.row1) << s.text;
    }
    p.type(3, 1, "5:3"); // a blocked cell reaches no standings cell
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 4; ++r)
            EXPECT_TRUE(p.standings.Cells(c, r).isEmpty());
}

TEST(CrossTable, AnInvalidPartChangesNoStandingsCell)
{
    Plan p({"Anna", "Bernd", "Clara"});
    p.type(1, 2, "4:5");
    p.cross.setCells(1, 2, "4:x");
    EXPECT_THROW(roundrobin::enterScore(p.standings, p.cross, 3, 1, 2), EConvertError);
    EXPECT_EQ(p.standings.Cells(1, 2), "4");
    EXPECT_EQ(p.standings.Cells(1, 1), "5");
}

TEST(CrossTable, ScoresReachTheirEntrantsInASortedTable)
{
    Plan p({"Anna", "Bernd", "Clara", "Dirk"});
    p.type(1, 2, "3:1");
    // A click on a title cell reordered the rows: Dirk, Clara, Anna, Bernd.
    p.standings.RowSwap(1, 4);
    p.standings.RowSwap(2, 3);
    p.standings.RowSwap(3, 4);
    p.type(3, 4, "6:2"); // Dirk 6, Clara 2
    EXPECT_EQ(p.standings.Cells(0, 1), "Dirk");
    EXPECT_EQ(p.standings.Cells(3, 1), "6");
    EXPECT_EQ(p.standings.Cells(3, 2), "2");
    EXPECT_EQ(p.standings.Cells(1, 3), "1");  // Anna's score stayed in Anna's row
    EXPECT_EQ(p.standings.Cells(1, 4), "3");  // and Bernd's in Bernd's
}

TEST(CrossTable, EntrantsOfTheSameNameAreToldApartByTheirScores)
{
    Plan p({"Tom", "Eva", "Tom", "Udo"});
    p.type(1, 2, "7:1"); // Eva 7, the first Tom 1
    p.type(2, 3, "4:2"); // the second Tom 4, Eva 2
    // The two Toms swap places in the table.
    p.standings.RowSwap(1, 3);
    const std::vector<int> rows = roundrobin::entrantRows(p.standings, 4);
    EXPECT_EQ(rows[1], 3);
    EXPECT_EQ(rows[3], 1);
    p.type(1, 4, "0:9"); // the first Tom scores 9 against Udo
    EXPECT_EQ(p.standings.Cells(3, 3), "9");
    EXPECT_EQ(p.standings.Cells(1, 3), "1");
    EXPECT_EQ(p.standings.Cells(3, 1).trimmed(), "");
}

} // namespace

// A game saved by an earlier version may hold empty rows among its entrants (the Down key
// added them, a header sort moved them and left a blank in each cell). They belong to no
// entrant, also not to an entrant without a name: its scores stay in its own row.
TEST(CrossTable, EmptyRowsAmongTheEntrantsBelongToNone)
{
    Plan p({"Anna", "", "Clara"});
    p.type(1, 2, "4:1"); // the nameless entrant 4, Anna 1
    const auto cellsOf = [&](int r) {
        QStringList texts;
        for (int c = 0; c < p.standings.ColCount(); ++c)
            texts << p.standings.Cells(c, r);
        return texts;
    };
    // The table as a sort left it: an empty row first, another one between the entrants.
    const QStringList blank(p.standings.ColCount(), QStringLiteral(" "));
    const QStringList rows[] = {blank, cellsOf(1), cellsOf(3), blank, cellsOf(2)};
    p.standings.setRowCount(6);
    for (int r = 1; r <= 5; ++r)
        for (int c = 0; c < p.standings.ColCount(); ++c)
            p.standings.setCells(c, r, rows[r - 1][c]);

    roundrobin::numberLoadedRows(p.standings, p.cross, 3); // as the reload does
    EXPECT_EQ(roundrobin::entrantRows(p.standings, 3), (std::vector<int>{0, 2, 5, 3}));
    EXPECT_EQ(roundrobin::rowsOfEntrants(p.standings, 3), (std::vector<int>{2, 3, 5}));
    p.type(2, 3, "2:6"); // Clara 2, the nameless entrant 6
    EXPECT_EQ(p.standings.Cells(2, 5), "6");
    EXPECT_EQ(p.standings.Cells(2, 3), "2");
    for (int r : {1, 4})
        EXPECT_EQ(cellsOf(r), blank) << r;
}

// A loaded game's rows carry no numbers: where rows share a name, the entrants take the rows
// that fit all their scores best, not the first row that fits. Entrant 1's match against
// Eva holds no score yet (one character), so both "Tom" rows fit it; only entrant 2 tells
// them apart, and the table shows entrant 2's row first, as a sort left it.
TEST(CrossTable, ALoadedGameGivesRowsOfOneNameTheBestFitOfAllScores)
{
    Plan p({"Tom", "Tom", "Eva"});
    p.cross.setCells(1, 2, "4:4");
    p.cross.setCells(1, 3, "6");
    p.cross.setCells(2, 3, "0:7");
    const char* rows[3][3] = {{"Tom", "4", "7"}, {"Tom", "4", "9"}, {"Eva", " ", "0"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 3; ++c)
            p.standings.setCells(c, r, QString::fromLatin1(rows[r - 1][c]));
    roundrobin::numberLoadedRows(p.standings, p.cross, 3);
    EXPECT_EQ(roundrobin::entrantRows(p.standings, 3), (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(p.standings.Cells(roundrobin::EntrantColumn, 1), "2");
}

namespace {

// A game as an earlier version saved it and as this one loads it: the names as both tables
// held them (a line break included), the scores typed, the standings sorted by the names (the
// sort moves a row as its cells joined by line breaks, so a name holding one splits its row:
// the tail goes into the first match cell and every score one cell on), written through the
// grid files, and read back into tables laid out as the reload lays them out.
struct LoadedGame {
    const char* what;
    QStringList names;
    std::vector<std::tuple<int, int, const char*>> scores;
    int emptyRows = 0; // added below the entrants by an earlier version's Down key
    std::function<void(FilterGridCore& standings, FilterGridCore& cross)> byHand = {}; // an edit of the files
    QStringList shown; // what the row of each entrant shows
};

void saveAndLoad(FilterGridCore& table, const QString& path, int rows, int columns)
{
    table.SetFileName(path);
    ASSERT_TRUE(table.SaveToFile(true, 0));
    for (int r = 0; r < table.RowCount(); ++r)
        table.setRowText(r, QString()); // every stored cell, as the reload empties them
    table.setRowCount(rows);
    table.setColCount(columns);
    ASSERT_TRUE(table.LoadFromFile(true, false, -1, 0));
}

} // namespace

TEST(CrossTable, ALoadedGameGivesEveryEntrantARow)
{
    const auto renamed = [](const char* from, const char* to) {
        return [=](FilterGridCore& standings, FilterGridCore&) {
            for (int r = 1; r < standings.RowCount(); ++r)
                if (standings.Cells(0, r) == QLatin1String(from))
                    standings.setCells(0, r, QString::fromUtf8(to));
        };
    };
    const std::vector<std::tuple<int, int, const char*>> allSix = {
        {1, 2, "1:2"}, {1, 3, "3:4"}, {1, 4, "5:6"}, {2, 3, "7:8"}, {2, 4, "9:0"}, {3, 4, "2:5"}};
    const LoadedGame games[] = {
        {"a name split by a line break, its layout row taken by a name sorted before it",
         {"Olaf Nord\nmann", "Eva", "Tom", "Ina"}, allSix, 0, {}, {"Olaf Nord|mann", "Eva|1", "Tom|3", "Ina|5"}},
        {"the same without a score", {"Olaf Nord\nmann", "Eva", "Tom", "Ina"}, {}, 0, {},
         {"Olaf Nord|mann", "Eva|", "Tom|", "Ina|"}},
        {"two split names alike but for their tails: the shifted scores tell them apart",
         {"Tom\nB", "Tom\nA", "Eva", "Udo"}, allSix, 0, {}, {"Tom|B", "Tom|A", "Eva|3", "Udo|5"}},
        {"two split names, no score: the first lines tell them apart",
         {"Zoe\nLi", "Ann\nBo", "Eva", "Udo"}, {}, 0, {}, {"Zoe|Li", "Ann|Bo", "Eva|", "Udo|"}},
        {"a split name among the empty rows of an older version", {"Olaf Nord\nmann", "Eva", "Tom", "Ina"},
         allSix, 2, {}, {"Olaf Nord|mann", "Eva|1", "Tom|3", "Ina|5"}},
        {"a name changed by hand, no score, among empty rows", {"Udo", "Eva", "Tom", "Ina"}, {}, 2,
         renamed("Udo", "Udo Berg"), {"Udo Berg|", "Eva|", "Tom|", "Ina|"}},
        {"a name changed by hand with scores", {"Udo", "Eva", "Tom", "Ina"}, allSix, 0, renamed("Udo", "Ulf"),
         {"Ulf|2", "Eva|1", "Tom|3", "Ina|5"}},
        {"names on one line where the cross table holds the grid file's line break, no score",
         {"Zoe Li", "Ann Bo", "Eva", "Udo"}, {}, 0,
         [](FilterGridCore&, FilterGridCore& cross) {
             cross.setCells(0, 1, QString::fromUtf8("Zoe¯Li"));
             cross.setCells(0, 2, QString::fromUtf8("Ann¯Bo"));
         },
         {"Zoe Li|", "Ann Bo|", "Eva|", "Udo|"}},
    };
    for (const LoadedGame& g : games) {
        SCOPED_TRACE(g.what);
        Plan p(g.names);
        for (const auto& [c, r, text] : g.scores)
            p.type(c, r, QString::fromLatin1(text));
        p.standings.setRowCount(p.n + 1 + g.emptyRows);
        p.standings.Sortiere("0", false, 0, true);
        TempFolder folder;
        saveAndLoad(p.standings, folder.file("game.Tab"), p.n + 1, p.n + 2);
        saveAndLoad(p.cross, folder.file("game.Tub"), p.n + 1, p.n + 1);
        if (g.byHand)
            g.byHand(p.standings, p.cross);

        roundrobin::numberLoadedRows(p.standings, p.cross, p.n);
        const std::vector<int> rows = roundrobin::entrantRows(p.standings, p.n);
        QStringList shown; // the name cell and the first match cell of each entrant's row, as loaded
        for (int t = 1; t <= p.n; ++t) {
            const int r = rows[size_t(t)];
            shown << (r > 0 ? p.standings.Cells(0, r) + "|" + p.standings.Cells(1, r).trimmed() : QString("<no row>"));
        }
        EXPECT_EQ(shown, g.shown);
    }
}

// A row that a sort split by a line break in its entrant's name is written afresh once the
// entrant has it: the name on one line, the match cells from the cross table, no total or place
// until the ranking gives them. Entrant 1 scored 2, 4 and 6 (12 goals, third place); the tail
// in the first match cell is a word, a number or empty. Every other row stays as loaded.
TEST(CrossTable, ALoadedRowSplitByALineBreakIsWrittenAfreshFromTheCrossTable)
{
    const std::vector<std::tuple<int, int, const char*>> allSix = {
        {1, 2, "1:2"}, {1, 3, "3:4"}, {1, 4, "5:6"}, {2, 3, "7:8"}, {2, 4, "9:0"}, {3, 4, "2:5"}};
    const struct {
        const char* what;
        QStringList names;
        bool scored, sorted;
        const char* entrantOne; // its row afterwards: name, Sp.1 .. Sp.3, Ges., Platz
    } games[] = {
        {"a word", {"Olaf Nord\nmann", "Eva", "Tom", "Ina"}, true, true, "Olaf Nord mann|2|4|6||"},
        {"a number", {"Olaf Nord\n2", "Eva", "Tom", "Ina"}, true, true, "Olaf Nord 2|2|4|6||"},
        {"empty", {"Olaf Nord\n", "Eva", "Tom", "Ina"}, true, true, "Olaf Nord |2|4|6||"},
        {"two lines", {"Olaf\nNord\nmann", "Eva", "Tom", "Ina"}, true, true, "Olaf Nord mann|2|4|6||"},
        {"after CR LF, one line break", {"Olaf Nord\r\nmann", "Eva", "Tom", "Ina"}, true, true,
         "Olaf Nord mann|2|4|6||"},
        {"a number, no score, another entrant named as the first line", {"Tom\n2", "Eva", "Tom", "Ina"}, false, true,
         "Tom 2|||||"},
        {"a word, the row not sorted and so not split", {"Olaf Nord\nmann", "Eva", "Tom", "Ina"}, true, false,
         "Olaf Nord\u00AFmann|2|4|6|12|3"},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.what);
        Plan p(g.names);
        if (g.scored)
            for (const auto& [c, r, text] : allSix)
                p.type(c, r, QString::fromLatin1(text));
        rankSingles(p.standings, p.n, roundrobin::rowsOfEntrants(p.standings, p.n));
        if (g.sorted)
            p.standings.Sortiere("0", false, 0, true);
        TempFolder folder;
        saveAndLoad(p.standings, folder.file("game.Tab"), p.n + 1, p.n + 2);
        saveAndLoad(p.cross, folder.file("game.Tub"), p.n + 1, p.n + 1);
        const auto rowOf = [&](int r) {
            QStringList cells{p.standings.Cells(0, r)}; // the name as it stands
            for (int c = 1; c < p.n + 2; ++c)
                cells << p.standings.Cells(c, r).trimmed();
            return cells.join('|');
        };
        QStringList loaded;
        for (int r = 0; r <= p.n; ++r)
            loaded << rowOf(r);

        roundrobin::takeLoadedGame(p.standings, p.cross, p.n);
        const std::vector<int> rows = roundrobin::entrantRows(p.standings, p.n);
        ASSERT_GT(rows[1], 0);
        EXPECT_EQ(rowOf(rows[1]), QString::fromUtf8(g.entrantOne));
        for (int t = 2; t <= p.n; ++t)
            EXPECT_EQ(rowOf(rows[size_t(t)]), loaded[rows[size_t(t)]])
                << "entrant " << t;
    }
}
