#include "csv_export.h"

#include "grid/gridcore.h"
#include "plans/common/score.h"
#include "platform/codepage.h"
#include "platform/safe_save.h"

namespace csvexport {

QString withSuffix(const QString& chosen)
{
    return chosen.contains(QLatin1String(".csv"), Qt::CaseSensitive) ? chosen : chosen + QStringLiteral(".csv");
}

QByteArray bytes(const FilterGridCore& grid)
{
    QByteArray out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < Fields; ++c)
            out += cp1252::encode(score::trimmed(grid.Cells(c, r))) + '#';
        out += "\r\n";
    }
    return out;
}

bool write(const QString& path, const FilterGridCore& grid)
{
    return !safesave::write(path, bytes(grid));
}

} // namespace csvexport
