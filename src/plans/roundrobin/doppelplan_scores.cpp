// Score entry, ranking, the click into the cross table and the colours of the doubles plan window.
#include "doppelplan.h"

#include "cross_table.h"
#include "data/shared_data.h"
#include "doppel_ranking.h"
#include "plans/common/score.h"
#include "platform/services.h"

#include <QListWidget>

namespace {

// A row's shown cells; the sort leaves a blank in each empty one.
QString rowKey(const TFilterGrid* grid, int r)
{
    QString key;
    for (int c = 0; c < grid->ColCount(); ++c)
        key += score::trimmed(grid->Cells(c, r)) + QLatin1Char('\t');
    return key;
}

} // namespace

void TForm5::Sortieren()
{
    ListBox1->clear();
    const std::vector<int> rows = roundrobin::rowsOfEntrants(*FilterGrid1, planSize);
    ListBox1->addItems(rankDoubles(*FilterGrid1, planSize, rows));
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

void TForm5::keepCopyColumn(bool beforeSort)
{
    const int copyCol = planSize + 2;
    if (beforeSort) {
        copiesByRow.clear();
        for (int r = 1; r < FilterGrid1->RowCount(); ++r)
            copiesByRow.emplace(rowKey(FilterGrid1, r), FilterGrid1->Cells(copyCol, r));
        return;
    }
    for (int r = 1; r < FilterGrid1->RowCount(); ++r) {
        const auto found = copiesByRow.find(rowKey(FilterGrid1, r));
        if (found == copiesByRow.end())
            continue;
        FilterGrid1->setCells(copyCol, r, found->second);
        copiesByRow.erase(found);
    }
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
