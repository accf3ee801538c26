#include "failing_allocations.h"

#include <cerrno>
#include <cstdint>

extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {
// Plain values, set up without code: malloc may run before anything else of the program.
thread_local std::size_t failFrom = SIZE_MAX;
thread_local int refusals = 0;

bool refuse(std::size_t size)
{
    if (size < failFrom)
        return false;
    ++refusals;
    errno = ENOMEM;
    return true;
}
} // namespace

extern "C" void* malloc(std::size_t size)
{
    return refuse(size) ? nullptr : __libc_malloc(size);
}

extern "C" void* realloc(void* block, std::size_t size)
{
    return refuse(size) ? nullptr : __libc_realloc(block, size);
}

FailingAllocations::FailingAllocations(std::size_t atLeast)
{
    failFrom = atLeast;
}

FailingAllocations::~FailingAllocations()
{
    failFrom = SIZE_MAX;
}

int FailingAllocations::refused()
{
    return refusals;
}
