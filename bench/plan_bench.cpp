// Speed of one keystroke of score entry on the largest singles and doubles plans (20
// entrants, every other match filled): parse, write both standings cells, rank (the
// doubles ranking with its copy column), and repaint both tables.
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/roundrobin/cross_table.h"
#include "plans/roundrobin/doppel_ranking.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzel_ranking.h"
#include "plans/roundrobin/einzelplan.h"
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

using Ranking = QStringList (*)(FilterGridCore&, int);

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
    fillCrossTable(standings, cross);
    int n = 0;
    for (auto _ : state) {
        cross.setCells(19, 20, QStringLiteral("%1:3").arg(++n % 10));
        roundrobin::enterScore(standings, cross, Players, 19, 20);
        benchmark::DoNotOptimize(rank(standings, Players));
    }
}
BENCHMARK_CAPTURE(KeystrokeLogic, Einzelspiel, &rankSingles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeLogic, Doppelspiel, &rankDoubles)->Unit(benchmark::kMillisecond);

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
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile(folder + QStringLiteral("Zarpel_Turnier-Hilfe.chm")).open(QIODevice::WriteOnly);
    DatenVerzeichnis = folder;
    Optionen.setDefaults();
    Optionen.Spielart() = QString::fromLatin1(mode);
    Optionen.Teilnehmerzahl() = Players;
    optionen_speichern();
    for (int k = 1; k <= (doubles ? 2 * Players : Players); ++k)
        Gruppe.Namen(k) = QStringLiteral("Spieler %1").arg(k);
    gruppe_speichern();
    daten_zuruecksetzen();
    platform::install(std::make_unique<OpenWindows>());
    programm_starten(folder);
    Form1->urnierplananzeigen1Click();
    PlanWindow* plan = doubles ? static_cast<PlanWindow*>(Form5) : Form6;
    TFilterGrid* standings = plan->FilterGrid1;
    TFilterGrid* cross = plan->FilterGrid2;
    fillCrossTable(*standings, *cross);
    plan->Sortieren();
    QPixmap first(standings->size()), second(cross->size());
    int n = 0;
    for (auto _ : state) {
        cross->GetEditText(19, 20); // as when the cell's editor opened
        cross->setCol(19);
        cross->setRow(20);
        cross->SetEditText(19, 20, QStringLiteral("%1:3").arg(++n % 10)); // the keystroke
        standings->render(&first);
        cross->render(&second);
    }
    programm_beenden();
    platform::install(std::unique_ptr<platform::WindowService>());
}
BENCHMARK_CAPTURE(KeystrokeInThePlanWindow, Einzelspiel, "Einzelspiel")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeystrokeInThePlanWindow, Doppelspiel, "Doppelspiel")->Unit(benchmark::kMillisecond);

} // namespace
