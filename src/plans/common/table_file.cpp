#include "table_file.h"

#include "grid/filtergrid.h"
#include "platform/errors.h"

namespace tablefile {

QString notSaved(const QString& path)
{
    return QStringLiteral("Die Datei %1 konnte nicht gespeichert werden.").arg(path);
}

void save(TFilterGrid* grid, const QString& path)
{
    grid->SetFileName(path);
    bool written = false;
    try {
        written = grid->SaveToFile(true, 0);
    } catch (const EInOutError&) {
        written = false;
    }
    if (!written)
        throw EInOutError(notSaved(path));
}

} // namespace tablefile
