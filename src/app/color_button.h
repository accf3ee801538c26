#pragma once
// A push button whose face is filled with a colour of the program's choosing; it paints
// every state itself: pressed, disabled, default and focused.
#include "grid/colors.h"

#include <QPushButton>
#include <functional>

class TColorButton : public QPushButton {
    Q_OBJECT
public:
    // Bits of the drawing state.
    enum TOwnerDrawState { odSelected = 1, odDisabled = 4, odFocused = 16 };
    // Called at the end of every painting with the face rectangle that was filled.
    using TDrawButtonEvent = std::function<void(QPainter& Canvas, TColorButton* Control, QRect& Rect, int State)>;

    explicit TColorButton(const QString& caption = QString(), QWidget* parent = nullptr);

    TColor Color() const { return FColor; }
    void setColor(TColor colour);
    // The button became or stopped being the default button of its window.
    void SetButtonStyle(bool isDefault);
    bool IsFocused() const { return FIsFocused; }

    TDrawButtonEvent OnDrawButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DrawButton(QPainter& canvas, QRect rect, int state);
    TColor FColor = colors::clWindow;
    bool FIsFocused = false;
};
