#include "platform/frame_fit.h"

#include <gtest/gtest.h>

namespace {

// A frame is brought into the work area by the least move, and shrunk only along a side where
// it is larger than the work area: a frame inside stays as it is.
TEST(FrameFit, AFrameIsBroughtInOnlyAsFarAsNeeded)
{
    const QRect work(0, 30, 1600, 938); // a task bar along the top
    const struct {
        const char* what;
        QRect frame, expected;
    } cases[] = {
        {"inside", {200, 120, 904, 650}, {200, 120, 904, 650}},
        {"on the edges", work, work},
        {"beyond the right edge", {1000, 120, 904, 650}, {696, 120, 904, 650}},
        {"beyond the bottom", {200, 500, 904, 650}, {200, 318, 904, 650}},
        {"under the task bar", {200, 0, 904, 650}, {200, 30, 904, 650}},
        {"beyond the left and top", {-50, -10, 904, 650}, {0, 30, 904, 650}},
        {"higher than the work area", {200, 0, 904, 968}, {200, 30, 904, 938}},
        {"wider and beyond the right", {100, 120, 1700, 650}, {0, 120, 1600, 650}},
        {"larger both ways", {-1, -1, 1602, 1002}, work},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keptInside(c.frame, work), c.expected) << c.what;
}

} // namespace
