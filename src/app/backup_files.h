#pragma once
// Copying the data files into a backup folder and back: the masks of each kind, the
// folder names and the copy itself. No widgets; the backup windows call these.
#include "platform/errors.h"

#include <QDate>
#include <QString>
#include <QStringList>

// A failed copy, with the system's error code and text.
class EOSError : public EProgramError {
public:
    EOSError(int code, const QString& systemText);
    int code() const { return errorCode; }
private:
    int errorCode;
};

namespace sicherung {

// The masks in the order they are copied; matched without regard to case.
const QStringList& manuelleMasken();
const QStringList& automatischeMasken();

// The backup folder offered when none is stored: "Zarpel_Vantor_Backup" in the home folder.
QString standardVerzeichnis();

// The date folder name "dd_mm_yyyy".
QString datumsordner(const QDate& date);

// `folder` with a trailing "/".
QString mitSchraegstrich(const QString& folder);

// Creates the folder with every missing parent; false when it does not exist afterwards.
bool verzeichnisAnlegen(const QString& folder);

// Copies a file over an existing copy, which stays as it was when the copy fails.
// Throws EOSError with the system's text.
void kopiereDatei(const QString& quelle, const QString& ziel);

// The names in `folder` that match `mask`, in listing order.
QStringList treffer(const QString& folder, const QString& mask);

// The mask of all files of one name: "Gruppe.grup" gives "Gruppe.*".
QString namensmaske(const QString& fileName);

// The folder part of a path, with a trailing "/".
QString ordnerVon(const QString& path);

// The diskette test for a drive letter: true when the drive can be written to.
// `meldung` receives the message the test shows, empty when none.
bool laufwerkBereit(QChar laufwerk, QString& meldung);

// True when the folder text names a drive letter "A:" (the diskette drive).
bool istDiskettenlaufwerk(const QString& folder);

} // namespace sicherung
