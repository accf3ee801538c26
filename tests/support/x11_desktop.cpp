#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

uint32_t idOf(const QWidget* window)
{
    return uint32_t(window->winId());
}

// The X server's test extension, asked by its name; one request of it is sent by hand below.
xcb_extension_t testExtension = {"XTEST", 0};

// Its FakeInput request as the extension's protocol lays it out.
struct FakeInputRequest {
    uint8_t majorOpcode;
    uint8_t minorOpcode;
    uint16_t length;
    uint8_t type;
    uint8_t detail;
    uint8_t pad0[2];
    uint32_t time;
    uint32_t root;
    uint8_t pad1[8];
    int16_t rootX;
    int16_t rootY;
    uint8_t pad2[7];
    uint8_t deviceId;
};
static_assert(sizeof(FakeInputRequest) == 36);

// The window manager and the program have gone quiet once neither did anything for this long:
// longer than the steps of the window manager's animations and than the program's frame fit waits
// for the window manager's answers, on a busy machine too.
constexpr int QuietMs = 400;

} // namespace

X11::X11()
{
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        c = nullptr;
        return;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    root = it.data->root;
}

X11::~X11()
{
    if (c)
        xcb_disconnect(c);
}

uint32_t X11::atom(const char* name)
{
    auto reply = own(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

std::vector<uint32_t> X11::cardinals(uint32_t window, const char* property, uint32_t type)
{
    auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom(property), type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

bool X11::managed()
{
    const std::vector<uint32_t> check = cardinals(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    if (check.empty())
        return false;
    const std::vector<uint32_t> self = cardinals(check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return !self.empty() && self[0] == check[0];
}

QRect X11::screen()
{
    auto reply = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, root), nullptr));
    return reply ? QRect(0, 0, reply->width, reply->height) : QRect();
}

QRect X11::workArea()
{
    const std::vector<uint32_t> area = cardinals(root, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (area.size() < 4)
        return {};
    return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
}

QRect X11::area(uint32_t window)
{
    auto size = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    auto at = own(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr));
    if (!size || !at)
        return {};
    return QRect(at->dst_x, at->dst_y, size->width, size->height);
}

QRect X11::inner(const QWidget* window)
{
    return area(idOf(window));
}

QRect X11::frame(const QWidget* window)
{
    return frame(idOf(window));
}

QRect X11::frame(uint32_t window)
{
    const std::vector<uint32_t> e = cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() < 4)
        return {};
    return area(window).marginsAdded(QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3])));
}

std::vector<uint32_t> X11::stacking()
{
    return cardinals(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

bool X11::stacksAbove(const QWidget* upper, const QWidget* lower)
{
    const std::vector<uint32_t> order = stacking();
    const auto u = std::find(order.begin(), order.end(), idOf(upper));
    const auto l = std::find(order.begin(), order.end(), idOf(lower));
    return u != order.end() && l != order.end() && u > l;
}

bool X11::shown(const QWidget* window)
{
    return shown(idOf(window));
}

bool X11::shown(uint32_t window)
{
    auto reply = own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

void X11::sendToRoot(uint32_t window, const char* message, std::vector<uint32_t> data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom(message);
    data.resize(5);
    std::copy(data.begin(), data.end(), event.data.data32);
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

void X11::activate(const QWidget* window)
{
    activate(idOf(window));
}

void X11::activate(uint32_t window)
{
    sendToRoot(window, "_NET_ACTIVE_WINDOW", {2 /* a pager or task bar asks */, XCB_CURRENT_TIME, 0});
}

void X11::minimise(const QWidget* window)
{
    sendToRoot(idOf(window), "WM_CHANGE_STATE", {3 /* IconicState */});
}

void X11::askToClose(const QWidget* window)
{
    askToClose(idOf(window));
}

void X11::askToClose(uint32_t window)
{
    sendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2 /* a pager or task bar asks */});
}

uint32_t X11::windowAt(QPoint at)
{
    uint32_t window = root;
    for (;;) {
        auto r = own(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, root, window, int16_t(at.x()), int16_t(at.y())), nullptr));
        if (!r || r->child == XCB_NONE)
            return window;
        window = r->child;
    }
}

QPoint X11::closeButton(const QWidget* window)
{
    const std::vector<uint32_t> e = cardinals(idOf(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() < 4 || e[2] == 0)
        return {};
    const int titleHeight = int(e[2]);
    const QRect outer = frame(window);
    const int row = outer.top() + titleHeight / 2;
    // The border and the title bar's padding are no buttons: they are not square.
    for (int x = outer.right() - int(e[1]); x > outer.left(); --x) {
        const QRect piece = area(windowAt({x, row}));
        if (piece.width() == piece.height() && piece.height() < titleHeight)
            return piece.center();
        if (piece.isValid())
            x = std::min(x, piece.left());
    }
    return {};
}

void X11::fakeInput(uint8_t type, uint8_t button, QPoint at)
{
    static const xcb_protocol_request_t request = {2, &testExtension, 2 /* FakeInput */, 1 /* no reply */};
    FakeInputRequest input{};
    input.type = type;
    input.detail = button;
    input.time = XCB_CURRENT_TIME;
    input.root = root;
    input.rootX = int16_t(at.x());
    input.rootY = int16_t(at.y());
    iovec parts[4] = {};
    parts[2].iov_base = &input;
    parts[2].iov_len = sizeof input;
    xcb_send_request(c, 0, parts + 2, &request);
}

bool X11::movePointer(QPoint at)
{
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c, &testExtension);
    if (!test || !test->present)
        return false;
    fakeInput(XCB_MOTION_NOTIFY, 0, at);
    xcb_flush(c);
    return true;
}

bool X11::click(QPoint at)
{
    if (!movePointer(at))
        return false;
    fakeInput(XCB_BUTTON_PRESS, 1, at);
    fakeInput(XCB_BUTTON_RELEASE, 1, at);
    xcb_flush(c);
    return true;
}

void X11::setMaximised(const QWidget* window, bool on)
{
    sendToRoot(idOf(window), "_NET_WM_STATE",
               {on ? 1u : 0u, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                2 /* a pager or task bar asks */});
}

void X11::maximise(const QWidget* window)
{
    setMaximised(window, true);
}

void X11::restore(const QWidget* window)
{
    setMaximised(window, false);
}

bool X11::maximised(const QWidget* window)
{
    const std::vector<uint32_t> state = cardinals(idOf(window), "_NET_WM_STATE", XCB_ATOM_ATOM);
    const auto has = [&](const char* name) { return std::find(state.begin(), state.end(), atom(name)) != state.end(); };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

void X11::moveResize(const QWidget* window, QPoint at, QSize size)
{
    moveResize(idOf(window), at, size);
}

void X11::moveResize(uint32_t window, QPoint at, QSize size)
{
    const uint32_t northWest = 1, allGiven = 0xf << 8, byPager = 2 << 12;
    sendToRoot(window, "_NET_MOVERESIZE_WINDOW",
               {northWest | allGiven | byPager, uint32_t(at.x()), uint32_t(at.y()), uint32_t(size.width()),
                uint32_t(size.height())});
}

void X11::setCardinals(uint32_t window, const char* property, uint32_t type, const std::vector<uint32_t>& values)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(property), type, 32, uint32_t(values.size()),
                        values.data());
}

void X11::addTopPanel(int height)
{
    addPanel(QRect(0, 0, screen().width(), height), true);
}

uint32_t X11::addPanel(const QRect& band, bool atTop, bool kept)
{
    if (kept)
        xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    const uint32_t panel = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, panel, root, int16_t(band.x()), int16_t(band.y()),
                      uint16_t(band.width()), uint16_t(band.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    setCardinals(panel, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {atom("_NET_WM_WINDOW_TYPE_DOCK")});
    // Placed where the program that made it says, as a task bar is: without, openbox places it
    // by its own rule (in the middle of the monitor).
    std::vector<uint32_t> hints(18, 0);
    const uint32_t userPosition = 1, userSize = 2;
    hints[0] = userPosition | userSize;
    hints[1] = uint32_t(band.x());
    hints[2] = uint32_t(band.y());
    hints[3] = uint32_t(band.width());
    hints[4] = uint32_t(band.height());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, panel, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    setStrut(panel, band, atTop);
    xcb_map_window(c, panel);
    xcb_flush(c);
    return panel;
}

void X11::setStrut(uint32_t panel, const QRect& band, bool atTop)
{
    const uint32_t depth = uint32_t(atTop ? band.bottom() + 1 : screen().height() - band.top());
    const uint32_t from = uint32_t(band.left()), to = uint32_t(band.right());
    // left, right, top, bottom, then the stretches: left and right by y, top and bottom by x.
    setCardinals(panel, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, atTop ? depth : 0, atTop ? 0 : depth});
    setCardinals(panel, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL,
                 atTop ? std::vector<uint32_t>{0, 0, depth, 0, 0, 0, 0, 0, from, to, 0, 0}
                       : std::vector<uint32_t>{0, 0, 0, depth, 0, 0, 0, 0, 0, 0, from, to});
}

std::vector<uint32_t> X11::panels()
{
    std::vector<uint32_t> found;
    for (const uint32_t w : cardinals(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
        const std::vector<uint32_t> type = cardinals(w, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        if (std::find(type.begin(), type.end(), atom("_NET_WM_WINDOW_TYPE_DOCK")) != type.end())
            found.push_back(w);
    }
    return found;
}

void X11::movePanel(uint32_t panel, const QRect& band, bool atTop)
{
    setStrut(panel, band, atTop);
    const uint32_t geometry[] = {uint32_t(band.x()), uint32_t(band.y()), uint32_t(band.width()),
                                 uint32_t(band.height())};
    xcb_configure_window(c, panel,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_flush(c);
}

bool X11::heardNews()
{
    if (!listening) {
        // The frames the window manager moves, maps and restacks are the root's children.
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
        xcb_flush(c);
        listening = true;
    }
    bool any = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        any = true;
        std::free(event);
    }
    return any;
}

bool X11::quiet(const std::function<bool()>& busy)
{
    heardNews();
    const QDeadlineTimer deadline(waits::Deadline);
    QElapsedTimer still;
    still.start();
    while (still.elapsed() < QuietMs) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
        if (heardNews() || (busy && busy()))
            still.restart();
    }
    return true;
}

void X11::removePanel(uint32_t panel)
{
    xcb_destroy_window(c, panel);
    xcb_flush(c);
}

uint32_t X11::addWindow(const QRect& area)
{
    const uint32_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, int16_t(area.x()), int16_t(area.y()),
                      uint16_t(area.width()), uint16_t(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c, window);
    xcb_flush(c);
    return window;
}

void X11::setTitle(uint32_t window, const std::string& title)
{
    // The old name and the one in UTF-8, as programs set both.
    const auto size = uint32_t(title.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, size, title.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, size,
                        title.data());
    xcb_flush(c);
}

void X11::unmap(uint32_t window)
{
    xcb_unmap_window(c, window);
    xcb_flush(c);
}

std::vector<uint32_t> X11::clients()
{
    return cardinals(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
}

void X11::setRootCardinals(const char* property, const std::vector<uint32_t>& values)
{
    setCardinals(root, property, XCB_ATOM_CARDINAL, values);
    xcb_flush(c);
}

void X11::deleteRootProperty(const char* property)
{
    xcb_delete_property(c, root, atom(property));
    xcb_flush(c);
}

void X11::setSupported(const char* name, bool listed)
{
    std::vector<uint32_t> supported = cardinals(root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
    const uint32_t feature = atom(name);
    std::erase(supported, feature);
    if (listed)
        supported.push_back(feature);
    setCardinals(root, "_NET_SUPPORTED", XCB_ATOM_ATOM, supported);
    xcb_flush(c);
}

void X11::sync()
{
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

std::string X11::title(uint32_t window)
{
    auto reply = own(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 1024), nullptr));
    if (!reply || reply->format != 8)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       size_t(xcb_get_property_value_length(reply.get())));
}

uint32_t X11::processOf(uint32_t window)
{
    const std::vector<uint32_t> pid = cardinals(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
    return pid.empty() ? 0 : pid[0];
}

std::string describe(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
           + std::to_string(r.height());
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

namespace {

bool xrandr(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("xrandr"), arguments);
    return p.waitForFinished(waits::Deadline) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

bool setMonitor(const char* name, const QRect& area, bool primary, bool output)
{
    // Width/millimetres x height/millimetres + x + y, at 96 dots an inch.
    const auto mm = [](int pixels) { return QString::number(pixels * 254 / 960); };
    const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                 .arg(area.width()).arg(mm(area.width())).arg(area.height()).arg(mm(area.height()))
                                 .arg(area.x()).arg(area.y());
    removeMonitor(name); // the server refuses a name it has
    return xrandr({QStringLiteral("--setmonitor"), (primary ? QStringLiteral("*") : QString()) + QString::fromLatin1(name),
                   geometry, output ? QStringLiteral("screen") : QStringLiteral("none")});
}

bool removeMonitor(const char* name)
{
    return xrandr({QStringLiteral("--delmonitor"), QString::fromLatin1(name)});
}

bool setScreenSize(QSize size)
{
    const QString w = QString::number(size.width()), h = QString::number(size.height()), mode = w + 'x' + h;
    // Made once; the server refuses a mode it has already.
    xrandr({QStringLiteral("--newmode"), mode, QStringLiteral("0"), w, QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("0"), h, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    xrandr({QStringLiteral("--addmode"), QStringLiteral("screen"), mode});
    return xrandr({QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), mode,
                   QStringLiteral("--fb"), mode});
}

} // namespace desktop
