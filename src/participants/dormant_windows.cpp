#include "dormant_windows.h"

TAnleg* Anleg = nullptr;

TAnleg::TAnleg(QWidget* parent)
    : TForm(QStringLiteral("Anleg"), QStringLiteral("Anlegen"), parent)
{
}

Tn_eingeben* n_eingeben = nullptr;

Tn_eingeben::Tn_eingeben(QWidget* parent)
    : TForm(QStringLiteral("n_eingeben"), QStringLiteral("Namen eingeben"), parent)
{
}

Tn_erfassen* n_erfassen = nullptr;

Tn_erfassen::Tn_erfassen(QWidget* parent)
    : TForm(QStringLiteral("n_erfassen"), QStringLiteral("Namen erfassen"), parent)
{
}
