// Score entry, entry guard, ranking and the colours of the split plan windows.
#include "splitplan.h"

#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "platform/services.h"
#include "split_ranking.h"
#include "split_table.h"

#include <QListWidget>

void SplitPlanWindow::Sortieren()
{
    ListBox1->clear();
    ListBox1->addItems(
        rankReportingOnce([&](score::NonNumber nonNumber) { return split::rankGroups(*FilterGrid1, planSize, nonNumber); }));
}

void SplitPlanWindow::scoreChanged(int c, int r)
{
    split::enterScore(*FilterGrid1, *FilterGrid2, planSize, c, r);
    Sortieren();
}

void SplitPlanWindow::FilterGrid2Click()
{
    FilterGrid2Change();
}

void SplitPlanWindow::FilterGrid2SelectCell(int ACol, int ARow, bool&)
{
    FilterGrid2->Options.Editing = true;
    if (ACol < 1 || ARow < 1)
        return;
    for (int k = split::lockMessages(ACol, ARow, planSize); k > 0; --k) {
        FilterGrid2->Options.Editing = false;
        platform::messages().show(platform::MsgKind::Plain, QStringLiteral("Hier keine Eingabe möglich."));
    }
}

void SplitPlanWindow::FilterGrid1RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                              TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clMaroon;
    if (ACol != 0)
        return;
    const int firstGroupRow = k.headerInGroupColour ? 0 : 1;
    if (ARow >= firstGroupRow && ARow < split::LabelRow)
        Can->Brush.Color = Optionen.FarbeGruppe1();
    else if (ARow >= split::LabelRow && ARow < split::StandingsRows)
        Can->Brush.Color = Optionen.FarbeGruppe2();
}

void SplitPlanWindow::FilterGrid2RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int ACol, int ARow,
                                              TGridDrawState State)
{
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clNavy;
    // A first score in the corner cell shows where the next ones go.
    if (k.firstCellHint && !FilterGrid2->Cells(1, 1).isEmpty()
        && ((ACol == 1 && ARow >= 2 && ARow <= 5) || (ACol == 2 && ARow == 1)))
        Can->Brush.Color = Optionen.FarbeGruppe1();
    const int lastGroup = split::GroupSlots;
    if (ARow == 0 && ACol <= lastGroup && (ACol >= 1 || k.headerInGroupColour))
        Can->Brush.Color = Optionen.FarbeGruppe1();
    if (ACol == 0 && ARow >= 1 && ARow <= lastGroup)
        Can->Brush.Color = Optionen.FarbeGruppe2();
    if (ACol >= 1 && ARow >= 1 && ACol <= lastGroup && ARow <= lastGroup && split::isLocked(ACol, ARow, planSize))
        Can->Brush.Color = Optionen.Sperrfarbe();
}
