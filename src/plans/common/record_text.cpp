#include "record_text.h"

#include "grid/gridcore.h"

QString recordText(const FilterGridCore& grid, int c, int r)
{
    if (c >= grid.ColCount() || r >= grid.RowCount())
        return {};
    const QString& text = grid.Cells(c, r);
    return text.trimmed().isEmpty() ? QString() : text;
}
