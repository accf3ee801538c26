#pragma once

// Reads the group file and fills the group window of the current mode.
void gruppen_anzeigen();
