#include "auswahl.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : TForm(QStringLiteral("Form2"), QStringLiteral("Spieler auswählen"), parent),
      RadioButton1(new QRadioButton(this)),
      RadioButton2(new QRadioButton(this)),
      RadioButton3(new QRadioButton(this)),
      RadioButton4(new QRadioButton(this)),
      RadioButton5(new QRadioButton(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Button3(new QPushButton(QStringLiteral("Speichern"), this))
{
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Button3->setObjectName(QStringLiteral("Button3"));
}

void TForm2::daten_ansehen()
{
}
