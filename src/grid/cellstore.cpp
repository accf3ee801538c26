#include "cellstore.h"

#include <algorithm>

namespace {
const QString Empty;
}

const QString& CellStore::get(int col, int row) const
{
    if (row < 0 || col < 0 || size_t(row) >= rows.size())
        return Empty;
    const auto& r = rows[size_t(row)];
    return size_t(col) < r.size() ? r[size_t(col)] : Empty;
}

void CellStore::set(int col, int row, QString text)
{
    if (row < 0 || col < 0)
        return;
    if (size_t(row) >= rows.size()) {
        if (text.isEmpty())
            return;
        rows.resize(size_t(row) + 1);
    }
    auto& r = rows[size_t(row)];
    if (size_t(col) >= r.size()) {
        if (text.isEmpty())
            return;
        r.resize(size_t(col) + 1);
    }
    r[size_t(col)] = std::move(text);
}

void CellStore::clearRow(int row)
{
    if (row >= 0 && size_t(row) < rows.size())
        rows[size_t(row)].clear();
}

void CellStore::clearCol(int col)
{
    for (auto& r : rows)
        if (col >= 0 && size_t(col) < r.size())
            r[size_t(col)].clear();
}

void CellStore::clear()
{
    rows.clear();
}

void CellStore::swapRows(int a, int b)
{
    const size_t need = size_t(std::max(a, b)) + 1;
    if (rows.size() < need)
        rows.resize(need);
    rows[size_t(a)].swap(rows[size_t(b)]);
}

void CellStore::copyRow(int dest, int source)
{
    if (dest < 0 || source < 0 || dest == source)
        return;
    if (size_t(source) >= rows.size()) {
        clearRow(dest);
        return;
    }
    if (size_t(dest) >= rows.size())
        rows.resize(size_t(dest) + 1);
    rows[size_t(dest)] = rows[size_t(source)];
}

std::vector<QString> CellStore::rowFrom(int row, int from) const
{
    if (row < 0 || size_t(row) >= rows.size())
        return {};
    const auto& r = rows[size_t(row)];
    const size_t first = size_t(std::max(from, 0));
    if (first >= r.size())
        return {};
    return {r.begin() + std::ptrdiff_t(first), r.end()};
}

void CellStore::setRowFrom(int row, int from, std::vector<QString> texts)
{
    for (size_t k = 0; k < texts.size(); ++k)
        set(from + int(k), row, std::move(texts[k]));
}
