#include "einzelplan.h"

#include "app/main_window.h"
#include "cross_table.h"
#include "data/shared_data.h"
#include "platform/errors.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>

#include <limits>

TForm6* Form6 = nullptr;

namespace {

PlanDesign einzelDesign()
{
    PlanDesign d;
    d.instance = QStringLiteral("Form6");
    d.caption = QStringLiteral("Turnierplan Einzelspiel");
    d.planArea = QStringLiteral("Panel8");
    d.clockDisplay = QStringLiteral("Panel5");
    d.dateEdit = QStringLiteral("DateEdit2");
    d.timeOfDay = QStringLiteral("RxClock1");
    d.viewPanel = QStringLiteral("Panel6");
    d.viewPanelWidth = 243;
    d.rowLabel = QStringLiteral("Label11");
    d.fontLabel = QStringLiteral("Label10");
    d.widthLabel = QStringLiteral("Label12");
    d.soundButton = QStringLiteral("SpeedButton4");
    d.resetButton = QStringLiteral("SpeedButton3");
    d.button4 = QStringLiteral("Daten löschen");
    d.bottomBarHeight = 40;
    d.buttonWidth = 80;
    d.helpWidth = 80;
    d.helpGap = 6;
    d.firstColumnWidth = 100;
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
    d.crossFont = QStringLiteral("Microsoft Sans Serif");
    d.crossFontSize = 9;
    d.crossScrollsSideways = false;
    d.clock = &matchclock::Einzelspiel;
    d.tableHeight = &TOptionen::HoeheTabelle1E1;
    d.rowHeight = &TOptionen::ZeilenhoeheE1;
    d.fontSize = &TOptionen::SchriftgroesseE1;
    d.firstColumn = &TOptionen::Spalte1BreiteE1;
    d.tableHeightMaximum = std::numeric_limits<int>::max();
    d.saveRowHeight = true;
    d.saveFontSize = true;
    d.firstColumnHandler = false;
    d.hidesForChooser = true;
    return d;
}

// Font size of both tables for n entrants; 0 keeps the size the opening prepared.
int fontBand(int n)
{
    switch (n) {
    case 14: return 10;
    case 16: case 18: return 9;
    case 20: return 8;
    default: return 0;
    }
}

} // namespace

TForm6::TForm6(QWidget* parent) : PlanWindow(einzelDesign(), parent)
{
    ensureBuilt(); // made anew at every opening, so built at once
    Panel8 = planArea;
    Panel5 = clockDisplay;
    DateEdit2 = dateEdit;
    RxClock1 = timeOfDay;
    Panel6 = viewPanel;
    Label10 = fontLabel;
    Label11 = rowLabel;
    Label12 = widthLabel;
    SpeedButton3 = resetButton;
    SpeedButton4 = soundButton;

    FilterGrid1->SetSortierenEd(true);
    FilterGrid1->SortMouseEd = true;
    FilterGrid1->SetFilterEd(true);
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    FormCreate();
}

void TForm6::FormCreate()
{
    fitFrameToWorkArea();
    placeButtons();
}

QString TForm6::titleFor(int n) const
{
    return QStringLiteral("Spielplan für ") + QString::number(n) + QStringLiteral(" Spieler");
}

void TForm6::NewColFeatures1(TFilterGrid* grid, int col, QChar typ, int align)
{
    grid->SetColType(col, typ, align);
}

void TForm6::daten_ansehen()
{
    // The plan's count: the options' at an opening, a saved game's when its reload makes the window.
    const int n = PlanGroesse;
    planSize = n;
    FilterGrid1->setFixedColor(colors::clBtnFace);
    FilterGrid2->setFixedColor(colors::clBtnFace);
    const bool sized = n >= 1 && n <= 20; // no layout for a count no group can have
    if (sized) {
        FilterGrid1->setRowCount(n + 1);
        FilterGrid1->setColCount(n + 2);
        FilterGrid2->setColCount(n + 1);
        FilterGrid2->setRowCount(n + 1);
    }
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        for (int c = 1; c < grid->ColCount(); ++c)
            grid->setColWidths(c, 0);
    layOutStandings(Optionen.HoeheTabelle1E1());
    RzSpinner2->setValue(Optionen.Spalte1BreiteE1());

    const int band = fontBand(n);
    if (band > 0 || n == 4 || n == 6 || n == 8 || n == 10 || n == 12) {
        applyRowHeight(Optionen.ZeilenhoeheE1());
        RxSpinEdit2->setValue(Optionen.ZeilenhoeheE1());
        if (band > 0) {
            applyFontSize(band);
            RxSpinEdit3->setValue(band);
            Optionen.PlanSchriftgroesse() = band;
        } else {
            applyFontSize(Optionen.SchriftgroesseE1());
            RxSpinEdit3->setValue(Optionen.SchriftgroesseE1());
            Optionen.PlanSchriftgroesse() = n == 10 ? 11 : int(Optionen.SchriftgroesseE1());
        }
    }

    AnzahlSpiele = matchCount();
    RzSpinner1->setValue(1);
    Label8->setText(QString::number(AnzahlSpiele * RzSpinner1->value()));
    clock->showTotal(RzSpinner1->value());

    if (sized) {
        const QString corner = QString::number(n) + QStringLiteral(" Spieler");
        FilterGrid1->setCells(0, 0, corner);
        FilterGrid2->setCells(0, 0, corner);
        for (int k = 1; k <= 19 && k < n; ++k)
            FilterGrid1->setCells(k, 0, QStringLiteral("Sp.") + QString::number(k));
        FilterGrid1->setCells(n, 0, QStringLiteral("Ges."));
        FilterGrid1->setCells(n + 1, 0, QStringLiteral("Platz"));
        for (int k = 1; k <= n && k <= 20; ++k) {
            const QString name = Gruppe.Namen(k);
            FilterGrid1->setCells(0, k, name);
            FilterGrid2->setCells(k, 0, name);
            FilterGrid2->setCells(0, k, name);
        }
    }

    if (sized)
        roundrobin::numberLayoutRows(*FilterGrid1, n);
    NewColFeatures1(FilterGrid1, 0, QLatin1Char(' '), 36);
    for (int c = 1; c <= roundrobin::lastNumberColumn(n); ++c)
        NewColFeatures1(FilterGrid1, c, QLatin1Char('I'), 37);
    FilterGrid1->SetSortierCols(QStringLiteral("Platz"));
    FilterGrid1->SortiereIndex();

    FilterGrid1->ColInfo_Set(-1);
    FilterGrid2->ColInfo_Set(-1);
    if (storedFirstColumn() > 0)
        applyFirstColumn(storedFirstColumn());
    FilterGrid1->ColSetMaxWidths(false, false, true);
    FilterGrid2->ColSetMaxWidths(false, false, true);
}

void TForm6::Button3Click()
{
    Optionen.HoeheTabelle1E1() = RxSpinEdit1->value();
    optionen_speichern();
    Close(); // the match clock goes on
    Form1->Panel5->setVisible(true);
}

void TForm6::Button4Click()
{
    clearScores();
}
