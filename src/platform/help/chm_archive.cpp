#include "chm_archive.h"

#include "chm_format.h"

#include <QFile>
#include <QFileInfo>

#include <chm_lib.h>
#include <fcntl.h>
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
    if (archive->memory < 0)
        return fail(Failure::Unreadable);
    archive->handle = chm_open(QStringLiteral("/proc/self/fd/%1").arg(archive->memory).toLocal8Bit().constData());
    if (!archive->handle)
        return fail(Failure::Unreadable);

    for (const chm::Entry& e : *directory)
        if (isPage(e.name))
            archive->stored.push_back(QString::fromUtf8(e.name));
    const auto system = archive->read(QStringLiteral("/#SYSTEM"));
    const QString topic = system ? chm::defaultTopic(*system) : QString();
    archive->contents = chm::pageOfEntry(topic, archive->stored);
    if (topic.isEmpty() || archive->contents.isEmpty() || !archive->read(archive->contents))
        return fail(Failure::Unreadable);

    const auto ivb = archive->read(QStringLiteral("/#IVB"));
    const auto strings = archive->read(QStringLiteral("/#STRINGS"));
    if (ivb && strings)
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
    if (handle)
        chm_close(handle);
    if (memory >= 0)
        ::close(memory);
}

std::optional<QByteArray> ChmArchive::read(const QString& path) const
{
    // Only the stored files and the format's tables beside them ("/#SYSTEM"), never the
    // library's own storage ("::DataSpace/...").
    const QByteArray name = path.toUtf8();
    if (!name.startsWith('/') || name.size() > CHM_MAX_PATHLEN)
        return std::nullopt;
    chmUnitInfo unit{};
    if (chm_resolve_object(handle, name.constData(), &unit) != CHM_RESOLVE_SUCCESS || unit.length > chm::maxObjectSize)
        return std::nullopt;
    QByteArray bytes(qsizetype(unit.length), Qt::Uninitialized);
    if (unit.length == 0)
        return bytes;
    const LONGINT64 got = chm_retrieve_object(handle, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0,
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
