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

// The strut of a property's values: twelve (_NET_WM_STRUT_PARTIAL), or four (_NET_WM_STRUT,
// along each whole edge); none for any other count. Every value is bounded by the screen.
std::optional<Strut> strutOf(const std::vector<uint32_t>& values, QSize screen);

// The monitor's area less the bands of `struts` that lie on it: each band cuts the monitor from the
// side it keeps free. Bands that would leave nothing of it are taken as none.
QRect workAreaOf(const QRect& monitor, const std::vector<Strut>& struts, QSize screen);

// The work area the desktop names for `monitor` among `given` (one per monitor, in any order):
// the one inside it that covers most of it; none when none lies inside it.
std::optional<QRect> givenWorkArea(const QRect& monitor, const std::vector<QRect>& given);

} // namespace platform
