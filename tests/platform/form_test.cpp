#include "platform/form.h"
#include "platform/real_services.h"
#include "support/box_answerer.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// No window of the program closes on Escape, neither shown alone nor in its modal loop;
// its close box and its buttons still close it.
TEST(Form, EscapeClosesNoWindow)
{
    fake::Services doubles;
    platform::install(std::make_unique<platform::RealWindowService>()); // a modal loop that blocks
    TForm form(QStringLiteral("FormX"), QStringLiteral("Fenster"));
    auto* edit = new QLineEdit(&form);
    QStringList seen;
    ASSERT_TRUE(inRunningLoop([&] {
        form.Show();
        form.activateWindow();
        QTest::qWaitForWindowActive(&form);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_Escape);
        seen << QStringLiteral("shown: visible %1").arg(form.isVisible());
        QTimer::singleShot(0, &form, [&] {
            QTest::keyClick(edit, Qt::Key_Escape);
            QTest::keyClick(&form, Qt::Key_Escape);
            QTest::qWait(20);
            seen << QStringLiteral("modal: visible %1").arg(form.isVisible());
            form.Close();
        });
        const int result = form.ShowModal();
        seen << QStringLiteral("closed: %1 visible %2").arg(result).arg(form.isVisible());
    }));
    EXPECT_EQ(seen, (QStringList{"shown: visible 1", "modal: visible 1", "closed: 0 visible 0"}));
}

} // namespace
