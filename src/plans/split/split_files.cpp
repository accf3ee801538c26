// "Speichern" and "Laden" of the split plan windows, and the reload of a saved game.
#include "splitplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/table_file.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "results/dateiwahl.h"
#include "split_names.h"
#include "split_record.h"
#include "split_table.h"

#include <QListWidget>
#include <algorithm>

void SplitPlanWindow::Button1Click()
{
    // Every value is taken before the first file is written, so a game is never half saved.
    const QDate date = DateEdit1->date();
    const int n = size;
    const int tableHeight = RxSpinEdit1->value();
    Optionen.Turnierdatum() = german::formatDate(date);
    tablefile::save(FilterGrid1, DatenVerzeichnis + split::standingsFile(k.code, n, date));
    tablefile::save(FilterGrid2, DatenVerzeichnis + split::crossFile(k.code, n, date));
    optionen_speichern();
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
    (Optionen.*design().tableHeight)() = tableHeight;
    optionen_speichern();
    Spieldatei = split::resultFile(k.code, n, date);
    split::fillRecord(Spiel, *FilterGrid1, n);
    if (!spiel_speichern())
        throw EInOutError(tablefile::notSaved(DatenVerzeichnis + Spieldatei));
    Auswahldatei.clear();
    Form1->Panel5->setVisible(true);
}

void SplitPlanWindow::Button2Click()
{
    Dateiauswahlzweck = 2;
    Form1->Panel5->setVisible(false);
    Form12 = new TForm12(Form1);
    Form12->openFor(this);
    if (isModal())
        hideForChooser(); // a modal window would keep the chooser from taking input
    Form12->FileListBox1->clear();
    Form12->FileListBox1->Update();
    Form12->FileListBox1->setMask(DatenVerzeichnis + k.code + QStringLiteral("*.Tab"));
    Form12->Show();
}

void SplitPlanWindow::spielLaden(int n, const QString& standingsFile, const QString& crossFile, const QString& date)
{
    size = std::clamp(n, 1, split::GroupSlots);
    FilterGrid1->ClearGrid(false);
    FilterGrid2->ClearGrid(false);
    layOutGroups();
    FilterGrid1->SetFileName(standingsFile);
    FilterGrid1->LoadFromFile(true, false, -1, 0);
    FilterGrid1->setColCount(size + 3);
    FilterGrid2->SetFileName(crossFile);
    FilterGrid2->LoadFromFile(true, false, -1, 0);
    showMatchCount();
    chooserDone();
    ListBox1->clear();
    Sortieren();
    if (k.reloadHeader)
        RzPanel1->setCaption(QStringLiteral("Turnierplan vom ") + date + QStringLiteral(" für: ") + QStringLiteral("\n\r")
                             + Optionen.Turniertitel().text());
    raise();
    activateWindow();
    FilterGrid2->setFocus();
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
}
