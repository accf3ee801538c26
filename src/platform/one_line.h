#pragma once
// Names and the other one-line texts stay on one line: a grid moves a row as text with its
// cells joined by line breaks, so a line break inside a cell would split the row.
#include <QString>

class QLineEdit;

// The text on one line: every CR and LF becomes a blank.
QString EineZeile(const QString& text);

namespace platform {

// Puts the edit's new text on one line where it holds a line break (a paste), one blank
// for each character and the cursor where it was; returns the text the edit now holds.
QString aufEineZeile(QLineEdit* edit, const QString& text);
// Every change the user makes to the edit's text is put on one line at once.
void einzeiligHalten(QLineEdit* edit);

} // namespace platform
