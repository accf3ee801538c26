#include "ergebnisse.h"

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent)
    : TForm(QStringLiteral("Form11"), QStringLiteral("Ergebnisliste"), parent)
{
}

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent)
    : TForm(QStringLiteral("Form13"), QStringLiteral("Ergebnisliste"), parent)
{
}
