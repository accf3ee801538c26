// The standings tables of the four plan windows keep their rows whatever key is pressed, and
// the ranking and "Speichern" take every entrant wherever a header sort has put it; a game
// saved by an earlier version, whose Down key added empty rows to the standings, loads with
// every entrant.
#include "listed_results.h"
#include "results/ergebnisse.h"
#include "score_typing.h"

#include <array>
#include <span>

namespace {

using resultbytes::File;
using typing::Kinds;
using typing::PlanKind;

struct Match { int c, r; const char* typed; };

// Four entrants of a round robin: cross cell (c, r) holds "goals of r : goals of c".
const Match RoundRobin[] = {{1, 2, "1:5"}, {1, 3, "1:5"}, {1, 4, "1:5"}, {2, 3, "1:4"}, {2, 4, "0:4"}, {3, 4, "1:3"}};
// Three and three of a split plan: "goals of group-2 entrant r : goals of group-1 entrant c".
const Match Split[] = {{1, 1, "5:3"}, {2, 1, "2,4"}, {3, 1, "1:6"}, {1, 2, "4:4"}, {2, 2, "0:7"},
                       {3, 2, "3 : 2"}, {1, 3, "6:1"}, {2, 3, "2:5"}, {3, 3, "7:0"}};

// Worked out by hand from the matches above: an entrant's goals in its three matches, its
// total and its place.
struct Standing { const char* name; QByteArray games[3]; QByteArray total, place; };
const Standing RoundRobinStandings[4] = {
    {"1", {"5", "5", "5"}, "15", "1"}, {"2", {"1", "4", "4"}, "9", "2"},
    {"3", {"1", "1", "3"}, "5", "3"},  {"4", {"1", "0", "1"}, "2", "4"},
};
const Standing SplitStandings[6] = {
    {"1", {"3", "4", "1"}, "8", "3"}, {"2", {"4", "7", "5"}, "16", "1"}, {"3", {"6", "2", "0"}, "8", "3"},
    {"4", {"5", "2", "1"}, "8", "3"}, {"5", {"4", "0", "3"}, "7", "6"},  {"6", {"6", "2", "7"}, "15", "2"},
};

// The name of entrant k as the plan shows it (the group record holds "P1", "P2", …).
QByteArray nameOf(const PlanKind& kind, int k)
{
    const QByteArray one = "P" + QByteArray::number(k);
    return kind.mode.slotsPerEntrant == 1 ? one
                                          : "P" + QByteArray::number(2 * k - 1) + " / P" + QByteArray::number(2 * k);
}

// The result record the plan's "Speichern" writes, worked out by hand: the entrants of a
// round robin in the order `order` gives; the split plans keep their layout, their empty
// places named by the placeholder. The doubles window keeps its ranking's copy column in game
// slot 6: entrant 1's total and the others' places, as the ranking after the last score left
// it. A text written over a longer one keeps that one's tail, as the record does.
void writeRecord(File& f, const PlanKind& kind, const std::array<int, 4>& order)
{
    const QByteArray today = QDate::currentDate().toString("dd.MM.yyyy").toLatin1();
    const QByteArray code = kind.mode.code;
    const auto entrant = [&](int row, int k, const Standing& s, bool placeAsTotal) {
        f.name(row, nameOf(kind, k));
        for (int g = 1; g <= 3; ++g)
            f.game(row, g, s.games[g - 1]);
        f.game(row, 4, s.total).game(row, 5, s.place);
        f.total(row, placeAsTotal ? s.place : s.total);
        if (!placeAsTotal)
            f.place(row, s.place);
    };
    if (code == "E1" || code == "D1") {
        for (int row = 1; row <= 4; ++row) {
            const int k = order[size_t(row - 1)];
            entrant(row, k, RoundRobinStandings[k - 1], code == "E1");
            if (code == "D1")
                f.game(row, 6, k == 1 ? "15" : RoundRobinStandings[k - 1].place);
        }
        f.text(5340, "Turnierplan vom " + today + (code == "E1" ? " f\xFCr: \n\r" : " f\xFCr: \r\n")
                         + "Vereinsmeisterschaft");
        return;
    }
    const QByteArray placeholder = code == "E2" ? "/" : " / ";
    for (int group = 0; group < 2; ++group)
        for (int k = 1; k <= 10; ++k) {
            if (k <= 3)
                entrant(10 * group + k, 3 * group + k, SplitStandings[3 * group + k - 1], false);
            else
                f.name(10 * group + k, placeholder);
        }
}

const std::array<int, 4> LayoutOrder = {1, 2, 3, 4}, LowestTotalFirst = {4, 3, 2, 1};

class StandingsRows : public ProgramTest {
protected:
    // Three presses of Down on the last row of the table; the rows it has afterwards.
    static int rowsAfterDownOnTheLastRow(TFilterGrid* grid)
    {
        grid->setFocus();
        grid->SelectCellsEditing(1, grid->RowCount() - 1);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(grid, Qt::Key_Down);
        QApplication::processEvents();
        return grid->RowCount();
    }
    // Each entrant's total and place as the standings show them, by name; "twice" where a
    // name stands in more than one row.
    static QStringList ranking(const PlanKind& kind, TFilterGrid* standings)
    {
        QStringList seen;
        const int entrants = kind.mode.split ? 6 : 4;
        for (int k = 1; k <= entrants; ++k) {
            int rows = 0;
            for (int r = 1; r < standings->RowCount(); ++r)
                rows += standings->Cells(0, r).trimmed() == QLatin1String(nameOf(kind, k));
            const QString name = QString::fromLatin1(nameOf(kind, k));
            seen << (rows == 1 ? driver::standing(standings, name, 4) + "/" + driver::standing(standings, name, 5)
                               : QStringLiteral("%1 rows").arg(rows));
        }
        return seen;
    }
};

TEST_F(StandingsRows, DownOnTheLastRowAddsNoneAndAfterASortTheRecordHoldsEveryEntrant)
{
    for (const PlanKind& kind : Kinds) {
        SCOPED_TRACE(kind.name());
        PlanWindow* plan = typing::openPlan(folder, kind, [this] { start(); });
        ASSERT_NE(plan, nullptr);
        TFilterGrid* standings = plan->FilterGrid1;
        TFilterGrid* cross = plan->FilterGrid2;
        for (const Match& m : kind.mode.split ? std::span<const Match>(Split) : std::span<const Match>(RoundRobin))
            driver::typeScore(cross, m.c, m.r, QString::fromLatin1(m.typed));
        QStringList expectedRanking;
        for (const Standing& s : kind.mode.split ? std::span<const Standing>(SplitStandings)
                                                 : std::span<const Standing>(RoundRobinStandings))
            expectedRanking << QString::fromLatin1(s.total + "/" + s.place);
        EXPECT_EQ(ranking(kind, standings), expectedRanking);

        for (TFilterGrid* grid : {standings, cross}) {
            const int rows = grid->RowCount();
            EXPECT_EQ(rowsAfterDownOnTheLastRow(grid), rows) << grid->objectName().toStdString();
        }
        plan->Button1->click(); // "Speichern": every match has its score, the doubles table sorts now
        participants_test::clickCell(standings, 4, 0); // the title "Ges.": lowest total first
        if (!kind.mode.split)
            EXPECT_EQ(standings->Cells(0, 1).trimmed(), QString::fromLatin1(nameOf(kind, 4)));
        EXPECT_EQ(ranking(kind, standings), expectedRanking);

        plan->Button1->click();
        const QByteArray stored = folder.read(driver::today("grp", kind.mode.entrants, kind.mode.code));
        File expected; // the save before the sort, then the one after it
        writeRecord(expected, kind, LayoutOrder);
        writeRecord(expected, kind, LowestTotalFirst);
        ASSERT_EQ(stored.size(), expected.bytes.size());
        for (int i = 0; i < stored.size(); ++i)
            ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;
        programm_beenden();
        daten_zuruecksetzen(); // the next plan starts from a fresh group record
    }
}

// A game of twenty saved by an earlier version: its Down key added three empty rows to the
// standings, a header sort moved them to the top and three teams below row 20, and its
// "Speichern" stored rows 1 to 20 of that table, three rows named " " among the teams and
// without the last three. Team k plays one match, against the other team of its pair
// (1-2, 3-4, …), and scores Goals[k] in match column 2 × pair − 1.
const char* const Goals[21] = {"", "1", "1", "1", "2", "2", "2", "2", "3", "3", "3",
                               "3", "4", "4", "4", "4", "5", "5", "9", "7", "8"};
// Worked out by hand from those totals.
const char* const Places[21] = {"", "18", "18", "18", "14", "14", "14", "14", "10", "10", "10",
                                "10", "6", "6", "6", "6", "4", "4", "1", "3", "2"};
// The teams of standings rows 4 to 23, sorted by total: rows 1 to 3 are the empty ones.
const int OldTableOrder[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 18};

QString team(int k)
{
    return QStringLiteral("Team %1").arg(k, 2, 10, QLatin1Char('0'));
}

int matchColumn(int k)
{
    return k % 2 ? k : k - 1;
}

struct OldGame {
    const char* code;
    const char* mode;
};
const OldGame OldGames[] = {{"E1", "Einzelspiel"}, {"D1", "Doppelspiel"}};

// The old game's three files, named for 3 May 2024.
void writeOldGame(const TempFolder& folder, const OldGame& game)
{
    const bool singles = QByteArray(game.code) == "E1";
    FilterGridCore standings, cross;
    standings.setColCount(22);
    standings.setRowCount(24);
    cross.setColCount(21);
    cross.setRowCount(21);
    standings.setCells(0, 0, singles ? "20 Spieler" : "Gruppen");
    for (int c = 1; c <= 19; ++c)
        standings.setCells(c, 0, QStringLiteral("Sp.%1").arg(c));
    standings.setCells(20, 0, "Ges.");
    standings.setCells(21, 0, singles ? "Platz" : " Plz.");
    for (int r = 1; r <= 23; ++r)
        for (int c = 0; c < 22; ++c)
            standings.setCells(c, r, " "); // as the sort left every empty cell
    for (int i = 0; i < 20; ++i) {
        const int k = OldTableOrder[i], row = i + 4;
        standings.setCells(0, row, team(k));
        standings.setCells(matchColumn(k), row, Goals[k]);
        standings.setCells(20, row, Goals[k]);
        standings.setCells(21, row, Places[k]);
    }
    // The record of that version: rows 1 to 20 of the table; the place in the singles' Gesamt
    // slot and an empty Platz (its column lies beyond the table), the doubles' total and place.
    File record;
    for (int r = 1; r <= 20; ++r) {
        record.name(r, standings.Cells(0, r).toLatin1());
        for (int c = 1; c <= 19; ++c)
            record.game(r, c, standings.Cells(c, r).toLatin1());
        record.total(r, standings.Cells(singles ? 21 : 20, r).toLatin1());
        if (!singles)
            record.place(r, standings.Cells(21, r).toLatin1());
    }
    cross.setCells(0, 0, standings.Cells(0, 0));
    for (int k = 1; k <= 20; ++k) {
        cross.setCells(k, 0, team(k));
        cross.setCells(0, k, team(k));
    }
    for (int k = 2; k <= 20; k += 2) // "goals of the row's team : goals of the column's team"
        cross.setCells(k - 1, k, QStringLiteral("%1:%2").arg(Goals[k], Goals[k - 1]));
    const QDate saved(2024, 5, 3);
    standings.SetFileName(folder.file(savednames::standingsFile(game.code, 20, saved)));
    standings.SaveToFile(true, 0);
    cross.SetFileName(folder.file(savednames::crossFile(game.code, 20, saved)));
    cross.SaveToFile(true, 0);
    folder.write(savednames::resultFile(game.code, 20, saved), record.bytes);
}

// The names a result list shows, top to bottom.
QStringList listed(const ResultList* list)
{
    QStringList names;
    for (int r = 1; r < list->FilterGrid1->RowCount(); ++r)
        names << list->FilterGrid1->Cells(0, r);
    return names;
}

TEST_F(StandingsRows, AGameSavedWithEmptyRowsAmongItsTeamsLoadsWithEveryTeam)
{
    for (const OldGame& game : OldGames) {
        SCOPED_TRACE(game.code);
        const bool singles = QByteArray(game.code) == "E1";
        writeOldGame(folder, game);
        savedgames::prepare(folder, {game.code, game.mode, 20, singles ? 1 : 2, false});
        start();
        Form1->urnierplananzeigen1Click();
        PlanWindow* plan = singles ? static_cast<PlanWindow*>(Form6) : Form5;
        ASSERT_NE(plan, nullptr);
        plan->Button2->click(); // "Laden"
        ASSERT_TRUE(driver::choose(Form12, savednames::standingsFile(game.code, 20, QDate(2024, 5, 3))));
        Form12->Button1->click();
        ASSERT_TRUE(plan->isVisible());

        // Every team once, ranked among all twenty.
        for (int k = 1; k <= 20; ++k) {
            SCOPED_TRACE(k);
            int rows = 0;
            for (int r = 1; r < plan->FilterGrid1->RowCount(); ++r)
                rows += plan->FilterGrid1->Cells(0, r) == team(k);
            EXPECT_EQ(rows, 1);
            EXPECT_EQ(driver::standing(plan->FilterGrid1, team(k), 20), QString::fromLatin1(Goals[k]));
            EXPECT_EQ(driver::standing(plan->FilterGrid1, team(k), 21), QString::fromLatin1(Places[k]));
        }

        // Saved again: the record holds the twenty teams in their table order, no row " ".
        plan->Button1->click();
        File expected;
        for (int i = 0; i < 20; ++i) {
            const int k = OldTableOrder[i], row = i + 1;
            expected.name(row, team(k).toLatin1());
            for (int c = 1; c <= 19; ++c)
                expected.game(row, c, c == matchColumn(k) ? Goals[k] : " ");
            expected.total(row, singles ? Places[k] : Goals[k]);
            if (!singles)
                expected.place(row, Places[k]);
        }
        // The singles window keeps the header of its opening, the doubles window takes the game's date.
        const QByteArray today = QDate::currentDate().toString("dd.MM.yyyy").toLatin1();
        expected.text(5340, singles ? "Turnierplan vom " + today + " f\xFCr: \n\rVereinsmeisterschaft"
                                    : QByteArray("Turnierplan vom 03.05.2024 f\xFCr: Vereinsmeisterschaft"));
        const QByteArray stored = folder.read(driver::today("grp", 20, game.code));
        ASSERT_EQ(stored.size(), expected.bytes.size());
        for (int i = 0; i < stored.size(); ++i)
            ASSERT_EQ(quint8(stored[i]), quint8(expected.bytes[i])) << "byte " << i;

        // The result lists: the old record with its seventeen teams, the new one with all twenty.
        QStringList oldTeams, allTeams;
        for (int i = 0; i < 20; ++i)
            (i < 17 ? oldTeams : allTeams) << team(OldTableOrder[i]);
        allTeams = oldTeams + allTeams;
        const auto list = [singles] { return singles ? static_cast<ResultList*>(Form11) : Form13; };
        const QString oldRecord = savednames::resultFile(game.code, 20, QDate(2024, 5, 3));
        ASSERT_TRUE(listed::openResultList(oldRecord.toLatin1().constData()));
        EXPECT_EQ(listed(list()), oldTeams);
        ASSERT_TRUE(listed::openResultList(driver::today("grp", 20, game.code).toLatin1().constData()));
        EXPECT_EQ(listed(list()), allTeams);
        programm_beenden();
        daten_zuruecksetzen();
    }
}

} // namespace
