#include "adressen.h"

TAdressen* Adressen = nullptr;

TAdressen::TAdressen(QWidget* parent)
    : TForm(QStringLiteral("Adressen"), QStringLiteral("Adressen"), parent),
      Edit3(new QLineEdit(this)),
      Edit4(new QLineEdit(this)),
      Edit5(new QLineEdit(this)),
      Edit6(new QLineEdit(this)),
      Edit7(new QLineEdit(this)),
      Edit8(new QLineEdit(this)),
      Edit9(new QLineEdit(this)),
      Edit10(new QLineEdit(this))
{
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit8->setObjectName(QStringLiteral("Edit8"));
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit10->setObjectName(QStringLiteral("Edit10"));
}

void TAdressen::adresse_laden()
{
}
