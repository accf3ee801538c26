#include "data/shared_data.h"
#include "einstellungen.h"
#include "main_window.h"
#include "platform/services.h"

#include <QLabel>
#include <QRadioButton>
#include <cmath>

// The settings window shows what the options file holds; unsaved changes are dropped.
void TForm1::Einstellungen1Click()
{
    optionen_lesen();
    TForm10* w = Form10;
    const QRect s = platform::screen().screen();
    w->move(int(std::lround((s.width() - w->width()) / 2.0)), int(std::lround((s.height() - w->height()) / 2.0 + 50)));
    w->Edit1->setText(Optionen.Turniertitel());
    w->DateEdit1->setText(Optionen.Turnierdatum());
    TForm10::farbeZeigen(w->Edit2, Optionen.Sperrfarbe());
    TForm10::farbeZeigen(w->Edit3, Optionen.Hintergrundfarbe());
    TForm10::farbeZeigen(w->Edit4, Optionen.FarbeGruppe1());
    TForm10::farbeZeigen(w->Edit5, Optionen.FarbeGruppe2());
    w->Edit6->setText(Optionen.StartWav());
    w->Edit7->setText(Optionen.EndeWav());
    switch (Optionen.Namensanzeige()) {
    case 1: w->RadioButton1->setChecked(true); break;
    case 2: w->RadioButton2->setChecked(true); break;
    case 3: w->RadioButton3->setChecked(true); break;
    default: break; // the buttons stay as they were
    }
    if (Optionen.Titelposition() > 0)
        Label1->move(Label1->x(), Optionen.Titelposition());
    w->Show();
}
