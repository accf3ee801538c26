#pragma once
// Qt splits large work among the threads of its global pool and waits for them: fills of
// gradients and pictures as it paints, smooth scaling, conversions of pictures. A pool thread
// that cannot start (the address space nearly used up, a limit on the processes a user may
// have) Qt waits for all the same, for ever, and the window freezes. So the program starts the
// pool's threads ahead, on small stacks, and keeps them; the pool starts none after them.
namespace platform {

// Starts the pool's threads, one a core up to four, each only once a thread of the same stack
// has just started (a thread Qt fails to start would keep its work, and the pool's end waiting,
// for ever), and keeps them for good. After the main window's first paint, so start-up is not
// held up. Returns the number started; with none, the pool is left as Qt has it.
int startPoolThreadsAhead();

} // namespace platform
