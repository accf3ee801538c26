// The help window's message about a refused page, open over the visible help window under a real
// display, while something arrives from a zero-time timer or a queued call: another topic, the
// end of help, the main window's "Beenden", a close of the help window. Nothing crashes or spins,
// and one message is open at most.
#include "app_fixture.h"

#include "app/main_window.h"
#include "platform/help/help_service.h"
#include "platform/help/help_window.h"
#include "platform/help_files.h"
#include "support/box_answerer.h"
#include "support/presses_landed.h"
#include "support/quit_watch.h"
#include "support/waits.h"

#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

namespace {

QByteArray page(const QByteArray& title, const QByteArray& body)
{
    return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

// The contents page, another page, and one whose picture is far beyond what a page may show.
QByteArray helpFile()
{
    helpfiles::Written w;
    w.files = {
        {"/inhalt.htm", page("Inhalt", "<p>Inhalt</p>")},
        {"/andere.htm", page("Andere", "<p>Eine andere Seite</p>")},
        {"/riesig.htm", page("Riesig", "<p><img src=\"riesig.png\"></p>")},
        {"/riesig.png", helpfiles::pngClaiming(5600, 5600)},
    };
    w.contexts = {{150, "inhalt.htm"}, {350, "andere.htm"}, {600, "riesig.htm"}};
    return helpfiles::helpFile(w);
}

platform::RealHelpService& realHelp()
{
    return static_cast<platform::RealHelpService&>(platform::help());
}

// No page of the help window is being checked any more, and what its verdict queued has run.
bool checkedAndLoopTurned()
{
    const auto checked = [] {
        const platform::helpfile::HelpWindow* w = realHelp().window();
        return !w || !w->page->deciding();
    };
    return QTest::qWaitFor(checked, waits::Deadline) && waits::loopTurned();
}

struct Arrival {
    const char* what;
    std::function<void()> act;
};

struct Way {
    const char* what;
    void (*send)(const std::function<void()>&);
};
const Way Ways[] = {
    {"zero-time timer",
     [](const std::function<void()>& act) {
         auto* timer = new QTimer(qApp);
         timer->setSingleShot(true);
         QObject::connect(timer, &QTimer::timeout, [timer, act] {
             timer->deleteLater();
             act();
         });
         timer->start(0);
     }},
    {"queued call", [](const std::function<void()>& act) { QMetaObject::invokeMethod(qApp, act, Qt::QueuedConnection); }},
};

class HelpMessages : public ProgramTest {
protected:
    void SetUp() override
    {
        platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
        platform::install(std::unique_ptr<platform::HelpService>());    // the real help
        folder.write("Zarpel_Turnier-Hilfe.chm", helpFile());
    }
};

TEST_F(HelpMessages, WhatArrivesWhileARefusedPagesMessageIsOpenBreaksNothing)
{
    // A help window made the child of its own box would set the program spinning: the test
    // ends itself then rather than wait for ever.
    alarm(240);
    const auto noAlarm = qScopeGuard([] { alarm(0); });
    const Arrival arrivals[] = {
        {"another topic", [] { platform::help().showContext(350); }},
        {"quit()", [] { platform::help().quit(); }},
        {"main window's Beenden", [] { Form1->SpeedButton11->click(); }},
        {"a close of the help window", [] { realHelp().window()->close(); }},
    };
    const QString damaged = "Die Hilfe-Datei kann nicht gelesen werden: Sie ist beschädigt oder keine Hilfe-Datei.\n" +
                            folder.file("Zarpel_Turnier-Hilfe.chm");
    for (const Arrival& a : arrivals)
        for (const Way& way : Ways) {
            SCOPED_TRACE(std::string(a.what) + " from a " + way.what);
            start();
            Form1->show();
            Form1->Hilfe1Click();
            ASSERT_TRUE(QTest::qWaitFor([] { return realHelp().window() && realHelp().window()->isVisible(); }, 60000));
            const QPointer<QWidget> window = realHelp().window();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window, waits::Deadline));

            QuitWatch quits;
            QStringList texts;
            int mostAtOnce = 0;
            bool arrived = false;
            ASSERT_TRUE(inRunningLoop([&] {
                QTimer poll;
                QObject::connect(&poll, &QTimer::timeout, [&] {
                    int open = 0;
                    QMessageBox* box = nullptr;
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                            ++open;
                            box = b;
                        }
                    mostAtOnce = std::max(mostAtOnce, open);
                    if (!box || box->property("seen").toBool())
                        return;
                    box->setProperty("seen", true);
                    texts << box->text();
                    if (!arrived) {
                        arrived = true;
                        way.send(a.act);
                        // Whatever the arrival brings, inside the message's loop.
                        EXPECT_TRUE(checkedAndLoopTurned());
                        EXPECT_TRUE(box->isVisible());
                    }
                    box->buttons().first()->click();
                });
                poll.start(10);
                platform::help().showContext(600);
                EXPECT_TRUE(QTest::qWaitFor([&] { return arrived && !QApplication::activeModalWidget(); }, waits::Deadline));
                // The other topic's page, and what the message's end left.
                EXPECT_TRUE(checkedAndLoopTurned());
            }));
            EXPECT_TRUE(arrived);
            EXPECT_EQ(texts, QStringList{damaged});
            EXPECT_EQ(mostAtOnce, 1);
            EXPECT_EQ(quits.quits, 0); // the main window's Beenden waits behind the box
            if (std::string(a.what) == "another topic") {
                // Its checker may take a while on a busy machine.
                EXPECT_TRUE(QTest::qWaitFor(
                    [] { return realHelp().window() && realHelp().window()->currentPage() == "/andere.htm"; },
                    waits::Deadline));
            }
            if (std::string(a.what) == "quit()")
                EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, waits::Deadline));
            platform::help().quit();
            programm_beenden();
        }
}

} // namespace
