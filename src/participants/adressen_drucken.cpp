#include "adressen_drucken.h"

TForm14* Form14 = nullptr;

TForm14::TForm14(QWidget* parent)
    : TForm(QStringLiteral("Form14"), QStringLiteral("Drucken"), parent),
      Label1(new QLabel(QStringLiteral("Schriftgröße"), this)),
      Label2(new QLabel(QStringLiteral("Schriftart"), this)),
      RxSpinEdit1(new QSpinBox(this)),
      ComboBox1(new QComboBox(this))
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
}

void TForm14::drucken_adressen()
{
}
