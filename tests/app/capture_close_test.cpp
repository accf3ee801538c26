// The capture's save dialog ("Speichern unter") over its plan window on a desktop with a window
// manager: a close of the plan from its title bar or a task bar is refused while the dialog is
// open, and the dialog's own close then closes the dialog at the first request, asked for as a
// task bar does or clicked on the title bar's close button.
#include "score_typing.h"

#include "plan_driver.h"
#include "support/presses_landed.h"
#include "support/x11_desktop.h"

#include <QAbstractNativeEventFilter>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace {

using typing::Kinds;

// Counts the window manager's requests to close (WM_DELETE_WINDOW) that each native window of the
// program receives, as they come in from the X server.
class CloseRequests : public QAbstractNativeEventFilter {
public:
    CloseRequests() : deleteWindow(atom("WM_DELETE_WINDOW")) { qApp->installNativeEventFilter(this); }
    ~CloseRequests() override { qApp->removeNativeEventFilter(this); }
    int to(uint32_t window) const
    {
        const auto at = count.find(window);
        return at == count.end() ? 0 : at->second;
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        if ((static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* m = static_cast<const xcb_client_message_event_t*>(message);
            if (m->format == 32 && m->data.data32[0] == deleteWindow)
                ++count[m->window];
        }
        return false;
    }

private:
    static uint32_t atom(const char* name)
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return 0;
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
        const uint32_t a = reply ? reply->atom : 0;
        free(reply);
        return a;
    }
    uint32_t deleteWindow;
    std::map<uint32_t, int> count;
};

class CaptureOnTheDesktop : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected() && x.managed()) << "an X display with a window manager";
        platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
        platform::install(std::unique_ptr<platform::FileDialogService>()); // the real dialog
    }

    // The singles plan in its modal loop as the program shows it, its "Screenshot" pressed so that
    // the dialog waits in a loop inside it; then the plan's close is asked for by `askToClose`, and
    // then the dialog's. `planRefused`: the plan got its request and stayed, with the dialog;
    // `closedAtFirst`: the dialog went at its first request.
    void closePlanThenDialog(const std::function<void(const QWidget*)>& askToClose, bool& planRefused,
                             bool& closedAtFirst)
    {
        QObject timeLimit;
        driver::useRealWindows(timeLimit);
        savedgames::prepare(folder, Kinds[0].mode);
        start();
        Form1->show();
        CloseRequests requests;
        ASSERT_TRUE(inRunningLoop([&] {
            QTimer::singleShot(0, [&] {
                PlanWindow* plan = Kinds[0].window();
                if (!plan || !QTest::qWaitForWindowExposed(plan, waits::Deadline))
                    return;
                QTimer::singleShot(0, plan, [&, plan] {
                    QFileDialog* dialog = nullptr;
                    if (!desktop::waitFor([&] {
                            dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                            return dialog && x.shown(dialog);
                        }))
                        return;
                    const uint32_t planId = uint32_t(plan->winId()), dialogId = uint32_t(dialog->winId());
                    askToClose(plan);
                    planRefused = desktop::waitFor([&] { return requests.to(planId) == 1; }) && waits::loopTurned()
                                  && plan->isVisible() && dialog->isVisible();
                    askToClose(dialog);
                    closedAtFirst = desktop::waitFor([&] { return requests.to(dialogId) == 1; })
                                    && desktop::waitFor([&] { return !dialog->isVisible(); });
                    if (dialog->isVisible())
                        dialog->reject();
                });
                plan->Button5->click(); // "Screenshot"
                plan->Button3->click(); // "Beenden"
            });
            Form1->urnierplananzeigen1Click();
        }));
    }

    desktop::X11 x;
};

// The closes as a task bar asks for them.
TEST_F(CaptureOnTheDesktop, TheSaveDialogClosesAtItsFirstCloseAfterItsPlansCloseWasRefused)
{
    bool planRefused = false, closedAtFirst = false;
    closePlanThenDialog([&](const QWidget* window) { x.askToClose(window); }, planRefused, closedAtFirst);
    EXPECT_TRUE(planRefused);
    EXPECT_TRUE(closedAtFirst);
}

// The closes as the organiser's mouse makes them on the title bars: the press on the plan's close
// button has the window manager focus and raise the plan (it hands the focus to the dialog) before
// the click asks to close it.
TEST_F(CaptureOnTheDesktop, TheSaveDialogClosesAtTheFirstClickOfItsCloseButtonAfterThePlansWasRefused)
{
    bool planRefused = false, closedAtFirst = false;
    closePlanThenDialog(
        [&](const QWidget* window) {
            // Clicked where the window stands once the window manager has placed and framed it.
            const QPoint button = x.quiet() ? x.closeButton(window) : QPoint();
            if (button.isNull() || !x.click(button))
                ADD_FAILURE() << "no close button to click on " << window->windowTitle().toStdString();
        },
        planRefused, closedAtFirst);
    EXPECT_TRUE(planRefused);
    EXPECT_TRUE(closedAtFirst);
}

} // namespace
