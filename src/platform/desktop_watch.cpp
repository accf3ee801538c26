#include "desktop_watch.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace platform {
namespace {

// Bounds on what a property may bring: windows listed, work areas named.
constexpr uint32_t MostWindows = 4096;
constexpr uint32_t MostWorkAreas = 64;
constexpr uint32_t MostPixels = 1 << 16; // an X coordinate's range

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

} // namespace

// The X server as this watch reads it, through a connection of its own: Qt's connection keeps its
// own event masks, which this one leaves alone.
struct DesktopWatch::X11 {
    explicit X11(DesktopWatch* watch);
    ~X11()
    {
        notifier.reset();
        xcb_disconnect(c);
    }
    bool usable() const { return !xcb_connection_has_error(c); }
    uint32_t atom(const char* name);
    xcb_get_property_cookie_t ask(uint32_t window, uint32_t property, uint32_t type, uint32_t words);
    std::vector<uint32_t> cardinals(xcb_get_property_cookie_t cookie, uint8_t format = 32);
    void readAll();
    // Reads them again after news, until no news came during the reading: true when they differ
    // from before (a window opened or a property set again changes nothing that counts).
    bool readAgain();
    // Reads the events that have come; true when one of them changes the reservations.
    bool heard(bool queuedOnly);

    xcb_connection_t* c = nullptr;
    uint32_t root = 0;
    uint32_t clientList = 0, strut = 0, strutPartial = 0, workArea = 0, currentDesktop = 0;
    uint32_t givenAreas = 0; // _GTK_WORKAREAS_D<n> of the current desktop
    std::set<uint32_t> watched; // windows whose property changes this connection hears
    std::optional<Reservations> read;
    std::unique_ptr<QSocketNotifier> notifier;
};

DesktopWatch::X11::X11(DesktopWatch* watch)
{
    int screen = 0;
    c = xcb_connect(nullptr, &screen);
    if (!usable())
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screen > 0 && it.rem > 1; --screen)
        xcb_screen_next(&it);
    root = it.data->root;
    clientList = atom("_NET_CLIENT_LIST");
    strut = atom("_NET_WM_STRUT");
    strutPartial = atom("_NET_WM_STRUT_PARTIAL");
    workArea = atom("_NET_WORKAREA");
    currentDesktop = atom("_NET_CURRENT_DESKTOP");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, watch, [this, watch] {
        if (heard(false) && readAgain())
            emit watch->changed();
        if (!usable())
            notifier->setEnabled(false);
    });
}

uint32_t DesktopWatch::X11::atom(const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : 0;
}

xcb_get_property_cookie_t DesktopWatch::X11::ask(uint32_t window, uint32_t property, uint32_t type, uint32_t words)
{
    return xcb_get_property(c, 0, window, property, type, 0, words);
}

std::vector<uint32_t> DesktopWatch::X11::cardinals(xcb_get_property_cookie_t cookie, uint8_t format)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != format)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

void DesktopWatch::X11::readAll()
{
    Reservations r;
    const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, root), nullptr));
    if (!size) {
        read.reset();
        return;
    }
    r.screen = QSize(size->width, size->height);

    const std::vector<uint32_t> desktop = cardinals(ask(root, currentDesktop, XCB_ATOM_CARDINAL, 1));
    const auto coordinate = [](uint32_t value) { return int(std::min<uint32_t>(value, MostPixels)); };
    const std::vector<uint32_t> whole = cardinals(ask(root, workArea, XCB_ATOM_CARDINAL, 4));
    if (whole.size() == 4)
        r.whole = QRect(coordinate(whole[0]), coordinate(whole[1]), coordinate(whole[2]), coordinate(whole[3]));
    const std::string given = "_GTK_WORKAREAS_D" + std::to_string(desktop.empty() ? 0 : desktop[0]);
    givenAreas = atom(given.c_str()); // made where missing, so that its coming is heard
    const std::vector<uint32_t> v = cardinals(ask(root, givenAreas, XCB_ATOM_CARDINAL, 4 * MostWorkAreas));
    for (size_t i = 0; i + 3 < v.size(); i += 4)
        r.given.push_back(QRect(coordinate(v[i]), coordinate(v[i + 1]), coordinate(v[i + 2]), coordinate(v[i + 3])));

    const std::vector<uint32_t> clients = cardinals(ask(root, clientList, XCB_ATOM_WINDOW, MostWindows));
    std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    std::set<uint32_t> listed;
    for (uint32_t w : clients) {
        // Heard from now on: a strut set later changes the work areas too.
        if (listed.insert(w).second && !watched.count(w))
            xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
        asked.emplace_back(ask(w, strutPartial, XCB_ATOM_CARDINAL, 12), ask(w, strut, XCB_ATOM_CARDINAL, 4));
    }
    watched = std::move(listed); // a window gone may lend its number to a new one
    for (const auto& [partial, whole] : asked) {
        std::optional<Strut> s = strutOf(cardinals(partial), r.screen);
        const std::optional<Strut> old = strutOf(cardinals(whole), r.screen);
        if (!s)
            s = old;
        if (s)
            r.struts.push_back(*s);
    }
    read = std::move(r);
}

bool DesktopWatch::X11::readAgain()
{
    const std::optional<Reservations> before = read;
    // What comes in while reading is queued there already, so its socket tells nothing of it.
    for (int i = 0; i < 3; ++i) {
        readAll();
        if (!heard(true))
            break;
    }
    return read != before;
}

bool DesktopWatch::X11::heard(bool queuedOnly)
{
    bool changed = false;
    while (xcb_generic_event_t* e = queuedOnly ? xcb_poll_for_queued_event(c) : xcb_poll_for_event(c)) {
        const Reply<xcb_generic_event_t> event(e);
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            const bool onRoot = p->window == root;
            if ((onRoot && (p->atom == clientList || p->atom == workArea || p->atom == currentDesktop ||
                            p->atom == givenAreas)) ||
                (!onRoot && (p->atom == strut || p->atom == strutPartial)))
                changed = true;
            break;
        }
        case XCB_CONFIGURE_NOTIFY:
            changed |= reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == root;
            break;
        default:
            break;
        }
    }
    return changed;
}

DesktopWatch& DesktopWatch::instance()
{
    static QPointer<DesktopWatch> watch;
    if (!watch)
        watch = new DesktopWatch;
    return *watch;
}

DesktopWatch::DesktopWatch() : QObject(qApp)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        x11 = std::make_unique<X11>(this);
        if (!x11->usable())
            x11.reset();
    }
    for (QScreen* s : QGuiApplication::screens())
        watchScreen(s);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        watchScreen(s);
        emit changed();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &DesktopWatch::changed);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &DesktopWatch::changed);
}

DesktopWatch::~DesktopWatch() = default;

void DesktopWatch::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, &DesktopWatch::changed);
    connect(screen, &QScreen::availableGeometryChanged, this, &DesktopWatch::changed);
}

std::optional<Reservations> DesktopWatch::reservations()
{
    if (!x11)
        return std::nullopt;
    if (!x11->read && x11->usable())
        x11->readAgain();
    return x11->read;
}

} // namespace platform
