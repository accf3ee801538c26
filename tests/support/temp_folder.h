#pragma once
// A fresh program folder for one test: the data files of the program live there.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    TempFolder();
    // The folder with a trailing "/", as the program keeps it.
    QString path() const;
    QString file(const QString& name) const;
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    bool exists(const QString& name) const;
private:
    QTemporaryDir dir;
};
