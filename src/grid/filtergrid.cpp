#include "filtergrid.h"

#include "gridview_parts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <limits>

QFont toQFont(const TFont& font)
{
    QFont f(font.Name);
    f.setPointSize(std::max(1, font.Size));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    f.setStrikeOut(font.StrikeOut);
    return f;
}

TFilterGrid::TFilterGrid(QWidget* parent) : QTableView(parent)
{
    gridModel = new GridModel(*this, this);
    setModel(gridModel);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(ScrollPerItem); // TopRow and LeftCol count whole rows and columns
    setHorizontalScrollMode(ScrollPerItem);
    setEditTriggers(AnyKeyPressed | DoubleClicked | SelectedClicked | EditKeyPressed);
    // Tab and Shift+Tab go on to the window's next and previous control; the arrow keys
    // move from cell to cell.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setFont(toQFont(gridFont));
    for (int k = 0; k < 3; ++k)
        panes[k] = new FixedPane(*this, FixedPane::Kind(k), this);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { viewCurrentChanged(current); });
    syncLayout();
}

TFilterGrid::~TFilterGrid()
{
    cancelEdit(); // before the parts the editor reports to are gone
    // The rows a filter hides go with the table, not back into it first: that would take
    // memory, which may have run out, and an error leaving a destructor ends the program.
}

void TFilterGrid::cancelEdit()
{
    const auto* delegate = static_cast<const GridDelegate*>(itemDelegate());
    if (QLineEdit* editor = delegate ? delegate->openEditor() : nullptr)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TFilterGrid::passFocusOn(bool forward)
{
    if (window()->focusWidget() != this)
        setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    focusNextPrevChild(forward);
}

void TFilterGrid::detachHandlers()
{
    cancelEdit();
    RowColorProc = nullptr;
    TypObjectProc = nullptr;
    OnClick = nullptr;
    OnDrawCell = nullptr;
    OnMouseDown = nullptr;
    OnKeyPress = nullptr;
    OnChange = nullptr;
    OnRowAddAuto = nullptr;
    OnSort = nullptr;
    OnSortEnd = nullptr;
    OnSelectCell = nullptr;
}

void TFilterGrid::SetGradientToAllCells(bool value)
{
    if (value == gradientToAll)
        return;
    gradientToAll = value;
    cellsChanged();
}

TFont TFilterGrid::Font() const
{
    return gridFont;
}

void TFilterGrid::setGridFont(const TFont& font)
{
    gridFont = font;
    setFont(toQFont(font));
    cellsChanged();
}

QFont TFilterGrid::qfont(const TFont& font) const
{
    return toQFont(font);
}

namespace {

// Sizing the columns measures every cell, and most cells of a table hold one of a few
// texts (empty ones, the same score or title): each font and text is shaped only once.
struct MeasuredText {
    QString name;
    int size;
    int style;
    QString text;
    bool operator==(const MeasuredText&) const = default;
};

size_t qHash(const MeasuredText& key, size_t seed = 0)
{
    return qHashMulti(seed, key.name, key.size, key.style, key.text);
}

int cachedAdvance(const TFont& font, const QString& text)
{
    static QHash<MeasuredText, int> widths;
    const MeasuredText key{font.Name, font.Size,
                           (font.Bold ? 1 : 0) | (font.Italic ? 2 : 0) | (font.Underline ? 4 : 0) |
                               (font.StrikeOut ? 8 : 0),
                           text};
    if (const auto known = widths.constFind(key); known != widths.cend())
        return *known;
    if (widths.size() > 20000) // bounded: texts typed over a long day
        widths.clear();
    const int w = QFontMetrics(toQFont(font)).horizontalAdvance(text);
    widths.insert(key, w);
    return w;
}

} // namespace

int TFilterGrid::measureText(const TFont* font, const QString& text) const
{
    return cachedAdvance(font ? *font : gridFont, text);
}

int TFilterGrid::measureWrapped(const TFont* font, const QString& text) const
{
    const QFontMetrics fm(toQFont(font ? *font : gridFont));
    return fm.boundingRect(QRect(0, 0, 2, 2), Qt::TextWordWrap, text).width();
}

bool TFilterGrid::verticalScrollBarShown() const
{
    return verticalScrollBar()->isVisible();
}

int TFilterGrid::visibleRowCount() const
{
    return std::max(1, viewport()->height() / std::max(1, DefaultRowHeight()));
}

int TFilterGrid::fixedWidth() const
{
    qint64 w = 0; // widths read from a file may sum past the integer's range
    for (int c = 0; c < FixedCols(); ++c)
        w += ColWidths(c);
    return int(std::min<qint64>(w, std::numeric_limits<int>::max()));
}

int TFilterGrid::fixedHeight() const
{
    int h = 0;
    for (int r = 0; r < FixedRows(); ++r)
        h += RowHeights(r);
    return h;
}

QRect TFilterGrid::CellRect(int aCol, int aRow) const
{
    if (aCol < 0 || aRow < 0 || aCol >= ColCount() || aRow >= RowCount())
        return {};
    const QPoint vp = viewport()->geometry().topLeft();
    qint64 x = vp.x() - fixedWidth();
    if (aCol < FixedCols())
        for (int c = 0; c < aCol; ++c)
            x += ColWidths(c);
    else
        x = vp.x() + columnViewportPosition(aCol);
    int y = vp.y() - fixedHeight();
    if (aRow < FixedRows())
        for (int r = 0; r < aRow; ++r)
            y += RowHeights(r);
    else
        y = vp.y() + rowViewportPosition(aRow);
    const int left = int(std::clamp<qint64>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return QRect(left, y, ColWidths(aCol), RowHeights(aRow));
}

// ---- keeping the view in step with the cells --------------------------------------------

void TFilterGrid::cellsChanged()
{
    viewport()->update();
    for (FixedPane* p : panes)
        if (p)
            p->update();
}

void TFilterGrid::layoutChanged()
{
    if (gridModel)
        syncLayout();
}

void TFilterGrid::syncLayout()
{
    if (syncing)
        return;
    syncing = true;
    const bool reset = gridModel->sync();
    auto* h = horizontalHeader();
    auto* v = verticalHeader();
    for (int c = 0; c < ColCount(); ++c) {
        if (h->sectionSize(c) != ColWidths(c) && ColWidths(c) >= 0)
            h->resizeSection(c, ColWidths(c));
        if (isColumnHidden(c) != (c < FixedCols()))
            setColumnHidden(c, c < FixedCols());
    }
    for (int r = 0; r < RowCount(); ++r) {
        if (v->sectionSize(r) != RowHeights(r))
            v->resizeSection(r, RowHeights(r));
        if (isRowHidden(r) != (r < FixedRows()))
            setRowHidden(r, r < FixedRows());
    }
    setViewportMargins(fixedWidth(), fixedHeight(), 0, 0);
    if (reset || currentIndex() != gridModel->index(Row(), Col()))
        setCurrentIndex(gridModel->index(Row(), Col()));
    syncing = false;
    placePanes();
    cellsChanged();
}

void TFilterGrid::placePanes()
{
    if (!panes[FixedPane::Corner])
        return; // still being built
    const QRect vp = viewport()->geometry();
    const int fw = fixedWidth(), fh = fixedHeight();
    panes[FixedPane::Top]->setGeometry(vp.x(), vp.y() - fh, vp.width(), fh);
    panes[FixedPane::Left]->setGeometry(vp.x() - fw, vp.y(), fw, vp.height());
    panes[FixedPane::Corner]->setGeometry(vp.x() - fw, vp.y() - fh, fw, fh);
}

// The table view gives its (hidden) headers the margins; the fixed cells take them.
void TFilterGrid::updateGeometries()
{
    QTableView::updateGeometries();
    const QMargins wanted(fixedWidth(), fixedHeight(), 0, 0);
    if (viewportMargins() != wanted)
        setViewportMargins(wanted);
    placePanes();
}

void TFilterGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placePanes();
}

// Scrolling goes by whole rows and columns; the hidden fixed ones come before the first.
void TFilterGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    followScroll(FixedRows() + verticalScrollBar()->value(), FixedCols() + horizontalScrollBar()->value());
    for (FixedPane* p : panes)
        p->update();
}

void TFilterGrid::topLeftChanged()
{
    syncLayout();
    const int top = TopRow(), left = LeftCol();
    verticalScrollBar()->setValue(top - FixedRows());
    horizontalScrollBar()->setValue(left - FixedCols());
}

void TFilterGrid::visibilityChanged(bool hidden)
{
    if (hidden) {
        wasHidden = isHidden();
        setUpdatesEnabled(false);
    } else {
        setUpdatesEnabled(true);
        cellsChanged();
    }
}

// ---- the current cell ----------------------------------------------------------------------

void TFilterGrid::currentCellChanged()
{
    if (!syncing && gridModel) {
        syncing = true;
        setCurrentIndex(gridModel->index(Row(), Col()));
        syncing = false;
    }
    cellsChanged();
    if (OnClick)
        OnClick(this);
}

void TFilterGrid::viewCurrentChanged(const QModelIndex& current)
{
    if (syncing || !current.isValid())
        return;
    if (current.row() != Row() || current.column() != Col())
        acceptCurrent(current.column(), current.row());
}

void TFilterGrid::SelectCellsEditing(int aCol, int aRow)
{
    setCurrentIndex(gridModel->index(aRow, aCol));
}

QModelIndex TFilterGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (target.isValid() && target != currentIndex() && !SelectCell(target.column(), target.row()))
        return currentIndex();
    return target;
}

// ---- mouse and keys --------------------------------------------------------------------------

void TFilterGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const QPoint at = viewport()->mapTo(this, event->position().toPoint());
    if (index.isValid() && index != currentIndex() && !SelectCell(index.column(), index.row())) {
        // The window refused this cell, but the click into the grid happened.
        if (OnClick)
            OnClick(this);
        GridMouseDown(event->button(), at.x(), at.y());
        return;
    }
    const bool onCurrent = index.isValid() && index == currentIndex();
    QTableView::mousePressEvent(event);
    if (onCurrent && OnClick)
        OnClick(this);
    GridMouseDown(event->button(), at.x(), at.y());
}

void TFilterGrid::GridMouseDown(Qt::MouseButton Button, int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(this, Button, X, Y);
    if (NoInherited) {
        NoInherited = false;
        return;
    }
    int aCol = -1, aRow = -1;
    for (int r = 0; r < RowCount() && aRow < 0; ++r)
        for (int c = 0; c < ColCount(); ++c)
            if (CellRect(c, r).contains(X, Y)) {
                aCol = c;
                aRow = r;
                break;
            }
    clickRow = aRow;
    if (aRow < 0)
        return;
    // A click near a title's side border resizes the column rather than sorting.
    const QRect R = CellRect(aCol, aRow).adjusted(3, 0, -3, 0);
    if (SortMouseEd && Button == Qt::LeftButton && aRow < FixedRows() && PunktInRect(X, Y, R))
        KopfKlickSortieren(X, Y);
}

void TFilterGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down)
        KeyDownArrow();
    if (!Options.Editing && OnKeyPress && !event->text().isEmpty()) {
        QChar key = event->text().at(0);
        OnKeyPress(this, key);
        if (key.isNull())
            return;
    }
    QTableView::keyPressEvent(event);
}

bool TFilterGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Every character typed into the cell editor passes the window's key handler first.
    static bool resending = false;
    if (event->type() == QEvent::KeyPress && OnKeyPress && !resending) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
            QChar ch = key->text().at(0);
            const QChar typed = ch;
            OnKeyPress(this, ch);
            if (ch.isNull())
                return true;
            if (ch != typed) {
                QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(ch));
                resending = true;
                QApplication::sendEvent(watched, &replaced);
                resending = false;
                return true;
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}
