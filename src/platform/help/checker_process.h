#pragma once
// One run of the page checker (page_check.h) as a process of its own: the program's own
// executable started anew with the checker's argument and its limits. It is started by the one
// thread that starts every checker and learns of its end (checker_thread.cpp), so a start held
// up (a scanner that checks each program start, a slow share) never holds the window thread.
// The checker makes itself ready and waits for its page, so one can be started ahead of the
// request (a spare, spare_checker.h). The page
// comes in a memory file on its standard input, the answer goes into a memory file of its own,
// so no folder is needed. Nothing here waits for it: it tells how it ended from the event loop.
#include <QByteArray>
#include <QObject>
#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <sys/types.h>

class QDataStream;

namespace platform::helpfile {

class CheckerProcess : public QObject {
    Q_OBJECT
public:
    struct Ending {
        bool exited = false; // with `code`; otherwise ended by `signal` (0: unknown)
        int code = 0;
        int signal = 0;
        qint64 cpuMs = 0; // the CPU time it took
    };

    // Starts a checker; `onEnded` is told, from the event loop, once it has ended or could not
    // be started (exited with notRun).
    explicit CheckerProcess(QObject* parent = nullptr);
    CheckerProcess(const CheckerProcess&) = delete;
    CheckerProcess& operator=(const CheckerProcess&) = delete;
    // A checker still running is killed; its end is no longer told.
    ~CheckerProcess() override;

    std::function<void(const Ending&)> onEnded;

    // Hands it its page, at once or as soon as it has started; once.
    void check(const QByteArray& request);
    // Not given a page yet, neither ended (nor known to have failed to start) nor stopped (as a
    // debugger, a terminal or another program stops a process): it can take a page at once.
    bool usable() const;
    // Ends it at once; `onEnded` tells when it has ended. One not started yet is killed as it starts.
    void kill();
    // The CPU time it has taken so far, in clock ticks; -1 while it has not started or when it
    // cannot be read.
    qint64 cpuTicks() const;

    // Hands what the ended checker wrote as its answer to `read`, when it is no longer than
    // `most` bytes; false otherwise or when `read` refuses it.
    bool readAnswer(qint64 most, const std::function<bool(QDataStream&)>& read) const;

    // The exit codes of a checker whose program could not be run, and of one that a signal
    // from another process ended (the checker tells those from its own faults and limits).
    static constexpr int notRun = 127;
    static constexpr int endedFromOutside = 125;
    // What the checker shows in process lists: its command, and its name (of at most 15 letters).
    static constexpr char name[] = "turnier-hilfe-pruefer";
    static constexpr char shortName[] = "hilfe-pruefer";

    // For tests: runs on the starting thread before each checker is started, as a start held
    // up outside the program would. Such a start ends once the checker it holds is killed:
    // `killed` tells it.
    using Hold = std::function<void(const std::atomic<bool>& killed)>;
    static void holdStarts(Hold hold);

    struct Launch;

private:
    void started(bool running);
    void handOver();

    std::shared_ptr<Launch> launch;
    QByteArray request;
    bool requested = false;
    bool handedOver = false;
};

} // namespace platform::helpfile
