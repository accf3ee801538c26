#include "csv_export.h"

#include "grid/gridcore.h"
#include "platform/codepage.h"
#include "platform/safe_save.h"


namespace csvexport {

namespace {

// Blanks and control characters at either end go, as the field separator needs no others.
QString trimmed(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text.at(from).unicode() <= 0x20)
        ++from;
    while (to > from && text.at(to - 1).unicode() <= 0x20)
        --to;
    return text.mid(from, to - from);
}

} // namespace

QString withSuffix(const QString& chosen)
{
    return chosen.contains(QLatin1String(".csv"), Qt::CaseSensitive) ? chosen : chosen + QStringLiteral(".csv");
}

QByteArray bytes(const FilterGridCore& grid)
{
    QByteArray out;
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < Fields; ++c)
            out += cp1252::encode(trimmed(grid.Cells(c, r))) + '#';
        out += "\r\n";
    }
    return out;
}

bool write(const QString& path, const FilterGridCore& grid)
{
    return !safesave::write(path, bytes(grid));
}

} // namespace csvexport
