#include "platform/forms/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void substituteWindowsFonts()
{
    // Tahoma runs about as wide as Arial: in DejaVu Sans the captions the windows were
    // designed for no longer fit their buttons.
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    const QStringList wide{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    const QStringList serif{QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")};
    const QStringList mono{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
    const struct { const char* name; const QStringList& families; } map[] = {
        {"Arial", sans},         {"MS Sans Serif", sans},   {"Microsoft Sans Serif", sans},
        {"Tahoma", sans},        {"Verdana", wide},         {"Segoe UI", sans},
        {"Georgia", serif},      {"Book Antiqua", serif},   {"Times New Roman", serif},
        {"Courier New", mono},
    };
    for (const auto& entry : map)
        QFont::insertSubstitutions(QString::fromLatin1(entry.name), entry.families);
}

} // namespace platform
