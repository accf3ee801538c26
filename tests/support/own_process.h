#pragma once
// A test of its own run in a process of its own: the test program started anew on that one
// test. What fails there (an abort, a wait for ever) ends only that process, and the test that
// started it says so.
#include <QByteArray>
#include <QString>

namespace ownprocess {

// True in the process that run() started.
bool inChild();

struct Run {
    bool ended = false;     // within the deadline
    bool signalled = false; // ended by a signal (an abort, a crash)
    int exitCode = -1;
    QByteArray output;
};

// Runs the test `filter` of this test program in a process of its own and waits for its end,
// at most `deadlineMs`; one still running then is killed.
Run run(const QString& filter, int deadlineMs);

} // namespace ownprocess
