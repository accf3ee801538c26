// The help window under a real display with a window manager, made ready ahead as the program
// makes it after the main window's first paint: "Hilfe" brings that window up above the main
// window with its page; closed by the window manager it is hidden and made ready again, not shown,
// and the next "Hilfe" brings it up once more.
#include "app_fixture.h"

#include "app/main_window.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help_files.h"
#include "support/x11_desktop.h"

#include <QPointer>

namespace {

class ReadyHelpWindow : public ProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.connected() && x.managed()) << "an X display with a window manager: tests/support/window_manager.sh";
        platform::install(std::unique_ptr<platform::HelpService>()); // the real help
        folder.write("Zarpel_Turnier-Hilfe.chm", helpfiles::shipped());
    }
    static platform::RealHelpService& help() { return static_cast<platform::RealHelpService&>(platform::help()); }
    // Made, with its native window, and hidden.
    static bool ready()
    {
        const platform::helpfile::HelpWindow* w = help().window();
        return w && w->internalWinId() != 0 && !w->isVisible();
    }
    desktop::X11 x;
};

TEST_F(ReadyHelpWindow, ComesUpWithItsPageAndIsReadyAgainAfterTheWindowManagerClosesIt)
{
    start();
    Form1->show();
    platform::help().getReady();
    ASSERT_TRUE(desktop::waitFor(ready));
    const QPointer<platform::helpfile::HelpWindow> made = help().window();
    EXPECT_FALSE(x.shown(made));
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Form1->Hilfe1Click();
        ASSERT_TRUE(desktop::waitFor([&] { return made && made->isVisible() && !made->page->deciding() && x.shown(made); }));
        EXPECT_EQ(help().window(), made);
        EXPECT_EQ(made->currentPage(), "/hauptfenster.htm");
        EXPECT_TRUE(made->page->toPlainText().contains("Die Werkzeugleiste"));
        EXPECT_TRUE(desktop::waitFor([&] { return x.stacksAbove(made, Form1); }));
        x.askToClose(made);
        ASSERT_TRUE(desktop::waitFor(ready));
        EXPECT_EQ(help().window(), made);
        EXPECT_FALSE(x.shown(made));
    }
    EXPECT_TRUE(doubles.messages->shown.empty());
}

} // namespace
