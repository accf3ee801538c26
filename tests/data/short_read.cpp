#include "short_read.h"

#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

char target[4096]; // the canonical path, set before `armed`
ReadFault fault = ReadFault::EndOfFile;
std::atomic<bool> armed{false};

bool isTarget(int fd)
{
    if (!armed)
        return false;
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char path[sizeof target];
    const ssize_t n = readlink(link.c_str(), path, sizeof path - 1);
    return n > 0 && size_t(n) == std::strlen(target) && std::memcmp(path, target, size_t(n)) == 0;
}

} // namespace

ShortReads::ShortReads(const QString& path, ReadFault art)
{
    const QByteArray canonical = QFileInfo(path).canonicalFilePath().toLocal8Bit();
    std::strncpy(target, canonical.constData(), sizeof target - 1);
    fault = art;
    armed = true;
}

ShortReads::~ShortReads()
{
    armed = false;
}

extern "C" ssize_t read(int fd, void* buffer, size_t count)
{
    using Read = ssize_t (*)(int, void*, size_t);
    static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (isTarget(fd)) {
        if (fault == ReadFault::EndOfFile)
            return 0;
        errno = EIO;
        return -1;
    }
    return real(fd, buffer, count);
}
