// Every entrant of a round robin keeps its own scores whatever the names are (equal, empty,
// differing only in blanks or case, the same team twice) and whatever the header sorts did:
// the standings are checked against the cross table after every step, the save and the
// reload of the game included.
#include "app/main_window.h"
#include "participants/participants_fixture.h"
#include "plan_driver.h"
#include "score_typing.h"
#include "support/presses_landed.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "support/waits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <span>

namespace {

constexpr int N = 4; // entrants of every plan here

struct Mode {
    const char* code;
    const char* name;
    int slotsPerEntrant;
};
const Mode Singles{"E1", "Einzelspiel", 1}, Doubles{"D1", "Doppelspiel", 2};

// How a saved game of the set names entrant 1 in its standings: as its cross table does, or
// otherwise, after a sort by the names put another entrant into entrant 1's row of the layout.
enum class Saved {
    AsTyped,
    // An earlier version let a line break into the name ("Olaf Nord", line break, "mann"); its
    // sort moved a row as the cells joined by line breaks, so the row was split: "Olaf Nord"
    // in the name cell, the tail in the first match cell, every score one cell on. The grid
    // file keeps the cross table's name with "¯" for the line break.
    SplitByALineBreak,
    ByHand // the standings file edited: "Udo" became "Udo Berg"
};

struct NameSet {
    const char* what;
    QStringList names; // the group record's names
    Saved saved = Saved::AsTyped;
};
// Entrants 1 and 2 share a name, or differ only in blanks or case; in the last two sets the
// saved game names entrant 1 otherwise.
const NameSet SinglesSets[] = {
    {"three equal names", {"Tom", "Tom", "Tom", "Eva"}},
    {"two empty names", {"", "", "Eva", "Udo"}},
    {"names differing only in blanks", {"Anna", "Anna ", " Anna", "Udo"}},
    {"names differing only in case", {"max", "Max", "MAX", "Udo"}},
    {"a name and the same with a blank", {"Max", "Max ", "Eva", "Udo"}},
    {"a name split by a line break", {"Olaf Nord", "Eva", "Tom", "Ina"}, Saved::SplitByALineBreak},
    {"a name changed by hand", {"Udo", "Eva", "Tom", "Ina"}, Saved::ByHand},
};
const NameSet DoublesSets[] = {
    {"the same team twice", {"Eva", "Tom", "Eva", "Tom", "Udo", "Max", "Ina", "Kai"}},
    {"the same team three times", {"Eva", "Tom", "Eva", "Tom", "Eva", "Tom", "Ina", "Kai"}},
    {"two empty teams", {"", "", "", "", "Udo", "Max", "Ina", "Kai"}},
    {"teams differing only in blanks", {"Eva", "Tom", "Eva", "Tom ", " Eva", "Tom", "Ina", "Kai"}},
    {"teams differing only in case", {"eva", "Tom", "Eva", "Tom", "EVA", "tom", "Ina", "Kai"}},
    {"a team split by a line break", {"Olaf Nord", "Eva", "Tom", "Ina", "Udo", "Max", "Kai", "Lea"},
     Saved::SplitByALineBreak},
    {"a team changed by hand", {"Udo", "Max", "Eva", "Tom", "Ina", "Kai", "Lea", "Bo"}, Saved::ByHand},
};

// Cross cell (c, r), c < r: the goals of entrant r and of entrant c, as typed.
using Scores = std::map<std::pair<int, int>, std::pair<int, int>>;

class EntrantRows : public ProgramTest {
protected:
    PlanWindow* open(const Mode& mode, const QStringList& names)
    {
        programm_beenden();
        daten_zuruecksetzen();
        driver::prepareSingles(folder, names);
        Optionen.Spielart() = mode.name;
        Optionen.Teilnehmerzahl() = int(names.size()) / mode.slotsPerEntrant;
        optionen_speichern();
        start();
        Form1->urnierplananzeigen1Click();
        plan = mode.slotsPerEntrant == 1 ? static_cast<PlanWindow*>(Form6) : Form5;
        this->mode = &mode;
        scores.clear();
        return plan;
    }

    void type(int c, int r, int rowGoals, int columnGoals)
    {
        driver::typeScore(plan->FilterGrid2, c, r, QStringLiteral("%1:%2").arg(rowGoals).arg(columnGoals));
        scores[{c, r}] = {rowGoals, columnGoals};
    }
    void clear(int c, int r)
    {
        typing::retype(plan->FilterGrid2, {c, r}, QString());
        scores.erase({c, r});
    }
    // Entrant t's name in both tables, as an earlier version let a line break into it.
    void rename(int t, const QString& name)
    {
        plan->FilterGrid1->setCells(0, t, name);
        plan->FilterGrid2->setCells(0, t, name);
        plan->FilterGrid2->setCells(t, 0, name);
    }
    void clickTitle(int c) { participants_test::clickCell(plan->FilterGrid1, c, 0); }
    void save() { plan->Button1->click(); }
    void reload()
    {
        plan->Button2->click(); // "Laden"
        ASSERT_TRUE(driver::choose(Form12, driver::today("Tab", N, mode->code)));
        Form12->Button1->click();
        ASSERT_TRUE(plan->isVisible());
    }

    // Every standings row as the cross table makes it, worked out here from the scores
    // typed: the name, the match columns, the total and the place. A sort leaves a lone
    // blank in an empty cell, so that stands for the empty text.
    QStringList expectedRows() const
    {
        const auto text = [](const QString& s) { return s == QLatin1String(" ") ? QString() : s; };
        std::vector<int> totals(N + 1, 0);
        std::vector<QStringList> games(N + 1);
        for (int t = 1; t <= N; ++t)
            for (int k = 1; k < N; ++k) {
                const int o = k < t ? k : k + 1;
                const auto found = scores.find(o < t ? std::pair{o, t} : std::pair{t, o});
                if (found == scores.end()) {
                    games[t] << QString();
                    continue;
                }
                const int goals = o < t ? found->second.first : found->second.second;
                games[t] << QString::number(goals);
                totals[t] += goals;
            }
        QStringList rows;
        for (int t = 1; t <= N; ++t) {
            int better = 0;
            for (int o = 1; o <= N; ++o)
                better += totals[o] > totals[t];
            const bool ranked = totals[t] > 0;
            const QString name = plan->FilterGrid2->Cells(0, t);
            rows << (QStringList{text(shownAs.value(name, name))} + games[t]
                     + QStringList{ranked ? QString::number(totals[t]) : QString(),
                                   ranked ? QString::number(better + 1) : QString()})
                        .join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    }
    QStringList shownRows() const
    {
        QStringList rows;
        for (int r = 1; r < plan->FilterGrid1->RowCount(); ++r) {
            QStringList cells{plan->FilterGrid1->Cells(0, r) == QLatin1String(" ") ? QString()
                                                                                    : plan->FilterGrid1->Cells(0, r)};
            for (int c = 1; c <= N + 1; ++c)
                cells << plan->FilterGrid1->Cells(c, r).trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    }
    void check(const char* step) { EXPECT_EQ(shownRows(), expectedRows()) << step; }
    // The rows of a result record as shownRows() gives the table's: the name (51 bytes a row) and
    // the slots of the standings columns 1 .. N + 1, the place included (6 bytes each, 120 a row,
    // from byte 2040).
    static QStringList recordedRows(const QByteArray& record)
    {
        const auto text = [&](int at) { return QString::fromLatin1(record.mid(at + 1, quint8(record[at]))); };
        QStringList rows;
        for (int k = 1; k <= N; ++k) {
            QStringList cells{text(51 * (k - 1))};
            for (int c = 1; c <= N + 1; ++c)
                cells << text(2040 + 120 * (k - 1) + 6 * (c - 1)).trimmed();
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        return rows;
    }

    PlanWindow* plan = nullptr;
    const Mode* mode = nullptr;
    Scores scores;
    // Cross-table names whose rows show them otherwise: a name on one line, one changed by hand.
    QMap<QString, QString> shownAs;
};

TEST_F(EntrantRows, TypeSortTypeAndCorrectKeepEveryEntrantsOwnRow)
{
    for (const Mode* m : {&Singles, &Doubles})
        for (const NameSet& set : m->slotsPerEntrant == 1 ? std::span<const NameSet>(SinglesSets)
                                                           : std::span<const NameSet>(DoublesSets)) {
            SCOPED_TRACE(std::string(m->code) + ": " + set.what);
            ASSERT_NE(open(*m, set.names), nullptr);
            clickTitle(N + 1); // the place: a sort before any score (the doubles table sorts only later)
            type(1, 2, 2, 2);
            check("a first score after a sort");
            // Entrants 1 and 2 score alike but against entrant 4: only the cell corrected below
            // tells them apart.
            type(1, 3, 1, 4);
            type(2, 3, 0, 4);
            type(1, 4, 3, 5);
            type(2, 4, 6, 3);
            type(3, 4, 4, 0);
            check("every match typed");
            save(); // the doubles table sorts once every match has its score
            clickTitle(N); // lowest total first: entrant 2 above entrant 1
            check("sorted by the total");
            type(1, 4, 3, 7); // a correction of entrant 1's match after the sort
            check("corrected after the sort");
            clickTitle(0);
            type(1, 2, 1, 3);
            check("sorted by the names, corrected again");
            clickTitle(N + 1);
            clear(2, 3);
            check("sorted by the place, a score deleted");
            save();
            reload();
            check("saved and loaded");
            type(2, 3, 5, 5);
            check("typed after the reload");
            type(1, 2, 2, 0);
            check("corrected after the reload");
        }
}

// A fixed seed, so a fault shows the same way every time.
TEST_F(EntrantRows, SeededRandomPlayKeepsEveryEntrantsOwnRow)
{
    std::mt19937 random(45);
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    std::vector<std::pair<int, int>> cells;
    for (int r = 2; r <= N; ++r)
        for (int c = 1; c < r; ++c)
            cells.emplace_back(c, r);
    for (int game = 0; game < 20; ++game)
        for (const Mode* m : {&Singles, &Doubles}) {
            const NameSet& set = m->slotsPerEntrant == 1 ? SinglesSets[game % std::size(SinglesSets)]
                                                         : DoublesSets[game % std::size(DoublesSets)];
            SCOPED_TRACE(std::string(m->code) + ": " + set.what + ", game " + std::to_string(game));
            ASSERT_NE(open(*m, set.names), nullptr);
            if (m == &Doubles) { // its table sorts once every match has its score
                for (const auto& [c, r] : cells)
                    type(c, r, pick(0, 9), pick(0, 9));
                save();
            }
            for (int step = 0; step < 16 && !HasFailure(); ++step) {
                const auto [c, r] = cells[size_t(pick(0, int(cells.size()) - 1))];
                switch (pick(0, 9)) {
                case 0: case 1: case 2:
                    clickTitle(pick(0, N + 1));
                    break;
                case 3:
                    clear(c, r);
                    break;
                case 4:
                    if (step > 8) {
                        save();
                        reload();
                        break;
                    }
                    [[fallthrough]];
                default:
                    type(c, r, pick(0, 9), pick(0, 9));
                }
                check(("step " + std::to_string(step)).c_str());
            }
        }
}

// A saved game that names entrant 1 otherwise in its standings than in its cross table, where a
// sort by the names put another entrant into entrant 1's row of the layout: every entrant
// keeps a row when it is loaded, is ranked and saved, and a score typed reaches both rows.
// A row split by a line break in its entrant's name (the tail a word, a number or empty) is
// written afresh from the cross table, so nothing of the tail is counted or said, and every
// total and place follows the scores typed, in the table, the saved files and the result record.
TEST_F(EntrantRows, ALoadedGameNamingAnEntrantOtherwiseKeepsEveryEntrantsRow)
{
    // How a line break got into entrant 1's name.
    const struct {
        const char* what;
        std::function<QString(const QString&)> broken;
    } tails[] = {
        {"a word", [](const QString& name) { return QString(name).replace("Olaf Nord", "Olaf Nord\nmann"); }},
        {"a number", [](const QString& name) { return name + "\n2"; }},
        {"empty", [](const QString& name) { return name + "\n"; }},
    };
    for (const Mode* m : {&Singles, &Doubles})
        for (const NameSet& set : m->slotsPerEntrant == 1 ? std::span<const NameSet>(SinglesSets)
                                                           : std::span<const NameSet>(DoublesSets))
            for (const auto& tail : tails) {
                if (set.saved == Saved::AsTyped || (set.saved == Saved::ByHand && &tail != &tails[0]))
                    continue;
                SCOPED_TRACE(std::string(m->code) + ": " + set.what
                             + (set.saved == Saved::SplitByALineBreak ? std::string(", the tail ") + tail.what : ""));
                ASSERT_NE(open(*m, set.names), nullptr);
                const QString first = plan->FilterGrid2->Cells(0, 1), second = plan->FilterGrid2->Cells(0, 2);
                QString shownFirst = first;
                if (set.saved == Saved::SplitByALineBreak) {
                    const QString broken = tail.broken(first);
                    rename(1, broken);
                    shownFirst = QString(broken).replace('\n', ' '); // the name on one line
                    shownAs[QString(broken).replace('\n', QChar(0x00AF))] = shownFirst; // as the grid file has it
                }
                type(1, 2, 1, 2);
                type(1, 3, 3, 4);
                type(1, 4, 5, 6);
                type(2, 3, 7, 8);
                type(2, 4, 9, 1);
                type(3, 4, 2, 5);
                save(); // the doubles table sorts once every match has its score
                clickTitle(0);
                save();
                if (set.saved == Saved::ByHand) {
                    const QString tab = driver::today("Tab", N, m->code);
                    QList<QByteArray> lines = folder.read(tab).split('\n');
                    shownFirst = QString(first).replace("Udo", "Udo Berg");
                    shownAs[first] = shownFirst;
                    ASSERT_EQ(lines.count(first.toLatin1()), 1);
                    lines.replace(lines.indexOf(first.toLatin1()), shownFirst.toLatin1());
                    folder.write(tab, lines.join('\n'));
                }
                doubles.messages->shown.clear();
                reload();
                EXPECT_TRUE(waits::loopTurned()); // what the loading handed to the event loop has run
                EXPECT_EQ(doubles.messages->texts(), QStringList{});
                check("loaded");

                type(3, 4, 4, 2);
                type(1, 2, 3, 3);
                EXPECT_EQ(driver::standing(plan->FilterGrid1, shownFirst.trimmed(), 1), "3");
                EXPECT_EQ(driver::standing(plan->FilterGrid1, second, 1), "3");
                check("typed after the reload");

                save();
                // The result record's names: a length byte and Windows-1252 text, 51 bytes apart.
                const QByteArray record = folder.read(driver::today("grp", N, m->code));
                ASSERT_GT(record.size(), 51 * N);
                QStringList saved, shown;
                for (int k = 1; k <= N + 1; ++k)
                    saved << QString::fromLatin1(record.mid(51 * (k - 1) + 1, quint8(record[51 * (k - 1)])));
                for (int r = 1; r <= N; ++r)
                    shown << plan->FilterGrid1->Cells(0, r);
                EXPECT_EQ(saved, shown + QStringList{QString()});
                EXPECT_TRUE(shown.contains(shownFirst) && shown.contains(second)) << shown.join('|').toStdString();
                EXPECT_EQ(recordedRows(record), expectedRows());
                reload();
                check("saved and loaded again");
                EXPECT_EQ(doubles.messages->texts(), QStringList{});
                shownAs.clear();
            }
}

// A game whose rows no line break split is saved again after its loading with the bytes it
// had: sorted with names alike and the blanks a sort leaves, or unsorted with a line break in a
// name (which the grid file keeps as "¯"). The result record is compared up to its header, which
// the doubles' reload heads with the game's date; a loaded name keeps the grid file's "¯" there.
TEST_F(EntrantRows, AGameWhoseRowsAreNotSplitIsSavedAgainByteForByte)
{
    for (const Mode* m : {&Singles, &Doubles})
        for (const bool sorted : {true, false}) {
            SCOPED_TRACE(std::string(m->code) + (sorted ? ", sorted" : ", a line break in a name"));
            const NameSet& set = m->slotsPerEntrant == 1 ? SinglesSets[0] : DoublesSets[0];
            ASSERT_NE(open(*m, set.names), nullptr);
            if (!sorted)
                rename(4, plan->FilterGrid2->Cells(0, 4) + "\nMaria");
            type(1, 2, 2, 5);
            type(2, 4, 0, 3);
            type(3, 4, 7, 1);
            if (sorted) {
                clickTitle(0);
                clickTitle(N + 1);
            }
            save();
            const QString files[] = {driver::today("Tab", N, m->code), driver::today("Tub", N, m->code),
                                     driver::today("grp", N, m->code)};
            QByteArray before[3];
            for (int i = 0; i < 3; ++i)
                before[i] = folder.read(files[i]);
            ASSERT_TRUE(sorted || before[0].contains("\xAFMaria\n"));
            reload();
            save();
            EXPECT_EQ(folder.read(files[0]), before[0]);
            EXPECT_EQ(folder.read(files[1]), before[1]);
            if (sorted)
                EXPECT_EQ(folder.read(files[2]).left(5340), before[2].left(5340));
        }
}

// The entrant numbers the rows carry stay out of the saved files: a sorted game's standings
// file holds the plan's five columns, written out here by hand.
TEST_F(EntrantRows, TheSavedStandingsHoldTheShownColumnsOnly)
{
    ASSERT_NE(open(Singles, {"A", "B", "C"}), nullptr);
    driver::typeScore(plan->FilterGrid2, 1, 2, "3:1"); // B 3, A 1
    clickTitle(3); // "Ges.": C, A, B
    save();
    const QList<QByteArray> lines = folder.read(driver::today("Tab", 3)).split('\n');
    const QList<QByteArray> expected = {
        "1", "5", "4", "", "Platz",
        "3 Spieler", "Sp.1", "Sp.2", "Ges.", "Platz",
        "C", " ", " ", " ", " ",
        "A", "1", " ", "1", "2",
        "B", "3", " ", "3", "1",
        "5", // the column settings follow, one line for each of the five columns
    };
    ASSERT_GT(lines.size(), expected.size() + 5 + 4);
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_EQ(lines.size(), expected.size() + 5 + 4 + 1); // four lines of the selection, the last line's end
    EXPECT_EQ(lines.last(), "");
}

} // namespace
