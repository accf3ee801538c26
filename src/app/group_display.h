#pragma once

// Reads the group file and fills the group window of the current mode; sets the entrant
// count and PlanGroesse. In mode "Splittspiel" it also opens that window unless it is open.
void gruppen_anzeigen();
