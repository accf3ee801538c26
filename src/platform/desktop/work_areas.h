#pragma once
// Each monitor's own work area on a desktop of several monitors. The window manager's one work
// area (_NET_WORKAREA) spans the whole desktop, so a task bar on one monitor would cut the same band
// off every other; a monitor's work area is its area less the bands the task bars and docks keep
// free on it, unless the desktop names the monitors' work areas itself.
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

// What a dock window keeps free along the edges of the whole screen (the X11 root window), as
// _NET_WM_STRUT_PARTIAL gives it: a depth from each edge, and the stretch of that edge it spans.
struct Strut {
    int left = 0, right = 0, top = 0, bottom = 0;
    int leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    int topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
    bool operator==(const Strut&) const = default;
};

// The desktop's reservations: the screen (root window) size the struts are measured in, the struts,
// the work areas the desktop names per monitor (none where it names none), and the window
// manager's one work area of the whole desktop (_NET_WORKAREA; empty where it sets none).
struct Reservations {
    QSize screen;
    std::vector<Strut> struts;
    std::vector<QRect> given;
    QRect whole;
    bool operator==(const Reservations&) const = default;
};

// The least room a work area leaves for the program's windows: the smallest of them, the file
// chooser, is 313 x 239 inside its frame. A band that would leave less (a stale or broken strut
// leaving a pixel) is no task bar but a fault, and is taken as none.
inline constexpr QSize LeastRoom(320, 240);

// The strut of a property's values: twelve (_NET_WM_STRUT_PARTIAL), or four (_NET_WM_STRUT,
// along each whole edge); none for any other count. Every value is bounded by the screen.
std::optional<Strut> strutOf(const std::vector<uint32_t>& values, QSize screen);

// The monitor's area less the bands of `struts` that lie on it: each band cuts the monitor from the
// side it keeps free. A band that alone would leave less than LeastRoom is taken as none, and bands
// that together would leave less leave the monitor whole.
QRect workAreaOf(const QRect& monitor, const std::vector<Strut>& struts, QSize screen);

// The work area the desktop names for `monitor` among `given` (one per monitor, in any order):
// the one inside it that covers most of it; none when none lies inside it with LeastRoom.
std::optional<QRect> givenWorkArea(const QRect& monitor, const std::vector<QRect>& given);

// A monitor's own work area. Alone, it has the window manager's one work area; where several share
// the desktop, that one spans them all, so each has the one the desktop names for it, or else its
// area less the task bars on it. One that leaves less than LeastRoom counts as none.
QRect ownWorkArea(const QRect& monitor, const Reservations& r, bool alone);

// Whether a work area leaves the program's windows room.
bool roomy(const QRect& work);

} // namespace platform
