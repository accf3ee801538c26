// Row, column and cell operations that keep sort marks, column settings,
// the modified flag and bound components in step.
#include "gridcore.h"

#include <limits>

namespace {

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

void FilterGridCore::ClearGrid(bool aResetRowCount)
{
    for (int r = rowCount - 1; r >= fixedRows; --r)
        cells.clearRow(r);
    if (aResetRowCount)
        setRowCount(fixedRows + 1);
    SortFelderLeeren();
    cellsChanged();
}

bool FilterGridCore::RowEmpty(int aRow) const
{
    for (int c = fixedCols; c < colCount; ++c)
        if (!blank(Cells(c, aRow)))
            return false;
    return true;
}

bool FilterGridCore::EmptyGrid() const
{
    for (int r = fixedRows; r < rowCount; ++r)
        if (!RowEmpty(r))
            return false;
    return true;
}

int FilterGridCore::RowAdd(int pos, const QString& txt)
{
    SortFelderLeeren();
    if (pos > rowCount)
        pos = rowCount;
    else if (pos == -1)
        pos = 0;
    else if (pos < fixedRows)
        pos = fixedRows;
    if (pos == fixedRows && RowEmpty(fixedRows) && !txt.isEmpty()) {
        setRowText(pos, txt);
    } else {
        setRowCount(rowCount + 1);
        for (int r = rowCount - 1; r > pos; --r)
            assignRow(r, r - 1);
        setRowText(pos, txt);
    }
    ModifiedDaten = true;
    if (!txt.isEmpty())
        SortiereIndex();
    else
        Change();
    CellsToComp(row);
    return pos;
}

bool FilterGridCore::RowDelete(int aRow)
{
    changeMode = false;
    if (aRow < fixedRows)
        aRow = fixedRows;
    if (aRow >= rowCount)
        aRow = rowCount - 1;
    for (int r = aRow; r < rowCount - 1; ++r)
        assignRow(r, r + 1);
    setRowText(rowCount - 1, QString());
    if (rowCount > fixedRows + 1)
        setRowCount(rowCount - 1);
    if (row > rowCount - 1)
        moveCurrent(col, rowCount - 1, false);
    changeMode = true;
    ModifiedDaten = true;
    Change();
    CellsToComp(row);
    return true;
}

int FilterGridCore::RowDeleteEmpty(const std::set<int>& cols)
{
    const int old = rowCount;
    for (int r = rowCount - 1; r >= fixedRows; --r) {
        bool remove = false;
        if (cols.empty()) {
            remove = RowEmpty(r);
        } else {
            bool any = false;
            remove = true;
            for (int c : cols) {
                if (c < 0 || c >= 32 || c >= colCount)
                    continue;
                any = true;
                if (!blank(Cells(c, r))) {
                    remove = false;
                    break;
                }
            }
            remove = remove && any;
        }
        if (remove)
            RowDelete(r);
    }
    if (rowCount != old)
        ModifiedDaten = true;
    CellsToComp(row);
    return old - rowCount;
}

int FilterGridCore::RowMarkCount() const
{
    return selection.Bottom - selection.Top + 1;
}

int FilterGridCore::RowMarkDelete()
{
    const int n = RowMarkCount();
    const TGridRect sel = selection;
    for (int r = sel.Bottom; r >= sel.Top; --r)
        RowDelete(r);
    return n;
}

bool FilterGridCore::RowNext()
{
    if (row >= rowCount - 1)
        return false;
    setRow(row + 1);
    return true;
}

bool FilterGridCore::RowPred()
{
    if (row <= fixedRows)
        return false;
    setRow(row - 1);
    return true;
}

int FilterGridCore::RowFirst()
{
    setRow(fixedRows);
    return row;
}

int FilterGridCore::RowLast()
{
    setRow(rowCount - 1);
    return row;
}

void FilterGridCore::RowScrollLast()
{
    RowLast();
    if (row - visibleRowCount() >= fixedRows)
        setTopRow(row - visibleRowCount());
}

void FilterGridCore::RowSwap(int aRow1, int aRow2)
{
    MovingRow first = takeRow(aRow1), second = takeRow(aRow2);
    placeRow(aRow1, std::move(second));
    placeRow(aRow2, std::move(first));
}

bool FilterGridCore::ColEmpty(int aCol) const
{
    for (int r = fixedRows; r < rowCount; ++r)
        if (!blank(Cells(aCol, r)))
            return false;
    return true;
}

int FilterGridCore::ColDeleteEmpty()
{
    const int old = colCount;
    for (int c = colCount - 1; c >= fixedCols; --c)
        if (ColEmpty(c))
            ColDelete(c);
    if (colCount != old)
        ModifiedDaten = true;
    return old - colCount;
}

int FilterGridCore::ColAdd(int aCol, const QString& txt)
{
    SortFelderLeeren();
    int pos = aCol;
    if (pos >= colCount)
        pos = colCount;
    else if (pos == -1)
        pos = 0;
    else if (pos < fixedCols)
        pos = fixedCols;
    setColCount(colCount + 1);
    TColInfo* made = nullptr;
    if (pos != colCount - 1) {
        for (int c = colCount - 1; c > pos; --c)
            assignCol(c, c - 1);
        ColInfo_Insert(pos, nullptr);
        made = ColInfo_Create(pos);
        made->Assign(GetColInfo(pos + 1));
    } else if (const TColInfo* left = GetColInfo(pos - 1)) {
        made = ColInfo_Create(pos);
        made->Assign(left);
    }
    setColText(pos, txt);
    if (made)
        made->Titel = Cells(pos, 0);
    for (int c = 0; c < colCount; ++c)
        ColInfoAnwenden(c);
    if (!txt.isEmpty())
        SortiereIndex();
    ModifiedDaten = true;
    return pos;
}

bool FilterGridCore::ColDelete(int aCol)
{
    SortFeldEntfernen(aCol);
    if (aCol < fixedCols)
        aCol = fixedCols;
    if (aCol >= colCount)
        aCol = colCount - 1;
    ColInfo_Delete(aCol);
    for (int c = aCol; c < colCount - 1; ++c)
        assignCol(c, c + 1);
    setColText(colCount - 1, QString());
    if (colCount > fixedCols + 1)
        setColCount(colCount - 1);
    ModifiedDaten = true;
    return true;
}

void FilterGridCore::ColClear(int aCol)
{
    if (aCol < 0)
        return;
    SortFeldEntfernen(aCol);
    setColText(aCol, Cells(aCol, 0));
}

void FilterGridCore::ColSwap(int vonPos, int nachPos)
{
    if (vonPos == nachPos)
        return;
    SortFeldEntfernen(vonPos);
    SortFeldEntfernen(nachPos);
    const QString old = ColText(nachPos);
    assignCol(nachPos, vonPos);
    setColText(vonPos, old);
    ColInfo_Swap(vonPos, nachPos);
}

void FilterGridCore::ColToLst(QStringList& lst, int aCol, bool titel, bool duplicate) const
{
    for (int r = titel ? 0 : fixedRows; r < rowCount; ++r) {
        const QString& s = Cells(aCol, r);
        if (duplicate || !lst.contains(s, Qt::CaseInsensitive))
            lst << s;
    }
}

QString FilterGridCore::ColToParamStr(int aCol, bool Titel) const
{
    QString text;
    for (int r = Titel ? 0 : fixedRows; r < rowCount; ++r)
        text += Cells(aCol, r) + QStringLiteral("\r\n");
    return text.replace(QStringLiteral("\r\n"), QString(QChar(0x00AF)));
}

void FilterGridCore::ColFromLst(QStringList& lst, int aCol, bool Titel)
{
    if (!Titel)
        lst.prepend(Cells(aCol, 0));
    if (rowCount < lst.size())
        setRowCount(int(lst.size()));
    for (int r = 0; r < rowCount && r < lst.size(); ++r)
        cells.set(aCol, r, lst[r]);
    cellsChanged();
    ModifiedDaten = true;
}

void FilterGridCore::ColFromParamStr(const QString& param, int aCol, bool titel)
{
    QString text = param;
    text.replace(QChar(0x00AF), QStringLiteral("\r\n"));
    QStringList lst = text.split(QStringLiteral("\r\n"));
    if (!lst.isEmpty() && lst.last().isEmpty())
        lst.removeLast();
    ColFromLst(lst, aCol, titel);
}

bool FilterGridCore::ColClearEt(int aCol)
{
    bool any = false;
    for (int c = aCol < 0 ? 0 : aCol; c < (aCol < 0 ? colCount : aCol + 1); ++c) {
        if (!SpalteMitUmbruch(c))
            continue;
        any = true;
        for (int r = fixedRows; r < rowCount; ++r) {
            QString s = Cells(c, r);
            cells.set(c, r, s.replace(QStringLiteral("\r\n"), QString(QChar(0x00AF))));
        }
    }
    return any;
}

bool FilterGridCore::ColInsertEt(int aCol)
{
    bool any = false;
    for (int c = aCol < 0 ? 0 : aCol; c < (aCol < 0 ? colCount : aCol + 1); ++c) {
        if (!SpalteMitUmbruch(c))
            continue;
        any = true;
        for (int r = fixedRows; r < rowCount; ++r) {
            QString s = Cells(c, r);
            cells.set(c, r, s.replace(QChar(0x00AF), QStringLiteral("\r\n")));
        }
    }
    if (any)
        cellsChanged();
    return any;
}

void FilterGridCore::ColInfo_AddComp(int aCol, QObject* aComp, TGetCompProperty CompToCell,
                                     TSetCompProperty CellToComp)
{
    if (aCol < 0 || aCol >= colCount || aCol > 255)
        return;
    TColInfo* ci = GetColInfoC(aCol);
    ci->Componente = aComp;
    ci->CompToCellProc = CompToCell;
    ci->CellToCompProc = CellToComp;
    CellsToComp(row);
}

void FilterGridCore::ColInfo_ClearComp(int aCol)
{
    for (int c = 0; c < ColInfoCount(); ++c) {
        if (aCol >= 0 && c != aCol)
            continue;
        if (TColInfo* ci = GetColInfo(c)) {
            ci->Componente = nullptr;
            ci->CompToCellProc = nullptr;
            ci->CellToCompProc = nullptr;
        }
    }
}

void FilterGridCore::CellsToComp(int aRow)
{
    if (aRow == -1)
        aRow = row;
    const bool old = changeMode;
    changeMode = false;
    for (int c = 0; c < colCount; ++c) {
        const TColInfo* ci = GetColInfo(c);
        if (ci && ci->CellToCompProc)
            ci->CellToCompProc(this, ci->Componente, Cells(c, aRow));
    }
    changeMode = old;
}

bool FilterGridCore::CompToCells(QObject* aComp)
{
    if (!changeMode)
        return false;
    bool differed = false;
    for (int c = 0; c < colCount; ++c) {
        QString s = Cells(c, row);
        const TColInfo* ci = GetColInfo(c);
        if (ci && ci->CompToCellProc && (!aComp || aComp == ci->Componente))
            s = ci->CompToCellProc(this, ci->Componente);
        if (s != Cells(c, row))
            differed = true;
        setCells(c, row, s);
    }
    if (differed) {
        if (sortEd && !sortCols.isEmpty())
            SortiereIndex();
        else
            Change();
        ModifiedDaten = true;
    }
    return differed;
}
