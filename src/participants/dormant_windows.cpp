#include "dormant_windows.h"

#include "adressen.h"
#include "app/color_button.h"
#include "app/main_window.h"
#include "data/colour_scheme.h"
#include "data/shared_data.h"
#include "dual_list.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TAnleg* Anleg = nullptr;
Tn_eingeben* n_eingeben = nullptr;
Tn_erfassen* n_erfassen = nullptr;

namespace {

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton* b : buttons)
        row->addWidget(b);
    row->addStretch(1);
    return row;
}

} // namespace

TAnleg::TAnleg(QWidget* parent) : TForm(QStringLiteral("Anleg"), QStringLiteral("Daten anlegen."), parent)
{
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit1->setMaxLength(30);
    RxSpinEdit1 = named(new QSpinBox(this), "RxSpinEdit1");
    RxSpinEdit2 = named(new QSpinBox(this), "RxSpinEdit2");
    Button1 = named(new QPushButton(QStringLiteral("Speichern"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Abbrechen"), this), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Hilfe"), this), "Button3");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Bitte einen Dateinamen mit max. 30  Zeichen ein."), this), 0, 0, 1, 2);
    const struct { const char* caption; QWidget* edit; } fields[] = {
        {"Turniername", Edit1}, {"Anzahl Gruppen", RxSpinEdit1}, {"Personen  pro Gruppe ", RxSpinEdit2}};
    int row = 1;
    for (const auto& f : fields) {
        auto* label = new QLabel(QString::fromUtf8(f.caption), this);
        nameByLabel(label, f.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(f.edit, row++, 1);
    }
    grid->addLayout(buttonRow({Button1, Button2, Button3}), row, 0, 1, 2);
    adjustSize();
    placeCentred(0);
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
}

// Checks the name; nothing is written.
void TAnleg::Button1Click()
{
    if (Edit1->text().isEmpty()) {
        platform::messages().show(platform::MsgKind::Information,
                                  QStringLiteral(" Sie müssen Ihrem Zarpeltunierbuch zuerst einen \n"
                                                 " Namen geben bevor Sie es speichern könnnen.    \n"));
        return;
    }
    Dateiname = Edit1->text();
    if (QFile::exists(DatenVerzeichnis + Dateiname + QStringLiteral(".zqt")))
        platform::messages().ask(platform::MsgKind::Confirmation,
                                 QStringLiteral("Dieser Dateiname ist bereits vorhanden \n"
                                                "     Möchten Sie trotzdem speichern?   \n"),
                                 platform::ButtonYes | platform::ButtonNo);
}

void TAnleg::Button2Click()
{
    platform::help().quit();
    Close();
}

void TAnleg::Button3Click()
{
    platform::help().showContext(350);
}

Tn_eingeben::Tn_eingeben(QWidget* parent)
    : TForm(QStringLiteral("n_eingeben"), QStringLiteral("Namen erfassen"), parent)
{
    ColorButton1 = named(new TColorButton(QStringLiteral("Gruppe A"), this), "ColorButton1");
    ColorButton2 = named(new TColorButton(QStringLiteral("Gruppe B"), this), "ColorButton2");
    ColorButton3 = named(new TColorButton(QStringLiteral("Gruppe C"), this), "ColorButton3");
    ColorButton4 = named(new TColorButton(QStringLiteral("Gruppe D"), this), "ColorButton4");
    const TColor farben[] = {colors::clLime, colors::clAqua, colors::clYellow, colors::clFuchsia};
    int i = 0;
    for (TColorButton* b : {ColorButton1, ColorButton2, ColorButton3, ColorButton4}) {
        b->setColor(farben[i++]);
        b->setMinimumSize(110, 32);
    }
    Button1 = named(new QPushButton(QStringLiteral("Namen erfassen"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Abbrechen"), this), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Hilfe"), this), "Button3");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Möchten Sie die Namen eingeben?"), this));
    layout->addWidget(new QLabel(QStringLiteral("Bitte wählen Sie die Gruppe."), this));
    auto* groups = new QHBoxLayout;
    for (TColorButton* b : {ColorButton1, ColorButton2, ColorButton3, ColorButton4})
        groups->addWidget(b);
    layout->addLayout(groups);
    layout->addLayout(buttonRow({Button1, Button2, Button3}));
    connect(ColorButton1, &QPushButton::clicked, this, platform::guarded([this] { ColorButton1Click(); }));
    connect(ColorButton2, &QPushButton::clicked, this, platform::guarded([this] { ColorButton2Click(); }));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
}

// The dual list is reached by the names of its controls.
void Tn_eingeben::dualListeOeffnen(const QString& ueberschrift, bool beideLeeren)
{
    Close();
    Form1->Panel5->setVisible(false);
    auto* links = DualListDlg->findChild<QListWidget*>(QStringLiteral("SrcList"));
    auto* rechts = DualListDlg->findChild<QListWidget*>(QStringLiteral("DstList"));
    if (links)
        links->clear();
    if (rechts && beideLeeren)
        rechts->clear();
    Adressen->adresse_laden();
    const struct { const char* name; bool enabled; } knoepfe[] = {{"Button1", false}, {"Button4", true}, {"Button5", true}};
    for (const auto& k : knoepfe)
        if (auto* b = DualListDlg->findChild<QPushButton*>(QString::fromLatin1(k.name)))
            b->setEnabled(k.enabled);
    for (QLabel* label : DualListDlg->findChildren<QLabel*>())
        if (links && label->buddy() == links)
            label->setText(ueberschrift);
    for (QListWidget* list : {links, rechts})
        if (list) {
            QFont font = list->font();
            font.setFamily(QStringLiteral("Courier New"));
            list->setFont(font);
        }
}

void Tn_eingeben::ColorButton1Click()
{
    dualListeOeffnen(QStringLiteral("Namen Gruppe A"), true);
    DualListDlg->Show();
}

void Tn_eingeben::ColorButton2Click()
{
    dualListeOeffnen(QStringLiteral("Namen Gruppe B"), false);
    // The dual list in the scheme's colours, its lists no larger than 10 points.
    QPalette p = DualListDlg->palette();
    p.setColor(QPalette::Window, colors::toQColor(Farbschema.form_umr()));
    DualListDlg->setPalette(p);
    DualListDlg->setAutoFillBackground(true);
    for (QListWidget* list : DualListDlg->findChildren<QListWidget*>()) {
        QPalette lp = list->palette();
        lp.setColor(QPalette::Base, colors::toQColor(Farbschema.listb()));
        lp.setColor(QPalette::Text, colors::toQColor(Farbschema.listb_font()));
        list->setPalette(lp);
        QFont font = list->font();
        if (font.pointSize() > 10)
            font.setPointSize(10);
        list->setFont(font);
    }
    DualListDlg->Show();
}

void Tn_eingeben::Button1Click()
{
}

void Tn_eingeben::Button2Click()
{
    platform::help().quit();
    Close();
}

void Tn_eingeben::Button3Click()
{
    platform::help().showContext(350);
}

Tn_erfassen::Tn_erfassen(QWidget* parent)
    : TForm(QStringLiteral("n_erfassen"), QStringLiteral("Namen einer Gruppe zuordnen."), parent)
{
    auto* box = new QGroupBox(QStringLiteral("Vorhandene Namen "), this);
    ListBox1 = named(new TListBox(box), "ListBox1");
    ListBox1->setAccessibleName(QStringLiteral("Vorhandene Namen"));
    ListBox2 = named(new QListWidget(this), "ListBox2");
    ListBox2->setAccessibleName(QStringLiteral("Namen der Gruppe"));
    Button1 = named(new QPushButton(QStringLiteral("Speichern"), this), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Beenden"), this), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("Hilfe"), this), "Button3");
    (new QVBoxLayout(box))->addWidget(ListBox1);
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    lists->addWidget(box);
    lists->addWidget(ListBox2);
    layout->addLayout(lists, 1);
    layout->addLayout(buttonRow({Button1, Button2, Button3}));
    resize(520, 420);
    placeCentred(0);
    connect(ListBox1, &TListBox::chosen, this, platform::guarded([this] { ListBox1Click(); }));
    connect(Button3, &QPushButton::clicked, this, platform::guarded([this] { Button3Click(); }));
}

void Tn_erfassen::ListBox1Click()
{
    if (const QListWidgetItem* item = ListBox1->currentItem())
        ListBox2->addItem(item->text());
}

void Tn_erfassen::Button3Click()
{
    platform::help().showContext(1150);
}
