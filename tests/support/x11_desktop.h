#pragma once
// The desktop as the window manager shows it, asked from outside the program through a
// connection of its own to the X server: the work area, the frames it draws around the
// program's windows, their stacking order, and what a task bar does with them.
#include "waits.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;
struct xcb_connection_t;

namespace desktop {

class X11 {
public:
    X11(); // the display of $DISPLAY
    ~X11();
    X11(const X11&) = delete;
    X11& operator=(const X11&) = delete;

    bool connected() const { return c != nullptr; }
    // A window manager runs: it has announced itself on the root window.
    bool managed();
    QRect screen();
    // _NET_WORKAREA of the first desktop; empty when the window manager sets none.
    QRect workArea();
    // The window's inner area in screen coordinates, as the X server places it.
    QRect inner(const QWidget* window);
    // Its outer frame as the window manager draws it: the inner area grown by the
    // _NET_FRAME_EXTENTS it reports.
    QRect frame(const QWidget* window);
    // The managed windows, bottom to top (_NET_CLIENT_LIST_STACKING).
    std::vector<uint32_t> stacking();
    // Whether `upper` stands above `lower` in that order (both must be listed).
    bool stacksAbove(const QWidget* upper, const QWidget* lower);
    // Mapped and not minimised: what the user sees of it.
    bool shown(const QWidget* window);
    // What a task bar button or Alt+Tab does: asks the window manager to activate it.
    void activate(const QWidget* window);
    void activate(uint32_t window); // another program's
    // What the title bar's minimise button or a task bar does: asks for it to be minimised.
    void minimise(const QWidget* window);
    // What the title bar's close box or a task bar's "Schließen" does: asks the window
    // manager to close it, which asks the program.
    void askToClose(const QWidget* window);
    // The middle of the close button of the window's title bar, in screen coordinates: the
    // rightmost button of openbox's default layout, a square window on the title bar's middle row,
    // found from the frame's right edge inward; null when the window has no frame yet.
    QPoint closeButton(const QWidget* window);
    // A click of the left mouse button at `at`, as the organiser's mouse makes it: the pointer
    // moved there and the button pressed and let go through the X server's test extension, so
    // the window manager gets what it gets from a mouse (its press and click bindings); false
    // when the X server has no test extension.
    bool click(QPoint at);
    // The pointer moved to `at` the same way, nothing pressed.
    bool movePointer(QPoint at);
    // What the title bar's maximise button or a double click on it does: asks the window
    // manager to maximise the window, or to bring it back to its normal size.
    void maximise(const QWidget* window);
    void restore(const QWidget* window);
    // Whether the window manager holds the window maximised (_NET_WM_STATE).
    bool maximised(const QWidget* window);
    // What the user's drag of the frame does: asks the window manager to move the window
    // and give its inner area `size`.
    void moveResize(const QWidget* window, QPoint at, QSize size);
    // A task bar along the top edge, `height` pixels high, that the window manager keeps
    // free of other windows; it goes when this connection ends.
    void addTopPanel(int height);
    // A task bar over `band`, which lies along the top or the bottom edge of a monitor, kept free
    // as its _NET_WM_STRUT_PARTIAL says (measured from the screen's edge, over the band's width);
    // it goes with `removePanel` or when this connection ends, unless it is `kept` on the display.
    uint32_t addPanel(const QRect& band, bool atTop, bool kept = false);
    void removePanel(uint32_t panel);
    // The task bars and docks the window manager lists, made by any program.
    std::vector<uint32_t> panels();
    // The task bar moved over `band` and kept free there, as a task bar moved to another edge or
    // grown does it: the same window, its strut set anew.
    void movePanel(uint32_t panel, const QRect& band, bool atTop);

    // Lets the program run until the window manager has gone quiet (no window of the display
    // moved, resized, mapped, unmapped or restacked, no property of the desktop changed) and
    // `busy` (work the program has under way) has not held, both for a while; false when that
    // does not come within `waits::Deadline`.
    bool quiet(const std::function<bool()>& busy = {});

    // What other programs do on the desktop beside the program.
    // A window of another program over `area`, shown: the window manager lists it.
    uint32_t addWindow(const QRect& area);
    void setTitle(uint32_t window, const std::string& title);
    // Withdraws a window: the window manager lets it go, as a task bar hidden by its program.
    void unmap(uint32_t window);
    // The windows the window manager lists (_NET_CLIENT_LIST).
    std::vector<uint32_t> clients();
    // A property of the root window as another program sets it (CARDINAL values), or deletes it.
    void setRootCardinals(const char* property, const std::vector<uint32_t>& values);
    void deleteRootProperty(const char* property);
    // Adds `name` to the features the window manager says it supports (_NET_SUPPORTED), or takes
    // it off, as a window manager that supports it, or one started after it, would list them.
    void setSupported(const char* name, bool listed);
    // Returns once the X server has handled every request sent so far, from every program.
    void sync();

    // Windows of another process, by their X ids (what the benchmarks watch of the real program):
    // the inner area on the screen, the frame.
    QRect area(uint32_t window);
    QRect frame(uint32_t window);
    bool shown(uint32_t window);
    void askToClose(uint32_t window);
    void moveResize(uint32_t window, QPoint at, QSize size);
    // Its title (_NET_WM_NAME), and the process it says it belongs to (_NET_WM_PID; 0: none said).
    std::string title(uint32_t window);
    uint32_t processOf(uint32_t window);
    xcb_connection_t* connection() const { return c; }
    uint32_t rootWindow() const { return root; }

private:
    uint32_t atom(const char* name);
    std::vector<uint32_t> cardinals(uint32_t window, const char* property, uint32_t type);
    void setMaximised(const QWidget* window, bool on);
    void sendToRoot(uint32_t window, const char* message, std::vector<uint32_t> data);
    void setCardinals(uint32_t window, const char* property, uint32_t type, const std::vector<uint32_t>& values);
    void setStrut(uint32_t panel, const QRect& band, bool atTop);
    // Whether the X server told anything since the last call.
    bool heardNews();
    // The innermost window shown at `at` (screen coordinates), and its area on the screen.
    uint32_t windowAt(QPoint at);
    // One input event of the test extension: a motion to `at`, or a press or release of `button`.
    void fakeInput(uint8_t type, uint8_t button, QPoint at);

    xcb_connection_t* c = nullptr;
    uint32_t root = 0;
    bool listening = false;
};

// "x,y wxh", for failure messages.
std::string describe(const QRect& r);


// Lets the program run until `condition` holds; false when it does not within `ms`.
bool waitFor(const std::function<bool()>& condition, int ms = waits::Deadline);

// The RandR monitors of the desktop of two monitors (window_manager.sh --two-monitors), changed
// as xrandr changes them: the monitor `name` made, or removed and made again, over `area`, the primary one when
// `primary`, taking the screen's output when `output` is set; or removed. False when xrandr fails.
bool setMonitor(const char* name, const QRect& area, bool primary, bool output);
bool removeMonitor(const char* name);
// The screen (the root window) made `size`, as a graphics card does when a monitor is unplugged
// or plugged in: the screen's one output takes a mode of that size. False when xrandr fails.
bool setScreenSize(QSize size);

} // namespace desktop
