// Speed of the grid: sorting, saving and loading, repainting after one cell change.
#include "grid/filtergrid.h"
#include "grid/gridcore.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillTable(FilterGridCore& g, int cols, int rows)
{
    g.setColCount(cols);
    g.setRowCount(rows);
    for (int c = 0; c < cols; ++c)
        g.setCells(c, 0, QStringLiteral("Sp.%1").arg(c));
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setCells(c, r, c == 0 ? QStringLiteral("Spieler %1").arg((r * 7919) % rows) : QString::number((r * 31 + c * 17) % 23));
}

void SortThousandRowsByTwoColumns(benchmark::State& state)
{
    FilterGridCore g;
    fillTable(g, 6, 1001);
    g.ColInfo_Create(1)->Typ = 'I';
    bool up = true;
    for (auto _ : state) {
        g.Sortiere("1;0;", true, 0, up);
        up = !up;
    }
}
BENCHMARK(SortThousandRowsByTwoColumns)->Unit(benchmark::kMillisecond);

void SaveAndLoadLargestPlan(benchmark::State& state)
{
    QTemporaryDir dir;
    FilterGridCore g;
    fillTable(g, 41, 24);
    for (int c = 0; c < 41; ++c)
        g.ColInfo_Create(c)->Typ = c ? 'I' : ' ';
    g.SetFileName(dir.filePath("D1_Tab2Gr20_01_01_2024.Tub"));
    FilterGridCore back;
    back.SetFileName(g.FileName());
    for (auto _ : state) {
        g.SaveToFile(true, 0);
        back.LoadFromFile(true, false, -1, 0);
    }
}
BENCHMARK(SaveAndLoadLargestPlan)->Unit(benchmark::kMillisecond);

void RepaintStandingsAfterOneCellChange(benchmark::State& state)
{
    // The doubles standings table: 26 columns, 21 rows, gradients on every cell.
    TFilterGrid grid;
    grid.resize(1200, 600);
    fillTable(grid, 26, 21);
    grid.DrawingStyle = gdsGradient;
    grid.SetGradientToAllCells(true);
    for (int c = 0; c < 26; ++c) {
        TColInfo* ci = grid.ColInfo_Create(c);
        ci->Typ = c ? 'I' : ' ';
        ci->DatAlign = c ? 37 : 36;
    }
    grid.RowColorProc = [](TFilterGrid*, int&, TCanvas* can, int aCol, int, TGridDrawState State) {
        if (aCol == 0)
            can->Brush.Color = 0x00C0FF;
        if (State & gdFocused)
            can->Font.Color = 0x000080;
    };
    grid.show();
    QPixmap picture(grid.size());
    grid.render(&picture);
    int n = 0;
    for (auto _ : state) {
        grid.setCells(5, 7, QString::number(++n % 10));
        grid.render(&picture); // the whole table, fixed cells included
    }
}
BENCHMARK(RepaintStandingsAfterOneCellChange)->Unit(benchmark::kMillisecond);

} // namespace
