// "Speichern" and "Laden" of the singles plan window, and the reload of a saved game.
#include "einzelplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "einzel_record.h"
#include "results/dateiwahl.h"

#include <QListWidget>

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
    saveGame(Code, n + 2, [&](TSpiel& spiel) { fillSinglesRecord(spiel, *FilterGrid1, n, RzPanel1->caption()); });
}

void TForm6::Button2Click()
{
    hideForChooser();
    Dateiauswahlzweck = 2;
    Form1->Panel5->setVisible(false);
    Form12 = new TForm12(Form1);
    Form12->openFor(this);
    Form12->FileListBox1->clear();
    Form12->FileListBox1->Update();
    if (Optionen.Spielart() == QLatin1String("Einzelspiel"))
        Form12->FileListBox1->setMask(DatenVerzeichnis + QStringLiteral("E1_*.Tab"));
    Form12->Show();
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
}

void TForm6::prepareReload(int n)
{
    PlanWindow::prepareReload(n);
    Label8->setText(QString::number(AnzahlSpiele * RzSpinner1->value()));
}
