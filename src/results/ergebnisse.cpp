#include "ergebnisse.h"

#include "app/group_display.h"
#include "app/main_window.h"
#include "csv_export.h"
#include "data/shared_data.h"
#include "layouts.h"
#include "plans/common/name_table.h"
#include "plans/common/capture.h"
#include "plans/common/controls.h"
#include "platform/errors.h"
#include "platform/safe_save.h"
#include "platform/services.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int BarHeight = 41;
// A stored value of 0 or below (a fresh options file) stands for the designed size.
constexpr int DesignedRowHeight = 22, DesignedFontSize = 8;

QLabel* label(QWidget* parent, const char* name, const QString& text, int x)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPixelSize(12);
    l->setFont(f);
    l->setGeometry(x, 12, 70, 18);
    return l;
}

TRxSpinEdit* spinEdit(QWidget* parent, const char* name, int x, const ResultList::BoxFont& font)
{
    auto* e = new TRxSpinEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(0, 50);
    QFont f(QStringLiteral("Microsoft Sans Serif"));
    f.setPixelSize(font.pixels);
    f.setBold(font.bold);
    e->setFont(f);
    e->setGeometry(x, 9, 45, 22);
    return e;
}

// The grid as both windows design it; the singles window keeps a fixed name column.
void designGrid(TFilterGrid* g, bool singles)
{
    g->setColor(colors::clGradientInactiveCaption);
    g->setDefaultRowHeight(DesignedRowHeight);
    g->DefaultDrawing = false;
    g->DrawingStyle = gdsGradient;
    g->SetGradientToAllCells(true);
    g->Distance = 1;
    g->FileSollVersion = 1;
    g->SetFilterEd(false);
    g->RowAddAuto = false;
    // The colouring callback sets this colour at every cell, but the cells painted before
    // its first call would get the desktop's highlight: the list never shows it.
    g->SelectRowColor = colors::clGradientInactiveCaption;
    g->ShowSortIcon.Show = true;
    g->ShowSortIcon.Size = siSize_S;
    g->ShowSortIcon.Style = siStyle_Line;
    g->SortDirection = sdAufsteigend;
    g->SortNewFocus = true;
    g->SetSortierenEd(true);
    g->SortMouseEd = true;
    g->setRowSelect(true);
    g->Options.Editing = false;
    g->setColCount(singles ? 26 : 27);
    g->setRowCount(singles ? 6 : 2);
    g->setFixedCols(singles ? 1 : 0);
    g->setFixedRows(1);
    g->SetFixedColsText(singles ? QStringLiteral(" ; ; ; ; ; ;") : QStringLiteral(" ; ;"));
    if (!singles)
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 26; ++c) {
        TColInfo* ci = g->ColInfo_Create(c);
        ci->Titel.clear();
        ci->TitAlign = 37;
        ci->TitColor = colors::clBtnFace;
        ci->DatColor = colors::clWindow;
        ci->Dez = 0;
        ci->Width = singles && c == 0 ? 100 : 0;
        const bool text = singles ? (c == 1 || c == 2) : c <= 1;
        ci->Typ = text ? QLatin1Char(' ') : QLatin1Char('I');
        ci->DatAlign = text ? 36 : 37;
        g->setColWidths(c, singles ? (c == 0 ? 100 : 26) : (c == 0 ? 32 : 29));
    }
    if (!singles)
        g->setColWidths(26, 64);
}

} // namespace

ResultList::ResultList(const Design& design, QWidget* parent)
    : TForm(design.instance, QStringLiteral("Ergebnisliste"), parent), d(design)
{
    standBesideOwner();
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    resize(769, 399);
}


void ResultList::buildControls()
{
    Panel2 = new TCaptionPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(BarHeight);
    Panel2->setCaption(QStringLiteral("Panel2"));
    FilterGrid1 = new TFilterGrid(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    designGrid(FilterGrid1, d.singles);
    FilterGrid1->RowColorProc = [this](TFilterGrid* g, int& a, TCanvas* can, int c, int r, TGridDrawState s) {
        FilterGrid1RowColorProc(g, a, can, c, r, s);
    };
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(BarHeight);
    if (!d.singles)
        Panel1->setFrameShape(QFrame::StyledPanel);
    Button1 = barButton(Panel1, "Button1", QStringLiteral("Beenden"));
    Button2 = barButton(Panel1, "Button2", QStringLiteral("Export"));
    Button3 = barButton(Panel1, "Button3", QStringLiteral("Screenshot"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(FilterGrid1, 1);
    layout->addWidget(Panel1);

    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    buildOwnControls();
    FormCreate();
}

void ResultList::buildSpinEdits(QWidget* parent, int x, const BoxFont& boxFont)
{
    Label3 = label(parent, "Label3", QStringLiteral("Schriftgröße"), x);
    RxSpinEdit3 = spinEdit(parent, "RxSpinEdit3", x + 72, boxFont);
    Label2 = label(parent, "Label2", QStringLiteral("Zeilenhöhe"), x + 124);
    RxSpinEdit2 = spinEdit(parent, "RxSpinEdit2", x + 192, boxFont);
    nameByLabel(Label3, RxSpinEdit3);
    nameByLabel(Label2, RxSpinEdit2);
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, platform::guarded([this] { RxSpinEdit2Change(); }));
    connect(RxSpinEdit3, &QSpinBox::valueChanged, this, platform::guarded([this] { RxSpinEdit3Change(); }));
}

void ResultList::FormCreate()
{
    fitFrameToWorkArea();
    placeButtons();
}

void ResultList::placeButtons()
{
    placeAroundMiddle(Button1, Button2, Button3);
}

void ResultList::Button1Click()
{
    Close();
    afterClose();
    Form1->Panel5->setVisible(true);
}

void ResultList::Button2Click()
{
    if (!QFile::exists(DatenVerzeichnis + shownFile()))
        return;
    const QString chosen =
        platform::fileDialogs().saveFile(this, QStringLiteral("Speichern unter"), DatenVerzeichnis, csvexport::Filter,
                                         platform::Replacing::Ask);
    if (!(chosen > QStringLiteral(" ")))
        return;
    const QString target = csvexport::withSuffix(chosen);
    if (!csvexport::write(target, *FilterGrid1))
        throw EInOutError(safesave::notSavedMessage(target));
    platform::messages().show(platform::MsgKind::Information, QStringLiteral(" Die Daten wurden exportiert.  "));
}

void ResultList::Button3Click()
{
    capture::screenshot(this);
}

void ResultList::RxSpinEdit2Change()
{
    const int v = RxSpinEdit2->value();
    FilterGrid1->setDefaultRowHeight(v > 0 ? v : DesignedRowHeight);
    (Optionen.*d.rowHeight)() = v;
    optionen_speichern();
}

void ResultList::RxSpinEdit3Change()
{
    const int v = RxSpinEdit3->value();
    TFont f = FilterGrid1->Font();
    f.Size = v > 0 ? v : DesignedFontSize;
    FilterGrid1->setGridFont(f);
    (Optionen.*d.fontSize)() = v;
    optionen_speichern();
}

// The selected row keeps the grid's own background; its text and the focused cell's are maroon.
void ResultList::FilterGrid1RowColorProc(TFilterGrid* Sender, int&, TCanvas* Can, int, int ARow, TGridDrawState State)
{
    Sender->SelectRowColor = colors::clGradientInactiveCaption;
    if (Sender->MarksRow(ARow, State))
        Can->Font.Color = colors::clMaroon;
}

savedname::Parts ResultList::readGame(const QString& name, const savedname::Mode& mode)
{
    const savedname::Parts parts = savedname::result(name, mode);
    if (!spiel_lesen())
        throw EInOutError(notReadMessage(DatenVerzeichnis + name));
    return parts;
}

void ResultList::showHeading(const QString& date)
{
    RxSpinEdit3->setValue((Optionen.*d.fontSize)());
    RxSpinEdit2->setValue((Optionen.*d.rowHeight)());
    const int size = RxSpinEdit3->value() > 0 ? RxSpinEdit3->value() : DesignedFontSize;
    TFont f = FilterGrid1->Font();
    f.Size = size;
    FilterGrid1->setGridFont(f);
    QFont heading = Panel2->font();
    heading.setPointSize(size);
    Panel2->setFont(heading);
    FilterGrid1->setDefaultRowHeight(RxSpinEdit2->value() > 0 ? RxSpinEdit2->value() : DesignedRowHeight);
    Panel2->setCaption(QStringLiteral("Ergebnisliste vom ") + date);
}

// ---- the singles list -------------------------------------------------------------------

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent)
    : ResultList({QStringLiteral("Form11"), &TOptionen::ZeilenhoeheErgebnis1, &TOptionen::SchriftgroesseErgebnis1,
                  true},
                 parent)
{
}

void TForm11::buildOwnControls()
{
    Panel3 = new QFrame(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedSize(256, BarHeight);
    // At the right end of the heading, whatever the window's width.
    auto* heading = new QHBoxLayout(Panel2);
    heading->setContentsMargins(0, 0, 0, 0);
    heading->addStretch(1);
    heading->addWidget(Panel3);
    buildSpinEdits(Panel3, 15, {12, false}); // the labels' font
}

QString TForm11::shownFile() const
{
    return Spieldatei;
}

void TForm11::gruppen5_ansehen()
{
    ensureBuilt();
    const savedname::Parts parts = readGame(Spieldatei, *savedname::byCode(QStringLiteral("E1")));
    gruppen_anzeigen();
    PlanGroesse = Optionen.Teilnehmerzahl();
    setWindowTitle(QStringLiteral("Ergebnisliste "));
    showHeading(parts.date);
    // This window serves every singles list of the run: nothing of an earlier list stays.
    for (int r = 0; r < std::max(FilterGrid1->RowCount(), 21); ++r)
        FilterGrid1->setRowText(r, QString());
    resultlayout::singles(*FilterGrid1, Spiel, parts.count);
    placeButtons();
}

// ---- the list of the other modes ------------------------------------------------------------

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent)
    : ResultList({QStringLiteral("Form13"), &TOptionen::ZeilenhoeheErgebnis2, &TOptionen::SchriftgroesseErgebnis2,
                  false},
                 parent)
{
    ensureBuilt(); // made for one file, shown at once
}

void TForm13::buildOwnControls()
{
    buildSpinEdits(Panel1, 7, {11, true});
}

QString TForm13::shownFile() const
{
    return Auswahldatei;
}

void TForm13::afterClose()
{
    Form13 = nullptr;
}

void TForm13::controlsToTheRight()
{
    const int w = frameGeometry().width(); // the outer width, as the bottom buttons take it
    Label3->move(w - 300, Label3->y());
    RxSpinEdit3->move(w - 220, RxSpinEdit3->y());
    Label2->move(w - 160, Label2->y());
    RxSpinEdit2->move(w - 80, RxSpinEdit2->y());
}

void TForm13::gruppenD_ansehen()
{
    const savedname::Mode* mode = savedname::ofName(Spieldatei);
    const bool split = mode && mode->split;
    const savedname::Parts parts =
        readGame(Spieldatei, *savedname::byCode(split ? QStringLiteral("D2") : QStringLiteral("D1")));
    showHeading(parts.date);
    resultlayout::doubles(*FilterGrid1, Spiel, parts.count, split);
    placeButtons();
}

void TForm13::gruppenE1_ansehen()
{
    const savedname::Parts parts = readGame(Spieldatei, *savedname::byCode(QStringLiteral("E2")));
    showHeading(parts.date);
    resultlayout::splitSingles(*FilterGrid1, Spiel, parts.count);
    controlsToTheRight();
    placeButtons();
}

void TForm13::gruppenD1_ansehen()
{
    const int n = savedname::count(Auswahldatei, 8, 20);
    if (!spiel_lesen())
        throw EInOutError(notReadMessage(DatenVerzeichnis + Spieldatei));
    showHeading(savedname::date(Auswahldatei, 11));
    resultlayout::twoGroupRounds(*FilterGrid1, Spiel, n);
    controlsToTheRight();
    placeButtons();
}
