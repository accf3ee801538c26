#pragma once
// The compiled help format, read without widgets and without the help library: the check
// of a file's headers and directory before the library is let near it, and the tables
// inside (the context map, the default page). Every number read from a file is checked
// against the bytes that are really there before it is used.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace chm {

// A help file larger than this is not ours and is not read at all.
constexpr qint64 maxFileSize = 32 * 1024 * 1024;
// Nor is a page, a picture or a table larger than this, nor all of them together.
constexpr quint64 maxObjectSize = 8 * 1024 * 1024;
constexpr quint64 maxContentSize = 64 * 1024 * 1024;

struct Entry {
    QByteArray name;       // as stored, e.g. "/inhalt.htm"
    std::uint64_t section; // 0 stored as is, 1 compressed
    std::uint64_t offset;
    std::uint64_t length;
};

// The directory of the file's bytes when its headers, its directory chunks and the tables
// of its compressed section are sound: every offset and length inside the file or the
// section, the chunk chains without loops. None otherwise.
std::optional<std::vector<Entry>> soundDirectory(const QByteArray& file);

// The context map: context number -> the page named in the strings table ("#IVB" holds
// pairs of a number and an offset into "#STRINGS").
std::map<std::uint32_t, QString> contextMap(const QByteArray& ivb, const QByteArray& strings);

// The default page named in the system table ("#SYSTEM", entry 2); empty when none.
QString defaultTopic(const QByteArray& system);

// The archive path of the page a context-map entry names. The compiler writes its own full
// path of the page there, so the page is the archive file that ends the entry.
QString pageOfEntry(const QString& entry, const std::vector<QString>& files);

} // namespace chm
