#include "datensicherung.h"

TDatensicherung* Datensicherung = nullptr;

TDatensicherung::TDatensicherung(QWidget* parent)
    : TForm(QStringLiteral("Datensicherung"), QStringLiteral("Automatische Datensicherung"), parent)
{
}

void TDatensicherung::Lesen()
{
}

TBack5* Back5 = nullptr;

TBack5::TBack5(QWidget* parent)
    : TForm(QStringLiteral("Back5"), QStringLiteral("Zarpel-Vantor Datensicherung"), parent)
{
}
