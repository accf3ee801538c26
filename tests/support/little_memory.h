#pragma once
// The program with little memory left: a test of its own run in a process of its own (the test
// program started anew on one test), whose address space the test limits to a little above what
// the process uses, as a session or service manager may limit a running program. What fails
// there (an abort, a wait for ever) ends only that process, and the test that started it says so.
#include <QByteArray>
#include <QString>
#include <sys/resource.h>

namespace littlememory {

// The address space this process uses now, in bytes (0 where /proc is missing).
qint64 inUse();

// While it lives, this process may map `headroom` bytes more than it has mapped now (the soft
// limit; the hard one stays, so the earlier limit comes back afterwards).
class Limit {
public:
    explicit Limit(qint64 headroom);
    ~Limit();
    Limit(const Limit&) = delete;
    Limit& operator=(const Limit&) = delete;

private:
    rlimit before{};
};

// True in the process that runChild started.
bool inChild();

struct Run {
    bool ended = false;     // within the deadline
    bool signalled = false; // ended by a signal (an abort)
    int exitCode = -1;
    QByteArray output;
};

// Runs the test `filter` of this test program in a process of its own and waits for its end,
// at most `deadlineMs`; one still running then is killed.
Run runChild(const QString& filter, int deadlineMs);

} // namespace littlememory
