#include "einzelplan.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent)
    : TForm(QStringLiteral("Form6"), QStringLiteral("Turnierplan Einzelspiel"), parent),
      Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
}
