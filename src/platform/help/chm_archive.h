#pragma once
// A compiled help file opened for reading through the help library (chmlib), without
// extracting anything to disk. The file is checked first (chm_format.h) and the library
// reads the very bytes that were checked, from a sealed copy in memory. Every object is read
// by a library handle of its own, so what one read leaves behind cannot spoil the next.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct chmFile;

namespace platform::helpfile {

class ChmArchive {
public:
    enum class Failure { None, Missing, Unreadable };

    // The help file at `path`; none when it is missing (`why` = Missing) or damaged or
    // not a help file at all (`why` = Unreadable).
    static std::unique_ptr<ChmArchive> open(const QString& path, Failure* why = nullptr);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // An object's bytes by its path in the file ("/inhalt.htm", "/#SYSTEM"); none when it
    // is not there, longer than a page may be, or cannot be read whole: every byte of it
    // decompressed from the file, as many as the directory says.
    std::optional<QByteArray> read(const QString& path) const;
    // The stored files, each with its path ("/inhalt.htm", "/bilder/plan.png").
    const std::vector<QString>& files() const { return stored; }
    bool contains(const QString& path) const;
    // The page the file opens with, its contents page.
    QString contentsPage() const { return contents; }
    // Context number -> page, as the file's context map gives it (pages that are there only).
    const std::map<std::uint32_t, QString>& contexts() const { return map; }
    // The page of a context; the contents page when the map has none for it.
    QString pageOf(int context) const;

private:
    ChmArchive() = default;
    std::optional<QByteArray> readOnce(const QByteArray& name) const;
    chmFile* openLibrary() const;
    int memory = -1;
    std::vector<QString> stored;
    QString contents;
    std::map<std::uint32_t, QString> map;
};

} // namespace platform::helpfile
