#include "main_window.h"

// Opening the plan of the current mode arrives with the plan windows.
void TForm1::urnierplananzeigen1Click() {}
