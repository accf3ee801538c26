#pragma once
// What the window thread and the one thread that starts and reaps every checker share about a
// checker (checker_process.h). Inside the help service only.
#include "checker_process.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace platform::helpfile {

// Guards every launch's fields below and the starting thread's own lists. A process is reaped
// only under it, after `ended` is set, and killed only under it while not ended, so a process
// number is never used once it may have been reused.
std::mutex& launchLock();

// The descriptors (closed once neither thread uses them any more), and the process once
// started. `owner` is none once the window has let the checker go; the starting thread then
// kills and reaps it itself.
struct CheckerProcess::Launch {
    CheckerProcess* owner = nullptr;
    int request = -1, answer = -1, go = -1;     // the window's ends
    int checkersGo = -1, nothing = -1;          // the checker's, for its start only
    pid_t pid = -1;
    int pidfd = -1;
    bool ended = false;
    std::atomic<bool> letGo = false; // killed before its program ran
    Hold hold; // for tests: a start held up

    Launch() = default;
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;
    ~Launch();
    // Under the lock: ends it at once, also while it is being started.
    void killLocked();
    // Under the lock: tell the owner, if any, from the event loop.
    void tellStarted(bool running) const;
    void tellEnded(const Ending& ending) const;
};

// Under the lock: the process of `launch` while it is being started and its start has not
// returned its number yet (held as it starts, or stopped there); -1 when there is none.
pid_t processBeingStarted(const CheckerProcess::Launch& launch);

// Hands `launch` to the thread that starts every checker, one after the other, and learns of
// each one's end; false when there is no such thread and none can be made.
bool startOnCheckerThread(const std::shared_ptr<CheckerProcess::Launch>& launch);

} // namespace platform::helpfile
