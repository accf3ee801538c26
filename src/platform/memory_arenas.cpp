#include "platform/memory_arenas.h"

#include <malloc.h>

namespace platform {

namespace {
// The main arena and one more: the window thread keeps the main one, the other threads share
// the second, and none of them allocates much.
constexpr int arenas = 2;
} // namespace

void boundMemoryArenas()
{
    mallopt(M_ARENA_MAX, arenas);
}

} // namespace platform
