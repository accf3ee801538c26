#include "failing_threads.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <pthread.h>

namespace {
std::atomic<bool> failing{false};
std::atomic<int> refusals{0};
} // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*), void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (failing) {
        ++refusals;
        return EAGAIN;
    }
    return real(thread, attributes, run, argument);
}

FailingThreads::FailingThreads()
{
    failing = true;
}

FailingThreads::~FailingThreads()
{
    failing = false;
}

int FailingThreads::refused()
{
    return refusals;
}
