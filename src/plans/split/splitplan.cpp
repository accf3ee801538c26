#include "splitplan.h"

TForm16* Form16 = nullptr;

TForm16::TForm16(QWidget* parent)
    : TForm(QStringLiteral("Form16"), QStringLiteral("Spielplan Splittspiel"), parent),
      Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TForm16::daten_ansehen()
{
}

TForm17* Form17 = nullptr;

TForm17::TForm17(QWidget* parent)
    : TForm(QStringLiteral("Form17"), QStringLiteral("Doppelsplittspiel"), parent),
      Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TForm17::daten_ansehen()
{
}
