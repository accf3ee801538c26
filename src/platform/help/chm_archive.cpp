#include "chm_archive.h"

#include "chm_format.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

#include <chm_lib.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform::helpfile {
namespace {

// The file's bytes, when it is no larger than a help file may be.
std::optional<QByteArray> fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > chm::maxFileSize)
        return std::nullopt;
    QByteArray bytes = file.read(chm::maxFileSize + 1);
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

// A sealed copy of the bytes in memory: nobody can change what was checked any more.
int sealedCopy(const QByteArray& bytes)
{
    const int fd = memfd_create("Zarpel-Hilfe", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n <= 0) {
            ::close(fd);
            return -1;
        }
        written += n;
    }
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool isPage(const QByteArray& name)
{
    // The format's own tables begin with "#" or "$"; folders end with "/".
    return name.startsWith('/') && !name.startsWith("/#") && !name.startsWith("/$") && !name.endsWith('/');
}

bool listed(const std::vector<chm::Entry>& directory, const char* name)
{
    return std::any_of(directory.begin(), directory.end(), [name](const chm::Entry& e) { return e.name == name; });
}

// The help library decompresses through memory of its own that it never clears, and a
// damaged file makes it copy from parts of that memory nothing was written to. While this
// lives, the C library (glibc) fills every fresh block of memory with `fill`; elsewhere it
// changes nothing, and such bytes are then only as steady as the allocator's memory.
class FreshMemoryFilled {
public:
    explicit FreshMemoryFilled(unsigned char fill)
    {
#ifdef M_PERTURB
        mallopt(M_PERTURB, fill ^ 0xFF);
#else
        Q_UNUSED(fill);
#endif
    }
    ~FreshMemoryFilled()
    {
#ifdef M_PERTURB
        mallopt(M_PERTURB, 0);
#endif
    }
    FreshMemoryFilled(const FreshMemoryFilled&) = delete;
    FreshMemoryFilled& operator=(const FreshMemoryFilled&) = delete;
};

} // namespace

std::unique_ptr<ChmArchive> ChmArchive::open(const QString& path, Failure* why)
{
    const auto fail = [why](Failure f) {
        if (why)
            *why = f;
        return nullptr;
    };
    if (!QFileInfo(path).isFile())
        return fail(Failure::Missing);
    const auto bytes = fileBytes(path);
    const auto directory = bytes ? chm::soundDirectory(*bytes) : std::nullopt;
    if (!directory)
        return fail(Failure::Unreadable);

    std::unique_ptr<ChmArchive> archive(new ChmArchive);
    archive->memory = sealedCopy(*bytes);
    chmFile* library = archive->memory >= 0 ? archive->openLibrary() : nullptr;
    if (!library)
        return fail(Failure::Unreadable);
    chm_close(library);

    for (const chm::Entry& e : *directory)
        if (isPage(e.name))
            archive->stored.push_back(QString::fromUtf8(e.name));
    const auto system = archive->read(QStringLiteral("/#SYSTEM"));
    const QString topic = system ? chm::defaultTopic(*system) : QString();
    archive->contents = chm::pageOfEntry(topic, archive->stored);
    if (topic.isEmpty() || archive->contents.isEmpty() || !archive->read(archive->contents))
        return fail(Failure::Unreadable);

    // A file without a context map opens every context at its contents page; a map that is
    // there but cannot be read is damage.
    const bool hasMap = listed(*directory, "/#IVB") && listed(*directory, "/#STRINGS");
    const auto ivb = hasMap ? archive->read(QStringLiteral("/#IVB")) : std::nullopt;
    const auto strings = hasMap ? archive->read(QStringLiteral("/#STRINGS")) : std::nullopt;
    if (hasMap && (!ivb || !strings))
        return fail(Failure::Unreadable);
    if (hasMap)
        for (const auto& [context, entry] : chm::contextMap(*ivb, *strings)) {
            const QString page = chm::pageOfEntry(entry, archive->stored);
            if (!page.isEmpty())
                archive->map.emplace(context, page);
        }
    if (why)
        *why = Failure::None;
    return archive;
}

ChmArchive::~ChmArchive()
{
    if (memory >= 0)
        ::close(memory);
}

chmFile* ChmArchive::openLibrary() const
{
    return chm_open(QStringLiteral("/proc/self/fd/%1").arg(memory).toLocal8Bit().constData());
}

std::optional<QByteArray> ChmArchive::read(const QString& path) const
{
    // Only the stored files and the format's tables beside them ("/#SYSTEM"), never the
    // library's own storage ("::DataSpace/...").
    const QByteArray name = path.toUtf8();
    if (!name.startsWith('/') || name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    // Read twice, the library's fresh memory filled differently each time: a byte that came
    // from memory nothing wrote differs between the two.
    std::optional<QByteArray> first, second;
    {
        const FreshMemoryFilled zeros(0x00);
        first = readOnce(name);
    }
    if (!first)
        return std::nullopt;
    {
        const FreshMemoryFilled pattern(0x5A);
        second = readOnce(name);
    }
    if (second != first)
        return std::nullopt;
    return first;
}

std::optional<QByteArray> ChmArchive::readOnce(const QByteArray& name) const
{
    // A handle of its own: the library keeps a block it failed to decompress in its cache
    // and hands it out to the next read as if it had been decompressed.
    chmFile* library = openLibrary();
    if (!library)
        return std::nullopt;
    const auto close = qScopeGuard([library] { chm_close(library); });
    chmUnitInfo unit{};
    if (chm_resolve_object(library, name.constData(), &unit) != CHM_RESOLVE_SUCCESS ||
        unit.length > chm::maxObjectSize)
        return std::nullopt;
    QByteArray bytes(qsizetype(unit.length), '\0');
    if (unit.length == 0)
        return bytes;
    const LONGINT64 got = chm_retrieve_object(library, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                              LONGINT64(unit.length));
    if (got != LONGINT64(unit.length))
        return std::nullopt;
    return bytes;
}

bool ChmArchive::contains(const QString& path) const
{
    for (const QString& file : stored)
        if (file.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ChmArchive::pageOf(int context) const
{
    const auto found = context >= 0 ? map.find(std::uint32_t(context)) : map.end();
    return found != map.end() ? found->second : contents;
}

} // namespace platform::helpfile
