#pragma once
// Windows-1252, the code page of every text the program stores in its files.
#include <QByteArray>
#include <QString>

namespace cp1252 {

// Characters outside the code page become this byte.
constexpr char Replacement = '?';

QByteArray encode(const QString& text);
QString decode(const QByteArray& bytes);
QString decode(const char* bytes, int length);
char encodeChar(QChar c);
QChar decodeChar(unsigned char byte);

} // namespace cp1252
