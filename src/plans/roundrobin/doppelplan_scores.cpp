// Score entry, ranking, the click into the cross table and the colours of the doubles plan window.
#include "doppelplan.h"

#include "cross_table.h"
#include "data/shared_data.h"
#include "doppel_ranking.h"
#include "platform/services.h"

#include <QListWidget>

void TForm5::Sortieren()
{
    ListBox1->clear();
    const std::vector<int> rows = roundrobin::rowsOfEntrants(*FilterGrid1, planSize);
    ListBox1->addItems(rankReportingOnce([&](score::NonNumber nonNumber) {
        return rankDoubles(*FilterGrid1, planSize, rows, nonNumber);
    }));
}

void TForm5::scoreChanged(int c, int r)
{
    roundrobin::enterScore(*FilterGrid1, *FilterGrid2, planSize, c, r);
    Sortieren();
}

void TForm5::FilterGrid2Click()
{
    KlickSpalte = FilterGrid2->Col();
    KlickZeile = FilterGrid2->Row();
    FilterGrid2Change();
    if (KlickSpalte == 1 && KlickZeile == 1)
        platform::messages().show(platform::MsgKind::Plain, QStringLiteral("Zelle kann nicht gewählt werden."));
}

void TForm5::FilterGrid1RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                     TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clMaroon;
    if (ACol == 0 && ARow > 0)
        Can->Brush.Color = Optionen.FarbeGruppe1();
}

void TForm5::FilterGrid2RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                     TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clNavy;
    if (ARow == 0)
        Can->Brush.Color = Optionen.FarbeGruppe1();
    if (ARow > 0 && ACol > 0 && State == TGridDrawState{} && ACol >= ARow)
        Can->Brush.Color = colors::clRed;
    if (ACol == 0 && ARow > 0)
        Can->Brush.Color = Optionen.FarbeGruppe2();
}
