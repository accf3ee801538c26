#pragma once
// Everything of the table grid that needs no display: cells, counts, selection,
// column settings, typed cells, sorting, filtering, row and column operations and
// the grid text file. TFilterGrid puts a table view on top of it.
#include "cellstore.h"
#include "colinfo.h"

#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <set>
#include <vector>

struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// One mark per column of the last sort.
struct TSortFeld {
    int Col;
    QChar Typ;
    bool Aufsteigend;
};

enum TFiltOp { cOpNot, cOpUngleich, cOpGrGleich, cOpKlGleich, cOpGleich, cOpPos, cOpGroesser, cOpKleiner };

struct TFiltRec {
    int c = -1;
    TFiltOp op = cOpNot;
    bool NotOp = false;
    QVariant w;
};

class FilterGridCore {
public:
    using TNotifyEvent = std::function<void(FilterGridCore* Sender)>;
    using TOnSort = std::function<void(FilterGridCore* Sender, QString& ColNrStr)>;
    using TSelectCellEvent = std::function<void(FilterGridCore* Sender, int ACol, int ARow, bool& CanSelect)>;

    FilterGridCore();
    virtual ~FilterGridCore();
    FilterGridCore(const FilterGridCore&) = delete;
    FilterGridCore& operator=(const FilterGridCore&) = delete;

    // ---- string grid ----------------------------------------------------------
    const QString& Cells(int aCol, int aRow) const { return cells.get(aCol, aRow); }
    void setCells(int aCol, int aRow, const QString& text);
    int ColCount() const { return colCount; }
    int RowCount() const { return rowCount; }
    int FixedCols() const { return fixedCols; }
    int FixedRows() const { return fixedRows; }
    void setColCount(int n);
    void setRowCount(int n);
    void setFixedCols(int n);
    void setFixedRows(int n);
    int ColWidths(int aCol) const;
    void setColWidths(int aCol, int w);
    int RowHeights(int aRow) const;
    void setRowHeights(int aRow, int h);
    int DefaultColWidth() const { return defaultColWidth; }
    void setDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight; }
    // Every row takes that height.
    void setDefaultRowHeight(int h);
    TColor Color() const { return color; }
    void setColor(TColor c);
    TColor FixedColor() const { return fixedColor; }
    void setFixedColor(TColor c);

    int Col() const { return col; }
    int Row() const { return row; }
    void setCol(int aCol);
    void setRow(int aRow);
    TGridRect Selection() const { return selection; }
    void setSelection(const TGridRect& r);
    int TopRow() const { return topRow; }
    void setTopRow(int r);
    int LeftCol() const { return leftCol; }
    void setLeftCol(int c);

    struct TGridOptions {
        bool RowSelect = false, Editing = false, RangeSelect = true;
        bool FixedVertLine = true, FixedHorzLine = true;
        bool ColSizing = false; // title borders can be dragged to resize columns
    } Options;
    // Whole-row selection on or off. Switched on, the current row becomes the selection,
    // and while it is on a selected row spans every scrollable column, whatever the counts do.
    void setRowSelect(bool on);

    // Cells 0 .. ColCount-1, each followed by CR LF. Setting empties every stored cell
    // of the row first; an empty line puts one blank into its cell.
    QString RowText(int aRow) const;
    void setRowText(int aRow, const QString& text);
    // Row dest takes the cells of row source, no blank rule. The cells beyond ColCount go
    // along: the rows RowAdd and RowDelete shift keep the unseen fields a result list holds.
    void assignRow(int dest, int source);
    QString ColText(int aCol) const;
    void setColText(int aCol, const QString& text);
    void assignCol(int dest, int source);

    // ---- properties -------------------------------------------------------------
    int Distance = 1;
    QString FileName() const { return fileName; }
    void SetFileName(const QString& name);
    int FileSollVersion = 1;
    int FileIstVersion() const { return fileIstVersion; }
    QStringList FileParam;
    QChar ParamTz = QLatin1Char(';');
    QChar ColTz = QChar(0x00AC);
    QChar RowTz = QChar(0x00AB);
    bool ModifiedDaten = false;
    bool RowAddAuto = false;
    TColor SelectRowColor = colors::clHighlight;
    TSortIcon ShowSortIcon;
    TSortDirection SortDirection = sdAufsteigend;
    bool SortNewFocus = true;
    bool SortMouseEd = false;
    bool NoInherited = false;
    int WM_USER_Wait = 0;
    int WaitStep = 10;

    QString SortierCols() const { return sortCols; }
    void SetSortierCols(const QString& value);
    bool SortierenEd() const { return sortEd; }
    void SetSortierenEd(bool value);
    QString Filter() const { return filter; }
    void SetFilter(const QString& value);
    bool FilterEd() const { return filterEd; }
    void SetFilterEd(bool value);
    QString ColFeatures() const;
    void SetColFeatures(const QString& value);
    QString ColNamen() const;
    void SetColNamen(const QString& value);
    QString FixedColsText() const;
    void SetFixedColsText(const QString& value);

    TNotifyEvent OnChange;
    TNotifyEvent OnRowAddAuto;
    TOnSort OnSort;
    TOnSort OnSortEnd;
    TSelectCellEvent OnSelectCell;
    // Receives the progress messages of long operations (none in the program).
    static inline std::function<void(int msg, int phase, int n)> ProgressSink;

    // ---- notifications, selection ----------------------------------------------
    virtual void Change();
    virtual bool SelectCell(int aCol, int aRow);
    void ZeileGewechselt(int aRow);
    bool ChangeMode() const { return changeMode; }
    void SelectCells(int aCol, int aRow);
    void SelectRows(int aRowVon, int aRowBis);
    int SelectColsCount() const;
    int SelectRowsCount() const;
    void CleanBlueCell();
    void ModiDaten_True() { ModifiedDaten = true; }
    void ModiDaten_False() { ModifiedDaten = false; }
    void Fortschritt(int msg, int phase, int n);
    // The in-place editor's text at editing start and after every change.
    QString GetEditText(int aCol, int aRow);
    void SetEditText(int aCol, int aRow, const QString& value);
    // Down arrow: may append a row; returns true when one was appended.
    bool KeyDownArrow();

    // ---- column settings ---------------------------------------------------------
    TColInfo* GetColInfo(int aCol) const;
    TColInfo* ColInfo(int aCol) const { return GetColInfo(aCol); }
    void SetColInfo(int aCol, std::unique_ptr<TColInfo> value);
    TColInfo* GetColInfoC(int aCol);
    TColInfo* ColInfoC(int aCol) { return GetColInfoC(aCol); }
    TColInfo* ColInfo_Create(int aCol);
    void ColInfo_Set(int aCol);
    // The cell type and data alignment of column aCol, its settings made when it has none.
    void SetColType(int aCol, QChar typ, int align);
    void ColInfoAnwenden(int aCol);
    void ColInfo_Clear();
    void ColInfo_Delete(int aCol);
    void ColInfo_Insert(int aCol, std::unique_ptr<TColInfo> ci);
    void ColInfo_Swap(int VonPos, int NachPos);
    int ColInfoCount() const { return int(colInfos.size()); }
    QString ColInfoToParamStr(int aCol) const;
    TColInfo* ParamStrToColInfo(int aCol, const QString& param);
    void SetParamArrayToColInfo(const QStringList& pa);
    QVariant StrToColFormat(int aCol, const QString& s) const;
    int ColSetMaxWidths(bool readColInfo, bool ChangeFixCol, bool Stretch);
    bool SpalteMitUmbruch(int aCol) const;

    // ---- typed cells -------------------------------------------------------------
    double CellAsDateTime(int c, int r) const;
    void setCellAsDateTime(int c, int r, double v);
    double CellAsDate(int c, int r) const;
    void setCellAsDate(int c, int r, double v);
    double CellAsTime(int c, int r) const;
    void setCellAsTime(int c, int r, double v);
    bool CellAsBoolean(int c, int r) const;
    void setCellAsBoolean(int c, int r, bool v);
    int CellAsInteger(int c, int r) const;
    void setCellAsInteger(int c, int r, int v);
    double CellAsFloat(int c, int r) const;
    void setCellAsFloat(int c, int r, double v);
    double CellAsCurr(int c, int r) const;
    void setCellAsCurr(int c, int r, double v);

    // ---- sorting and filtering -----------------------------------------------------
    void Sortiere(const QString& colNrStr, bool toRow, int wmWait, bool sortAufw);
    void SortiereIndex();
    void KopfKlickSortieren(int X, int Y);
    int RowFind(const QString& filterStr, int start);
    int CopyFromGrid(FilterGridCore* grdSource, const QString& aFilterStr, bool copyFm, bool ClearColInfo);
    bool FilterAufloesen(const QString& text);
    bool ZeileErfuellt(int aRow) const;
    void FilterAnwenden();
    void FilterZuruecknehmen();
    const TSortFeld* SortFeldSuchen(int aCol) const;
    void SortFeldEntfernen(int aCol);
    void SortFelderLeeren() { sortMarks.clear(); }
    const std::vector<TSortFeld>& SortFelder() const { return sortMarks; }
    int MousSortCol() const { return mousSortCol; }
    int HiddenRowCount() const { return int(hiddenRows.size()); }

    // ---- rows, columns, cells ------------------------------------------------------
    void ClearGrid(bool aResetRowCount);
    bool RowEmpty(int aRow) const;
    bool EmptyGrid() const;
    int RowAdd(int pos, const QString& txt);
    bool RowDelete(int aRow);
    int RowDeleteEmpty(const std::set<int>& cols = {});
    int RowMarkCount() const;
    int RowMarkDelete();
    bool RowNext();
    bool RowPred();
    int RowFirst();
    int RowLast();
    void RowScrollLast();
    void RowSwap(int aRow1, int aRow2);
    bool ColEmpty(int aCol) const;
    int ColDeleteEmpty();
    int ColAdd(int aCol, const QString& txt);
    bool ColDelete(int aCol);
    void ColClear(int aCol);
    void ColSwap(int vonPos, int nachPos);
    void ColToLst(QStringList& lst, int aCol, bool titel, bool duplicate) const;
    QString ColToParamStr(int aCol, bool Titel) const;
    void ColFromLst(QStringList& lst, int aCol, bool Titel);
    void ColFromParamStr(const QString& param, int aCol, bool titel);
    bool ColClearEt(int aCol);
    bool ColInsertEt(int aCol);
    void ColInfo_AddComp(int aCol, QObject* aComp, TGetCompProperty CompToCell, TSetCompProperty CellToComp);
    void ColInfo_ClearComp(int aCol);
    void CellsToComp(int aRow);
    bool CompToCells(QObject* aComp);

    // ---- text file and exchange texts ------------------------------------------------
    bool SaveToFile(bool save_ColInfo, int wmWait);
    // The bytes SaveToFile writes, for a save that puts several files in place together.
    QByteArray FileBytes(bool save_ColInfo, int wmWait);
    bool LoadFromFile(bool load_ColInfo, bool aRowSelect, int fnVersion, int wmWait);
    void ExportToList(QStringList& lst, const QString& tz, int startRow, int startCol) const;
    QString ExportToParamStr(int startRow, int startCol) const;
    void ImportFromList(const QStringList& lst, int startRow, int startCol);
    void ImportFromParamStr(const QString& ps, int startRow, int startCol);
    bool SaveToServerFile(int indexCol, int editTimeCol, double LoadTime, bool save_ColInfo, int wmWait);

    // ---- what a display supplies ---------------------------------------------------------
    // Width of a text in the given font (none = the grid's font).
    virtual int measureText(const TFont* font, const QString& text) const;
    // Width of a text broken at every word (word-break columns).
    virtual int measureWrapped(const TFont* font, const QString& text) const;
    virtual int gridWidth() const { return widthValue; }
    virtual bool placedInWindow() const { return false; }
    virtual bool verticalScrollBarShown() const { return false; }
    virtual int visibleRowCount() const { return rowCount - fixedRows; }
    // The rectangle of a cell in grid coordinates (title cells at least).
    virtual QRect CellRect(int aCol, int aRow) const;
    void setGridWidth(int w) { widthValue = w; }

protected:
    // The display redraws after cells, sizes or the current cell changed.
    virtual void cellsChanged() {}
    virtual void layoutChanged() {}
    virtual void currentCellChanged() {}
    virtual void visibilityChanged(bool /*hidden*/) {}
    // The platform's own change notification (before OnChange).
    virtual void platformChanged() {}
    // The first scrollable row or column was set by code; the display scrolls to it.
    virtual void topLeftChanged() { layoutChanged(); }
    // The display was scrolled by the user: the first rows and columns follow it (the
    // display has already redrawn what the scroll exposed).
    void followScroll(int top, int left);

    void ZeileFolgen(int aRow);
    // A move of the current cell the display already let happen.
    void acceptCurrent(int aCol, int aRow) { moveCurrent(aCol, aRow, false); }

private:
    bool moveCurrent(int aCol, int aRow, bool ask);
    // The selection that cell (aCol, aRow) as the current cell gives.
    TGridRect selectionAt(int aCol, int aRow) const;
    void keepRowsWhole();
    // A row on its way to another place: its shown cells travel as row text, the cells
    // beyond ColCount as they are (a result list keeps fields there unseen).
    struct MovingRow {
        QString text;
        std::vector<QString> beyond;
    };
    MovingRow takeRow(int aRow) const;
    void placeRow(int aRow, MovingRow moving);
    QString sortKey(const TSortFeld& mark, int aRow) const;
    void readSortMarks(const QString& colNrStr, bool sortAufw);
    int spalteZuTitel(const QString& name) const;
    bool spalteAnpassbar(int c, bool readColInfo) const;
    void ensureSizes();
    QString dataLine(const QString& text) const;
    std::vector<int> parseColNumbers(const QString& colNrStr) const;
    bool loadCells(const QByteArray& bytes, bool load_ColInfo, bool aRowSelect, int fnVersion,
                   int wmWait, bool& widthsRead, TGridRect& readSel, bool& selRead);

    CellStore cells;
    int colCount = 5, rowCount = 5, fixedCols = 1, fixedRows = 1;
    int defaultColWidth = 64, defaultRowHeight = 24;
    std::vector<int> colWidths, rowHeights;
    TColor color = colors::clWindow, fixedColor = colors::clBtnFace;
    int col = 1, row = 1, topRow = 1, leftCol = 1;
    TGridRect selection{1, 1, 1, 1};
    int widthValue = 320;

    QString fileName;
    int fileIstVersion = -1;
    bool changeMode = true;
    QString editValue;
    QString filter;
    bool filterEd = false;
    std::vector<TFiltRec> filtLst;
    std::vector<QStringList> hiddenRows; // the store of rows a filter hides
    bool hasStore = false;
    bool sortEd = false;
    std::vector<TSortFeld> sortMarks;
    QString sortCols;
    int mousSortCol = -1;
    QString oldRowText;
    std::vector<std::unique_ptr<TColInfo>> colInfos;
};
