#pragma once
// The conversion error's message for a rejected text, worded by the program's own routine.
#include "platform/errors.h"
#include "platform/german.h"

inline QString conversionError(const QString& text)
{
    try {
        german::integerError(text);
    } catch (const EConvertError& e) {
        return e.message();
    }
    return {};
}
