#include "farbwahl.h"

#include "data/colour_scheme.h"
#include "main_window.h"
#include "platform/errors.h"
#include "platform/forms/styles.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TFarbe* Farbe = nullptr;

void style_lesen()
{
    Stilname = style_datei_lesen();
    platform::applyStyle(Stilname);
    if (Form1)
        Form1->setWindowState(Form1->windowState() | Qt::WindowMaximized);
}

TFarbe::TFarbe(QWidget* parent)
    : TForm(QStringLiteral("Farbe"), QStringLiteral("Farbwahl"), parent),
      Panel1(new QLabel(this)),
      ListBox1(new TListBox(this)),
      Style_Button(new QPushButton(QStringLiteral("Style aktivieren"), this)),
      Button1(new QPushButton(QStringLiteral("Speichern"), this)),
      Button22(new QPushButton(QStringLiteral("Beenden"), this))
{
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setAccessibleName(QStringLiteral("Styles"));
    Style_Button->setObjectName(QStringLiteral("Style_Button"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button22->setObjectName(QStringLiteral("Button22"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setMargin(6);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addWidget(ListBox1, 1);
    layout->addWidget(Style_Button);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button1);
    bottom->addWidget(Button22);
    layout->addLayout(bottom);
    resize(320, 460);

    // FormCreate: every style once, sorted.
    QStringList names = platform::styleNames();
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    ListBox1->addItems(names);
    Panel1->setText(QStringLiteral("Aktiver Style > ") + Stilname);
    placeCentred(0);

    connect(ListBox1, &TListBox::chosen, this, platform::guarded([this] { ListBox1Click(); }));
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, platform::guarded([this] { ListBox1DblClick(); }));
    connect(Style_Button, &QPushButton::clicked, this, platform::guarded([this] { Style_ButtonClick(); }));
    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button22, &QPushButton::clicked, this, platform::guarded([this] { Button22Click(); }));
}

void TFarbe::ListBox1Click()
{
    if (const QListWidgetItem* item = ListBox1->currentItem())
        Stilname = item->text();
    Style_Button->setEnabled(true);
}

void TFarbe::applyAndStore()
{
    platform::applyStyle(Stilname);
    style_speichern();
}

void TFarbe::ListBox1DblClick()
{
    applyAndStore();
}

void TFarbe::Style_ButtonClick()
{
    Form1->Panel5->setVisible(true);
    applyAndStore();
    Close();
}

void TFarbe::Button1Click()
{
    farben_speichern();
    farben_lesen();
    Close();
    Form1->Panel5->setVisible(true);
}

void TFarbe::Button22Click()
{
    Close();
    Form1->Panel5->setVisible(true);
}
