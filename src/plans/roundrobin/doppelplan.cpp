#include "doppelplan.h"

#include "app/main_window.h"
#include "cross_table.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/teams.h"
#include "platform/errors.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

TForm5* Form5 = nullptr;

namespace {

PlanDesign doppelDesign()
{
    PlanDesign d;
    d.instance = QStringLiteral("Form5");
    d.caption = QStringLiteral("Spielplan für 10 Gruppen");
    d.planArea = QStringLiteral("Panel8");
    d.clockDisplay = QStringLiteral("Panel4");
    d.dateEdit = QStringLiteral("DateEdit1");
    d.timeOfDay = QStringLiteral("RxClock2");
    d.viewPanel = QStringLiteral("Panel7");
    d.viewPanelWidth = 243;
    d.rowLabel = QStringLiteral("Label4");
    d.fontLabel = QStringLiteral("Label2");
    d.widthLabel = QStringLiteral("Label10");
    d.soundButton = QStringLiteral("SpeedButton1");
    d.resetButton = QStringLiteral("SpeedButton2");
    d.button4 = QStringLiteral("Daten löschen");
    d.bottomBarHeight = 40;
    d.buttonWidth = 80;
    d.helpWidth = 75;
    d.helpGap = 16;
    d.firstColumnWidth = 160;
    d.designedRowHeight = 24;
    d.designedFontSize = 8; // the window font, Tahoma 11 pixels
    d.standingsColumns = 26;
    d.standingsRows = 21;
    d.crossColumns = 21;
    d.crossRows = 21;
    d.standingsFirstColour = colors::clBtnFace;
    d.standingsMarkColour = colors::clGradientInactiveCaption;
    d.lastColumnApart = true;
    d.standingsFont = QString();
    d.crossFont = QStringLiteral("Tahoma");
    d.crossFontSize = 8;
    d.crossScrollsSideways = true;
    d.clock = &matchclock::Doppelspiel;
    d.tableHeight = &TOptionen::HoeheTabelle1D1;
    d.rowHeight = &TOptionen::ZeilenhoeheD1;
    d.fontSize = &TOptionen::SchriftgroesseD1;
    d.firstColumn = &TOptionen::Spalte1BreiteD1;
    d.tableHeightMaximum = 1000;
    d.saveRowHeight = false;
    d.saveFontSize = false;
    d.firstColumnHandler = true;
    d.hidesForChooser = true;
    return d;
}

// Font size of both tables for n teams; 0: the stored size.
int fontBand(int n)
{
    if (n == 14)
        return 10;
    if (n >= 16 && n <= 19)
        return 9;
    if (n == 20)
        return 8;
    return 0;
}

} // namespace

TForm5::TForm5(QWidget* parent) : PlanWindow(doppelDesign(), parent)
{
    FormCreate();
}

void TForm5::buildOwnControls()
{
    Panel8 = planArea;
    Panel4 = clockDisplay;
    DateEdit1 = dateEdit;
    Panel7 = viewPanel;
    Label2 = fontLabel;
    Label4 = rowLabel;
    Label10 = widthLabel;
    SpeedButton1 = soundButton;
    SpeedButton2 = resetButton;
    FilterGrid1->SetSortierCols(QStringLiteral("Plz."));
    FilterGrid1->SetFilterEd(true);
    FilterGrid2->OnClick = [this](TFilterGrid*) { platform::guardHandler([this] { FilterGrid2Click(); }); };
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    placeButtons();
}

void TForm5::FormCreate()
{
    fitFrameToWorkArea();
    Timer1->stop();
}

void TForm5::NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ)
{
    grid->SetColType(col, typ, align);
}

void TForm5::applyFontBand(int n)
{
    const int band = fontBand(n);
    if (band == 0) {
        if (n >= 4 && n <= 13) {
            applyFontSize(Optionen.SchriftgroesseD1());
            RxSpinEdit3->setValue(Optionen.SchriftgroesseD1());
            if (n <= 7)
                Optionen.PlanSchriftgroesse() = Optionen.SchriftgroesseD1();
        }
        return;
    }
    // The band fits the plan on the screen; the stored size stays the organiser's own.
    applyFontSize(band);
    if (n >= 16) {
        const QSignalBlocker keep(RxSpinEdit3);
        RxSpinEdit3->setValue(band);
    }
}

void TForm5::daten_ansehen()
{
    ensureBuilt();
    optionen_lesen();
    const int n = PlanGroesse;
    planSize = n;
    layOut();
    SpeedButton1->move(Panel7->x() - 50, SpeedButton1->y());
    FilterGrid1->setFixedColor(colors::clBtnFace);
    FilterGrid2->setFixedColor(colors::clBtnFace);
    const bool sized = n >= 1 && n <= 20;
    if (sized) {
        FilterGrid1->setRowCount(n + 1);
        FilterGrid1->setColCount(n + 2);
        FilterGrid2->setColCount(n + 1);
        FilterGrid2->setRowCount(n + 1);
    }
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        for (int c = 1; c < grid->ColCount(); ++c)
            grid->setColWidths(c, 0);
    applyFirstColumn(storedFirstColumn());
    layOutStandings(Optionen.HoeheTabelle1D1());

    applyRowHeight(Optionen.ZeilenhoeheD1());
    RxSpinEdit2->setValue(Optionen.ZeilenhoeheD1());
    applyFontBand(n);

    AnzahlSpiele = matchCount();
    Label8->setText(QString::number(AnzahlSpiele));
    // Every opening arms the clock for one minute: "Start" enabled, total time for one minute.
    RzSpinner1->setValue(1);
    clock->minutesChanged();

    if (sized) {
        FilterGrid1->setCells(0, 0, QStringLiteral("Gruppen"));
        FilterGrid2->setCells(0, 0, QStringLiteral("Gruppen"));
        for (int k = 1; k <= 19 && k < n; ++k)
            FilterGrid1->setCells(k, 0, QStringLiteral("Sp.") + QString::number(k));
        FilterGrid1->setCells(n, 0, QStringLiteral("Ges."));
        FilterGrid1->setCells(n + 1, 0, QStringLiteral(" Plz."));
        for (int k = 1; k <= n; ++k) {
            const QString team = teamName(2 * k - 1, 2 * k);
            FilterGrid1->setCells(0, k, team);
            FilterGrid2->setCells(k, 0, team);
            FilterGrid2->setCells(0, k, team);
        }
    }
    if (sized)
        roundrobin::numberLayoutRows(*FilterGrid1, n);
    NewColFeatures1(FilterGrid1, 0, 36, QLatin1Char(' '));
    for (int c = 1; c <= roundrobin::lastNumberColumn(n); ++c)
        NewColFeatures1(FilterGrid1, c, 37, QLatin1Char('I'));
    // A reloaded game leaves only its own columns' settings, and making settings for a
    // column beyond the count adds that column: the plan keeps its N + 2 columns.
    if (sized)
        FilterGrid1->setColCount(n + 2);
    FilterGrid1->ColInfo_Set(-1);
    FilterGrid2->ColInfo_Set(-1);
    applyFirstColumn(storedFirstColumn());
    FilterGrid1->ColSetMaxWidths(false, false, true);
    FilterGrid2->ColSetMaxWidths(false, false, true);
}

void TForm5::Button3Click()
{
    Optionen.HoeheTabelle1D1() = RxSpinEdit1->value();
    optionen_speichern();
    clock->reset();
    Close();
    Form1->Panel5->setVisible(true);
}

void TForm5::Button4Click()
{
    clearScores();
}
