// Where a message box opens on a desktop of a laptop and a projector (tests/support/window_manager.sh
// --two-monitors): over the window whose work raised it, on that window's monitor, whichever window
// is active and whichever monitor the mouse pointer is on.
#include "desktop_fixture.h"

#include "platform/errors.h"
#include "results/dateiwahl.h"
#include "support/waits.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

const QRect Laptop(0, 0, 1366, 768);
const QRect Projector(1366, 0, 1600, 1000);

// The first message box that opens: its text and its frame once the window manager has placed it
// where `expected` holds, or as it stands when that has not come within 15 s; then it is answered
// with its first button.
class PlacedBox : public QObject {
public:
    PlacedBox(desktop::X11& x, std::function<bool(const QRect&)> expected) : x(x), expected(std::move(expected))
    {
        connect(&poll, &QTimer::timeout, this, [this] { look(); });
        poll.start(20);
        deadline.start();
    }
    QString text;
    QRect frame;

private:
    void look()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            frame = x.frame(box);
            if ((frame.isEmpty() || !expected(frame)) && deadline.elapsed() < 15000)
                return;
            text = box->text();
            poll.stop();
            box->buttons().value(0)->click();
        }
    }

    desktop::X11& x;
    std::function<bool(const QRect&)> expected;
    QTimer poll;
    QElapsedTimer deadline;
};

class BoxPlacement : public Desktop {
protected:
    void SetUp() override
    {
        Desktop::SetUp();
        platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
        ASSERT_TRUE(waitFor([] { return QGuiApplication::screens().size() == 2; }, waits::Deadline))
            << "two monitors: tests/support/window_manager.sh --two-monitors";
    }
    // The mouse pointer on `monitor`, as where the organiser last worked.
    static bool pointerOn(const QRect& monitor)
    {
        QCursor::setPos(monitor.center());
        return waitFor([&] { return QCursor::pos() == monitor.center(); }, waits::Deadline);
    }
};

// "Auswahl" in a chooser whose game cannot be loaded: the chooser closes itself, and the
// conversion error comes while no window is active. It opens over the window that holds the
// chooser, on that window's monitor, wherever the mouse pointer is: the old-game chooser's
// main window on the laptop with the pointer on the projector and the other way round, and the
// chooser that a modal split plan on the projector owns, with the main window and the pointer
// on the laptop.
TEST_F(BoxPlacement, ABoxWithNoActiveWindowOpensOverTheWindowThatAskedOnItsMonitor)
{
    const QString tooMany = savednames::standingsFile("E2", 11, QDate(2024, 5, 3));
    const auto oldGame = [this](bool mainOnProjector) {
        return [this, mainOnProjector]() -> std::pair<ChooserWindow*, QWidget*> {
            savedgames::prepare(folder, savedgames::Modes[0]);
            startShown();
            if (!framed(Form1))
                return {};
            if (mainOnProjector)
                placeByHand(Form1, {1566, 50}, {902, 625});
            Spielcode = QStringLiteral("Einzelspiel"); // as the selection of the day's players leaves it
            Form1->Spielladen1Click();
            return {Form9, Form1};
        };
    };
    const struct {
        const char* what;
        std::function<std::pair<ChooserWindow*, QWidget*>()> open; // the chooser and the window holding it
        QRect monitor, pointer;
        QString text;
    } cases[] = {
        {"old game, main window on the laptop, pointer on the projector", oldGame(false), Laptop, Projector,
         conversionError("")},
        {"old game, main window on the projector, pointer on the laptop", oldGame(true), Projector, Laptop,
         conversionError("")},
        {"modal split plan on the projector, pointer on the laptop",
         [&, this]() -> std::pair<ChooserWindow*, QWidget*> {
             savedgames::prepare(folder, savedgames::Modes[2]);
             folder.write(tooMany, "x");
             startShown();
             Form1->urnierplananzeigen1Click();
             if (!Form16 || !Form16->isModal() || !framed(Form16))
                 return {};
             placeByHand(Form16, {1566, 50}, {902, 625});
             Form16->Button2->click(); // "Laden"
             if (!driver::choose(Form12, tooMany))
                 return {};
             return {Form12, Form16};
         },
         Projector, Laptop, conversionError("11")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [chooser, over] = c.open();
        ASSERT_NE(chooser, nullptr);
        const QRect overFrame = x.frame(over);
        ASSERT_TRUE(c.monitor.contains(overFrame)) << describe(overFrame);
        ASSERT_TRUE(framed(chooser));
        x.activate(chooser);
        ASSERT_TRUE(waitFor([&] { return chooser->isActiveWindow(); }, waits::Deadline));
        ASSERT_TRUE(pointerOn(c.pointer));

        const auto placed = [&](const QRect& frame) {
            return c.monitor.contains(frame) && overFrame.contains(frame.center());
        };
        PlacedBox box(x, placed);
        ASSERT_TRUE(inRunningLoop([&] { chooser->Button1->click(); })); // "Auswahl"
        EXPECT_EQ(box.text, c.text);
        EXPECT_TRUE(placed(box.frame)) << describe(box.frame) << " over " << describe(overFrame);
        programm_beenden();
    }
}

// The report of a plan window's timer (a zero-time timer of the plan's, as a loaded game's
// non-number cell is reported, or a timer object the plan holds) while the plan stands on the
// laptop: over the plan, on the laptop, also when the main window is active on the projector, and
// when the main window is minimised, another program's window active and the pointer on the
// projector.
TEST_F(BoxPlacement, ABoxOfAPlanWindowsTimerOpensOverThePlan)
{
    const struct {
        const char* what;
        void (*raise)(PlanWindow* plan, std::function<void()> report);
    } ways[] = {
        {"zero-time timer", [](PlanWindow* plan, std::function<void()> report) {
             QTimer::singleShot(0, plan, report);
         }},
        {"timer object", [](PlanWindow* plan, std::function<void()> report) {
             auto* timer = new QTimer(plan);
             timer->setSingleShot(true);
             QObject::connect(timer, &QTimer::timeout, [timer, report] {
                 timer->deleteLater();
                 report();
             });
             timer->start(50);
         }},
    };
    for (const auto& way : ways)
        for (const bool mainMinimised : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (mainMinimised ? ", main window minimised" : ", main window active"));
            PlanWindow* plan = openPlan(typing::Kinds[3]);
            ASSERT_NE(plan, nullptr);
            ASSERT_TRUE(framed(plan) && framed(Form1));
            const QRect planFrame = placeByHand(plan, {100, 60}, {902, 560});
            placeByHand(Form1, {1566, 50}, {902, 625});
            uint32_t other = 0;
            if (mainMinimised) {
                x.minimise(Form1);
                ASSERT_TRUE(waitFor([] { return Form1->isMinimized(); }));
                other = x.addWindow({1500, 100, 300, 200});
                x.activate(other);
                ASSERT_TRUE(waitFor([] { return !QApplication::activeWindow(); }));
            } else {
                x.activate(Form1);
                ASSERT_TRUE(waitFor([] { return Form1->isActiveWindow(); }));
            }
            ASSERT_TRUE(pointerOn(Projector));

            const auto placed = [&](const QRect& frame) {
                return Laptop.contains(frame) && planFrame.contains(frame.center());
            };
            PlacedBox box(x, placed);
            ASSERT_TRUE(inRunningLoop([&] {
                way.raise(plan, [] { platform::reportHandlerError(EConvertError(conversionError("x"))); });
                EXPECT_TRUE(waitFor([&] { return !box.text.isEmpty(); }));
            }));
            EXPECT_EQ(box.text, conversionError("x"));
            EXPECT_TRUE(placed(box.frame)) << describe(box.frame) << " over " << describe(planFrame);
            if (other)
                x.unmap(other);
            programm_beenden();
        }
}

} // namespace
