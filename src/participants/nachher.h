#pragma once
// Qt cannot run a dialog's exec() while that dialog is still inside it. A window that
// closes itself and then opens the next one therefore ends its own modal loop first
// and opens the next window through a queued call, from the loop below it.
#include <functional>

// Runs `handler` (guarded) once control is back in the event loop; dropped when the
// main window is gone.
void danach(std::function<void()> handler);
