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

bool overwrite(const QString& path, const char* buffer, int size)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray whole = file.readAll();
    file.close();
    if (whole.size() < size)
        whole.resize(size);
    whole.replace(0, size, QByteArray(buffer, size));
    return !safesave::write(path, whole);
}

} // namespace recordfile
