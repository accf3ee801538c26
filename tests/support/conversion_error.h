#pragma once
// The conversion error's message for a rejected text, as the window framework words it.
#include <QString>

inline QString conversionError(const QString& text)
{
    return QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text);
}
