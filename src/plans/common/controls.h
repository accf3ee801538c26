#pragma once
// The small controls of the plan windows' header bars: spin edits whose arrows report
// their direction, a panel with a caption, and a label that shows the time of day.
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>

class QTimer;

// A whole-number spin edit without limits of its own: it holds every value the options
// file may store, so showing a stored value never changes it. Its arrows report their
// clicks also at a limit a window sets, where the value stays.
class TRxSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TRxSpinEdit(QWidget* parent = nullptr);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

signals:
    // After the value changed through an arrow (one step) or PageUp / PageDown (ten): up, or
    // down, by that many steps.
    void TopClick(int steps);
    void BottomClick(int steps);
};

// A spinner with its own range.
class TRzSpinner : public QSpinBox {
    Q_OBJECT
public:
    TRzSpinner(int minimum, int maximum, int value, QWidget* parent = nullptr);
};

// A panel whose caption is drawn centred over it (the plan header). The caption keeps
// its line-break characters as set; the panel shows each pair as one line break.
class TCaptionPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCaptionPanel(QWidget* parent = nullptr);
    QString caption() const;
    void setCaption(const QString& text);
    QLabel* captionLabel() const { return label; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label;
    QString text;
};

// A date edit that is one stop of the window's Tab chain: Tab and Shift+Tab leave it at once,
// the arrow keys still move between its day, month and year.
class TDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

// A label in colours of its own, the total playing time in maroon or the match clock on
// lime, yellow or red: its text stays readable whatever the visual style puts around it.
class TColourLabel : public QLabel {
    Q_OBJECT
public:
    explicit TColourLabel(QWidget* parent = nullptr);
    // The text colour meant (invalid: the text colour around the label); where it would not
    // read on the background, the nearest shade of it that does.
    void setTextColour(const QColor& colour);
    // The label's own background (invalid: the window's behind it).
    void setBackColour(const QColor& colour);

protected:
    void changeEvent(QEvent* event) override;

private:
    void recolour();
    QColor textColour, backColour;
    bool recolouring = false;
};

// The time of day, updated every second.
class TRxClock : public QLabel {
    Q_OBJECT
public:
    explicit TRxClock(QWidget* parent = nullptr);

private:
    void showTime();
    QTimer* timer;
};
