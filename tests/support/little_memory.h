#pragma once
// The program with little memory left: its address space limited to a little above what it
// uses, as a session or service manager may limit a running program. Run such a test in a
// process of its own (own_process.h).
#include <QtGlobal>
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

} // namespace littlememory
