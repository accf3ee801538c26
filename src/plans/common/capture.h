#pragma once
// "Screenshot" of the plan windows and the result lists: the window's picture as a
// JPEG under a name the user chooses.
#include <QImage>
#include <QString>

class QWidget;

namespace capture {

// The filter text of the save dialog: the user types the name without an extension.
inline const QString Filter = QStringLiteral("Dateinamen ohne Dateiendung eingeben.");

// The file name of `fbmp` without its folder, its last three characters replaced by "jpg".
QString setJPGFileName(const QString& fbmp);
// The JPEG for a name chosen in the dialog: in the same folder, the name with ".jpg"
// appended (a typed extension stays in front of it).
QString jpegName(const QString& chosen);

// The window's area: as wide as the window and five pixels higher. The window's content
// covers all but the last column; what lies outside the window stays white.
QImage picture(QWidget* window);

// The whole "Screenshot": the save dialog, a question before an existing picture is
// replaced, and the JPEG (baseline, colour, quality 90) written straight from memory.
// A file that cannot be written throws EInOutError naming it.
void screenshot(QWidget* window);

} // namespace capture
