// Speed of one keystroke of score entry on the largest split plan (10 + 10 players, every
// other match filled): parse, write both standings cells, the joint ranking, and repaint
// both tables.
#include "app/main_window.h"
#include "app/program.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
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

constexpr int Group = 10;

// The score of every match but the last one, (10, 10).
void fillCrossTable(FilterGridCore& standings, FilterGridCore& cross)
{
    for (int r = 1; r <= Group; ++r)
        for (int c = 1; c <= Group; ++c)
            if (c != Group || r != Group) {
                cross.setCells(c, r, QStringLiteral("%1:%2").arg((c * 7 + r) % 10).arg((c + r * 3) % 10));
                split::enterScore(standings, cross, Group, c, r);
            }
}

void SplitKeystrokeLogic(benchmark::State& state)
{
    FilterGridCore standings, cross;
    standings.setRowCount(split::StandingsRows);
    standings.setColCount(Group + 3);
    cross.setRowCount(11);
    cross.setColCount(11);
    fillCrossTable(standings, cross);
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

void SplitKeystrokeInThePlanWindow(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    QFile(folder + QStringLiteral("Zarpel_Turnier-Hilfe.chm")).open(QIODevice::WriteOnly);
    DatenVerzeichnis = folder;
    Optionen.setDefaults();
    Optionen.Spielart() = QStringLiteral("Splittspiel");
    Optionen.Teilnehmerzahl() = Group;
    optionen_speichern();
    for (int k = 1; k <= 2 * Group; ++k)
        Gruppe.Namen(k) = QStringLiteral("Spieler %1").arg(k);
    gruppe_speichern();
    daten_zuruecksetzen();
    platform::install(std::make_unique<OpenWindows>());
    programm_starten(folder);
    Form1->urnierplananzeigen1Click();
    TFilterGrid* standings = Form16->FilterGrid1;
    TFilterGrid* cross = Form16->FilterGrid2;
    fillCrossTable(*standings, *cross);
    Form16->Sortieren();
    QPixmap first(standings->size()), second(cross->size());
    int n = 0;
    for (auto _ : state) {
        cross->GetEditText(Group, Group); // as when the cell's editor opened
        cross->setCol(Group);
        cross->setRow(Group);
        cross->SetEditText(Group, Group, QStringLiteral("%1:3").arg(++n % 10)); // the keystroke
        standings->render(&first);
        cross->render(&second);
    }
    programm_beenden();
    platform::install(std::unique_ptr<platform::WindowService>());
}
BENCHMARK(SplitKeystrokeInThePlanWindow)->Unit(benchmark::kMillisecond);

} // namespace
