#include "gruppen_fenster.h"

TForm8* Form8 = nullptr;

TForm8::TForm8(QWidget* parent)
    : TForm(QStringLiteral("Form8"), QStringLiteral("Einzelspiel"), parent),
      Button3(new QPushButton(QStringLiteral("Gruppen neu mischen"), this)),
      Button4(new QPushButton(QStringLiteral("Turnierplan anzeigen"), this))
{
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
}

TForm7* Form7 = nullptr;

TForm7::TForm7(QWidget* parent)
    : TForm(QStringLiteral("Form7"), QStringLiteral("Doppelspiel"), parent),
      Button3(new QPushButton(QStringLiteral("Gruppen neu mischen"), this)),
      Button4(new QPushButton(QStringLiteral("Turnierplan anzeigen"), this)),
      Label11(new QLabel(this))
{
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    Label11->setObjectName(QStringLiteral("Label11"));
}

TForm15* Form15 = nullptr;

TForm15::TForm15(QWidget* parent)
    : TForm(QStringLiteral("Form15"), QStringLiteral("Splittspiel"), parent),
      Button3(new QPushButton(QStringLiteral("Gruppen neu mischen"), this))
{
    Button3->setObjectName(QStringLiteral("Button3"));
}

TForm18* Form18 = nullptr;

TForm18::TForm18(QWidget* parent)
    : TForm(QStringLiteral("Form18"), QStringLiteral("Doppelsplittspiel"), parent)
{
}
