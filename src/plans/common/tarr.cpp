#include "tarr.h"

#include <algorithm>

void Tarr_sortieren(Tarr& values)
{
    std::sort(values.begin(), values.end());
}
