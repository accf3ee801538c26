#include "platform/desktop/desktop_watch.h"

#include "platform/desktop/after_first_paint.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace platform {
namespace {

// Bounds on what a property may bring.
constexpr uint32_t MostWindows = 4096;   // windows listed
constexpr uint32_t MostAtoms = 1024;     // atoms the window manager lists as supported
constexpr uint32_t MostTypes = 16;       // types a window names
constexpr uint32_t MostWorkAreas = 64;   // work areas named
constexpr uint32_t MostPixels = 1 << 16; // an X coordinate's range
// Readings in a row while news keep coming in; then the event loop has its turn first.
constexpr int MostRounds = 8;

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Free>;

enum Name { ClientList, WorkArea, CurrentDesktop, Supported, GtkWorkAreas, WholeStrut, StrutPartial, WindowType, Dock, Names };
const char* const AtomNames[Names] = {"_NET_CLIENT_LIST",      "_NET_WORKAREA", "_NET_CURRENT_DESKTOP",
                                      "_NET_SUPPORTED",        "_GTK_WORKAREAS", "_NET_WM_STRUT",
                                      "_NET_WM_STRUT_PARTIAL", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK"};

QRect rectAt(const std::vector<uint32_t>& v, size_t i)
{
    const auto coordinate = [](uint32_t value) { return int(std::min(value, MostPixels)); };
    return QRect(coordinate(v[i]), coordinate(v[i + 1]), coordinate(v[i + 2]), coordinate(v[i + 3]));
}

// What the watch has heard: what of the desktop it must read again.
struct News {
    bool size = false, whole = false, desktop = false, supported = false, given = false, list = false;
    // The window manager's work area changed: a window not heard may have set a strut.
    bool unheard = false;
    std::set<uint32_t> windows; // listed windows whose struts or type changed
    bool any() const { return size || whole || desktop || supported || given || list || unheard || !windows.empty(); }
    static News everything()
    {
        News n;
        n.size = n.whole = n.desktop = n.supported = n.given = n.list = true;
        return n;
    }
};

// A window the window manager lists, as last read.
struct Client {
    std::vector<uint32_t> partial, strut; // _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT as set
    bool dock = false;
    bool heard = false; // its property changes come to the watch
    bool keepsBand() const { return dock || !partial.empty() || !strut.empty(); }
};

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

    xcb_get_property_cookie_t ask(uint32_t window, uint32_t property, uint32_t type, uint32_t words)
    {
        return xcb_get_property(c, 0, window, property, type, 0, words);
    }
    std::vector<uint32_t> values(xcb_get_property_cookie_t cookie);
    std::vector<uint32_t> interned(const std::vector<std::string>& names);
    void hear(uint32_t window, bool on);

    // Takes the events that have come (with `queuedOnly`, those read from the connection already)
    // into `pending`.
    void take(bool queuedOnly);
    void heardProperty(const xcb_property_notify_event_t& p);
    // Reads what the news name, and what comes in meanwhile; the rest after the event loop's turn.
    void catchUp();
    void read(const News& news);
    // Reads the root window's properties that the news name; returns the windows new to the list.
    std::set<uint32_t> readRoot(const News& news);
    void follow(const std::vector<uint32_t>& listed, std::set<uint32_t>& unread);
    void readWindows(const std::set<uint32_t>& windows, std::optional<xcb_get_property_cookie_t> givenAsked);
    void gather();

    DesktopWatch* watch;
    xcb_connection_t* c = nullptr;
    uint32_t root = 0;
    std::vector<uint32_t> atoms;
    uint32_t desktop = 0;
    bool listsGiven = false; // the window manager names the monitors' work areas
    uint32_t givenAreas = 0; // _GTK_WORKAREAS_D<n> of the current desktop, where named
    std::vector<QRect> given;
    QSize screen;
    QRect whole;
    std::map<uint32_t, Client> clients;
    Reservations now;
    News pending;
    Taken taken;
    std::unique_ptr<QSocketNotifier> notifier;
};

DesktopWatch::X11::X11(DesktopWatch* watch) : watch(watch)
{
    int screenNumber = 0;
    c = xcb_connect(nullptr, &screenNumber);
    if (!usable())
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (; screenNumber > 0 && it.rem > 1; --screenNumber)
        xcb_screen_next(&it);
    root = it.data->root;
    atoms = interned(std::vector<std::string>(AtomNames, AtomNames + Names));
    // Heard before it is read, so that no change after the reading goes unheard.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    pending = News::everything();
    catchUp();
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, watch, [this] {
        take(false);
        catchUp();
        if (!usable())
            notifier->setEnabled(false);
        this->watch->recheck();
    });
}

std::vector<uint32_t> DesktopWatch::X11::values(xcb_get_property_cookie_t cookie)
{
    ++taken.readings;
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(reply.get()) / 4);
}

std::vector<uint32_t> DesktopWatch::X11::interned(const std::vector<std::string>& names)
{
    // Made where missing, so that a property of that name is heard when it comes.
    std::vector<xcb_intern_atom_cookie_t> asked;
    for (const std::string& name : names)
        asked.push_back(xcb_intern_atom(c, 0, uint16_t(name.size()), name.c_str()));
    std::vector<uint32_t> result;
    for (const xcb_intern_atom_cookie_t& cookie : asked) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookie, nullptr));
        result.push_back(reply ? reply->atom : 0);
    }
    return result;
}

void DesktopWatch::X11::hear(uint32_t window, bool on)
{
    const uint32_t mask = on ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
}

void DesktopWatch::X11::take(bool queuedOnly)
{
    while (xcb_generic_event_t* e = queuedOnly ? xcb_poll_for_queued_event(c) : xcb_poll_for_event(c)) {
        const Reply<xcb_generic_event_t> event(e);
        ++taken.events;
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            heardProperty(*reinterpret_cast<const xcb_property_notify_event_t*>(e));
            break;
        case XCB_CONFIGURE_NOTIFY:
            pending.size |= reinterpret_cast<const xcb_configure_notify_event_t*>(e)->window == root;
            break;
        default: // among them the errors of windows gone before a request reached them
            break;
        }
    }
}

void DesktopWatch::X11::heardProperty(const xcb_property_notify_event_t& p)
{
    // The event names the property, so a change of any other (a title) costs no reading.
    const uint32_t a = p.atom;
    if (p.window == root) {
        pending.list |= a == atoms[ClientList];
        pending.desktop |= a == atoms[CurrentDesktop];
        pending.supported |= a == atoms[Supported];
        pending.given |= givenAreas && a == givenAreas;
        if (a == atoms[WorkArea])
            pending.whole = pending.unheard = true;
    } else if (clients.count(p.window) && (a == atoms[WholeStrut] || a == atoms[StrutPartial] || a == atoms[WindowType]))
        pending.windows.insert(p.window);
}

void DesktopWatch::X11::catchUp()
{
    for (int round = 0; pending.any() && round < MostRounds && usable(); ++round) {
        read(std::exchange(pending, {}));
        take(true); // what came while reading is queued there, and its socket tells nothing of it
    }
    if (pending.any() && usable())
        QTimer::singleShot(0, watch, [this] {
            catchUp();
            watch->recheck();
        });
}

void DesktopWatch::X11::read(const News& news)
{
    std::set<uint32_t> unread = readRoot(news);
    for (uint32_t w : news.windows)
        if (clients.count(w))
            unread.insert(w);
    if (news.unheard)
        for (const auto& [w, client] : clients)
            if (!client.heard)
                unread.insert(w);
    std::optional<xcb_get_property_cookie_t> givenAsked;
    if (news.given || news.desktop || news.supported) {
        given.clear();
        if (givenAreas)
            givenAsked = ask(root, givenAreas, XCB_ATOM_CARDINAL, 4 * MostWorkAreas);
    }
    readWindows(unread, givenAsked);
    gather();
}

std::set<uint32_t> DesktopWatch::X11::readRoot(const News& news)
{
    // Asked together, one round trip.
    std::optional<xcb_get_geometry_cookie_t> sizeAsked;
    std::optional<xcb_get_property_cookie_t> wholeAsked, desktopAsked, supportedAsked, listAsked;
    if (news.size)
        sizeAsked = xcb_get_geometry(c, root);
    if (news.whole)
        wholeAsked = ask(root, atoms[WorkArea], XCB_ATOM_CARDINAL, 4);
    if (news.desktop)
        desktopAsked = ask(root, atoms[CurrentDesktop], XCB_ATOM_CARDINAL, 1);
    if (news.supported)
        supportedAsked = ask(root, atoms[Supported], XCB_ATOM_ATOM, MostAtoms);
    if (news.list)
        listAsked = ask(root, atoms[ClientList], XCB_ATOM_WINDOW, MostWindows);

    if (sizeAsked) {
        ++taken.readings;
        const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, *sizeAsked, nullptr));
        screen = size ? QSize(size->width, size->height) : QSize();
    }
    if (wholeAsked) {
        const std::vector<uint32_t> v = values(*wholeAsked);
        whole = v.size() == 4 ? rectAt(v, 0) : QRect();
    }
    if (desktopAsked) {
        const std::vector<uint32_t> v = values(*desktopAsked);
        desktop = v.empty() ? 0 : v[0];
    }
    if (supportedAsked) {
        // A work area named per monitor counts only while the running window manager says it
        // names them: one left by another program or an earlier window manager is stale.
        const std::vector<uint32_t> v = values(*supportedAsked);
        listsGiven = std::find(v.begin(), v.end(), atoms[GtkWorkAreas]) != v.end();
    }
    if (desktopAsked || supportedAsked)
        givenAreas = listsGiven ? interned({"_GTK_WORKAREAS_D" + std::to_string(desktop)}).front() : 0;
    std::set<uint32_t> unread;
    if (listAsked)
        follow(values(*listAsked), unread);
    return unread;
}

void DesktopWatch::X11::follow(const std::vector<uint32_t>& listed, std::set<uint32_t>& unread)
{
    const std::set<uint32_t> now(listed.begin(), listed.end());
    for (auto it = clients.begin(); it != clients.end();) {
        if (now.count(it->first)) {
            ++it;
            continue;
        }
        if (it->second.heard)
            hear(it->first, false);
        it = clients.erase(it);
    }
    for (uint32_t w : now)
        if (clients.try_emplace(w).second)
            unread.insert(w);
}

void DesktopWatch::X11::readWindows(const std::set<uint32_t>& windows, std::optional<xcb_get_property_cookie_t> givenAsked)
{
    struct Asked {
        uint32_t window;
        xcb_get_property_cookie_t type, partial, strut;
    };
    std::vector<Asked> asked;
    for (uint32_t w : windows) {
        // Heard before it is read, so that no change after the reading goes unheard; heard after
        // it only where it keeps a band or is a dock, which may set its struts later.
        if (!clients[w].heard)
            hear(w, true);
        asked.push_back({w, ask(w, atoms[WindowType], XCB_ATOM_ATOM, MostTypes),
                         ask(w, atoms[StrutPartial], XCB_ATOM_CARDINAL, 12), ask(w, atoms[WholeStrut], XCB_ATOM_CARDINAL, 4)});
    }
    if (givenAsked) {
        const std::vector<uint32_t> v = values(*givenAsked);
        for (size_t i = 0; i + 3 < v.size(); i += 4)
            given.push_back(rectAt(v, i));
    }
    for (const Asked& a : asked) {
        Client& client = clients[a.window];
        const std::vector<uint32_t> types = values(a.type);
        client.dock = std::find(types.begin(), types.end(), atoms[Dock]) != types.end();
        client.partial = values(a.partial);
        client.strut = values(a.strut);
        client.heard = client.keepsBand();
        if (!client.heard)
            hear(a.window, false);
    }
    xcb_flush(c);
}

void DesktopWatch::X11::gather()
{
    now = Reservations{screen, {}, given, whole};
    for (const auto& [w, client] : clients) {
        std::optional<Strut> s = strutOf(client.partial, screen);
        if (!s)
            s = strutOf(client.strut, screen);
        if (s)
            now.struts.push_back(*s);
    }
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
    for (QScreen* s : QGuiApplication::screens())
        watchScreen(s);
    // At once: a window's frame fit must hear that its monitor went before the window manager's
    // moves that follow.
    connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        watchScreen(s);
        recheck();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* s) { recheck(s); });
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { recheck(); });
    // The connection and its first reading cost round trips to the X server, which the first
    // screen does not need: until then Qt answers where it can.
    afterFirstPaint([watch = QPointer<DesktopWatch>(this)] {
        if (watch) {
            watch->readDesktop();
            watch->recheck();
        }
    });
}

DesktopWatch::~DesktopWatch() = default;

void DesktopWatch::watchScreen(QScreen* screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { recheck(); });
    connect(screen, &QScreen::availableGeometryChanged, this, [this] { recheck(); });
}

void DesktopWatch::readDesktop()
{
    if (readTried)
        return;
    readTried = true;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto x = std::make_unique<X11>(this);
    if (x->usable())
        x11 = std::move(x);
}

std::vector<Monitor> DesktopWatch::current(const QScreen* leaving)
{
    QScreen* primary = QGuiApplication::primaryScreen();
    std::vector<QScreen*> screens;
    for (QScreen* s : QGuiApplication::screens())
        if (s != leaving)
            screens.insert(s == primary ? screens.begin() : screens.end(), s);
    if (screens.empty())
        return {{NoScreen, NoScreen}};
    std::vector<Monitor> all;
    for (const QScreen* s : screens)
        all.push_back({s->geometry(), s->availableGeometry()});
    // The desktop's figures count in its pixels, which are Qt's only where nothing is scaled;
    // elsewhere, and where the desktop cannot be read, Qt's work areas stand. (Qt on X11 gives
    // several monitors their whole area, or cuts each by the one work area, as the desktop changed
    // since its start; alone after that, it may keep the whole.) Alone and not yet read, a monitor
    // has the window manager's one work area from Qt, which cuts it as the watch does.
    const bool alone = all.size() == 1;
    if (std::any_of(screens.begin(), screens.end(), [](const QScreen* s) { return s->devicePixelRatio() != 1.0; }) ||
        (alone && !readTried && roomy(all.front().workArea)))
        return all;
    readDesktop();
    if (!x11)
        return all;
    for (Monitor& m : all)
        m.workArea = ownWorkArea(m.area, x11->now, alone);
    return all;
}

std::vector<Monitor> DesktopWatch::monitors()
{
    std::vector<Monitor> all = current();
    if (!told)
        told = all;
    return all;
}

void DesktopWatch::recheck(const QScreen* leaving)
{
    std::vector<Monitor> all = current(leaving);
    if (told == all)
        return;
    const bool news = told.has_value();
    told = std::move(all);
    if (news)
        emit changed();
}

DesktopWatch::Taken DesktopWatch::taken() const
{
    return x11 ? x11->taken : Taken{};
}

} // namespace platform
