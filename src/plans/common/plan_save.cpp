// "Speichern" and "Laden" of the plan windows: the three files of a game and the options,
// and the file chooser on the saved games of the mode.
#include "plan_window.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "platform/errors.h"
#include "platform/german.h"
#include "platform/safe_save.h"
#include "results/dateiwahl.h"
#include "saved_names.h"

namespace {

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
        throw EInOutError(safesave::notSavedMessage(path));
}

} // namespace

void PlanWindow::saveGame(const QString& code, int standingsColumns, const std::function<void(TSpiel&)>& fillRecord)
{
    // Everything the save converts is taken first, so a value that fails leaves every file as it was.
    const int tableHeight = RxSpinEdit1->value();
    const int n = planSize; // the game's own count, also after a reload of another size
    Tagesdatum = planDate();
    Optionen.Turnierdatum() = german::formatDate(Tagesdatum);
    FilterGrid1->setColCount(standingsColumns);
    saveGrid(FilterGrid1, DatenVerzeichnis + savednames::standingsFile(code, n, Tagesdatum));
    saveGrid(FilterGrid2, DatenVerzeichnis + savednames::crossFile(code, n, Tagesdatum));
    Spieldatei = savednames::resultFile(code, n, Tagesdatum);
    (Optionen.*d.tableHeight)() = tableHeight;
    optionen_speichern(); // the date and the table height, in one write

    fillRecord(Spiel);
    if (!spiel_speichern())
        throw EInOutError(safesave::notSavedMessage(DatenVerzeichnis + Spieldatei));
}

void PlanWindow::chooseSavedGame(const QString& mode, const QString& code)
{
    if (isModal())
        hideForChooser(); // a modal window would keep the chooser from taking input
    Dateiauswahlzweck = 2;
    Form1->Panel5->setVisible(false);
    Form12 = new TForm12(Form1);
    Form12->openFor(this);
    Form12->FileListBox1->clear();
    Form12->FileListBox1->Update();
    if (mode.isEmpty() || Optionen.Spielart() == mode)
        Form12->FileListBox1->setMask(DatenVerzeichnis + code + QStringLiteral("_*.Tab"));
    Form12->Show();
}
