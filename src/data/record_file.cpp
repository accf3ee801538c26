#include "record_file.h"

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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(buffer, size) == size && file.flush();
}

bool overwrite(const QString& path, const char* buffer, int size)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadWrite))
        return false;
    return file.write(buffer, size) == size && file.flush();
}

} // namespace recordfile
