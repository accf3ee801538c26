#include "backup_files.h"

#include "platform/forms/file_list_box.h"
#include "platform/safe_save.h"

#include <QDir>
#include <QFileInfo>
#include <system_error>

EOSError::EOSError(int code, const QString& systemText)
    : EProgramError(QStringLiteral("Systemfehler.  Code: %1.\n%2").arg(code).arg(systemText)), errorCode(code)
{
}

namespace sicherung {

const QStringList& manuelleMasken()
{
    static const QStringList masks = {"*.opt", "*.adr", "*.akt", "*.dat", "*.grp", "*.tab", "*.ti4"};
    return masks;
}

const QStringList& automatischeMasken()
{
    static const QStringList masks = {"*.opt", "*.adr", "*.akt", "*.dat", "*.ti2", "*.ti3", "*.ti4"};
    return masks;
}

QString standardVerzeichnis()
{
    return QDir::homePath() + QStringLiteral("/Zarpel_Vantor_Backup");
}

QString datumsordner(const QDate& date)
{
    return date.toString(QStringLiteral("dd_MM_yyyy"));
}

QString mitSchraegstrich(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool verzeichnisAnlegen(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir();
}

void kopiereDatei(const QString& quelle, const QString& ziel)
{
    const std::error_code error = safesave::copy(quelle, ziel);
    if (error)
        throw EOSError(error.value(), QString::fromLocal8Bit(error.message()));
}

QStringList treffer(const QString& folder, const QString& mask)
{
    return TFileListBox::matching(folder, mask);
}

QString namensmaske(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name without extension (or a dot file) has nothing to cut.
    if (dot <= 0)
        return fileName;
    return fileName.left(dot) + QStringLiteral(".*");
}

QString ordnerVon(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

bool istDiskettenlaufwerk(const QString& folder)
{
    return folder.size() >= 2 && folder[0].toUpper() == QLatin1Char('A') && folder[1] == QLatin1Char(':');
}

bool laufwerkBereit(QChar laufwerk, QString& meldung)
{
    meldung.clear();
    const QString root = QString(laufwerk) + QStringLiteral(":/");
    const QFileInfo info(root);
    if (!info.isDir()) {
        meldung = QStringLiteral("Keine Diskette im Laufwerk ") + laufwerk;
        return false;
    }
    if (QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        meldung = QStringLiteral("Diskette im Laufwerk ") + laufwerk + QStringLiteral(" ist leer !");
    return true;
}

} // namespace sicherung
