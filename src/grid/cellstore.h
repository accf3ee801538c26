#pragma once
// The cells of a grid, kept apart from its row and column counts: a cell may be
// written and read beyond them, and changing the counts drops nothing.
#include <QString>
#include <vector>

class CellStore {
public:
    const QString& get(int col, int row) const;
    void set(int col, int row, QString text); // by value: text may be a stored cell
    // Empties every stored cell of the row (or column), those beyond the counts too.
    void clearRow(int row);
    void clearCol(int col);
    void clear();
    void swapRows(int a, int b);
    // Row dest becomes a copy of the whole stored row source, cells beyond the counts too.
    void copyRow(int dest, int source);
    // The stored cells of a row from column `from` on, those beyond the counts included;
    // setRowFrom puts such cells back from that column on.
    std::vector<QString> rowFrom(int row, int from) const;
    void setRowFrom(int row, int from, std::vector<QString> texts);

private:
    std::vector<std::vector<QString>> rows;
};
