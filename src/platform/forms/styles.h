#pragma once
// Named visual styles: each is a Qt widget style with a palette of its own.
#include <QString>
#include <QStringList>

namespace platform {

// Every style the program offers, "Windows" (the plain system look) included, each once.
QStringList styleNames();
bool styleExists(const QString& name);
// Applies the named style to the whole program.
// Throws EStyleNotFound "Stil '<name>' nicht gefunden" and keeps the current style.
void applyStyle(const QString& name);
QString activeStyle();

} // namespace platform
