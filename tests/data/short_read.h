#pragma once
// Reads of one file that come up short, as on a file cut while it is read or a disk that
// fails: the test binary's own read() stands in front of the system's for every read of
// the process and ends the named file's reads at once while a ShortReads is alive.
#include <QString>

enum class ReadFault {
    EndOfFile, // nothing more to read, although the file's size says otherwise
    Error,     // the read fails as on a bad disk
};

class ShortReads {
public:
    ShortReads(const QString& path, ReadFault fault);
    ~ShortReads();
    ShortReads(const ShortReads&) = delete;
    ShortReads& operator=(const ShortReads&) = delete;
};
