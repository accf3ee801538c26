#include "assignment.h"

#include <cstddef>
#include <limits>

using std::size_t;

// The Hungarian method with row and column potentials.
std::vector<int> cheapestAssignment(const std::vector<std::vector<int>>& cost)
{
    const int n = int(cost.size());
    const int m = n > 0 ? int(cost[0].size()) : 0;
    constexpr long long Infinite = std::numeric_limits<long long>::max() / 4;
    // 1-based; column 0 stands for the row being placed.
    std::vector<long long> u(size_t(n) + 1, 0), v(size_t(m) + 1, 0);
    std::vector<int> rowOf(size_t(m) + 1, 0), way(size_t(m) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        rowOf[0] = i;
        int j0 = 0;
        std::vector<long long> least(size_t(m) + 1, Infinite);
        std::vector<bool> used(size_t(m) + 1, false);
        do {
            used[size_t(j0)] = true;
            const int i0 = rowOf[size_t(j0)];
            long long delta = Infinite;
            int j1 = 0;
            for (int j = 1; j <= m; ++j) {
                if (used[size_t(j)])
                    continue;
                const long long reduced = cost[size_t(i0 - 1)][size_t(j - 1)] - u[size_t(i0)] - v[size_t(j)];
                if (reduced < least[size_t(j)]) {
                    least[size_t(j)] = reduced;
                    way[size_t(j)] = j0;
                }
                if (least[size_t(j)] < delta) {
                    delta = least[size_t(j)];
                    j1 = j;
                }
            }
            for (int j = 0; j <= m; ++j) {
                if (used[size_t(j)]) {
                    u[size_t(rowOf[size_t(j)])] += delta;
                    v[size_t(j)] -= delta;
                } else {
                    least[size_t(j)] -= delta;
                }
            }
            j0 = j1;
        } while (rowOf[size_t(j0)] != 0);
        do {
            const int j1 = way[size_t(j0)];
            rowOf[size_t(j0)] = rowOf[size_t(j1)];
            j0 = j1;
        } while (j0 != 0);
    }
    std::vector<int> columnOf(size_t(n), 0);
    for (int j = 1; j <= m; ++j)
        if (rowOf[size_t(j)] != 0)
            columnOf[size_t(rowOf[size_t(j)] - 1)] = j - 1;
    return columnOf;
}
