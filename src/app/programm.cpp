#include "programm.h"

TProgramm* Programm = nullptr;

TProgramm::TProgramm(QWidget* parent)
    : TForm(QStringLiteral("Programm"), QStringLiteral("Weitere Programme"), parent),
      Panel1(new QFrame(this)),
      Panel4(new QFrame(this))
{
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel4->setObjectName(QStringLiteral("Panel4"));
}
