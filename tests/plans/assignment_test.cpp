#include "plans/common/assignment.h"

#include <gtest/gtest.h>

#include <algorithm>

// Worked out by hand: every assignment's total compared.
TEST(CheapestAssignment, TakesTheLeastTotalNotTheCheapestFirst)
{
    const struct {
        std::vector<std::vector<int>> cost;
        std::vector<int> columns;
    } cases[] = {
        {{}, {}},
        {{{7}}, {0}},
        {{{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}, {1, 0, 2}},  // 1 + 2 + 2; the cheapest cell, 0, is not taken
        {{{5, 1, 9, 9}, {1, 0, 9, 9}}, {1, 0}},          // more columns than rows
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 1, 2}}, // a tie: each column once
    };
    for (const auto& c : cases) {
        const std::vector<int> taken = cheapestAssignment(c.cost);
        if (c.cost.size() == 3 && c.cost[0][0] == 0) { // any one-to-one answer is right for the tie
            std::vector<int> sorted = taken;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, c.columns);
        } else {
            EXPECT_EQ(taken, c.columns);
        }
    }
}
