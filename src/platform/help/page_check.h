#pragma once
// A page of the help file is prepared before the help window shows it, in a checking process
// of the program's own (checker_process.h): it decodes the page's pictures and lays the page
// out as the window's text browser will, under a limit of its own CPU time and memory. The
// window thread never waits for it: a check is started, and its verdict comes later from the
// event loop. What Qt does in the window with a page the checker finished within its limits is
// the same work at the same width, so it is bounded too. The pictures the window shows are
// the ones the checker decoded: the window decodes none of a page's pictures itself.
#include "admitted_page.h"
#include "checker_process.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace platform::helpfile {

// What a checker may take for a page: CPU time, its start included (past it, the checker is
// ended and the page refused); the CPU time of the page's layout, which the window then does
// once more, so a page is shown or refused within 2 s of CPU; and its address space. Its CPU
// time is also limited in whole seconds, in case the first limit did not end it.
constexpr int checkCpuMs = 1200;
constexpr int maxLayoutMs = 300;
constexpr qint64 checkMemory = qint64(1) << 30;
constexpr int checkCpuSeconds = 2;
// A checker that got no CPU time for this long is stopped or waits for what does not come (a
// busy machine still gives it some): it is ended and tried once more, and the page is not taken
// for damaged.
constexpr int checkBackstopMs = 20000;

// What became of a page asked for.
enum class Verdict {
    Prepared, // within its limits: it may be shown
    Refused,  // beyond what a page may cost, or not readable: the file is damaged
    NotNow,   // could not be checked now (twice): no checker started, or it was ended from outside
};

// One page checked as `view` will show it: handed at once to a checker (the spare given, or
// one started for it), tried once more with a new one when it could not start, was ended
// from outside or met the backstop. Ending the check (deleting it) kills a checker still
// running; its verdict is not given then.
class PageCheck : public QObject {
    Q_OBJECT
public:
    // `page` none: the page was refused before it came to a checker. `spare`: a checker started
    // ahead that waits for a page, if any.
    PageCheck(std::shared_ptr<AdmittedPage> page, const PageView& view, std::unique_ptr<CheckerProcess> spare = {},
              QObject* parent = nullptr);

    // Once Prepared: the page with the pictures as its checker decoded them.
    std::shared_ptr<AdmittedPage> page() const { return checked; }

signals:
    // Sent once, from the event loop.
    void decided(platform::helpfile::Verdict verdict);

private:
    void startChecker(std::unique_ptr<CheckerProcess> spare);
    void ended(const CheckerProcess::Ending& ending);
    void tryAgainOrFinish(Verdict verdict);
    void watchProgress();
    Verdict judge(const CheckerProcess::Ending& ending);
    bool takeAnswer(const CheckerProcess& ended);
    void finish(Verdict verdict);

    std::shared_ptr<AdmittedPage> checked;
    QByteArray request;
    std::unique_ptr<CheckerProcess> process;
    QTimer backstop;
    int attempts = 0;
    qint64 cpuSeen = -1;   // the checker's CPU time at the backstop's last look
    int stalledMs = 0;     // since it last got any
    bool overran = false;
};

// The argument that starts the program as a checker, the descriptor it answers in, and the one
// on which it waits for the word to go (its page is then on its standard input).
constexpr char pageCheckerArgument[] = "--hilfeseite-pruefen";
constexpr int pageCheckerAnswer = 3;
constexpr int pageCheckerGo = 4;

// A page of the fonts, sizes, faces and letters of the help's pages, in the elements they use, and
// nothing of the help file: laid out and drawn once, it readies a process for the first page.
QString readinessSample();

// The first thing every program that shows help pages does in main(): started as a checker,
// the program makes itself ready, waits for its page, prepares the page it is given on its
// standard input and returns its exit code here; otherwise -1, and the program runs as usual.
int runPageCheckerIfAsked(int argc, char** argv);

} // namespace platform::helpfile
