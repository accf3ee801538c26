#pragma once
// One run of the page checker (page_check.h) as a process of its own: the program's own
// executable started anew with the checker's argument and its limits. Its request comes on
// its standard input and its answer goes into a file of its own, both files in memory, so no
// folder is needed. Nothing here waits for it: reap() tells whether it has ended.
#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <sys/types.h>

class QDataStream;

namespace platform::helpfile {

class CheckerProcess {
public:
    CheckerProcess() = default;
    CheckerProcess(const CheckerProcess&) = delete;
    CheckerProcess& operator=(const CheckerProcess&) = delete;
    // A checker still running is killed.
    ~CheckerProcess();

    // Starts the checker with `request` on its standard input; false when it could not be
    // started (no memory, no process left to the user, ...).
    bool start(const QByteArray& request);

    struct Ending {
        bool exited = false; // with `code`; otherwise ended by `signal` (0: unknown)
        int code = 0;
        int signal = 0;
        qint64 cpuMs = 0; // the CPU time it took
    };
    // How it ended, once it has; never waits.
    std::optional<Ending> reap();
    // Ends it at once; reap() tells when it has ended.
    void kill();
    // The CPU time it has taken so far, in clock ticks; -1 when it cannot be read.
    qint64 cpuTicks() const;

    // Hands what the ended checker wrote as its answer to `read`, when it is no longer than
    // `most` bytes; false otherwise or when `read` refuses it.
    bool readAnswer(qint64 most, const std::function<bool(QDataStream&)>& read) const;

    // The exit code of a checker whose program could not be run.
    static constexpr int notRun = 127;

private:
    pid_t child = -1;
    int answer = -1;
};

} // namespace platform::helpfile
