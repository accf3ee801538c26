#include "record_file.h"

#include "platform/safe_save.h"

#include <QFile>
#include <cstring>

namespace recordfile {

bool read(const QString& path, char* buffer, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 got = file.read(buffer, size);
    return got >= 0;
}

bool readWhole(const QString& path, char* buffer, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(size));
    return true;
}

bool write(const QString& path, const char* buffer, int size)
{
    return !safesave::write(path, QByteArray(buffer, size));
}

std::optional<QByteArray> readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    if (bytes.size() != size || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool overwrite(const QString& path, const char* buffer, int size)
{
    std::optional<QByteArray> whole = readAll(path);
    if (!whole)
        return false;
    if (whole->size() < size)
        whole->resize(size);
    whole->replace(0, size, QByteArray(buffer, size));
    return !safesave::write(path, *whole);
}

} // namespace recordfile
