#include "programm.h"

#include "data/shared_data.h"
#include "main_window.h"
#include "maker.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

TProgramm* Programm = nullptr;

QList<TProdukt> weitereProdukte()
{
    QList<TProdukt> list;
    const QString home = makerHomepage();
    for (int i = 1; i <= 21; ++i) {
        const QString id = QStringLiteral("beispiel-%1").arg(i, 2, 10, QLatin1Char('0'));
        list << TProdukt{QStringLiteral("Beispielprogramm %1").arg(i), home + QStringLiteral("produkte/") + id + ".html",
                         home + QStringLiteral("bestellen/") + id + ".html",
                         i % 2 ? QStringLiteral("Bestellformular") : QStringLiteral("Bestformular")};
    }
    // The last four are sold together with the one before them: one order form for all.
    for (int i = 17; i <= 20; ++i)
        list[i].bestellung = list[16].bestellung;
    return list;
}

TProgramm::TProgramm(QWidget* parent)
    : TForm(QStringLiteral("Programm"), QStringLiteral("Weitere Software des Autors."), parent),
      Panel1(new QFrame(this)),
      Panel4(new QFrame(this)),
      Button1(new QPushButton(QStringLiteral("Webseite"), Panel4)),
      Button2(new QPushButton(QStringLiteral("Beenden"), Panel4)),
      Button15(new QPushButton(QStringLiteral("Hilfe"), Panel4))
{
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button15->setObjectName(QStringLiteral("Button15"));
    for (QPushButton* b : {Button1, Button2, Button15})
        b->setFixedSize(100, 28);
    Panel4->setFixedHeight(44);
    buildProducts();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Panel4);
    resize(760, 480);
    FormCreate();

    connect(Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, platform::guarded([this] { Button2Click(); }));
    connect(Button15, &QPushButton::clicked, this, platform::guarded([this] { Button15Click(); }));
}

void TProgramm::buildProducts()
{
    auto* layout = new QVBoxLayout(Panel1);
    layout->addWidget(new QLabel(
        QStringLiteral("Hier finden Sie weitere Software des Autors. Bitte besuchen Sie unsere Webseite."), Panel1));
    auto* grid = new QGridLayout;
    const QList<TProdukt> produkte = weitereProdukte();
    const int half = int(produkte.size() + 1) / 2;
    for (int i = 0; i < produkte.size(); ++i) {
        const TProdukt& p = produkte[i];
        const int row = i % half;
        const int col = (i / half) * 4;
        auto* name = new QLabel(p.name, Panel1);
        auto* info = new QPushButton(QStringLiteral("Info"), Panel1);
        auto* order = new QPushButton(p.bestellText, Panel1);
        info->setObjectName(QStringLiteral("InfoButton%1").arg(i + 1));
        order->setObjectName(QStringLiteral("BestellButton%1").arg(i + 1));
        info->setAccessibleName(QStringLiteral("Info ") + p.name);
        order->setAccessibleName(p.bestellText + QLatin1Char(' ') + p.name);
        grid->addWidget(name, row, col);
        grid->addWidget(info, row, col + 1);
        grid->addWidget(order, row, col + 2);
        grid->setColumnMinimumWidth(col + 3, 20);
        // A page that does not open is not reported.
        const QString infoUrl = p.info, orderUrl = p.bestellung;
        connect(info, &QPushButton::clicked, this, platform::guarded([infoUrl] { platform::shell().openUrl(infoUrl); }));
        connect(order, &QPushButton::clicked, this,
                platform::guarded([orderUrl] { platform::shell().openUrl(orderUrl); }));
        InfoButtons << info;
        BestellButtons << order;
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addWidget(new QLabel(QStringLiteral("Jede Seite öffnet sich in Ihrem Webbrowser."), Panel1));
    layout->addWidget(new QLabel(
        QStringLiteral("Mit dem Button >Webseite< gelangen Sie  direkt auf unsere Webseite. "), Panel1));
}

void TProgramm::FormCreate()
{
    const QRect s = platform::screen().screen();
    move(int(std::lround((s.width() - width()) / 2.0)), int(std::lround((s.height() - height()) / 2.0 + 70)));
    knoepfeAnordnen();
}

void TProgramm::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    knoepfeAnordnen();
}

// With h the middle of the window: "Webseite", "Beenden" and "Hilfe" side by side.
void TProgramm::knoepfeAnordnen()
{
    const double h = width() / 2.0;
    const int y = (Panel4->height() - Button1->height()) / 2;
    Button1->move(int(std::lround(h - std::lround(1.5 * Button1->width()) - 15)), y);
    Button2->move(int(std::lround(h - std::lround(Button2->width() / 2.0) - 10)), y);
    Button15->move(int(std::lround(h + std::lround(Button15->width() / 2.0) - 5)), y);
}

void TProgramm::Button1Click()
{
    platform::shell().openUrl(makerHomepage());
}

void TProgramm::Button15Click()
{
    platform::help().setHelpFile(DatenVerzeichnis + QStringLiteral("Zarpel_Turnier-Hilfe.chm"));
    platform::help().showContext(1050);
}

void TProgramm::Button2Click()
{
    Close();
    Form1->Panel5->setVisible(true);
}
