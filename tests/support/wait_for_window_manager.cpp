// Waits until a window manager manages the windows of $DISPLAY and has set the work area;
// exits with 1 when none does within ten seconds.
// With --top-task-bar <width> <height> it then makes a task bar of that size at the top left
// corner, which stays on the display after this program has ended, and waits until the window
// manager keeps it free.
#include "x11_desktop.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

bool waitFor(const std::function<bool()>& condition, int tries = 200)
{
    for (int i = 0; i < tries; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    desktop::X11 x;
    if (!x.connected() || !waitFor([&] { return x.managed() && !x.workArea().isEmpty(); }))
        return 1;
    if (argc == 4 && std::string(argv[1]) == "--top-task-bar") {
        const QRect bar(0, 0, std::stoi(argv[2]), std::stoi(argv[3]));
        // A window manager still starting may let the task bar through unmanaged: made anew then.
        for (int attempt = 0; attempt < 5; ++attempt) {
            const uint32_t panel = x.addPanel(bar, true, true);
            if (waitFor([&] { return x.workArea().top() == bar.height(); }, 40))
                return 0;
            x.removePanel(panel);
        }
        std::fprintf(stderr, "the task bar was not kept free: work area %s\n", desktop::describe(x.workArea()).c_str());
        return 1;
    }
    return 0;
}
