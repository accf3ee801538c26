// "Turnierplan anzeigen": prepares and shows the plan window of the current mode.
#include "main_window.h"

#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/controls.h"
#include "plans/common/name_table.h"
#include "plans/roundrobin/doppelplan.h"
#include "plans/roundrobin/einzelplan.h"
#include "plans/split/splitplan.h"
#include "platform/german.h"
#include "platform/modal/modality.h"
#include "results/reload.h"

#include <QDateEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// A window made anew at every opening replaces the last one, whose clock stops with it.
template <typename Window>
Window* freshWindow(Window*& global)
{
    if (global) {
        global->endCellEdits(); // an open edit goes with its window, handed on to no table
        global->Timer1->stop();
        // A window still open, or waiting for its file chooser, is inside its own opening; one
        // that a box or dialog waiting on the stack stands over goes once that has returned.
        if (global->isOpen()) {
            global->hide();
            global->deleteLater();
        } else {
            platform::deleteWhenUnused(global);
        }
    }
    global = new Window(Form1);
    return global;
}

void emptyTables(PlanWindow* w)
{
    w->endCellEdits();
    w->FilterGrid1->ClearGrid(false);
    w->FilterGrid2->ClearGrid(false);
}

void colourTables(PlanWindow* w)
{
    w->FilterGrid1->setColor(Optionen.Hintergrundfarbe());
    w->FilterGrid2->setColor(Optionen.Hintergrundfarbe());
}

void fitTables(PlanWindow* w)
{
    w->FilterGrid1->ColSetMaxWidths(false, false, true);
    w->FilterGrid2->ColSetMaxWidths(false, false, true);
}

const QString LineFeedReturn = QStringLiteral("\n\r");

void openDoubles()
{
    TForm5* w = Form5;
    w->ensureBuilt();
    Spielcode = QStringLiteral("D1");
    gruppe_lesen();
    emptyTables(w);
    w->applyRowHeight(Optionen.ZeilenhoeheD1());
    w->RxSpinEdit1->setValue(Optionen.HoeheTabelle1D1());
    w->RxSpinEdit2->setValue(Optionen.ZeilenhoeheD1());
    w->RxSpinEdit3->setValue(Optionen.SchriftgroesseD1());
    w->applyFontSize(Optionen.SchriftgroesseD1());
    colourTables(w);
    w->ListBox1->clear();
    w->showTitle(Optionen.Teilnehmerzahl());
    w->Button4Click();
    w->Timer1->stop();
    Tagesdatum = QDate::currentDate();
    w->DateEdit1->setDate(Tagesdatum);
    optionen_speichern();
    w->FilterGrid1->CleanBlueCell();
    w->daten_ansehen();
    w->RzPanel1->setCaption(w->headerText(QStringLiteral("\r\n")));
    w->setFirstColumnWidth();
    fitTables(w);
    w->ShowModal();
}

// The singles window made anew and prepared for a plan of n entrants.
TForm6* prepareSingles(int n)
{
    Spielcode = QStringLiteral("E1");
    gruppe_lesen();
    PlanGroesse = n;
    TForm6* w = freshWindow(Form6);
    emptyTables(w);
    w->RxSpinEdit1->setValue(Optionen.HoeheTabelle1E1());
    w->RxSpinEdit3->setValue(Optionen.PlanSchriftgroesse() < 8 ? 8 : int(Optionen.SchriftgroesseE1()));
    w->RxSpinEdit3->setValue(Optionen.SchriftgroesseE1());
    w->RxSpinEdit2->setValue(Optionen.ZeilenhoeheE1());
    w->ListBox1->clear();
    w->showTitle(n);
    w->DateEdit2->setDate(QDate::currentDate());
    w->RzPanel1->setCaption(w->headerText(LineFeedReturn));
    w->layOut();
    w->SpeedButton4->move(w->Panel6->x() - 40, w->SpeedButton4->y());
    w->FilterGrid1->CleanBlueCell();
    w->applyFontSize(Optionen.SchriftgroesseE1());
    colourTables(w);
    w->Timer1->stop();
    optionen_speichern();
    w->daten_ansehen();
    w->setFirstColumnWidth();
    fitTables(w);
    return w;
}

void openSingles()
{
    prepareSingles(Optionen.Teilnehmerzahl())->ShowModal();
}

void openSplitSingles()
{
    TForm16* w = Form16;
    w->ensureBuilt();
    Spielcode = QStringLiteral("E2");
    gruppe_lesen();
    emptyTables(w);
    w->RxSpinEdit3->setValue(Optionen.SchriftgroesseE2() < 8 ? 10 : int(Optionen.SchriftgroesseE2()));
    w->RxSpinEdit1->setValue(Optionen.HoeheTabelle1E2());
    w->RxSpinEdit2->setValue(Optionen.ZeilenhoeheE2());
    w->ListBox1->clear();
    w->showTitle(Optionen.Teilnehmerzahl());
    w->DateEdit1->setDate(QDate::currentDate());
    colourTables(w);
    PlanGroesse = Optionen.Teilnehmerzahl();
    w->daten_ansehen();
    w->FilterGrid1->CleanBlueCell();
    w->applyFontSize(Optionen.SchriftgroesseE2());
    w->Timer1->stop();
    w->clock->minutesChanged();
    w->RzPanel1->setCaption(w->headerText(LineFeedReturn));
    w->setFirstColumnWidth();
    optionen_speichern();
    w->ShowModal();
    if (w->takeReopen()) // "Ergebnis löschen" asked for a fresh plan
        Form1->urnierplananzeigen1Click();
}

void openSplitDoubles()
{
    Spielcode = QStringLiteral("D2");
    TForm17* w = freshWindow(Form17);
    w->ensureBuilt();
    gruppe_lesen();
    emptyTables(w);
    w->RxSpinEdit3->setValue(Optionen.SchriftgroesseD2() < 8 ? 8 : int(Optionen.SchriftgroesseD2()));
    w->RxSpinEdit3->setValue(Optionen.SchriftgroesseD2());
    w->RxSpinEdit1->setValue(Optionen.HoeheTabelle1D2());
    w->RxSpinEdit2->setValue(Optionen.ZeilenhoeheD2());
    w->ListBox1->clear();
    w->DateEdit1->setDate(QDate::currentDate());
    colourTables(w);
    w->Timer1->stop();
    w->Panel4->setText(QStringLiteral("00 : 00"));
    w->daten_ansehen();
    w->RzSpinner1->setValue(1); // arms the clock for one minute
    w->FilterGrid1->CleanBlueCell();
    w->applyFontSize(Optionen.SchriftgroesseD2());
    w->RzPanel1->setCaption(w->headerText(LineFeedReturn));
    w->setFirstColumnWidth();
    optionen_speichern();
    w->Show();
}

// The count a plan is laid out with: it sizes every table of the plan, so one outside the
// range of `mode` (none: no plan mode) opens none.
void takePlanCount(int count, const savedname::Mode* mode)
{
    if (mode)
        teilnehmerzahlPruefen(count, mode->maxCount);
    UhrGestartet = 0;
    PlanGroesse = count;
}

} // namespace

void TForm1::einzelplanVorbereiten(int count)
{
    optionen_lesen();
    takePlanCount(count, savedname::byCode(QStringLiteral("E1")));
    prepareSingles(count);
}

void TForm1::urnierplananzeigen1Click()
{
    // The opening replaces the plan of the mode the options file names: scores typed into it
    // and not saved go only when the organiser lets them, and "Nein" leaves everything as it was.
    if (const savedname::Mode* next = savedname::byName(gespeicherte_optionen().Spielart()))
        if (!PlanWindow::mayDropUnsavedScores({reload::windowOf(*next)}))
            return;
    optionen_lesen();
    const QString mode = Optionen.Spielart();
    takePlanCount(Optionen.Teilnehmerzahl(), savedname::byName(mode));
    hidePanel5();
    if (mode == QLatin1String("Doppelspiel"))
        openDoubles(); // fits its tables before it shows
    else if (mode == QLatin1String("Einzelspiel"))
        openSingles();
    else if (mode == QLatin1String("Splittspiel"))
        openSplitSingles();
    else if (mode == QLatin1String("Doppelsplittspiel"))
        openSplitDoubles();
}
