#include "hauptbildschirm.h"

TF_Hb* F_Hb = nullptr;

TF_Hb::TF_Hb(QWidget* parent)
    : TForm(QStringLiteral("F_Hb"), QStringLiteral("Hauptbildschirm verändern"), parent)
{
}
