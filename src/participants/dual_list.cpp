#include "dual_list.h"

#include "app/losziehung.h"
#include "app/main_window.h"
#include "data/shared_data.h"
#include "gruppen_fenster.h"
#include "nachher.h"
#include "sorted_list.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TDualListDlg* DualListDlg = nullptr;

namespace {

QStringList eintraege(const QListWidget* list)
{
    QStringList texte;
    for (int i = 0; i < list->count(); ++i)
        texte << list->item(i)->text();
    return texte;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

TListBox* liste(QWidget* parent, const char* name)
{
    auto* l = new TListBox(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(12);
    l->setFont(f);
    return l;
}

} // namespace

TDualListDlg::TDualListDlg(QWidget* parent)
    : TForm(QStringLiteral("DualListDlg"), QStringLiteral("Gruppen zusammenstellen"), parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SrcList = liste(this, "SrcList");
    DstList = liste(this, "DstList");
    Label1 = new QLabel(QStringLiteral("0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label5 = new QLabel(QStringLiteral("0"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = new QLabel(QStringLiteral("0"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->move(10000, 0); // beyond the right edge: nobody sees it
    Button1 = knopf(this, "Button1", QStringLiteral("Gruppe speichern"));
    Button2 = knopf(this, "Button2", QStringLiteral("Beenden"));
    Button3 = knopf(this, "Button3", QStringLiteral("Hilfe"));
    Button4 = knopf(this, "Button4", QStringLiteral(">"));
    Button5 = knopf(this, "Button5", QStringLiteral(">>"));
    Button6 = knopf(this, "Button6", QStringLiteral("<"));
    Button7 = knopf(this, "Button7", QStringLiteral("<<"));

    auto* raster = new QGridLayout;
    auto* kopfA = new QLabel(QStringLiteral("Namen Gruppe A"), this);
    auto* kopfB = new QLabel(QStringLiteral("Namen Gruppe B"), this);
    nameByLabel(kopfA, SrcList);
    nameByLabel(kopfB, DstList);
    raster->addWidget(kopfA, 0, 0);
    raster->addWidget(kopfB, 0, 2);
    raster->addWidget(SrcList, 1, 0);
    raster->addWidget(DstList, 1, 2);
    auto* mitte = new QVBoxLayout;
    mitte->addStretch(1);
    for (QPushButton* b : {Button4, Button5, Button6, Button7}) {
        b->setFixedWidth(40);
        mitte->addWidget(b);
    }
    mitte->addStretch(1);
    raster->addLayout(mitte, 1, 1);
    auto zaehler = [this](QLabel* wert) {
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(new QLabel(QStringLiteral("Namen"), this));
        zeile->addWidget(wert);
        zeile->addStretch(1);
        return zeile;
    };
    raster->addLayout(zaehler(Label1), 2, 0);
    raster->addLayout(zaehler(Label5), 2, 2);

    // The bottom buttons are placed around the window's middle by resizeEvent.
    Leiste = new QWidget(this);
    for (QPushButton* b : {Button1, Button2, Button3}) {
        b->setParent(Leiste);
        b->adjustSize();
    }
    Leiste->setFixedHeight(Button1->height() + 4);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(raster, 1);
    haupt->addWidget(Leiste);

    connect(SrcList, &TListBox::chosen, this, platform::guarded([this] { SrcListClick(); }));
    connect(DstList, &TListBox::chosen, this, platform::guarded([this] { DstListClick(); }));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, platform::guarded([this] { Button5Click(); }));
    connect(Button6, &QPushButton::clicked, this, platform::guarded([this] { Button6Click(); }));
    connect(Button7, &QPushButton::clicked, this, platform::guarded([this] { Button7Click(); }));
    FormCreate();
}

// With h half the window's width: "Gruppe speichern", "Beenden" and "Hilfe" around it.
void TDualListDlg::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    const int h = width() / 2, dx = Leiste->x();
    Button1->move(h - int(Button1->width() * 1.5) - 15 - dx, 2);
    Button2->move(h - Button2->width() / 2 - 10 - dx, 2);
    Button3->move(h + Button2->width() / 2 - 5 - dx, 2);
}

void TDualListDlg::FormCreate()
{
    resize(560, 460);
    placeCentred(50);
}

void TDualListDlg::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TDualListDlg::FormShow()
{
    anzahlenZeigen();
}

void TDualListDlg::anzahlenZeigen()
{
    Label1->setText(QString::number(SrcList->count()));
    Label5->setText(QString::number(DstList->count()));
}

void TDualListDlg::inGruppeA(const QString& name)
{
    sortiertEinfuegen(SrcList, name);
}

void TDualListDlg::MoveSelected(QListWidget* List, QListWidget* Items)
{
    for (int i = List->count() - 1; i >= 0; --i)
        if (List->item(i)->isSelected()) {
            sortiertEinfuegen(Items, List->item(i)->text());
            delete List->takeItem(i);
        }
}

int TDualListDlg::GetFirstSelection(QListWidget* List)
{
    for (int i = 0; i < List->count(); ++i)
        if (List->item(i)->isSelected())
            return i;
    return -1;
}

void TDualListDlg::SetItem(QListWidget* List, int Index)
{
    List->setFocus();
    const int maxIndex = List->count() - 1;
    if (Index == -1)
        Index = 0;
    else if (Index > maxIndex)
        Index = maxIndex;
    if (Index >= 0 && Index <= maxIndex) {
        List->clearSelection();
        List->item(Index)->setSelected(true);
        List->setCurrentRow(Index, QItemSelectionModel::NoUpdate);
    }
    SetButtons();
}

void TDualListDlg::SetButtons()
{
    const bool a = SrcList->count() > 0, b = DstList->count() > 0;
    Button4->setEnabled(a);
    Button5->setEnabled(a);
    Button6->setEnabled(b);
    Button7->setEnabled(b);
}

void TDualListDlg::Button4Click()
{
    const int i = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, i);
    Button1->setEnabled(true);
    anzahlenZeigen();
}

void TDualListDlg::Button6Click()
{
    const int i = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, i);
    Button1->setEnabled(SrcList->count() > 0);
    anzahlenZeigen();
}

void TDualListDlg::Button5Click()
{
    for (const QString& name : eintraege(SrcList))
        sortiertEinfuegen(DstList, name);
    SrcList->clear();
    SetItem(SrcList, 0);
    Button1->setEnabled(DstList->count() > 0);
    anzahlenZeigen();
}

void TDualListDlg::Button7Click()
{
    for (const QString& name : eintraege(DstList))
        sortiertEinfuegen(SrcList, name);
    DstList->clear();
    SetItem(DstList, 0);
    Button1->setEnabled(false);
    anzahlenZeigen();
}

void TDualListDlg::SrcListClick()
{
    Button4->setEnabled(true);
    Button5->setEnabled(true);
    Button1->setEnabled(true);
    Button4Click();
}

void TDualListDlg::DstListClick()
{
    Button6->setEnabled(true);
    Button7->setEnabled(true);
    Button1->setEnabled(true);
    Button6Click();
}

void TDualListDlg::Button1Click()
{
    using namespace losziehung;
    slotsLeeren(Gruppe, 1, TGruppe::Slots);
    const QStringList a = eintraege(SrcList), b = eintraege(DstList);
    const QString art = Optionen.Spielart();
    TGruppenFenster* fenster = nullptr;
    if (art == QLatin1String("Splittspiel")) {
        Optionen.Doppel() = 0;
        slotsBelegen(Gruppe, 1, 10, a.mid(0, 10));
        slotsBelegen(Gruppe, 11, 20, b.mid(0, 10));
        if (const int n = hoechsterSlot(Gruppe, 10))
            Optionen.Teilnehmerzahl() = n;
        fenster = Form15;
    } else if (art == QLatin1String("Doppelsplittspiel")) {
        Optionen.Doppel() = 1;
        slotsBelegen(Gruppe, 1, 20, a.mid(0, 20));
        slotsBelegen(Gruppe, 21, 40, b.mid(0, 20));
        if (const int n = hoechstesPaar(Gruppe, 10))
            Optionen.Teilnehmerzahl() = n;
        fenster = Form18;
    }
    if (fenster) {
        gruppe_speichern();
        optionen_speichern();
        fenster->EditsAusGruppe();
        fenster->Button3->setEnabled(false);
    }
    Close();
    Form1->Image3->setVisible(true);
    if (fenster)
        danach([fenster] { fenster->ShowModal(); });
}

void TDualListDlg::Button2Click()
{
    Form1->Image3->setVisible(true);
    Close();
    titel_anzeigen();
}

void TDualListDlg::Button3Click()
{
    platform::help().showContext(3100);
}
