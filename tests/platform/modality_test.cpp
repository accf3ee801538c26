// What a running modal window holds back beyond keys and clicks: a press of another window's
// button or menu item by an accessibility action, a direct or a queued call does nothing, while
// the modal window's own controls and windows of its own work; no window that a waiting box
// or dialog belongs to is deleted under it; and the message boxes do not stack.
#include "platform/errors.h"
#include "platform/modality.h"
#include "platform/real_services.h"
#include "support/box_answerer.h"
#include "support/fake_services.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with a button and a menu item whose handlers count their runs.
struct CountingWindow {
    explicit CountingWindow(QWidget* owner = nullptr) : window(owner, owner ? Qt::Window : Qt::WindowFlags())
    {
        button = new QPushButton(QStringLiteral("Beenden"), &window);
        auto* bar = new QMenuBar(&window);
        item = bar->addAction(QStringLiteral("Hilfe"));
        QObject::connect(button, &QPushButton::clicked, &window, platform::guarded([this] { ++pressed; }));
        QObject::connect(item, &QAction::triggered, &window, platform::guarded([this] { ++pressed; }));
        window.show();
    }
    QWidget window;
    QPushButton* button;
    QAction* item;
    int pressed = 0;
};

void accessiblePress(QObject* control)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

struct Press {
    const char* how;
    std::function<void(CountingWindow&)> press;
};
const Press Presses[] = {
    {"accessibility, button", [](CountingWindow& w) { accessiblePress(w.button); }},
    {"direct call, button", [](CountingWindow& w) { QMetaObject::invokeMethod(w.button, "click"); }},
    {"queued call, button",
     [](CountingWindow& w) { QMetaObject::invokeMethod(w.button, "click", Qt::QueuedConnection); }},
    {"menu item", [](CountingWindow& w) { w.item->trigger(); }},
};

// Runs `inside` within the modal loop of `modal`, shown through the window service as the
// program shows its windows; then closes it.
void whileModal(QDialog& modal, const std::function<void()>& inside)
{
    QTimer::singleShot(0, &modal, [&] {
        inside();
        QTest::qWait(250); // an accessibility press clicks a moment later
        modal.accept();
    });
    platform::RealWindowService().execModal(&modal);
}

TEST(Modality, APressOfAWindowThatTheModalWindowBlocksDoesNothing)
{
    for (const Press& p : Presses) {
        SCOPED_TRACE(p.how);
        CountingWindow other;
        QDialog modal;
        modal.setModal(true);
        CountingWindow own(&modal);        // a window of the modal window's own
        CountingWindow itsOwn(&own.window); // and one of that window
        auto* ok = new QPushButton(QStringLiteral("OK"), &modal);
        int okRuns = 0;
        QObject::connect(ok, &QPushButton::clicked, &modal, platform::guarded([&] {
            ++okRuns;
            other.button->click(); // a handler of the modal window acts on another window
        }));
        whileModal(modal, [&] {
            p.press(other);
            p.press(own);
            p.press(itsOwn);
            QTest::qWait(250);
            EXPECT_EQ(other.pressed, 0);
            EXPECT_EQ(own.pressed, 1);
            EXPECT_EQ(itsOwn.pressed, 1);
            ok->click();
            EXPECT_EQ(okRuns, 1);
            EXPECT_EQ(other.pressed, 1);
        });
        // Once the modal window has closed, the other window takes its presses again.
        p.press(other);
        QTest::qWait(250);
        EXPECT_EQ(other.pressed, 2);
    }
}

// A window that a box of its own (or of a window inside it) waits over is deleted only once the
// box has returned: by deleteLater() (a close with WA_DeleteOnClose too) or deleteWhenUnused().
TEST(Modality, NoWindowGoesWhileABoxOfItsOwnWaits)
{
    struct Way {
        const char* how;
        std::function<void(QWidget*)> remove;
    };
    const Way ways[] = {
        {"deleteLater", [](QWidget* w) { w->deleteLater(); }},
        {"close with WA_DeleteOnClose",
         [](QWidget* w) {
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->close();
         }},
        {"deleteWhenUnused", [](QWidget* w) { platform::deleteWhenUnused(w); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        QPointer<QWidget> window = new QWidget;
        window->show();
        auto* inner = new QWidget(window, Qt::Window);
        QPointer<QDialog> box = new QDialog(inner);
        bool whileWaiting = false;
        QTimer::singleShot(0, box, [&] {
            way.remove(window);
            QTest::qWait(50);
            whileWaiting = window && box;
            if (box)
                box->accept();
        });
        platform::RealWindowService().execModal(box);
        EXPECT_TRUE(whileWaiting);
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 2000));
    }
    // Unused, it goes at once.
    auto* lone = new QWidget;
    QPointer<QWidget> watched = lone;
    platform::deleteWhenUnused(lone);
    EXPECT_TRUE(watched.isNull());
}

// A question asked while a box is open is refused with the answer of closing it; a message
// waits until the box is answered.
TEST(Modality, BoxesDoNotStack)
{
    fake::Services doubles;
    platform::install(std::make_unique<platform::RealMessageService>());
    QWidget window; // the program's window, which the boxes stand over
    window.show();
    BoxAnswerer boxes;
    platform::Answer inner = platform::Answer::Ok;
    ASSERT_TRUE(inRunningLoop([&] {
        QTimer::singleShot(10, [&] {
            inner = platform::messages().ask(platform::MsgKind::Confirmation, QStringLiteral("Zweite Frage"),
                                             platform::ButtonYes | platform::ButtonNo);
            platform::messages().show(platform::MsgKind::Error, QStringLiteral("Danach"));
        });
        platform::messages().ask(platform::MsgKind::Confirmation, QStringLiteral("Erste Frage"),
                                 platform::ButtonYes | platform::ButtonNo);
        QTest::qWaitFor([&] { return boxes.boxes.size() == 2 && !QApplication::activeModalWidget(); }, 5000);
    }));
    EXPECT_EQ(inner, platform::Answer::No);
    EXPECT_EQ(boxes.texts(), (QStringList{"Erste Frage", "Danach"}));
    EXPECT_EQ(boxes.mostAtOnce, 1);
}

} // namespace
