// Score entry, ranking and the colours of the singles plan window.
#include "einzelplan.h"

#include "cross_table.h"
#include "data/shared_data.h"
#include "einzel_ranking.h"

#include <QListWidget>

void TForm6::Sortieren()
{
    ListBox1->clear();
    const std::vector<int> rows = roundrobin::rowsOfEntrants(*FilterGrid1, planSize);
    ListBox1->addItems(rankReportingOnce([&](score::NonNumber nonNumber) {
        return rankSingles(*FilterGrid1, planSize, rows, nonNumber);
    }));
}

void TForm6::scoreChanged(int c, int r)
{
    roundrobin::enterScore(*FilterGrid1, *FilterGrid2, planSize, c, r);
    Sortieren();
}

void TForm6::FilterGrid1RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                     TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clMaroon;
    if (ACol == 0)
        Can->Brush.Color = Optionen.FarbeGruppe1();
}

void TForm6::FilterGrid2RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                     TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clNavy;
    if (ARow == 0 && ACol >= 1 && ACol <= 20)
        Can->Brush.Color = Optionen.FarbeGruppe1();
    if (ACol == 0 && ARow >= 1 && ARow <= 20)
        Can->Brush.Color = Optionen.FarbeGruppe2();
    if (ARow >= 1 && ARow <= ACol && ACol <= 20)
        Can->Brush.Color = Optionen.Sperrfarbe();
    const int n = planSize;
    if (n >= 3 && n <= 9 && ARow > n && ARow <= 10 && ACol >= 1 && ACol <= 10)
        Can->Brush.Color = Optionen.Sperrfarbe();
}
