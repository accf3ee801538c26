#pragma once
// Memory running out, for one thread and a while: the test program's own malloc and realloc
// (they stand in front of the C library's) fail each request of this thread, of at least
// `atLeast` bytes, while a FailingAllocations lives. Only test programs that list
// failing_allocations.cpp among their sources have them.
#include <cstddef>

class FailingAllocations {
public:
    explicit FailingAllocations(std::size_t atLeast = 0);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    // Requests refused so far on this thread.
    static int refused();
};
