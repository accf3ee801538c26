#pragma once
// The pieces TFilterGrid is built from: the model over its cells, the delegate that
// paints and edits data cells, and the panes that paint the fixed rows and columns.
#include <QAbstractTableModel>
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

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TFilterGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TFilterGrid* grid;
};

class FixedPane : public QWidget {
public:
    enum Kind { Top, Left, Corner };
    FixedPane(TFilterGrid& grid, Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TFilterGrid& grid;
    Kind kind;
};
