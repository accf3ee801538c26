#include "record_file.h"

#include "platform/safe_save.h"

#include <QFile>

namespace recordfile {

bool read(const QString& path, char* buffer, int size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 got = file.read(buffer, size);
    return got >= 0;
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
