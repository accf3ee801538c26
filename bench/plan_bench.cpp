// Speed of one keystroke of score entry on the largest singles and doubles plans (20
// entrants) and the largest split plan (10 + 10), every other match filled: parse, write
// both standings cells, rank (the doubles ranking with its copy column, the split ranking
// over both groups), and repaint both tables.
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/roundrobin/cross_table.h"
#include "plans/roundrobin/doppel_ranking.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/split_ranking.h"
#include "plans/split/split_table.h"
#include "plans/split/splitplan.h"
#include "platform/services.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Players = 20;

// The score of every match but the last one, (19, 20).
QString scoreOf(int c, int r)
{
    return QStringLiteral("%1:%2").arg((c * 7 + r) % 10).arg((c + r * 3) % 10);
}

void fillCrossTable(FilterGridCore& standings, FilterGridCore& cross)
{
    for (int r = 2; r <= Players; ++r)
        for (int c = 1; c < r; ++c)
            if (c != 19 || r != 20) {
                cross.setCells(c, r, scoreOf(c, r));
                roundrobin::enterScore(standings, cross, Players, c, r);
            }
}

using Ranking = QStringList (*)(FilterGridCore&, int, const std::vector<int>&, score::NonNumber);

void KeystrokeLogic(benchmark::State& state, Ranking rank)
{
    FilterGridCore standings, cross;
    standings.setRowCount(Players + 1);
    standings.setColCount(Players + 2);
    cross.setRowCount(Players + 1);
    cross.setColCount(Players + 1);
    for (int k = 1; k <= Players; ++k) {
        const QString name = QStringLiteral("Spieler %1").arg(k);
        standings.setCells(0, k, name);
        cross.setCells(k, 0, name);
        cross.setCells(0, k, name);
    }
    roundrobin::numberLayoutRows(standings, Players);
    fillCrossTable(standings, cross);
    int n = 0;
    for (auto _ : state) {
        cross.setCells(19, 20, QStringLiteral("%1:3").arg(++n % 10));
        roundrobin::enterScore(standings, cross, Players, 19, 20);
        benchmark::DoNotOptimize(
            rank(standings, Players, roundrobin::rowsOfEntrants(standings, Players), score::NonNumber::CountsNothing));
    }
}
BENCHMARK_CAPTURE(KeystrokeLogic, Einzelspiel, &rankSingles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeLogic, Doppelspiel, &rankDoubles)->Unit(benchmark::kMillisecond);

constexpr int Group = 10;

// The score of every split match but the last one, (10, 10).
void fillSplitCrossTable(FilterGridCore& standings, FilterGridCore& cross)
{
    for (int r = 1; r <= Group; ++r)
        for (int c = 1; c <= Group; ++c)
            if (c != Group || r != Group) {
                cross.setCells(c, r, scoreOf(c, r));
                split::enterScore(standings, cross, Group, c, r);
            }
}

void SplitKeystrokeLogic(benchmark::State& state)
{
    FilterGridCore standings, cross;
    standings.setRowCount(split::StandingsRows);
    standings.setColCount(Group + 3);
    cross.setRowCount(Group + 1);
    cross.setColCount(Group + 1);
    fillSplitCrossTable(standings, cross);
    int n = 0;
    for (auto _ : state) {
        cross.setCells(Group, Group, QStringLiteral("%1:3").arg(++n % 10));
        split::enterScore(standings, cross, Group, Group, Group);
        benchmark::DoNotOptimize(split::rankGroups(standings, Group));
    }
}
BENCHMARK(SplitKeystrokeLogic)->Unit(benchmark::kMillisecond);

// Shows a window without waiting for it, so the benchmark drives the open plan.
class OpenWindows : public platform::WindowService {
public:
    int execModal(QDialog* window) override
    {
        window->show();
        return QDialog::Rejected;
    }
};

void KeystrokeInThePlanWindow(benchmark::State& state, const char* mode)
{
    const bool doubles = QLatin1String(mode) == QLatin1String("Doppelspiel");
    const bool splitPlan = QLatin1String(mode) == QLatin1String("Splittspiel");
    const int entrants = splitPlan ? Group : Players;
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile(folder + QStringLiteral("Zarpel_Turnier-Hilfe.chm")).open(QIODevice::WriteOnly);
    DatenVerzeichnis = folder;
    Optionen.setDefaults();
    Optionen.Spielart() = QString::fromLatin1(mode);
    Optionen.Teilnehmerzahl() = entrants;
    optionen_speichern();
    for (int k = 1; k <= (doubles || splitPlan ? 2 * entrants : entrants); ++k)
        Gruppe.Namen(k) = QStringLiteral("Spieler %1").arg(k);
    gruppe_speichern();
    daten_zuruecksetzen();
    platform::install(std::make_unique<OpenWindows>());
    programm_starten(folder);
    Form1->urnierplananzeigen1Click();
    PlanWindow* plan = doubles ? static_cast<PlanWindow*>(Form5) : splitPlan ? static_cast<PlanWindow*>(Form16) : Form6;
    TFilterGrid* standings = plan->FilterGrid1;
    TFilterGrid* cross = plan->FilterGrid2;
    if (splitPlan)
        fillSplitCrossTable(*standings, *cross);
    else
        fillCrossTable(*standings, *cross);
    plan->Sortieren();
    const int c = splitPlan ? Group : 19, r = splitPlan ? Group : 20; // the match left open
    QPixmap first(standings->size()), second(cross->size());
    int n = 0;
    for (auto _ : state) {
        cross->GetEditText(c, r); // as when the cell's editor opened
        cross->setCol(c);
        cross->setRow(r);
        cross->SetEditText(c, r, QStringLiteral("%1:3").arg(++n % 10)); // the keystroke
        standings->render(&first);
        cross->render(&second);
    }
    programm_beenden();
    platform::install(std::unique_ptr<platform::WindowService>());
}
BENCHMARK_CAPTURE(KeystrokeInThePlanWindow, Einzelspiel, "Einzelspiel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeInThePlanWindow, Doppelspiel, "Doppelspiel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeInThePlanWindow, Splittspiel, "Splittspiel")->Unit(benchmark::kMillisecond);

} // namespace
