#pragma once
// The match clock of one plan window: its minutes spinner, display, total-time labels,
// "Start", sound test and reset, driven by the window's own one-second timer. All plan
// windows count down on the one shared clock state, so one countdown runs at a time:
// starting a clock stops the timer of any other window's clock.
#include "match_clock.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;
class TColourLabel;

class PlanClock : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QSpinBox* minutes;  // RzSpinner1
        TColourLabel* display; // the clock panel
        QLabel* total;      // Label6
        QLabel* unit;       // Label7
        QPushButton* start; // Button7
        QTimer* timer;      // Timer1
    };
    // `matches` gives the match count of the window's own plan, on which the total time rests.
    PlanClock(const matchclock::Variant& variant, const Controls& controls, std::function<int()> matches,
              QObject* parent);

    void minutesChanged(); // RzSpinner1Change
    void start();          // Button7Click
    void tick();           // Timer1Timer
    void soundTest();      // the sound-test button
    void reset();          // the clock-reset button
    // The total-time labels for v minutes per match and the window's match count.
    void showTotal(int v);
    void setColour(TColor colour);
    TColor colour() const { return shownColour; }

    // The start sound in the program folder's sound folder; empty when there is no such file.
    static QString startSound();
    static bool playStartSound();

private:
    // The display shows v minutes where the variant shows a minutes change.
    void showMinutes(int v);
    const matchclock::Variant& variant;
    Controls c;
    std::function<int()> matches;
    TColor shownColour = matchclock::Neutral;
    static inline QPointer<PlanClock> running;
};
