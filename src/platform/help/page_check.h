#pragma once
// A page of the help file is prepared before the help window shows it, in a checking process
// of the program's own: the program's executable started anew for that page with a memory
// and a CPU limit. It decodes the page's pictures and lays the page out as the window's text
// browser will, and is ended at the deadline. Whatever the file holds, the window thread only
// waits for it (its timers fire, its windows are drawn), and what Qt does in the window with
// a page the checker finished in time is the same work at the same width, so it is bounded
// too. The pictures the window shows are the ones the checker decoded: the window decodes
// none of a page's pictures itself.
#include "admitted_page.h"

namespace platform::helpfile {

// The checker must have prepared the page within this time from its start, or the page is
// refused. The window then lays the page out once more, the work the checker did in at most
// maxLayoutMs of its CPU time, so a page is shown or refused within about 2 s.
constexpr int checkDeadlineMs = 1200;
constexpr int maxLayoutMs = 300;
// The address space a checker may take, and its CPU time in seconds (a backstop: it is
// ended at the deadline).
constexpr qint64 checkMemory = qint64(1) << 30;
constexpr int checkCpuSeconds = 2;

// Prepares `page` in a checker as `view` will show it and waits for it, the window thread's
// timers and drawing going on meanwhile (input waits until the page is decided). True when
// the checker finished in time and laid the page out within maxLayoutMs; the page then holds
// its pictures as the checker decoded them.
bool prepareInChecker(AdmittedPage& page, const PageView& view);

// The argument that starts the program as a checker.
constexpr char pageCheckerArgument[] = "--hilfeseite-pruefen";

// The first thing every program that shows help pages does in main(): started as a checker,
// the program prepares the page it is given on its standard input and returns its exit
// code here; otherwise -1, and the program runs as usual.
int runPageCheckerIfAsked(int argc, char** argv);

} // namespace platform::helpfile
