#include "gridview_parts.h"

#include "filtergrid.h"

#include "conversions.h"
#include "platform/errors.h"
#include "platform/one_line.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdlib>
#include <QMouseEvent>
#include <QPainter>

GridModel::GridModel(TFilterGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return grid.Cells(index.column(), index.row());
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (grid.Options.Editing && index.column() >= grid.FixedCols() && index.row() >= grid.FixedRows())
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::sync()
{
    if (rows == grid.RowCount() && cols == grid.ColCount())
        return false;
    beginResetModel();
    rows = grid.RowCount();
    cols = grid.ColCount();
    endResetModel();
    return true;
}

GridDelegate::GridDelegate(TFilterGrid* grid) : QStyledItemDelegate(grid), grid(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int c = index.column(), r = index.row();
    const TGridRect s = grid->Selection();
    TGridDrawState state = 0;
    if (c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom && s.Left >= 0)
        state |= gdSelected;
    if (c == grid->Col() && r == grid->Row() && grid->hasFocus())
        state |= gdFocused;
    if (option.state & QStyle::State_MouseOver)
        state |= gdHotTrack;
    grid->DrawCell(painter, c, r, option.rect, state);
}

namespace {

// What an editor carries: whether the grid's handlers are running for it; whether the view
// let it go meanwhile.
const char* const Busy = "busy";
const char* const Released = "released";

} // namespace

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    e->setFont(toQFont(grid->Font()));
    e->installEventFilter(grid);
    const int c = index.column(), r = index.row();
    // Every change the user makes reaches the grid at once, not only the final text.
    QObject::connect(e, &QLineEdit::textEdited, grid, [this, e, c, r](const QString& text) { handOn(e, c, r, text); });
    editor = e;
    return e;
}

void GridDelegate::handOn(QLineEdit* e, int aCol, int aRow, const QString& text) const
{
    const QString line = platform::aufEineZeile(e, text); // a pasted line break
    const QPointer<QLineEdit> alive(e);
    const bool outermost = !e->property(Busy).toBool();
    e->setProperty(Busy, true);
    platform::guardHandler([&] { grid->SetEditText(aCol, aRow, line); });
    if (!alive || !outermost)
        return;
    e->setProperty(Busy, false);
    if (e->property(Released).toBool())
        e->deleteLater(); // its own signal is done with it now
}

void GridDelegate::destroyEditor(QWidget* e, const QModelIndex& index) const
{
    if (editor == e)
        editor = nullptr; // the view has let it go
    if (e->property(Busy).toBool()) {
        e->setProperty(Released, true); // deleted once the grid's handlers have returned
        return;
    }
    QStyledItemDelegate::destroyEditor(e, index);
}

void GridDelegate::leaveByTab(QWidget* e, bool forward)
{
    // As a normal end of the edit: the grid takes the text, the view closes the editor and
    // whoever follows its closing runs; then the focus goes on past the grid.
    const QPointer<QWidget> alive(e);
    emit commitData(e);
    if (alive && editor == e)
        emit closeEditor(e, QAbstractItemDelegate::NoHint);
    grid->passFocusOn(forward);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Tab leaves the grid, as from a cell without an editor; with Ctrl or Alt it
            // does nothing there, and so here.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            leaveByTab(qobject_cast<QWidget*>(object), key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    // Another window taking the focus, a message box above all, leaves the edit open while
    // the editor's window is on screen; the editor has the focus again when its window does.
    if (event->type() == QEvent::FocusOut) {
        const auto* e = qobject_cast<QWidget*>(object);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (e && e->window()->isVisible() && (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason))
            return false;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (editor->property("filled").toBool())
        return; // the cell already follows the editor
    editor->setProperty("filled", true);
    static_cast<QLineEdit*>(editor)->setText(grid->GetEditText(index.column(), index.row()));
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    handOn(e, index.column(), index.row(), e->text());
}

FixedPane::FixedPane(TFilterGrid& grid, Kind kind, QWidget* parent) : QWidget(parent), grid(grid), kind(kind)
{
    setMouseTracking(true);
}

void FixedPane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPoint origin = mapTo(&grid, QPoint(0, 0));
    const bool fixedRows = kind != Left, fixedCols = kind != Top;
    const int r0 = fixedRows ? 0 : grid.FixedRows(), r1 = fixedRows ? grid.FixedRows() : grid.RowCount();
    const int c0 = fixedCols ? 0 : grid.FixedCols(), c1 = fixedCols ? grid.FixedCols() : grid.ColCount();
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) {
            const QRect cell = grid.CellRect(c, r).translated(-origin);
            if (!cell.intersects(rect()))
                continue;
            painter.save();
            painter.setClipRect(cell);
            grid.DrawCell(&painter, c, r, cell, gdFixed | (hot == QPoint(c, r) ? gdHotTrack : 0));
            painter.restore();
            painter.setPen(QColor(160, 160, 160));
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
}

QPoint FixedPane::cellAt(const QPoint& inGrid) const
{
    const bool fixedRows = kind != Left, fixedCols = kind != Top;
    const int r0 = fixedRows ? 0 : grid.FixedRows(), r1 = fixedRows ? grid.FixedRows() : grid.RowCount();
    const int c0 = fixedCols ? 0 : grid.FixedCols(), c1 = fixedCols ? grid.FixedCols() : grid.ColCount();
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            if (grid.CellRect(c, r).contains(inGrid))
                return {c, r};
    return {-1, -1};
}

int FixedPane::borderAt(const QPoint& inGrid) const
{
    if (!grid.Options.ColSizing || kind == Left)
        return -1;
    for (int c = 0; c < grid.ColCount(); ++c) {
        const QRect cell = grid.CellRect(c, 0);
        if (cell.isValid() && std::abs(inGrid.x() - (cell.right() + 1)) <= 3)
            return c;
    }
    return -1;
}

void FixedPane::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = mapTo(&grid, event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        sizedCol = borderAt(p);
    grid.GridMouseDown(event->button(), p.x(), p.y());
}

void FixedPane::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = mapTo(&grid, event->position().toPoint());
    if (sizedCol >= 0) {
        grid.setColWidths(sizedCol, std::max(0, p.x() - grid.CellRect(sizedCol, 0).left()));
        return;
    }
    setCursor(borderAt(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    const QPoint under = cellAt(p);
    if (under != hot) {
        hot = under;
        update();
    }
}

void FixedPane::mouseReleaseEvent(QMouseEvent*)
{
    sizedCol = -1;
}

void FixedPane::leaveEvent(QEvent*)
{
    if (hot != QPoint(-1, -1)) {
        hot = QPoint(-1, -1);
        update();
    }
}
