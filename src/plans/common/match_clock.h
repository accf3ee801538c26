#pragma once
// The match clock of the plan windows without any widget: the countdown on the shared
// state UhrMinuten / UhrSekunden, its display texts and colours, the total playing time,
// and the small differences between the four plan windows.
#include "grid/colors.h"

#include <QString>

namespace matchclock {

// What one plan window's clock does differently.
struct Variant {
    QString mode;              // the tick writes the display only while Spielart is this
    QString designedCaption;   // display text of a new window
    int designedMinutes;       // the minutes spinner of a new window
    int totalDivisor;          // total time = matches x minutes / this
    QString zeroHoursPrefix;   // total time below one hour: prefix + minutes
    bool minutesEnableStart;   // a minutes change enables "Start"
    bool minutesTurnLime;      // a minutes change colours the display lime
    bool displayForOwnModeOnly;// a minutes change shows the minutes only in its own mode
    bool showAtStart;          // "Start" shows the full time at once
    bool resetSetsOneMinute;   // the clock reset puts the minutes spinner back to 1
};

extern const Variant Einzelspiel;       // singles round robin
extern const Variant Doppelspiel;       // doubles round robin
extern const Variant Splittspiel;       // split singles
extern const Variant Doppelsplittspiel; // split doubles

constexpr TColor Lime = colors::clLime, Yellow = colors::clYellow, Red = colors::clRed,
                         Neutral = colors::clBtnFace;

// "mm : ss", two digits each.
QString display(int minutes, int seconds);

struct Total {
    QString value; // "3:45", ":45", "00:45"
    QString unit;  // "Std." or "Min."
};
// t minutes of play: whole hours and minutes 00 to 59.
Total total(int t, const QString& zeroHoursPrefix);
// The total playing time of v minutes per match for this variant.
int totalMinutes(const Variant& variant, int matches, int v);

// The countdown on the shared clock state.
void prepare(int minutes);  // v minutes, no seconds: the countdown lasts exactly v minutes
int remainingSeconds();
struct Tick {
    QString text;
    TColor colour;
    bool ended;
};
// One second off (never below 00 : 00), with the display text and colour that follow.
// A tick that does not count (another mode is current) leaves the countdown as it is.
Tick tick(bool counting = true);
// Lime while more than a minute is left, yellow in the last minute, red in the last 15 seconds.
TColor colourFor(int remaining);

} // namespace matchclock

