#include "auswahl.h"

#include "adresse.h"
#include "app/group_display.h"
#include "app/main_window.h"
#include "auswahl_logik.h"
#include "data/shared_data.h"
#include "dual_list.h"
#include "grid/filtergrid.h"
#include "gruppen_fenster.h"
#include "nachher.h"
#include "platform/errors.h"
#include "platform/safe_save.h"
#include "spieler.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QVBoxLayout>

TForm2* Form2 = nullptr;

namespace {

const QString Grenze20 = QStringLiteral("Sie können bis zu 20 Spieler auswählen.");
const QString Grenze40 = QStringLiteral("Sie können bis zu 40 Spieler auswählen.");

QPixmap haekchenBild(bool angehakt)
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    if (angehakt) {
        p.setPen(QPen(QColor(0, 120, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF haken[] = {{4, 8.5}, {7, 11.5}, {12.5, 4.5}};
        p.drawPolyline(haken, 3);
    }
    return bild;
}

QRadioButton* wahl(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QRadioButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : TForm(QStringLiteral("Form2"), QStringLiteral("Spieler auswählen"), parent)
{
}

void TForm2::buildControls()
{
    FilterGrid1 = new TFilterGrid(this);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));

    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Button1 = knopf(Panel2, "Button1", QStringLiteral("Alle aktiven Spieler anzeigen."));
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label1->setStyleSheet(QStringLiteral("color: #800000;"));
    RadioButton1 = wahl(Panel2, "RadioButton1", QStringLiteral("Einzelspiel"));
    RadioButton2 = wahl(Panel2, "RadioButton2", QStringLiteral("Doppelspiel"));

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    RadioButton3 = wahl(Panel3, "RadioButton3", QStringLiteral("Automatisch in zwei Gruppen teilen"));
    RadioButton4 = wahl(Panel3, "RadioButton4", QStringLiteral("Manuell in zwei Gruppen teilen"));
    RadioButton5 = wahl(Panel3, "RadioButton5", QStringLiteral("Gruppen spielen \"Jeder gegen Jeden\""));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Button3 = knopf(Panel1, "Button3", QStringLiteral("Speichern"));
    Button2 = knopf(Panel1, "Button2", QStringLiteral("Beenden"));

    auto* zeile2 = new QHBoxLayout(Panel2);
    zeile2->addWidget(Label2);
    zeile2->addWidget(Button1);
    zeile2->addWidget(Label1, 1);
    zeile2->addWidget(RadioButton1);
    zeile2->addWidget(RadioButton2);
    auto* zeile3 = new QHBoxLayout(Panel3);
    zeile3->addWidget(RadioButton3);
    zeile3->addWidget(RadioButton4);
    zeile3->addWidget(RadioButton5);
    zeile3->addStretch(1);
    // "Speichern" and "Beenden" are placed around the window's middle by resizeEvent.
    for (QPushButton* b : {Button3, Button2})
        b->adjustSize();
    Panel1->setFixedHeight(Button3->height() + 8);
    for (QFrame* panel : {Panel2, Panel3, Panel1})
        panel->setFrameShape(QFrame::StyledPanel);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(FilterGrid1, 1);
    spalte->addWidget(Panel2);
    spalte->addWidget(Panel3);
    spalte->addWidget(Panel1);

    ImageList1 = {haekchenBild(false), haekchenBild(true)};

    FilterGrid1->OnSelectCell = [this](FilterGridCore*, int c, int r, bool& can) { FilterGrid1SelectCell(c, r, can); };
    FilterGrid1->OnClick = [this](TFilterGrid*) { FilterGrid1Click(); };
    FilterGrid1->OnDrawCell = [this](TFilterGrid*, QPainter& p, int c, int r, const QRect& rect, TGridDrawState) {
        FilterGrid1DrawCell(p, c, r, rect);
    };
    FilterGrid1->OnMouseDown = [this](TFilterGrid*, Qt::MouseButton, int, int) { FilterGrid1MouseDown(); };
    connect(RadioButton1, &QRadioButton::clicked, this, platform::guarded([this] { RadioButton1Click(); }));
    connect(RadioButton2, &QRadioButton::clicked, this, platform::guarded([this] { RadioButton2Click(); }));
    connect(RadioButton3, &QRadioButton::clicked, this, platform::guarded([this] { RadioButton3Click(); }));
    connect(RadioButton4, &QRadioButton::clicked, this, platform::guarded([this] { RadioButton4Click(); }));
    connect(RadioButton5, &QRadioButton::clicked, this, platform::guarded([this] { RadioButton5Click(); }));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    FormCreate();
}

// With h half the window's width: "Speichern" ends 10 pixels left of it, "Beenden"
// starts 5 pixels left of it.
void TForm2::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    if (!Panel1) // not made yet
        return;
    const int h = width() / 2, dx = Panel1->x();
    Button3->move(h - Button3->width() - 10 - dx, 4);
    Button2->move(h - 5 - dx, 4);
}

// The design of the grid and the window's place.
void TForm2::FormCreate()
{
    TFilterGrid* g = FilterGrid1;
    g->setColCount(4);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    g->setDefaultRowHeight(22);
    g->DrawingStyle = gdsGradient;
    g->SetGradientToAllCells(true);
    g->SortMouseEd = true;
    g->ShowSortIcon.Show = true;
    g->ShowSortIcon.Size = siSize_M;
    g->ShowSortIcon.Style = siStyle_Line;
    g->SortDirection = sdAufsteigend;
    g->RowAddAuto = false;
    g->SetFilterEd(true);
    struct Design { const char* titel; int width; QChar typ; int datAlign; TColor datColor; };
    const Design spalten[] = {
        {"Ausw.", 8, QLatin1Char(' '), 36, colors::clWindow},
        {"Nr.", 8, QLatin1Char('I'), 38, colors::clBtnFace},
        {"Name", 0, QLatin1Char(' '), 36, colors::clWindow},
        {"Vorname", 0, QLatin1Char(' '), 36, colors::clWindow},
    };
    for (int c = 0; c < 4; ++c) {
        TColInfo* ci = g->ColInfo_Create(c);
        ci->Titel = QString::fromUtf8(spalten[c].titel);
        ci->TitAlign = 37;
        ci->TitColor = colors::clBtnFace;
        ci->DatColor = spalten[c].datColor;
        ci->Width = spalten[c].width;
        ci->Typ = spalten[c].typ;
        ci->DatAlign = spalten[c].datAlign;
    }
    g->ColInfo_Set(-1);

    resize(820, 640);
    layout()->activate(); // the grid's width is what its columns are stretched to
    placeCentred(50);
}

void TForm2::NewColFeatures1(TFilterGrid* grd, int acol, int ausr, QChar typ)
{
    grd->SetColType(acol, typ, ausr);
}

void TForm2::daten_ansehen()
{
    TFilterGrid* g = FilterGrid1;
    g->ClearGrid(false);
    g->setRowCount(2);
    g->setDefaultRowHeight(22);
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c)
            g->setCells(c, r, QString());
    g->setColCount(4);
    const char* titel[] = {"Ausw.", "Nr.", "Name", "Vorname"};
    for (int c = 0; c < 4; ++c)
        g->setCells(c, 0, QString::fromUtf8(titel[c]));
    for (int c = 0; c <= 2; ++c)
        g->setColWidths(c, 0);
    Button3->setEnabled(true);

    if (adressbuch::vorhanden()) {
        const int n = adressbuch::anzahl();
        g->setRowCount(std::max(2, n + 1));
        for (int k = 1; k <= n; ++k) {
            adressbuch::lesen(k, Adresse);
            g->setCells(1, k, QStringLiteral("%1").arg(k, -3));
            g->setCells(2, k, QStringLiteral("%1").arg(Adresse.Name().text(), -30));
            g->setCells(3, k, QStringLiteral("%1").arg(Adresse.Vorname().text(), -15));
        }
    } else {
        Button3->setEnabled(false);
    }
    NewColFeatures1(g, 1, 38, QLatin1Char('I'));
    NewColFeatures1(g, 2, 36, QLatin1Char(' '));
    NewColFeatures1(g, 3, 36, QLatin1Char(' '));
    g->SortiereIndex();
    g->ColInfo_Set(-1);
    g->ColSetMaxWidths(false, false, true);
}

// A click on the tick cell of a row toggles the tick; that cell never becomes current.
void TForm2::FilterGrid1SelectCell(int aCol, int aRow, bool& canSelect)
{
    if (aCol != 0 || aRow < 1)
        return;
    FilterGrid1->setCells(0, aRow, FilterGrid1->Cells(0, aRow) == Haken ? QString() : Haken);
    canSelect = false;
}

void TForm2::FilterGrid1Click()
{
    Button3->setEnabled(true);
}

void TForm2::FilterGrid1DrawCell(QPainter& painter, int aCol, int aRow, const QRect& rect)
{
    if (aCol != 0 || aRow < 1)
        return;
    const QPixmap& bild = ImageList1[FilterGrid1->Cells(0, aRow) == Haken ? 1 : 0];
    painter.drawPixmap(rect.left() + FilterGrid1->ColWidths(0) / 2 - 8,
                       rect.top() + FilterGrid1->RowHeights(0) / 2 - 8, bild);
}

void TForm2::FilterGrid1MouseDown()
{
    auto& o = FilterGrid1->Options;
    o.FixedVertLine = true;
    o.FixedHorzLine = true;
    o.RowSelect = true;
    o.RangeSelect = false;
    o.Editing = false;
    o.ColSizing = true;
}

void TForm2::grenzeZeigen(const QString& text)
{
    setWindowTitle(text);
    Label1->setText(text);
}

void TForm2::RadioButton1Click()
{
    grenzeZeigen(Grenze20);
    RadioButton4->setEnabled(true);
    Button1->setFocus();
}

void TForm2::RadioButton2Click()
{
    grenzeZeigen(Grenze40);
    RadioButton4->setEnabled(false);
    Button1->setFocus();
}

void TForm2::gruppeWaehlen()
{
    if (RadioButton1->isChecked())
        grenzeZeigen(Grenze20);
    else if (RadioButton2->isChecked())
        grenzeZeigen(Grenze40);
}

void TForm2::RadioButton3Click() { gruppeWaehlen(); }
void TForm2::RadioButton4Click() { gruppeWaehlen(); }
void TForm2::RadioButton5Click() { gruppeWaehlen(); }

void TForm2::Button1Click()
{
    Button3->setEnabled(true);
    FilterGrid1->SetFileName(DatenVerzeichnis + QStringLiteral("auswahl.dat"));
    FilterGrid1->LoadFromFile(true, false, 1, 0);
    FilterGrid1->ColSetMaxWidths(false, false, true);
}

void TForm2::Button2Click()
{
    Close();
    Form1->Panel5->setVisible(true);
}

void TForm2::Button3Click()
{
    hide();
    FilterGrid1->CleanBlueCell();
    std::vector<Auswahlzeile> zeilen;
    for (int r = 1; r < FilterGrid1->RowCount(); ++r)
        if (FilterGrid1->Cells(0, r) == Haken)
            zeilen.push_back({FilterGrid1->Cells(1, r), FilterGrid1->Cells(2, r), FilterGrid1->Cells(3, r)});
    Optionen.AnzahlSpieler() = auswahlSchreiben(zeilen, Optionen.Namensanzeige());
    gruppe_speichern();
    Close();
    optionen_speichern();
    FilterGrid1->SetFileName(DatenVerzeichnis + QStringLiteral("auswahl.dat"));
    bool written = false;
    try {
        written = FilterGrid1->SaveToFile(true, 0);
    } catch (const EInOutError&) {
    }
    // Shown as for the plan's files; the selection itself goes on.
    if (!written)
        platform::reportHandlerError(EInOutError(safesave::notSavedMessage(FilterGrid1->FileName())));
    Form1->Panel5->setVisible(true);

    const Gruppenschritt schritt =
        gruppenschritt(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked(),
                       RadioButton4->isChecked(), RadioButton5->isChecked());
    const Spielmodus modus = spielmodus(schritt, RadioButton2->isChecked());
    if (!modus.spielart.isEmpty()) {
        Optionen.Spielart() = modus.spielart;
        Optionen.Doppel() = modus.doppel;
        if (modus.auchSpielcode)
            Spielcode = modus.spielart;
    }
    Form15->Button3->setEnabled(true);
    Close();
    optionen_speichern();

    // This window's modal loop ends first; the group window opens from the loop below.
    switch (schritt) {
    case Gruppenschritt::DoppelJederGegenJeden:
        danach([] {
            Form1->Gruppenerstellen1Click();
            Form1->Gruppenanzeigen1Click();
        });
        break;
    case Gruppenschritt::EinzelAutomatisch:
        danach([] { Form1->Splittspiel(); });
        break;
    case Gruppenschritt::DoppelAutomatisch:
        danach([] {
            Form1->Doppelsplittspiel();
            Form1->Gruppenanzeigen1Click();
        });
        break;
    case Gruppenschritt::Manuell:
        danach([this] { manuellTeilen(); });
        break;
    case Gruppenschritt::EinzelJederGegenJeden:
        danach([] {
            GruppenManuell = 1;
            Form8->EditsLeeren();
            gruppen_anzeigen();
            Form8->ShowModal();
        });
        break;
    case Gruppenschritt::Keiner:
        break;
    }
}

void TForm2::manuellTeilen()
{
    GruppenManuell = 1;
    DualListDlg->SrcList->clear();
    DualListDlg->DstList->clear();
    for (TSpieler& s : spielerdatei::lesen()) {
        const QString name = anzeigename(s.Vorname(), s.Name(), Optionen.Namensanzeige());
        // Players who share a shown name are still two entries: each goes into a group.
        if (QString::compare(name, QStringLiteral(" ")) <= 0)
            continue;
        DualListDlg->inGruppeA(name);
    }
    DualListDlg->ShowModal();
}
