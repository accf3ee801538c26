// The colour button: its face in every state, and a double click as two clicks.
#include "app/color_button.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor colour(TColor c)
{
    return colors::toQColor(c);
}

struct Painted {
    QImage image;
    QRect rect;
    int state = -1;
};

Painted paint(TColorButton& button)
{
    Painted p;
    button.OnDrawButton = [&p](QPainter&, TColorButton*, QRect& r, int s) { p.rect = r; p.state = s; };
    p.image = button.grab().toImage();
    return p;
}

TEST(ColorButton, ReleasedFaceIsFilledInsideTheRaisedFrame)
{
    TColorButton button(QStringLiteral("Endfarbe"));
    button.resize(120, 40);
    button.setColor(colors::clRed);
    const Painted p = paint(button);
    EXPECT_EQ(p.rect, QRect(2, 2, 116, 36));
    EXPECT_EQ(p.state, 0);
    EXPECT_EQ(p.image.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(p.image.pixelColor(117, 37), QColor(Qt::red));
    EXPECT_NE(p.image.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_NE(p.image.pixelColor(118, 20), QColor(Qt::red));
}

TEST(ColorButton, PressedFaceIsShiftedInsideAFlatShadowFrame)
{
    TColorButton button(QStringLiteral("Endfarbe"));
    button.resize(120, 40);
    button.setColor(colors::clBlue);
    button.setDown(true);
    const Painted p = paint(button);
    EXPECT_EQ(p.state, TColorButton::odSelected);
    EXPECT_EQ(p.rect, QRect(2, 2, 118, 38));                       // one in, then one right and down
    EXPECT_EQ(p.image.pixelColor(0, 5), colour(colors::systemColor(16))); // the shadow frame
    EXPECT_EQ(p.image.pixelColor(1, 5), colour(colors::clBtnFace));   // the face left bare by the shift
    EXPECT_EQ(p.image.pixelColor(119, 5), QColor(Qt::blue));          // the fill reaches over the right frame
    EXPECT_EQ(p.image.pixelColor(5, 39), QColor(Qt::blue));
}

TEST(ColorButton, DisabledKeepsItsColour)
{
    TColorButton button(QStringLiteral("Endfarbe"));
    button.resize(120, 40);
    button.setColor(colors::clLime);
    button.setEnabled(false);
    const Painted p = paint(button);
    EXPECT_EQ(p.state, TColorButton::odDisabled);
    EXPECT_EQ(p.image.pixelColor(3, 3), QColor(Qt::green));
}

TEST(ColorButton, OuterFrameWhenDefaultOrFocused)
{
    TColorButton button(QStringLiteral("x"));
    button.resize(60, 30);
    button.setColor(colors::clWhite);
    button.SetButtonStyle(true);
    EXPECT_TRUE(button.IsFocused());
    const Painted p = paint(button);
    EXPECT_EQ(p.image.pixelColor(0, 10), colour(colors::systemColor(6)));
    EXPECT_EQ(p.rect, QRect(3, 3, 54, 24)); // one for the frame, two for the bevel
    button.SetButtonStyle(false);
    EXPECT_FALSE(button.IsFocused());
    EXPECT_EQ(paint(button).rect, QRect(2, 2, 56, 26));
}

// In a window the button with the focus is its active button and is drawn so, although Return
// presses no button there.
TEST(ColorButton, TheFocusedButtonOfAWindowIsItsActiveOne)
{
    TForm window(QStringLiteral("FormX"), QStringLiteral("Fenster"));
    auto* a = new TColorButton(QStringLiteral("a"), &window);
    auto* b = new TColorButton(QStringLiteral("b"), &window);
    b->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    a->setFocus();
    EXPECT_TRUE(a->IsFocused());
    EXPECT_FALSE(b->IsFocused());
    b->setFocus();
    EXPECT_FALSE(a->IsFocused());
    EXPECT_TRUE(b->IsFocused());
}

// The events of a double click as the desktop sends them: the second press comes as a
// double click only, so a button that swallows it counts one click.
void doubleClick(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent e(type, at, global, Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

TEST(ColorButton, DoubleClickGivesTwoClicks)
{
    TColorButton button(QStringLiteral("x"));
    button.resize(60, 30);
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    int pressedFaces = 0;
    button.OnDrawButton = [&](QPainter&, TColorButton*, QRect&, int state) {
        pressedFaces += (state & TColorButton::odSelected) ? 1 : 0;
    };
    doubleClick(&button);
    EXPECT_EQ(clicks.count(), 2);

    // The second press shows the pressed face like the first.
    pressedFaces = 0;
    const QPointF at(30, 15);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&button, &dbl);
    button.grab();
    EXPECT_TRUE(button.isDown());
    EXPECT_GT(pressedFaces, 0);
}

} // namespace
