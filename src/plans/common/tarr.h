#pragma once
// The ranking lists of the plan windows: plain totals, sorted ascending.
#include <cstdint>
#include <vector>

using Tarr = std::vector<std::int32_t>;

void Tarr_sortieren(Tarr& values);
