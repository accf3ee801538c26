#include "adressen.h"

#include "app/main_window.h"
#include "dormant_windows.h"
#include "dual_list.h"
#include "platform/errors.h"
#include "platform/one_line.h"
#include "platform/services.h"
#include "sorted_list.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TAdressen* Adressen = nullptr;

namespace {

QLineEdit* feld(QWidget* parent, const char* name, int laenge)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    // No more than the record field holds, so what is shown is what gets stored.
    e->setMaxLength(laenge);
    platform::einzeiligHalten(e);
    return e;
}

QPushButton* knopf(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TAdressen::TAdressen(QWidget* parent)
    : TForm(QStringLiteral("Adressen"), QStringLiteral("Teilnehmer erfassen/ändern."), parent)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Personendaten"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2 = new QGroupBox(QStringLiteral("Bereits vorhandene Namen"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    Edit3 = feld(GroupBox1, "Edit3", 60);
    Edit4 = feld(GroupBox1, "Edit4", 60);
    Edit5 = feld(GroupBox1, "Edit5", 60);
    Edit6 = feld(GroupBox1, "Edit6", 60);
    Edit7 = feld(GroupBox1, "Edit7", 30);
    Edit8 = feld(GroupBox1, "Edit8", 30);
    Edit9 = feld(GroupBox1, "Edit9", 30);
    Edit10 = feld(GroupBox1, "Edit10", 80);
    auto* formular = new QFormLayout(GroupBox1);
    const std::pair<const char*, QLineEdit*> zeilen[] = {
        {"Name", Edit3}, {"Vorname", Edit4}, {"Strasse", Edit5}, {"Plz/Ort", Edit6},
        {"Telefon", Edit7}, {"Fax", Edit8}, {"Mobil", Edit9}, {"Email", Edit10},
    };
    for (const auto& [text, edit] : zeilen) {
        auto* label = new QLabel(QString::fromUtf8(text), GroupBox1);
        nameByLabel(label, edit);
        formular->addRow(label, edit);
        edit->setMinimumWidth(260);
    }

    ListBox1 = new TListBox(GroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMinimumWidth(220);
    (new QVBoxLayout(GroupBox2))->addWidget(ListBox1);

    Button1 = knopf(this, "Button1", QStringLiteral("Speichern >>"));
    Button2 = knopf(this, "Button2", QStringLiteral("Beenden"));
    Button3 = knopf(this, "Button3", QStringLiteral("Löschen"));
    Button4 = knopf(this, "Button4", QStringLiteral("Hilfe"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(GroupBox1, 3);
    oben->addWidget(GroupBox2, 2);
    // The bottom buttons are placed around the window's middle by resizeEvent.
    Leiste = new QWidget(this);
    for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
        b->setParent(Leiste);
        b->adjustSize();
    }
    Leiste->setFixedHeight(Button1->height() + 4);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(oben, 1);
    haupt->addWidget(Leiste);

    QWidget* vorher = Edit3;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Button1,
                                                      Button2, Button3, Button4, ListBox1}) {
        setTabOrder(vorher, w);
        vorher = w;
    }
    // The window sees keys before its controls do, its buttons included.
    for (QLineEdit* e : edits())
        e->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4, ListBox1})
        w->installEventFilter(this);

    connect(ListBox1, &TListBox::chosen, this, platform::guarded([this] { ListBox1Click(); }));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
    connect(Button4, &QPushButton::clicked, this, platform::guarded([this] { Button4Click(); }));
    FormCreate();
}

void TAdressen::FormCreate()
{
    adjustSize();
    resize(std::max(width(), 720), std::max(height(), 400));
    placeCentred(50);
}

// With h half the window's width: "Speichern >>" and "Beenden" end left of it,
// "Löschen" and "Hilfe" follow, 5 pixels apart when the buttons are equally wide.
void TAdressen::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    const int h = width() / 2, dx = Leiste->x();
    Button1->move(h - 2 * Button1->width() - 15 - dx, 2);
    Button2->move(h - Button2->width() - 10 - dx, 2);
    Button3->move(h - 5 - dx, 2);
    Button4->move(h + Button4->width() - dx, 2);
}

void TAdressen::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    FormShow();
}

void TAdressen::FormShow()
{
    Edit3->setFocus();
}

QList<QLineEdit*> TAdressen::edits() const
{
    return {Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10};
}

void TAdressen::editsLeeren()
{
    for (QLineEdit* e : edits())
        e->clear();
}

bool TAdressen::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return FormKeyPress(widget, key->key());
    }
    if (event->type() == QEvent::KeyRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            EditKeyUp(edit, static_cast<QKeyEvent*>(event)->key());
    return TForm::eventFilter(watched, event);
}

bool TAdressen::FormKeyPress(QWidget* focus, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    Q_UNUSED(focus);
    focusNextChild();
    return true;
}

void TAdressen::EditKeyUp(QLineEdit* edit, int key)
{
    const QList<QLineEdit*> alle = edits();
    const qsizetype i = alle.indexOf(edit);
    if (i < 0)
        return;
    if (key == Qt::Key_Up && i > 0)
        alle[i - 1]->setFocus(Qt::BacktabFocusReason);
    else if (key == Qt::Key_Up)
        focusPreviousChild(); // the first edit hands the focus back to the control before it
    else if (key == Qt::Key_Down && edit != Edit10 && i + 1 < alle.size())
        alle[i + 1]->setFocus(Qt::TabFocusReason);
}

// ---- the address file ---------------------------------------------------------------------

void TAdressen::adresse_anlegen()
{
    adressbuch::anlegen();
    if (adressbuch::vorhanden())
        adresse_speichern();
}

// Appending creates a missing book itself, in the same single write.
void TAdressen::adresse_speichern()
{
    adressbuch::anhaengen(Adresse);
}

void TAdressen::adresse_pruefen()
{
    Satznummer = 0;
    Gefunden = false;
    if (!adressbuch::vorhanden())
        return;
    const adressbuch::Suche s = adressbuch::suchen(Suchname, Suchvorname, Suchpuffer);
    Gefunden = s.gefunden;
    Satznummer = s.nummer;
}

void TAdressen::adresse_sofortloeschen()
{
    adressbuch::loeschen(Satznummer);
}

void TAdressen::adresse_loeschen()
{
    if (platform::messages().ask(platform::MsgKind::Warning,
                                 QStringLiteral("Wollen Sie diese Adresse wirklich löschen ??"),
                                 platform::ButtonYes | platform::ButtonNo) == platform::Answer::Yes)
        adressbuch::loeschen(Satznummer);
    editsLeeren();
    ListBox1->clear();
    adresse_laden();
}

// Also fills two lists no visible step reads: the dormant name window's and group B of
// the dual list, which the selection empties before it shows that window.
void TAdressen::adresse_laden()
{
    ListBox1->clear();
    QStringList alle, mitName;
    for (TAdresse& satz : adressbuch::saetze()) {
        alle << satz.Listentext();
        // The two other lists take only records with a surname.
        if (QString::compare(satz.Name(), QStringLiteral(" ")) > 0)
            mitName << satz.Listentext();
    }
    sortiertOhneDoppelte(ListBox1, alle);
    if (n_erfassen)
        sortiertOhneDoppelte(n_erfassen->ListBox1, mitName);
    if (DualListDlg) {
        sortiertOhneDoppelte(DualListDlg->DstList, mitName);
        DualListDlg->Label6->setText(QString::number(DualListDlg->DstList->count()));
    }
}

void TAdressen::adresse_einfuegen()
{
    const QString gesucht = adressbuch::vergleichsform(ZuletztGeklickt);
    for (int k = 1; adressbuch::lesen(k, Adresse); ++k) {
        if (adressbuch::vergleichsform(Adresse.Listentext()) != gesucht)
            continue;
        Edit3->setText(Adresse.Name());
        Edit4->setText(Adresse.Vorname());
        Edit5->setText(Adresse.Strasse());
        Edit6->setText(Adresse.Ort());
        Edit7->setText(Adresse.Telefon());
        Edit8->setText(Adresse.Fax());
        Edit9->setText(Adresse.Mobil());
        Edit10->setText(Adresse.Email());
    }
}

// ---- handlers --------------------------------------------------------------------------------

void TAdressen::ListBox1Click()
{
    if (!ListBox1->currentItem())
        return;
    ZuletztGeklickt = ListBox1->currentItem()->text();
    adresse_einfuegen();
}

void TAdressen::Button1Click()
{
    Adresse.Name() = Edit3->text();
    Adresse.Vorname() = Edit4->text();
    Adresse.Strasse() = Edit5->text();
    Adresse.Ort() = Edit6->text();
    Adresse.Telefon() = Edit7->text();
    Adresse.Fax() = Edit8->text();
    Adresse.Mobil() = Edit9->text();
    Adresse.Email() = Edit10->text();
    // The search compares what the record holds, so a name the record alters still
    // finds its own record.
    Suchname = Adresse.Name();
    Suchvorname = Adresse.Vorname();
    adresse_pruefen();
    // A known person is replaced in one rewrite, so a failed save cannot lose them.
    if (Gefunden)
        adressbuch::ersetzen(Satznummer, &Adresse);
    else
        adresse_speichern();
    editsLeeren();
    ListBox1->clear();
    adresse_laden();
    Edit3->setFocus();
}

void TAdressen::Button2Click()
{
    Form1->Panel5->setVisible(true);
    platform::help().quit();
    Close();
}

void TAdressen::Button3Click()
{
    if (ZuletztGeklickt.isEmpty())
        return;
    Suchname = adressbuch::feldform(Edit3->text(), 60);
    Suchvorname = adressbuch::feldform(Edit4->text(), 60);
    adresse_pruefen();
    if (Gefunden)
        adresse_loeschen();
}

void TAdressen::Button4Click()
{
    platform::help().showContext(1050);
}
