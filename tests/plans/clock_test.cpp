#include "data/shared_data.h"
#include "plans/common/match_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchClock, ThreeMinutesCountDownToZeroAndStop)
{
    matchclock::prepare(3);
    std::vector<matchclock::Tick> ticks;
    for (int k = 0; k < 182; ++k)
        ticks.push_back(matchclock::tick());
    const struct { int tick; const char* text; TColor colour; bool ended; } seen[] = {
        {1, "02 : 59", matchclock::Lime, false},   {51, "02 : 09", matchclock::Lime, false},
        {59, "02 : 01", matchclock::Lime, false},  {60, "02 : 00", matchclock::Lime, false},
        {61, "01 : 59", matchclock::Lime, false},  {119, "01 : 01", matchclock::Lime, false},
        {120, "01 : 00", matchclock::Yellow, false}, {121, "00 : 59", matchclock::Yellow, false},
        {165, "00 : 15", matchclock::Yellow, false}, {166, "00 : 14", matchclock::Red, false},
        {171, "00 : 09", matchclock::Red, false},  {179, "00 : 01", matchclock::Red, false},
        {180, "00 : 00", matchclock::Red, true},   {182, "00 : 00", matchclock::Red, true},
    };
    for (const auto& s : seen) {
        const matchclock::Tick& t = ticks[size_t(s.tick - 1)];
        EXPECT_EQ(t.text, s.text) << "tick " << s.tick;
        EXPECT_EQ(t.colour, s.colour) << "tick " << s.tick;
        EXPECT_EQ(t.ended, s.ended) << "tick " << s.tick;
    }
    // Exactly three minutes: the first tick that shows 00 : 00 is the 180th.
    for (int k = 0; k < 179; ++k)
        EXPECT_FALSE(ticks[size_t(k)].ended) << k;
    EXPECT_EQ(UhrMinuten, 0);
    EXPECT_EQ(UhrSekunden, 0);
}

TEST(MatchClock, TwelveMinutesKeepTwoDigits)
{
    matchclock::prepare(12);
    QString text;
    for (int k = 0; k < 50; ++k)
        text = matchclock::tick().text;
    EXPECT_EQ(text, "11 : 10");
    EXPECT_EQ(matchclock::tick().text, "11 : 09");
}

TEST(MatchClock, TotalPlayingTime)
{
    const struct { int t; const char* prefix; const char* value; const char* unit; } table[] = {
        {45, ":", ":45", "Min."},   {5, ":", ":05", "Min."},     {0, ":", ":00", "Min."},
        {59, ":", ":59", "Min."},   {60, ":", "1:00", "Std."},   {61, ":", "1:01", "Std."},
        {120, ":", "2:00", "Std."}, {130, ":", "2:10", "Std."},  {225, ":", "3:45", "Std."},
        {45, "00:", "00:45", "Min."}, {190, ":", "3:10", "Std."},
    };
    for (const auto& row : table) {
        const matchclock::Total total = matchclock::total(row.t, QString::fromLatin1(row.prefix));
        EXPECT_EQ(total.value, row.value) << row.t;
        EXPECT_EQ(total.unit, row.unit) << row.t;
    }
}

TEST(MatchClock, TotalMinutesPerWindow)
{
    EXPECT_EQ(matchclock::totalMinutes(matchclock::Einzelspiel, 45, 5), 225);       // 3:45 Std.
    EXPECT_EQ(matchclock::totalMinutes(matchclock::Doppelspiel, 45, 5), 75);        // 1:15 Std.
    EXPECT_EQ(matchclock::totalMinutes(matchclock::Einzelspiel, 15, 4), 60);
    EXPECT_EQ(matchclock::totalMinutes(matchclock::Splittspiel, 25, 2), 16);        // fraction dropped
    EXPECT_EQ(matchclock::totalMinutes(matchclock::Doppelsplittspiel, 16, 3), 48);
}

} // namespace
