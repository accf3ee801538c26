// "Speichern" and "Laden" of the singles plan window, and the reload of a saved game.
#include "einzelplan.h"

#include "cross_table.h"
#include "data/shared_data.h"
#include "einzel_record.h"


namespace {

const QString Code = QStringLiteral("E1");

} // namespace

void TForm6::Button1Click()
{
    Daten_speichern();
}

void TForm6::Daten_speichern()
{
    const int n = planSize;
    const std::vector<int> rows = roundrobin::rowsOfEntrants(*FilterGrid1, n);
    saveGame(Code, n + 2, [&](TSpiel& spiel) { fillSinglesRecord(spiel, *FilterGrid1, rows, n, RzPanel1->caption()); });
}

void TForm6::Button2Click()
{
    chooseSavedGame(QStringLiteral("Einzelspiel"), Code + QStringLiteral("_*.Tab"));
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
}

void TForm6::gameLoaded(int n)
{
    roundrobin::takeLoadedGame(*FilterGrid1, *FilterGrid2, n);
}

void TForm6::prepareReload(int n)
{
    PlanWindow::prepareReload(n);
    Label8->setText(QString::number(AnzahlSpiele * RzSpinner1->value()));
}
