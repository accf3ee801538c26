#include "group_display.h"
#include "main_window.h"

// The draws and the group display arrive with the participants' windows.
void TForm1::Einzelspiel() {}
void TForm1::Doppelspiel() {}
void TForm1::Splittspiel() {}
void TForm1::Doppelsplittspiel() {}
void gruppen_anzeigen() {}
