#pragma once
// No thread can start, as where the address space is nearly used up or the user may have no
// more processes: the test program's own pthread_create (it stands in front of the C
// library's) refuses every thread while a FailingThreads lives. Only test programs that list
// failing_threads.cpp among their sources have it.
class FailingThreads {
public:
    FailingThreads();
    ~FailingThreads();
    FailingThreads(const FailingThreads&) = delete;
    FailingThreads& operator=(const FailingThreads&) = delete;

    // Threads refused so far.
    static int refused();
};
