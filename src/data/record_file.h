#pragma once
// Record files: raw records, no header. Errors are never reported to the user: a file
// that cannot be opened reads or writes nothing, and the caller goes on. A write that
// fails leaves the previous file as it was.
#include <QByteArray>
#include <QString>
#include <optional>

namespace recordfile {

// Fills at most `size` bytes from the file's start; a shorter file fills only the first bytes.
// False when the file does not exist or cannot be read (the buffer then is untouched).
bool read(const QString& path, char* buffer, int size);
// Fills exactly `size` bytes, only when the file holds them all; otherwise false and the
// buffer is untouched.
bool readWhole(const QString& path, char* buffer, int size);
// Replaces the file with exactly these bytes.
bool write(const QString& path, const char* buffer, int size);
// All the bytes the file's size promises; nothing when it cannot be opened or the read
// fails or comes up short, so that no rewrite is made from part of a file.
std::optional<QByteArray> readAll(const QString& path);
// Replaces the file's first bytes and keeps its tail; the file must exist and read whole.
bool overwrite(const QString& path, const char* buffer, int size);

template <typename Record>
bool read(const QString& path, Record& record) { return read(path, record.data(), Record::size); }
template <typename Record>
bool readWhole(const QString& path, Record& record) { return readWhole(path, record.data(), Record::size); }
template <typename Record>
bool write(const QString& path, const Record& record) { return write(path, record.data(), Record::size); }

} // namespace recordfile
