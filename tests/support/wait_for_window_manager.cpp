// Waits until a window manager manages the windows of $DISPLAY and has set the work area;
// exits with 1 when none does within a test's deadline.
// With --top-task-bar <width> <height> it then makes a task bar of that size at the top left
// corner, which stays on the display after this program has ended, and waits until the window
// manager keeps it free.
#include "x11_desktop.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    desktop::X11 x;
    const std::chrono::milliseconds deadline(waits::Deadline);
    if (!x.connected() || !waitFor([&] { return x.managed() && !x.workArea().isEmpty(); }, deadline))
        return 1;
    if (argc == 4 && std::string(argv[1]) == "--top-task-bar") {
        const QRect bar(0, 0, std::stoi(argv[2]), std::stoi(argv[3]));
        // A window manager still starting may let the task bar through unmanaged: made anew then.
        constexpr int attempts = 5;
        for (int attempt = 0; attempt < attempts; ++attempt) {
            const uint32_t panel = x.addPanel(bar, true, true);
            if (waitFor([&] { return x.workArea().top() == bar.height(); }, deadline / attempts))
                return 0;
            x.removePanel(panel);
        }
        std::fprintf(stderr, "the task bar was not kept free: work area %s\n", desktop::describe(x.workArea()).c_str());
        return 1;
    }
    return 0;
}
