#pragma once
// The pieces TFilterGrid is built from: the model over its cells, the delegate that
// paints and edits data cells, and the panes that paint the fixed rows and columns.
#include <QAbstractTableModel>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class TFilterGrid;

class GridModel : public QAbstractTableModel {
public:
    GridModel(TFilterGrid& grid, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Follows the grid's counts; true when the model was reset.
    bool sync();

private:
    TFilterGrid& grid;
    int rows = 0, cols = 0;
};

// The cell editor hands every change of its text to the grid at once. What the grid's
// handlers do meanwhile (a message box, above all) neither closes nor deletes it.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TFilterGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The editor open in the grid, or null.
    QLineEdit* openEditor() const { return editor; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // The grid takes the text as the cell's (one line of it); the editor lives at least
    // until the grid's handlers have returned.
    void handOn(QLineEdit* editor, int aCol, int aRow, const QString& text) const;
    // Tab or Shift+Tab in the editor: the edit ends as by Enter and the focus leaves the grid.
    void leaveByTab(QWidget* editor, bool forward);

    TFilterGrid* grid;
    mutable QPointer<QLineEdit> editor;
};

class FixedPane : public QWidget {
public:
    enum Kind { Top, Left, Corner };
    FixedPane(TFilterGrid& grid, Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The fixed cell under a point of the grid; (-1, -1) for none.
    QPoint cellAt(const QPoint& inGrid) const;
    // The title column whose right border lies within 3 pixels of the point, or -1.
    int borderAt(const QPoint& inGrid) const;

    TFilterGrid& grid;
    Kind kind;
    QPoint hot{-1, -1};  // the cell under the mouse, drawn lightened
    int sizedCol = -1;   // the column being resized by dragging its border
};
