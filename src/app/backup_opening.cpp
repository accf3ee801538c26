#include "datensicherung.h"
#include "main_window.h"

void TForm1::DatensichernWiederherstellen1Click()
{
    hidePanel5();
    Back5 = new TBack5(this);
    Back5->ShowModal();
}

void TForm1::Datenrcksicherung1Click()
{
}
