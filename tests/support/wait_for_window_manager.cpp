// Waits until a window manager manages the windows of $DISPLAY and has set the work area;
// exits with 1 when none does within ten seconds.
#include "x11_desktop.h"

#include <chrono>
#include <thread>

int main()
{
    desktop::X11 x;
    for (int i = 0; i < 200 && x.connected(); ++i) {
        if (x.managed() && !x.workArea().isEmpty())
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 1;
}
