#include "platform/one_line.h"

#include <QLineEdit>

QString EineZeile(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return line;
}

namespace platform {

QString aufEineZeile(QLineEdit* edit, const QString& text)
{
    const QString line = EineZeile(text);
    if (line != text) {
        const int pos = edit->cursorPosition();
        edit->setText(line);
        edit->setCursorPosition(pos);
    }
    return line;
}

void einzeiligHalten(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) { aufEineZeile(edit, text); });
}

} // namespace platform
