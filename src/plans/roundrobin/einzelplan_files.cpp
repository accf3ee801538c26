// "Speichern" and "Laden" of the singles plan window, and the reload of a saved game.
#include "einzelplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "einzel_record.h"
#include "plans/common/saved_names.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "results/dateiwahl.h"

#include <QListWidget>

namespace {

const QString Code = QStringLiteral("E1");

QString notSaved(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(path);
}

// A game file that cannot be written is reported: the organiser must not believe it saved.
void saveGrid(TFilterGrid* grid, const QString& path)
{
    grid->SetFileName(path);
    bool written = false;
    try {
        written = grid->SaveToFile(true, 0);
    } catch (const EInOutError&) {
        written = false;
    }
    if (!written)
        throw EInOutError(notSaved(path));
}

} // namespace

void TForm6::Button1Click()
{
    Daten_speichern();
}

void TForm6::Daten_speichern()
{
    Tagesdatum = QDate::currentDate();
    Optionen.Turnierdatum() = german::formatDate(Tagesdatum);
    const int n = planSize; // the game's own count, also after a reload of another size
    FilterGrid1->setColCount(n + 2);
    saveGrid(FilterGrid1, DatenVerzeichnis + savednames::standingsFile(Code, n, Tagesdatum));
    saveGrid(FilterGrid2, DatenVerzeichnis + savednames::crossFile(Code, n, Tagesdatum));
    optionen_speichern();
    Optionen.HoeheTabelle1E1() = RxSpinEdit1->value();
    Spieldatei = savednames::resultFile(Code, n, Tagesdatum);
    optionen_speichern();
    fillSinglesRecord(Spiel, *FilterGrid1, n, RzPanel1->caption());
    if (!spiel_speichern())
        throw EInOutError(notSaved(DatenVerzeichnis + Spieldatei));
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

void TForm6::clearTables(int n)
{
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2}) {
        const int rows = std::max(grid->RowCount(), 41);
        for (int r = 0; r < rows; ++r)
            grid->setRowText(r, QString()); // every stored cell, also beyond the counts
        grid->SortFelderLeeren();
    }
    FilterGrid1->setRowCount(n + 1);
    FilterGrid1->setColCount(n + 2);
    FilterGrid2->setRowCount(n + 1);
    FilterGrid2->setColCount(n + 1);
    AnzahlSpiele = n * (n - 1) / 2;
    Label8->setText(QString::number(AnzahlSpiele * RzSpinner1->value()));
    clock->showTotal(RzSpinner1->value());
}

void TForm6::spielLaden(int n, const QString& standingsFile, const QString& crossFile)
{
    planSize = n;
    PlanGroesse = n;
    clearTables(n);
    FilterGrid1->SetFileName(standingsFile);
    FilterGrid1->LoadFromFile(true, false, -1, 0);
    FilterGrid1->setColCount(n + 2);
    FilterGrid2->SetFileName(crossFile);
    FilterGrid2->LoadFromFile(true, false, -1, 0);
    chooserDone();
    ListBox1->clear();
    Sortieren();
    raise();
    activateWindow();
    FilterGrid1->ColSetMaxWidths(true, false, true);
}
