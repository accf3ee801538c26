// "Speichern" and "Laden" of the split plan windows, and the reload of a saved game.
#include "splitplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/saved_names.h"
#include "split_record.h"
#include "split_table.h"

QDate SplitPlanWindow::planDate() const
{
    return DateEdit1->date();
}

void SplitPlanWindow::Button1Click()
{
    const int n = entrants();
    saveGame(k.code, n + 3, [&](TSpiel& spiel) { split::fillRecord(spiel, *FilterGrid1, n); });
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
    Auswahldatei.clear();
    Form1->Panel5->setVisible(true);
}

void SplitPlanWindow::Button2Click()
{
    // The split doubles window lists its games whatever mode the main window has meanwhile.
    chooseSavedGame(k.teams ? QString() : k.mode, k.code + QStringLiteral("*.Tab"));
}

void SplitPlanWindow::prepareReload(int)
{
    FilterGrid1->ClearGrid(false);
    FilterGrid2->ClearGrid(false);
    layOutGroups();
    showMatchCount();
}

void SplitPlanWindow::spielLaden(int n, const QString& standingsFile, const QString& crossFile)
{
    teilnehmerzahlPruefen(n, split::GroupSlots, savednames::count(n)); // a group holds ten at most
    PlanWindow::spielLaden(n, standingsFile, crossFile);
}

void SplitPlanWindow::reloadNothing()
{
    ensureBuilt();
    FilterGrid1->setColCount(standingsColumnsFor(entrants()));
    PlanWindow::reloadNothing();
}

void SplitPlanWindow::headReloadedGame(const QString& date)
{
    if (k.reloadHeader)
        RzPanel1->setCaption(QStringLiteral("Turnierplan vom ") + date + QStringLiteral(" für: ")
                             + QStringLiteral("\n\r") + Optionen.Turniertitel().text());
}

void SplitPlanWindow::finishReload(const QString& date)
{
    PlanWindow::finishReload(date);
    FilterGrid2->setFocus();
}
