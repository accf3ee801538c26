#include "splitplan.h"

#include "app/main_window.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "plans/common/saved_names.h"
#include "plans/common/teams.h"
#include "platform/errors.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <cmath>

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
    d.buttonWidth = 90;
    d.helpWidth = 75;
    d.helpGap = 35;
    d.firstColumnWidth = doubles ? 160 : 120;
    d.designedRowHeight = 24;
    d.designedFontSize = 8;
    d.standingsColumns = 16;
    d.standingsRows = 22;
    d.crossColumns = 11;
    d.crossRows = 11;
    d.standingsFirstColour = colors::clWindow;
    d.lastColumnApart = false;
    d.crossFont = QStringLiteral("Microsoft Sans Serif");
    d.crossFontSize = 8;
    d.clock = doubles ? &matchclock::Doppelsplittspiel : &matchclock::Splittspiel;
    d.tableHeight = doubles ? &TOptionen::HoeheTabelle1D2 : &TOptionen::HoeheTabelle1E2;
    d.rowHeight = doubles ? &TOptionen::ZeilenhoeheD2 : &TOptionen::ZeilenhoeheE2;
    d.fontSize = doubles ? &TOptionen::SchriftgroesseD2 : &TOptionen::SchriftgroesseE2;
    d.firstColumn = doubles ? &TOptionen::Spalte1BreiteD2 : &TOptionen::Spalte1BreiteE2;
    d.saveRowHeight = true;
    d.saveFontSize = true;
    d.firstColumnHandler = true;
    return d;
}

QString slotOrSlash(int k)
{
    return Gruppe.Namen(k).isEmpty() ? QStringLiteral("/") : Gruppe.Namen(k).text();
}

} // namespace

SplitPlanWindow::SplitPlanWindow(const PlanDesign& design, QWidget* parent) : PlanWindow(design, parent)
{
    Panel5 = planArea;
    Panel4 = clockDisplay;
    DateEdit1 = dateEdit;
    Panel7 = viewPanel;
    Label2 = fontLabel;
    Label4 = rowLabel;
    Label10 = widthLabel;
    SpeedButton1 = soundButton;
    SpeedButton2 = resetButton;
    FilterGrid1->Options.Editing = false;
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
}

void SplitPlanWindow::layOutGroups(int n, int t)
{
    if (n >= 1 && n <= 20)
        FilterGrid1->setColCount(n + 3);
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        for (int c = 1; c < grid->ColCount(); ++c)
            grid->setColWidths(c, 0);
    setStandingsHeight(int(std::trunc(planAreaHeight() / 3.0 * 2.0)) + (Optionen.*design().tableHeight)());
    SpeedButton1->move(Panel7->x() - 50, SpeedButton1->y());
    FilterGrid1->setCells(0, 0, QStringLiteral("Gruppe 1"));
    for (int k = 1; k <= 10; ++k)
        FilterGrid1->setCells(k, 0, QStringLiteral("Spiel ") + QString::number(k));
    if (t >= 1 && t <= 20) {
        FilterGrid1->setCells(t + 1, 0, QStringLiteral("Ges."));
        FilterGrid1->setCells(t + 2, 0, QStringLiteral(" Plz."));
    }
    FilterGrid1->setCells(0, 11, QStringLiteral("        Gruppe 2"));
    FilterGrid2->setCells(0, 0, QStringLiteral("Spieler"));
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
    Close();
    // Opened again once this handler has ended, so the window is not shown from inside itself.
    QTimer::singleShot(0, Form1, platform::guarded([] { Form1->urnierplananzeigen1Click(); }));
}

void SplitPlanWindow::spielLaden(int n, const QString& standingsFile, const QString& crossFile)
{
    PlanWindow::spielLaden(n, standingsFile, crossFile);
    FilterGrid2->setFocus();
}

TForm16::TForm16(QWidget* parent) : SplitPlanWindow(splitDesign(false), parent)
{
    FormCreate();
}

void TForm16::FormCreate()
{
    fillWorkArea();
    placeButtons();
}

void TForm16::NewColFeatures1(TFilterGrid* grid, int col, int align, QChar typ)
{
    setColumnType(grid, col, typ, align);
}

void TForm16::daten_ansehen()
{
    const int n = PlanGroesse, t = Optionen.Teilnehmerzahl();
    applyFontSize(Optionen.SchriftgroesseE2());
    applyRowHeight(Optionen.ZeilenhoeheE2());
    RxSpinEdit2->setValue(Optionen.ZeilenhoeheE2());
    RxSpinEdit3->setValue(Optionen.SchriftgroesseE2());
    FilterGrid1->setRowCount(22);
    setWindowTitle(QStringLiteral("Spielplan für ") + QString::number(2 * t)
                   + QStringLiteral(" Spieler in zwei Gruppen."));
    layOutGroups(n, t);
    for (int r = 1; r <= 10; ++r) {
        FilterGrid1->setCells(0, r, slotOrSlash(r));
        FilterGrid1->setCells(0, r + 11, slotOrSlash(r + 10));
        FilterGrid2->setCells(r, 0, Gruppe.Namen(r).text());
        FilterGrid2->setCells(0, r, slotOrSlash(r + 10));
    }
    for (int k = 2; k <= n; ++k)
        NewColFeatures1(FilterGrid1, k, 37, QLatin1Char('I'));
    AnzahlSpiele = n * n;
    Label8->setText(QString::number(AnzahlSpiele));
    FilterGrid1->SortiereIndex();
    FilterGrid1->ColInfo_Set(-1);
    FilterGrid2->ColInfo_Set(-1);
    FilterGrid1->ColSetMaxWidths(false, false, true);
    FilterGrid2->ColSetMaxWidths(false, false, true);
}

TForm17::TForm17(QWidget* parent) : SplitPlanWindow(splitDesign(true), parent)
{
    // In this window the count stands in Label3 and the "x" in Label8.
    const QRect count = Label8->geometry();
    Label8->setGeometry(Label3->geometry());
    Label3->setGeometry(count);
    Label3->setAlignment(Qt::AlignCenter);
    Label8->setText(QStringLiteral("x"));
    Label3->clear();
    FormCreate();
}

void TForm17::FormCreate()
{
    fillWorkArea();
    placeButtons();
}

void TForm17::spielLaden(int n, const QString& standingsFile, const QString& crossFile)
{
    SplitPlanWindow::spielLaden(n, standingsFile, crossFile);
    RzPanel1->setCaption(QStringLiteral("Turnierplan vom ") + savednames::dateFromStandings(QFileInfo(standingsFile).fileName())
                         + QStringLiteral(" für: ") + QStringLiteral("\n\r") + Optionen.Turniertitel().text());
}

void TForm17::daten_ansehen()
{
    const int n = PlanGroesse, t = Optionen.Teilnehmerzahl();
    applyFontSize(Optionen.SchriftgroesseD2());
    applyRowHeight(Optionen.ZeilenhoeheD2());
    RxSpinEdit2->setValue(Optionen.ZeilenhoeheD2());
    RxSpinEdit3->setValue(Optionen.SchriftgroesseD2());
    setWindowTitle(QStringLiteral("Doppelspiel für zwei Mannschaften in ") + QString::number(t)
                   + QStringLiteral(" Gruppen"));
    layOutGroups(n, t);
    for (int k = 1; k <= 10; ++k) {
        FilterGrid1->setCells(0, k, teamNameOrPlaceholder(2 * k - 1, 2 * k));
        FilterGrid1->setCells(0, k + 11, teamNameOrPlaceholder(20 + 2 * k - 1, 20 + 2 * k));
        FilterGrid2->setCells(k, 0, teamName(2 * k - 1, 2 * k));
        FilterGrid2->setCells(0, k, teamNameOrPlaceholder(20 + 2 * k - 1, 20 + 2 * k));
    }
    RzSpinner1->setValue(1);
    AnzahlSpiele = n * n;
    Label3->setText(QString::number(AnzahlSpiele));
    if (Label3->text().size() == 1)
        Label6->setText(QStringLiteral("00:0") + Label3->text());
    if (AnzahlSpiele * RzSpinner1->value() < 60)
        Label7->setText(QStringLiteral("Min."));
    FilterGrid1->ColInfo_Set(-1);
    FilterGrid2->ColInfo_Set(-1);
    FilterGrid1->ColSetMaxWidths(false, false, true);
    FilterGrid2->ColSetMaxWidths(false, false, true);
}
