#pragma once
// The C library gives each thread that allocates an arena of its own, up to eight a core,
// and each reserves 64 MiB of address space. The program starts threads of its own and Qt
// starts more (painting, the X connection), so under a limit of its address space (a session
// or service manager may set one on the running program) a few of them would take it all and
// an allocation would fail. The arenas are kept few for the whole program instead.
namespace platform {

// The first thing main() does, before any thread starts.
void boundMemoryArenas();

} // namespace platform
