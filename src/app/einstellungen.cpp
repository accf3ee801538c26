#include "einstellungen.h"

TForm10* Form10 = nullptr;

TForm10::TForm10(QWidget* parent)
    : TForm(QStringLiteral("Form10"), QStringLiteral("Einstellungen"), parent)
{
}
