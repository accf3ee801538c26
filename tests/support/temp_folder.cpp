#include "temp_folder.h"

#include <QFile>

TempFolder::TempFolder() = default;

QString TempFolder::path() const
{
    return dir.path() + QLatin1Char('/');
}

QString TempFolder::file(const QString& name) const
{
    return path() + name;
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(file(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

bool TempFolder::exists(const QString& name) const
{
    return QFile::exists(file(name));
}
