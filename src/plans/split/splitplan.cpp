#include "splitplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/teams.h"
#include "platform/errors.h"
#include "split_table.h"

#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <limits>
#include <utility>

TForm16* Form16 = nullptr;
TForm17* Form17 = nullptr;

namespace {

PlanDesign splitDesign(bool doubles)
{
    PlanDesign d;
    d.instance = doubles ? QStringLiteral("Form17") : QStringLiteral("Form16");
    d.caption = doubles ? QStringLiteral("Doppelsplittspiel") : QStringLiteral("Spielplan Splittspiel");
    d.planArea = QStringLiteral("Panel5");
    d.clockDisplay = QStringLiteral("Panel4");
    d.dateEdit = QStringLiteral("DateEdit1");
    d.timeOfDay = QStringLiteral("RxClock1");
    d.viewPanel = QStringLiteral("Panel7");
    d.viewPanelWidth = doubles ? 250 : 251;
    d.rowLabel = QStringLiteral("Label4");
    d.fontLabel = QStringLiteral("Label2");
    d.widthLabel = QStringLiteral("Label10");
    d.soundButton = QStringLiteral("SpeedButton1");
    d.resetButton = QStringLiteral("SpeedButton2");
    d.button4 = QStringLiteral("Ergebnis löschen");
    d.bottomBarHeight = 41;
    d.buttonWidth = 90;
    d.helpWidth = 75;
    d.helpGap = 35;
    d.firstColumnWidth = doubles ? 160 : 120;
    d.designedRowHeight = 24;
    d.designedFontSize = 8;
    d.standingsColumns = 16;
    d.standingsRows = split::StandingsRows;
    d.crossColumns = 11;
    d.crossRows = 11;
    d.standingsFirstColour = colors::clWindow;
    d.standingsMarkColour = 0x8FE2E4; // light yellow
    d.lastColumnApart = false;
    d.standingsFont = QStringLiteral("Microsoft Sans Serif");
    d.crossFont = QStringLiteral("Microsoft Sans Serif");
    d.crossFontSize = 8;
    d.crossScrollsSideways = false;
    d.clock = doubles ? &matchclock::Doppelsplittspiel : &matchclock::Splittspiel;
    d.tableHeight = doubles ? &TOptionen::HoeheTabelle1D2 : &TOptionen::HoeheTabelle1E2;
    d.rowHeight = doubles ? &TOptionen::ZeilenhoeheD2 : &TOptionen::ZeilenhoeheE2;
    d.fontSize = doubles ? &TOptionen::SchriftgroesseD2 : &TOptionen::SchriftgroesseE2;
    d.firstColumn = doubles ? &TOptionen::Spalte1BreiteD2 : &TOptionen::Spalte1BreiteE2;
    d.tableHeightMaximum = std::numeric_limits<int>::max();
    d.saveRowHeight = true;
    d.saveFontSize = true;
    d.firstColumnHandler = true;
    return d;
}

//                           code, mode, teams, placeholder, header in group colour, first-cell hint, reload header
const SplitKind SplitSingles{QStringLiteral("E2"), QStringLiteral("Splittspiel"), false, QStringLiteral("/"), true,
                             false, false};
const SplitKind SplitDoubles{QStringLiteral("D2"), QStringLiteral("Doppelsplittspiel"), true, QStringLiteral(" / "),
                             false, true, true};

} // namespace

SplitPlanWindow::SplitPlanWindow(const PlanDesign& design, const SplitKind& kind, QWidget* parent)
    : PlanWindow(design, parent), k(kind)
{
}

void SplitPlanWindow::buildOwnControls()
{
    Panel5 = planArea;
    Panel4 = clockDisplay;
    DateEdit1 = dateEdit;
    RxClock1 = timeOfDay;
    Panel7 = viewPanel;
    Label2 = fontLabel;
    Label4 = rowLabel;
    Label10 = widthLabel;
    SpeedButton1 = soundButton;
    SpeedButton2 = resetButton;
    FilterGrid2->OnClick = [this](TFilterGrid*) { platform::guardHandler([this] { FilterGrid2Click(); }); };
    FilterGrid2->OnSelectCell = [this](FilterGridCore*, int c, int r, bool& can) { FilterGrid2SelectCell(c, r, can); };
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    placeButtons();
}

void SplitPlanWindow::daten_ansehen()
{
    ensureBuilt();
    planSize = PlanGroesse; // the opening has checked it
    applyFontSize((Optionen.*design().fontSize)());
    applyRowHeight((Optionen.*design().rowHeight)());
    RxSpinEdit2->setValue((Optionen.*design().rowHeight)());
    RxSpinEdit3->setValue((Optionen.*design().fontSize)());
    layOutGroups();
    for (int r = 1; r <= split::GroupSlots; ++r) {
        FilterGrid1->setCells(0, split::standingsRow(1, r), groupName(1, r));
        FilterGrid1->setCells(0, split::standingsRow(2, r), groupName(2, r));
        FilterGrid2->setCells(r, 0, crossHeader(r));
        FilterGrid2->setCells(0, r, groupName(2, r));
    }
    showMatchCount();
    fitTables();
}

void SplitPlanWindow::layOutGroups()
{
    const int n = planSize;
    FilterGrid1->setRowCount(split::StandingsRows);
    FilterGrid1->setColCount(n + 3);
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        for (int c = 1; c < grid->ColCount(); ++c)
            grid->setColWidths(c, 0);
    layOutStandings((Optionen.*design().tableHeight)());
    SpeedButton1->move(Panel7->x() - 50, SpeedButton1->y());
    showTitle(entrants());
    FilterGrid1->setCells(0, 0, QStringLiteral("Gruppe 1"));
    for (int c = 1; c <= n; ++c)
        FilterGrid1->setCells(c, 0, QStringLiteral("Spiel ") + QString::number(c));
    FilterGrid1->setCells(n + 1, 0, QStringLiteral("Ges."));
    FilterGrid1->setCells(n + 2, 0, QStringLiteral(" Plz."));
    FilterGrid1->setCells(0, split::LabelRow, QStringLiteral("        Gruppe 2"));
    FilterGrid2->setCells(0, 0, QStringLiteral("Spieler"));
    for (int c = 2; c <= n; ++c)
        FilterGrid1->SetColType(c, QLatin1Char('I'), 37);
    AnzahlSpiele = matchCount();
}

qint64 SplitPlanWindow::standingsShare(int planHeight) const
{
    return qint64(std::trunc(planHeight / 3.0 * 2.0));
}

void SplitPlanWindow::fitTables()
{
    FilterGrid1->ColInfo_Set(-1);
    FilterGrid2->ColInfo_Set(-1);
    FilterGrid1->ColSetMaxWidths(false, false, true);
    FilterGrid2->ColSetMaxWidths(false, false, true);
}

void SplitPlanWindow::Button3Click()
{
    (Optionen.*design().tableHeight)() = RxSpinEdit1->value();
    optionen_speichern();
    Form1->Panel5->setVisible(true);
    clock->reset();
    Close();
}

void SplitPlanWindow::Button4Click()
{
    endCellEdits(); // the scores typed are dropped, the one being typed too
    Close();
    if (modalDepth > 0)
        reopenWanted = true; // not from inside the modal display that is ending
    else
        Form1->urnierplananzeigen1Click(); // a window without modality: a new one replaces it
}

int SplitPlanWindow::ShowModal()
{
    ++modalDepth;
    const int result = PlanWindow::ShowModal();
    --modalDepth;
    return result;
}

bool SplitPlanWindow::takeReopen()
{
    return std::exchange(reopenWanted, false);
}

QString SplitPlanWindow::titleFor(int n) const
{
    return k.teams ? QStringLiteral("Doppelspiel für zwei Mannschaften in ") + QString::number(n)
                         + QStringLiteral(" Gruppen")
                   : QStringLiteral("Spielplan für ") + QString::number(2 * n)
                         + QStringLiteral(" Spieler in zwei Gruppen.");
}

void SplitPlanWindow::showMatchCount()
{
    // The doubles window shows the count in Label3, the singles window in Label8.
    (k.teams ? Label3 : Label8)->setText(QString::number(matchCount()));
    clock->showTotal(RzSpinner1->value());
}

int SplitPlanWindow::firstSlot(int group, int kk) const
{
    const int perEntrant = k.teams ? 2 : 1;
    return (group == 1 ? 0 : split::GroupSlots * perEntrant) + perEntrant * (kk - 1) + 1;
}

QString SplitPlanWindow::entrantName(int slot) const
{
    return k.teams ? teamName(slot, slot + 1) : Gruppe.Namen(slot).text();
}

QString SplitPlanWindow::groupName(int group, int kk) const
{
    const int slot = firstSlot(group, kk);
    return split::nameOrPlaceholder(Gruppe.Namen(slot), entrantName(slot), k.placeholder);
}

QString SplitPlanWindow::crossHeader(int kk) const
{
    return entrantName(firstSlot(1, kk));
}

// ---- split singles --------------------------------------------------------------------------

TForm16::TForm16(QWidget* parent) : SplitPlanWindow(splitDesign(false), SplitSingles, parent)
{
    FormCreate();
}

void TForm16::FormCreate()
{
    fitFrameToWorkArea();
}

// ---- split doubles --------------------------------------------------------------------------

TForm17::TForm17(QWidget* parent) : SplitPlanWindow(splitDesign(true), SplitDoubles, parent)
{
    FormCreate();
}

void TForm17::buildOwnControls()
{
    SplitPlanWindow::buildOwnControls();
    // In this window the count stands in Label3 and the "x" in Label8.
    const QRect count = Label8->geometry();
    Label8->setGeometry(Label3->geometry());
    Label3->setGeometry(count);
    Label3->setAlignment(Qt::AlignCenter);
    Label8->setText(QStringLiteral("x"));
    Label3->clear();
}

void TForm17::FormCreate()
{
    fitFrameToWorkArea();
}

