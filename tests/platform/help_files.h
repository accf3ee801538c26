#pragma once
// The help file kept in the repository and the sources it is compiled from.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace helpfiles {

inline QString sourceFolder()
{
    return QStringLiteral(TURNIER_SOURCE_DIR "/help");
}

inline QString shippedPath()
{
    return sourceFolder() + QStringLiteral("/Zarpel_Turnier-Hilfe.chm");
}

inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray shipped()
{
    return read(shippedPath());
}

} // namespace helpfiles
