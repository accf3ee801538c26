#pragma once
// The cheapest assignment of the rows of a cost table to its columns, each column to one row
// at most.
#include <vector>

// For each row i of `cost` (n rows of m >= n costs each, every cost at least 0) the column it
// takes, so that the costs taken add up to the least total there is. O(n² m).
std::vector<int> cheapestAssignment(const std::vector<std::vector<int>>& cost);
