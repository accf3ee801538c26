#include "gridcore.h"

#include "platform/german.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <limits>
#include <algorithm>

FilterGridCore::FilterGridCore()
{
    ensureSizes();
}

FilterGridCore::~FilterGridCore() = default;

void FilterGridCore::ensureSizes()
{
    colWidths.resize(size_t(colCount), defaultColWidth);
    rowHeights.resize(size_t(rowCount), defaultRowHeight);
}

void FilterGridCore::setCells(int aCol, int aRow, const QString& text)
{
    if (aCol < 0 || aRow < 0 || cells.get(aCol, aRow) == text)
        return;
    cells.set(aCol, aRow, text);
    cellsChanged();
}

void FilterGridCore::setColCount(int n)
{
    n = std::max(n, 1);
    if (n == colCount)
        return;
    colCount = n;
    fixedCols = std::min(fixedCols, n - 1);
    ensureSizes();
    col = std::min(col, n - 1);
    selection.Left = std::min(selection.Left, n - 1);
    selection.Right = std::min(selection.Right, n - 1);
    keepRowsWhole();
    layoutChanged();
}

void FilterGridCore::setRowCount(int n)
{
    n = std::max(n, 1);
    if (n == rowCount)
        return;
    rowCount = n;
    fixedRows = std::min(fixedRows, n - 1);
    ensureSizes();
    row = std::min(row, n - 1);
    selection.Top = std::min(selection.Top, n - 1);
    selection.Bottom = std::min(selection.Bottom, n - 1);
    layoutChanged();
}

void FilterGridCore::setFixedCols(int n)
{
    fixedCols = std::clamp(n, 0, colCount - 1);
    if (col < fixedCols)
        moveCurrent(fixedCols, row, false);
    keepRowsWhole();
    layoutChanged();
}

void FilterGridCore::setFixedRows(int n)
{
    fixedRows = std::clamp(n, 0, rowCount - 1);
    if (row < fixedRows)
        moveCurrent(col, fixedRows, false);
    layoutChanged();
}

int FilterGridCore::ColWidths(int aCol) const
{
    return aCol >= 0 && aCol < colCount ? colWidths[size_t(aCol)] : defaultColWidth;
}

void FilterGridCore::setColWidths(int aCol, int w)
{
    if (aCol < 0 || aCol >= colCount || colWidths[size_t(aCol)] == w)
        return;
    colWidths[size_t(aCol)] = w;
    layoutChanged();
}

int FilterGridCore::RowHeights(int aRow) const
{
    return aRow >= 0 && aRow < rowCount ? rowHeights[size_t(aRow)] : defaultRowHeight;
}

void FilterGridCore::setRowHeights(int aRow, int h)
{
    if (aRow < 0 || aRow >= rowCount || rowHeights[size_t(aRow)] == h)
        return;
    rowHeights[size_t(aRow)] = h;
    layoutChanged();
}

void FilterGridCore::setDefaultColWidth(int w)
{
    defaultColWidth = w;
    std::fill(colWidths.begin(), colWidths.end(), w);
    layoutChanged();
}

void FilterGridCore::setDefaultRowHeight(int h)
{
    defaultRowHeight = h;
    std::fill(rowHeights.begin(), rowHeights.end(), h);
    layoutChanged();
}

void FilterGridCore::setColor(TColor c)
{
    color = c;
    cellsChanged();
}

void FilterGridCore::setFixedColor(TColor c)
{
    fixedColor = c;
    cellsChanged();
}

bool FilterGridCore::moveCurrent(int aCol, int aRow, bool ask)
{
    if (ask && !SelectCell(aCol, aRow))
        return false;
    col = aCol;
    row = aRow;
    selection = selectionAt(aCol, aRow);
    currentCellChanged();
    return true;
}

TGridRect FilterGridCore::selectionAt(int aCol, int aRow) const
{
    return Options.RowSelect ? TGridRect{fixedCols, aRow, colCount - 1, aRow} : TGridRect{aCol, aRow, aCol, aRow};
}

void FilterGridCore::setRowSelect(bool on)
{
    Options.RowSelect = on;
    if (on)
        setSelection(selectionAt(col, row));
}

void FilterGridCore::keepRowsWhole()
{
    if (!Options.RowSelect || selection.Top < 0)
        return; // a cleared selection stays cleared
    selection.Left = fixedCols;
    selection.Right = colCount - 1;
}

void FilterGridCore::setCol(int aCol)
{
    if (aCol != col && aCol >= 0 && aCol < colCount)
        moveCurrent(aCol, row, true);
}

void FilterGridCore::setRow(int aRow)
{
    if (aRow != row && aRow >= 0 && aRow < rowCount)
        moveCurrent(col, aRow, true);
}

void FilterGridCore::ZeileFolgen(int aRow)
{
    const bool old = changeMode;
    changeMode = false;
    setRow(aRow);
    changeMode = old;
}

void FilterGridCore::setSelection(const TGridRect& r)
{
    selection = r;
    cellsChanged();
}

namespace {

// A first scrollable row or column: after the fixed ones, at most the last one.
int firstScrollable(int wanted, int fixed, int count)
{
    return std::clamp(wanted, fixed, std::max(fixed, count - 1));
}

} // namespace

void FilterGridCore::setTopRow(int r)
{
    topRow = firstScrollable(r, fixedRows, rowCount);
    topLeftChanged();
}

void FilterGridCore::setLeftCol(int c)
{
    leftCol = firstScrollable(c, fixedCols, colCount);
    topLeftChanged();
}

void FilterGridCore::followScroll(int top, int left)
{
    topRow = firstScrollable(top, fixedRows, rowCount);
    leftCol = firstScrollable(left, fixedCols, colCount);
}

QString FilterGridCore::RowText(int aRow) const
{
    QString text;
    for (int c = 0; c < colCount; ++c)
        text += Cells(c, aRow) + QStringLiteral("\r\n");
    return text;
}

namespace {

// The lines of a text as a string list takes them: CR, LF or CR LF end a line.
QStringList textLines(const QString& text)
{
    QStringList lines;
    QString current;
    bool open = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            open = false;
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(c);
            open = true;
        }
    }
    if (open)
        lines << current;
    return lines;
}

QString blankIfEmpty(const QString& s)
{
    return s.isEmpty() ? QStringLiteral(" ") : s;
}

} // namespace

void FilterGridCore::setRowText(int aRow, const QString& text)
{
    const QStringList lines = textLines(text); // text may be one of the cells cleared here
    cells.clearRow(aRow);
    for (int c = 0; c < colCount && c < lines.size(); ++c)
        cells.set(c, aRow, blankIfEmpty(lines[c]));
    cellsChanged();
}

FilterGridCore::MovingRow FilterGridCore::takeRow(int aRow) const
{
    return {RowText(aRow), cells.rowFrom(aRow, colCount)};
}

void FilterGridCore::placeRow(int aRow, MovingRow moving)
{
    setRowText(aRow, moving.text);
    cells.setRowFrom(aRow, colCount, std::move(moving.beyond));
}

void FilterGridCore::assignRow(int dest, int source)
{
    cells.copyRow(dest, source);
    cellsChanged();
}

QString FilterGridCore::ColText(int aCol) const
{
    QString text;
    for (int r = 0; r < rowCount; ++r)
        text += Cells(aCol, r) + QStringLiteral("\r\n");
    return text;
}

void FilterGridCore::setColText(int aCol, const QString& text)
{
    const QStringList lines = textLines(text); // text may be one of the cells cleared here
    cells.clearCol(aCol);
    for (int r = 0; r < rowCount && r < lines.size(); ++r)
        cells.set(aCol, r, blankIfEmpty(lines[r]));
    cellsChanged();
}

void FilterGridCore::assignCol(int dest, int source)
{
    for (int r = 0; r < rowCount; ++r)
        cells.set(dest, r, cells.get(source, r));
    cellsChanged();
}

void FilterGridCore::SetFileName(const QString& name)
{
    if (name != fileName)
        fileName = name;
}

QString FilterGridCore::ColNamen() const
{
    if (fixedRows != 1)
        return {};
    QString text = RowText(0);
    return text.replace(QStringLiteral("\r\n"), QString(ParamTz));
}

void FilterGridCore::SetColNamen(const QString& value)
{
    QString text = value;
    setRowText(0, text.replace(ParamTz, QStringLiteral("\r\n")));
    for (int c = 0; c < colCount; ++c)
        setColWidths(c, measureText(nullptr, Cells(c, 0) + QString(Distance, QLatin1Char(' '))));
}

QString FilterGridCore::FixedColsText() const
{
    QString text = ColText(0);
    return text.replace(QStringLiteral("\r\n"), QString(ParamTz));
}

void FilterGridCore::SetFixedColsText(const QString& value)
{
    QString text = value;
    setColText(0, text.replace(ParamTz, QStringLiteral("\r\n")));
}

void FilterGridCore::Change()
{
    platformChanged();
    if (!OnChange)
        return;
    changeMode = false;
    try {
        OnChange(this);
    } catch (...) {
        changeMode = true;
        throw;
    }
    changeMode = true;
}

bool FilterGridCore::SelectCell(int aCol, int aRow)
{
    bool can = true;
    if (OnSelectCell)
        OnSelectCell(this, aCol, aRow, can);
    if (can)
        ZeileGewechselt(aRow);
    return can;
}

void FilterGridCore::ZeileGewechselt(int aRow)
{
    if (row >= fixedRows) {
        QString old = oldRowText;
        old.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        if (!old.isEmpty() && oldRowText != RowText(row))
            ModifiedDaten = true;
    }
    oldRowText = RowText(aRow);
    CellsToComp(aRow);
}

void FilterGridCore::SelectCells(int aCol, int aRow)
{
    setSelection(selectionAt(aCol, aRow));
}

void FilterGridCore::SelectRows(int aRowVon, int aRowBis)
{
    setSelection({fixedCols, aRowVon, colCount - 1, aRowBis});
}

int FilterGridCore::SelectColsCount() const
{
    return selection.Right - selection.Left + 1;
}

int FilterGridCore::SelectRowsCount() const
{
    return selection.Bottom - selection.Top + 1;
}

void FilterGridCore::CleanBlueCell()
{
    setSelection({-1, -1, -1, -1});
}

void FilterGridCore::Fortschritt(int msg, int phase, int n)
{
    if (msg == 0 || (phase == 1 && WaitStep > 0 && n % WaitStep != 0))
        return;
    if (ProgressSink)
        ProgressSink(msg, phase, n);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

QString FilterGridCore::GetEditText(int aCol, int aRow)
{
    editValue = Cells(aCol, aRow);
    return editValue;
}

void FilterGridCore::SetEditText(int aCol, int aRow, const QString& value)
{
    setCells(aCol, aRow, value);
    if (value != editValue) {
        ModifiedDaten = true;
        Change();
    }
}

bool FilterGridCore::KeyDownArrow()
{
    if (!RowAddAuto || row != rowCount - 1)
        return false;
    RowAdd(std::numeric_limits<int>::max(), QString());
    if (OnRowAddAuto)
        OnRowAddAuto(this);
    return true;
}

int FilterGridCore::measureText(const TFont* font, const QString& text) const
{
    // Without a display: a fixed pitch that follows the font size.
    const int size = font ? font->Size : 8;
    return int(text.size()) * (size - 1);
}

int FilterGridCore::measureWrapped(const TFont* font, const QString& text) const
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s]+")), Qt::SkipEmptyParts))
        widest = std::max(widest, measureText(font, word));
    return widest;
}

QRect FilterGridCore::CellRect(int aCol, int aRow) const
{
    auto offset = [](const std::vector<int>& sizes, int fixed, int first, int index) {
        int pos = 0;
        for (int i = 0; i < fixed && i < index; ++i)
            pos += sizes[size_t(i)] + 1;
        if (index >= fixed)
            for (int i = first; i < index; ++i)
                pos += sizes[size_t(i)] + 1;
        return pos;
    };
    if (aCol < 0 || aRow < 0 || aCol >= colCount || aRow >= rowCount)
        return {};
    return QRect(offset(colWidths, fixedCols, leftCol, aCol), offset(rowHeights, fixedRows, topRow, aRow),
                 colWidths[size_t(aCol)], rowHeights[size_t(aRow)]);
}
