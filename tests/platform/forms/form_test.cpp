#include "platform/forms/form.h"
#include "platform/real_services.h"
#include "support/box_answerer.h"
#include "support/fake_services.h"
#include "support/waits.h"
#include "support/presses_landed.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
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
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form, waits::Deadline));
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(&form, Qt::Key_Escape);
        seen << QStringLiteral("shown: visible %1").arg(form.isVisible());
        QTimer::singleShot(0, &form, [&] {
            QTest::keyClick(edit, Qt::Key_Escape);
            QTest::keyClick(&form, Qt::Key_Escape);
            EXPECT_TRUE(waits::loopTurned());
            seen << QStringLiteral("modal: visible %1").arg(form.isVisible());
            form.Close();
        });
        const int result = form.ShowModal();
        seen << QStringLiteral("closed: %1 visible %2").arg(result).arg(form.isVisible());
    }));
    EXPECT_EQ(seen, (QStringList{"shown: visible 1", "modal: visible 1", "closed: 0 visible 0"}));
}

// Return and Enter press no push button of a window, whatever control has the focus: not the
// button itself, not the first one, not one inside a panel, not one made after the window was
// shown; shown alone or in its modal loop, the window stays open. A message box over the
// window keeps its default button, which Return presses.
TEST(Form, ReturnAndEnterPressNoButton)
{
    fake::Services doubles;
    platform::install(std::make_unique<platform::RealWindowService>());
    TForm form(QStringLiteral("FormX"), QStringLiteral("Fenster"));
    auto* first = new QPushButton(QStringLiteral("Erster"), &form);
    auto* panel = new QFrame(&form);
    panel->setGeometry(0, 40, 200, 100);
    auto* inPanel = new QPushButton(QStringLiteral("Im Panel"), panel);
    auto* edit = new QLineEdit(panel);
    edit->move(0, 40);
    auto* spin = new QSpinBox(&form);
    spin->move(100, 0);
    QStringList pressed;
    const auto count = [&](QPushButton* b) {
        QObject::connect(b, &QPushButton::clicked, b, [&pressed, b] { pressed << b->text(); });
    };
    count(first);
    count(inPanel);
    QStringList seen;
    const auto pressEverywhere = [&](const QString& when) {
        auto* late = new QPushButton(QStringLiteral("Später"), panel);
        late->move(100, 0);
        late->show();
        count(late);
        for (QWidget* control : std::initializer_list<QWidget*>{first, inPanel, late, edit, spin})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                control->setFocus();
                QTest::keyClick(QApplication::focusWidget(), key,
                                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            }
        EXPECT_TRUE(waits::loopTurned());
        seen << QStringLiteral("%1: visible %2, pressed %3").arg(when).arg(form.isVisible()).arg(pressed.join(','));
    };
    ASSERT_TRUE(inRunningLoop([&] {
        form.Show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        pressEverywhere(QStringLiteral("shown"));
        QTimer::singleShot(0, &form, [&] {
            pressEverywhere(QStringLiteral("modal"));
            BoxAnswerer boxes;
            boxes.pressing << BoxAnswerer::ReturnKey;
            platform::RealMessageService messages;
            const platform::Answer a = messages.ask(platform::MsgKind::Confirmation, QStringLiteral("Weiter?"),
                                                    platform::ButtonYes | platform::ButtonNo, platform::ButtonNo);
            seen << QStringLiteral("box: %1").arg(a == platform::Answer::No ? "Nein" : "not Nein");
            form.Close();
        });
        form.ShowModal();
    }));
    EXPECT_EQ(seen, (QStringList{"shown: visible 1, pressed ", "modal: visible 1, pressed ", "box: Nein"}));
}

// Return in a question presses the default button the program names; named none, the box's
// own first button, as before.
TEST(Form, ReturnAnswersAQuestionWithItsDefaultButton)
{
    fake::Services doubles;
    const struct {
        int buttons, defaultButton;
        platform::Answer answer;
    } cases[] = {
        {platform::ButtonYes | platform::ButtonNo, 0, platform::Answer::Yes},
        {platform::ButtonYes | platform::ButtonNo, platform::ButtonNo, platform::Answer::No},
        {platform::ButtonYes | platform::ButtonNo, platform::ButtonYes, platform::Answer::Yes},
        {platform::ButtonYes | platform::ButtonNo | platform::ButtonCancel, platform::ButtonCancel,
         platform::Answer::Cancel},
        {platform::ButtonOk, 0, platform::Answer::Ok},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons * 100 + c.defaultButton);
        BoxAnswerer boxes;
        boxes.pressing << BoxAnswerer::ReturnKey;
        platform::Answer answer{};
        ASSERT_TRUE(inRunningLoop([&] {
            answer = platform::RealMessageService().ask(platform::MsgKind::Confirmation, QStringLiteral("Frage?"),
                                                        c.buttons, c.defaultButton);
        }));
        EXPECT_EQ(boxes.texts(), QStringList{"Frage?"});
        EXPECT_EQ(answer, c.answer);
    }
}

// In every window a row of choices keeps a Tab stop as long as one of its buttons is enabled:
// where the button it remembers (the one that had the focus last) is disabled, Tab and
// Shift+Tab enter it at its checked button, else at its first enabled one; a panel around it
// disabled for a while moves nothing. Rows of buttons beside each other and of a button group.
TEST(Form, ARowOfChoicesKeepsATabStopWhileOneOfItsButtonsIsEnabled)
{
    fake::Services doubles;
    struct Row {
        QFrame* panel;
        QRadioButton *a, *b, *c;
    };
    const struct {
        const char* what;
        bool grouped;
        std::function<void(Row&)> change;
        const char* entered; // none: Tab passes the row
    } cases[] = {
        {"its remembered button disabled", false, [](Row& r) { r.b->setEnabled(false); }, "A"},
        {"the same in a button group", true, [](Row& r) { r.b->setEnabled(false); }, "A"},
        {"its checked button taken", false, [](Row& r) { r.c->setChecked(true); r.b->setEnabled(false); }, "C"},
        {"its checked button disabled too", false,
         [](Row& r) { r.c->setChecked(true); r.c->setEnabled(false); r.b->setEnabled(false); }, "A"},
        {"every button disabled", false,
         [](Row& r) { for (QRadioButton* x : {r.a, r.b, r.c}) x->setEnabled(false); }, nullptr},
        {"one enabled again", false,
         [](Row& r) {
             for (QRadioButton* x : {r.a, r.b, r.c})
                 x->setEnabled(false);
             r.c->setEnabled(true);
         }, "C"},
        {"its panel disabled for a while", false,
         [](Row& r) { r.panel->setEnabled(false); r.panel->setEnabled(true); }, "B"},
        {"its remembered button disabled inside a disabled panel", false,
         [](Row& r) { r.panel->setEnabled(false); r.b->setEnabled(false); r.panel->setEnabled(true); }, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(QStringLiteral("FormX"), QStringLiteral("Fenster"));
        auto* before = new QPushButton(QStringLiteral("Vorher"), &form);
        Row row{new QFrame(&form), nullptr, nullptr, nullptr};
        auto* buttons = new QHBoxLayout(row.panel);
        auto* group = c.grouped ? new QButtonGroup(&form) : nullptr;
        for (auto [b, name] : {std::pair{&row.a, "A"}, {&row.b, "B"}, {&row.c, "C"}}) {
            *b = new QRadioButton(QString::fromLatin1(name), row.panel);
            (*b)->setObjectName(QString::fromLatin1(name));
            buttons->addWidget(*b);
            if (group)
                group->addButton(*b);
        }
        auto* after = new QPushButton(QStringLiteral("Nachher"), &form);
        before->setObjectName(before->text());
        after->setObjectName(after->text());
        auto* column = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{before, row.panel, after})
            column->addWidget(w);
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            form.Show();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == before; }, waits::Deadline));
            row.b->setFocus(Qt::TabFocusReason); // the row remembers B
            after->setFocus(Qt::TabFocusReason);
            c.change(row);
            for (auto [from, modifiers] : {std::pair{before, Qt::NoModifier}, {after, Qt::ShiftModifier}}) {
                from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(from, Qt::Key_Tab, modifiers);
                seen << QApplication::focusWidget()->objectName();
            }
        }));
        const QStringList expected =
            c.entered ? QStringList{c.entered, c.entered} : QStringList{"Nachher", "Vorher"};
        EXPECT_EQ(seen, expected);
    }
}

} // namespace
