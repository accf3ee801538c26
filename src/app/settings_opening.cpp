#include "einstellungen.h"
#include "main_window.h"

void TForm1::Einstellungen1Click()
{
    Form10->Show();
}
