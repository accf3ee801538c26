#include "platform/pool_threads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtDebug>

#include <algorithm>
#include <memory>
#include <pthread.h>

namespace platform {

namespace {

// The pool's work takes a few buffers of a line of pixels on its stack (64 KiB at the most, for
// colours in floating point); 256 KiB leaves room to spare, and four of them take 1 MiB of
// address space where four of the system's default take 32 MiB.
constexpr unsigned stackBytes = 256 * 1024;

// Qt's work here is a window's or a help page's pictures, which four threads do quickly; more
// would take processes that a low limit on them leaves to the help's checker.
constexpr int mostThreads = 4;

void* nothing(void*)
{
    return nullptr;
}

// Whether a thread of the pool's stack starts now. Its stack, ended, stays in the C library's
// cache of stacks, where the pool's next thread takes it.
bool threadStarts()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    pthread_t thread;
    const bool started = pthread_attr_setstacksize(&attributes, stackBytes) == 0 &&
                         pthread_create(&thread, &attributes, nothing, nullptr) == 0;
    pthread_attr_destroy(&attributes);
    if (started)
        pthread_join(thread, nullptr);
    return started;
}

} // namespace

int startPoolThreadsAhead()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    // Threads Qt started before (the start picture's scaling) would end after 30 s unused and
    // be started anew when needed: they go now, while none works. Should one work, the pool
    // is left as it is.
    if (!pool || !pool->waitForDone(0)) {
        qWarning("Zarpel: Die Threads von Qt zum Zeichnen konnten nicht vorab gestartet werden.");
        return 0;
    }
    pool->setStackSize(stackBytes);
    pool->setExpiryTimeout(-1);
    const int wanted = std::clamp(QThread::idealThreadCount(), 1, mostThreads);
    pool->setMaxThreadCount(wanted);
    // Each task holds its thread until all are handed out, so each takes a thread of its own.
    const auto handedOut = std::make_shared<QSemaphore>();
    int started = 0;
    while (started < wanted && threadStarts()) {
        pool->start([handedOut] { handedOut->acquire(); });
        ++started;
    }
    handedOut->release(started);
    if (started == 0) {
        qWarning("Zarpel: Kein Thread kann starten; Qt zeichnet ohne vorab gestartete Threads.");
        return 0;
    }
    // With as many threads as it may have, the pool hands its work to them and starts none.
    pool->setMaxThreadCount(started);
    return started;
}

} // namespace platform
