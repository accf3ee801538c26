#pragma once
// The table control every window of the program shows its tables in: a QTableView
// over our own model, with fixed title rows and columns that stay in place, owner
// drawing with gradients, a colouring callback, the sort triangle and header-click sorting.
#include "gridcore.h"

#include <QTableView>
#include <functional>

class QPainter;
class GridModel;
class FixedPane;

// Draw state of a cell (a set).
enum TGridDrawStateFlag { gdSelected = 1, gdFocused = 2, gdFixed = 4, gdRowSelected = 8, gdHotTrack = 16, gdPressed = 32 };
using TGridDrawState = int;
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

// What a colouring callback may change before the cell is painted.
struct TCanvas {
    struct {
        TColor Color = colors::clWindow;
    } Brush;
    TFont Font;
    QPainter* Painter = nullptr;
};

class TFilterGrid : public QTableView, public FilterGridCore {
    Q_OBJECT
public:
    using TRowColorProc = std::function<void(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                             TGridDrawState State)>;
    using TTypObjectProc = std::function<void(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                              QRect& ARect, const QString& S, TGridDrawState State)>;

    explicit TFilterGrid(QWidget* parent = nullptr);
    ~TFilterGrid() override;

    TRowColorProc RowColorProc;
    TTypObjectProc TypObjectProc;
    std::function<void(TFilterGrid* Sender)> OnClick;
    // After a cell was painted: the window may draw on top of it.
    std::function<void(TFilterGrid* Sender, QPainter& Canvas, int ACol, int ARow, const QRect& Rect,
                       TGridDrawState State)>
        OnDrawCell;
    // Every mouse press on the grid, title cells included, before the grid's own handling.
    std::function<void(TFilterGrid* Sender, Qt::MouseButton Button, int X, int Y)> OnMouseDown;
    std::function<void(TFilterGrid* Sender, QChar& Key)> OnKeyPress;

    // The row a colouring callback marks as current: the focused cell's, or the selected row.
    bool MarksRow(int row, TGridDrawState state) const
    {
        return (state & gdFocused) || (Options.RowSelect && row == Row());
    }

    TGridDrawingStyle DrawingStyle = gdsClassic;
    TColor GradientStartColor = colors::clWhite;
    TColor GradientEndColor = colors::clBtnFace;
    bool DefaultDrawing = false;
    bool GradientToAllCells() const { return gradientToAll; }
    void SetGradientToAllCells(bool value);
    // The grid's font; its colour is kept apart as Windows fonts carry one.
    TFont Font() const;
    void setGridFont(const TFont& font);

    // Cell painting, public for the pieces of the control that paint fixed cells.
    void DrawCell(QPainter* painter, int aCol, int aRow, const QRect& Rect, TGridDrawState State);
    void DrawRect(TCanvas& can, QRect ARect, TGridDrawState AState, TColor GradientStartCl, TColor GradientEndCl);
    TColor VerlaufEndfarbe(TColor col) const;
    // The colours DrawRect fills a cell with: top and bottom of its gradient, or the
    // brush colour twice where the cell is filled plain.
    std::pair<TColor, TColor> cellBackground(const TCanvas& can, TGridDrawState AState, TColor GradientStartCl,
                                             TColor GradientEndCl) const;
    void PaintIcon(TCanvas& can, const QRect& ARect, TSortDirection sd);

    void SelectCellsEditing(int aCol, int aRow); // current cell by code, as a user move
    // Ends an open cell edit without handing its text on: the cell keeps what the grid
    // already took from the editor.
    void cancelEdit();
    // The window that set the handlers goes: none of them runs any more, and an open edit
    // ends as by cancelEdit().
    void detachHandlers();
    QRect CellRect(int aCol, int aRow) const override;
    int measureText(const TFont* font, const QString& text) const override;
    int measureWrapped(const TFont* font, const QString& text) const override;
    int gridWidth() const override { return width(); }
    bool placedInWindow() const override { return parentWidget() != nullptr; }
    bool verticalScrollBarShown() const override;
    int visibleRowCount() const override;

    // Mouse handling of the grid, in grid (widget) coordinates.
    void GridMouseDown(Qt::MouseButton Button, int X, int Y);

protected:
    void cellsChanged() override;
    void layoutChanged() override;
    void currentCellChanged() override;
    void visibilityChanged(bool hidden) override;
    void topLeftChanged() override;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class GridDelegate;
    void syncLayout();
    void placePanes();
    // The focus goes on from the grid to the window's next (or previous) control.
    void passFocusOn(bool forward);
    void viewCurrentChanged(const QModelIndex& current);
    QFont qfont(const TFont& font) const;
    int fixedWidth() const;
    int fixedHeight() const;

    GridModel* gridModel = nullptr;
    FixedPane* panes[3] = {nullptr, nullptr, nullptr}; // top, left, corner
    TColor canvasBrush = colors::clWindow;
    TFont gridFont;
    bool gradientToAll = false;
    bool syncing = false;
    bool wasHidden = false;
    int clickRow = -1;
};

QFont toQFont(const TFont& font);
