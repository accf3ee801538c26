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

#include <utility>

namespace {

// The grid's file as it is saved; the grid keeps the name.
safesave::File gridFile(TFilterGrid* grid, const QString& path)
{
    grid->SetFileName(path);
    return {path, grid->FileBytes(true, 0)};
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
    std::vector<safesave::File> grids = {
        gridFile(FilterGrid1, DatenVerzeichnis + savednames::standingsFile(code, n, Tagesdatum)),
        gridFile(FilterGrid2, DatenVerzeichnis + savednames::crossFile(code, n, Tagesdatum))};
    const QString previousResult = std::exchange(Spieldatei, savednames::resultFile(code, n, Tagesdatum));
    fillRecord(Spiel);
    // A game's three files are replaced together or not at all: a mixed game would reload
    // standings that its cross table and result list contradict.
    safesave::Failure failed;
    if (!spiel_speichern(std::move(grids), &failed)) {
        Spieldatei = previousResult;
        throw EInOutError(safesave::notSavedMessage(failed));
    }
    FilterGrid1->ModiDaten_False();
    FilterGrid2->ModiDaten_False();
    unsavedScores = false;
    (Optionen.*d.tableHeight)() = tableHeight;
    optionen_speichern(); // the date and the table height, in one write
}

void PlanWindow::chooseSavedGame(const QString& mode, const QString& pattern)
{
    if (d.hidesForChooser)
        hideForChooser();
    Dateiauswahlzweck = 2;
    Form1->Panel5->setVisible(false);
    // A modal window that stays beside its chooser owns it, so that the chooser takes input
    // while the window's modal display runs; the chooser blocks nothing itself.
    QWidget* owner = isModal() && !d.hidesForChooser ? static_cast<QWidget*>(this) : Form1;
    Form12 = new TForm12(owner);
    Form12->openFor(this);
    Form12->FileListBox1->clear();
    Form12->FileListBox1->Update();
    if (mode.isEmpty() || Optionen.Spielart() == mode)
        Form12->FileListBox1->setMask(DatenVerzeichnis + pattern);
    Form12->Show();
}
