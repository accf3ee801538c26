#include "doppelplan.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent)
    : TForm(QStringLiteral("Form5"), QStringLiteral("Turnierplan Doppelspiel"), parent),
      Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void TForm5::daten_ansehen()
{
}
