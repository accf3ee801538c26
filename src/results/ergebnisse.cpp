#include "ergebnisse.h"

#include "data/shared_data.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* fileLabel(QWidget* window)
{
    auto* layout = new QVBoxLayout(window);
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(label);
    window->resize(400, 120);
    return label;
}

void showFile(QLabel* label)
{
    spiel_lesen();
    label->setText(QStringLiteral("Ergebnisliste ") + Spieldatei);
}

} // namespace

TForm11* Form11 = nullptr;

TForm11::TForm11(QWidget* parent) : TForm(QStringLiteral("Form11"), QStringLiteral("Ergebnisliste"), parent)
{
    Label1 = fileLabel(this);
}

void TForm11::gruppen5_ansehen()
{
    showFile(Label1);
}

TForm13* Form13 = nullptr;

TForm13::TForm13(QWidget* parent) : TForm(QStringLiteral("Form13"), QStringLiteral("Ergebnisliste"), parent)
{
    Label1 = fileLabel(this);
}

void TForm13::gruppenD_ansehen()
{
    showFile(Label1);
}

void TForm13::gruppenE1_ansehen()
{
    showFile(Label1);
}
