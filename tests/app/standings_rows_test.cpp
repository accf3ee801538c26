// The ranking and "Speichern" of the plan windows take every entrant wherever a header sort
// has put it: a game saved by an earlier version, whose Down key added empty rows to the
// standings, loads with every entrant.
#include "listed_results.h"
#include "results/ergebnisse.h"
#include "score_typing.h"

namespace {

using resultbytes::File;

class StandingsRows : public ProgramTest {};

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
