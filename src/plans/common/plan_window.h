#pragma once
// What the four plan windows share: the bottom bar with its buttons, the header bar with
// the match clock and the view controls, the standings table above the cross table, the
// view-control handlers, "Hilfe", "Screenshot", and the hiding while a file chooser is open.
// Each window names its controls as its own design does and keeps its own rules.
#include "controls.h"
#include "data/records.h"
#include "plan_clock.h"
#include "score.h"
#include "platform/forms/form.h"

#include <QDateEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <optional>

class TFilterGrid;
class TSpiel;
struct TCanvas;

using OptionField = Int32Ref (TOptionen::*)();

// The design of one plan window: names and sizes that differ between the four.
struct PlanDesign {
    QString instance, caption;
    QString planArea;      // the panel that holds the header bar and both tables
    QString clockDisplay;  // the clock panel
    QString dateEdit, timeOfDay;
    QString viewPanel;     // the right-hand panel with the three view controls
    int viewPanelWidth;
    QString rowLabel, fontLabel, widthLabel;
    QString soundButton;
    QString resetButton;   // empty: the window has no clock reset
    QString button4;       // "Daten löschen" or "Ergebnis löschen"
    int bottomBarHeight;
    int buttonWidth, helpWidth, helpGap;
    int firstColumnWidth;  // designed width of column 0 of both tables
    int designedRowHeight; // row height of both tables when none is stored
    int designedFontSize;  // font size of the standings table when none is stored
    int standingsColumns, standingsRows, crossColumns, crossRows;
    TColor standingsFirstColour; // data colour of the standings' name column
    TColor standingsMarkColour;  // background of the standings' marked row
    bool lastColumnApart;  // the standings' last designed column is drawn as a margin
    QString standingsFont; // empty: the window's font
    QString crossFont;
    int crossFontSize;
    bool crossScrollsSideways; // the cross table has a horizontal scroll bar too
    const matchclock::Variant* clock;
    // Options of the window's view controls.
    OptionField tableHeight, rowHeight, fontSize, firstColumn;
    int tableHeightMaximum;           // the table-height spin edit's upper limit
    bool saveRowHeight, saveFontSize; // the handler saves the options at once
    bool firstColumnHandler;          // the width spinner sets column 0 of both tables
    bool hidesForChooser = false;     // "Laden" hides the window until its chooser is done
};

class PlanWindow : public TForm {
    Q_OBJECT
public:
    ~PlanWindow() override;
    // Shows the window modally. When "Laden" hides it for a file chooser, the modal
    // display ends; this waits until the chooser is done and shows the window again.
    int ShowModal();
    // "Laden": hides the window until the chooser opened for it calls chooserDone().
    void hideForChooser();
    // The chooser closed: the window comes back as it was.
    void chooserDone();
    bool hiddenForChooser() const { return waitingForChooser; }

    // The number of entrants of the plan shown: one count for layout, entry, ranking
    // and saving, set by the layout and by the reload of a saved game.
    int entrants() const { return planSize; }
    // The number of matches of that plan. The shared AnzahlSpiele follows the plan last laid
    // out, which beside a window without modality may be another one.
    virtual int matchCount() const { return planSize * (planSize - 1) / 2; }
    // The window's title names the count the plan is laid out with, at the opening and
    // after a reload of a game of another size.
    void showTitle(int n) { setWindowTitle(titleFor(n)); }
    // The reload of a saved game of n entrants from its two grid files (the chooser has
    // checked that both can be read): both tables are emptied and laid out for n,
    // loaded and ranked, and the window comes back from "Laden".
    virtual void spielLaden(int n, const QString& standingsFile, const QString& crossFile);
    // "Auswahl" with no game chosen in a chooser of this window: nothing is loaded, the
    // window comes back and ranks its tables again.
    virtual void reloadNothing();
    // Totals and places of the standings table, afresh from its match cells.
    virtual void Sortieren() {}

    // Score entry: the current cell of the cross table reaches both entrants' rows.
    void FilterGrid2Change();
    // A typed "," becomes ":" in the cross table's editor (the window itself holds no text).
    void FilterGrid2KeyPress(QChar& key);
    // "Daten löschen": every score, total, place and the ranking list are emptied; the
    // names and headers stay.
    void clearScores();
    // Before the tables are replaced (a reload, a clearing, a new opening): an open cell edit
    // belongs to the game shown, so it ends without handing its text to the next one, and
    // the scores typed into that game no longer count as unsaved.
    void endCellEdits();

    // Scores typed or changed in the cross table since the plan was opened, loaded, cleared
    // or last saved.
    bool hasUnsavedScores() const { return unsavedScores; }
    // On screen, or hidden only while its file chooser is open.
    bool isOpen() const { return isVisible() || hiddenForChooser(); }
    // Every plan window of the program.
    static QList<PlanWindow*> all();
    // Asked before the program ends or plans are replaced from outside them: true when no open
    // window among `plans` (every plan window unless named) holds unsaved scores, or when the
    // organiser, asked, lets them go.
    static bool mayDropUnsavedScores(const QList<PlanWindow*>& plans = all());

    // View controls.
    void RxSpinEdit1Change();
    // The standings table a pixel higher or lower for each step of the table-height spin edit.
    void RxSpinEdit1TopClick(int steps);
    void RxSpinEdit1BottomClick(int steps);
    void RxSpinEdit2Change();
    void RxSpinEdit3Change();
    void RzSpinner2Change();
    void Button5Click(); // "Screenshot"
    void Button6Click(); // "Hilfe"

    // Row height, font size and first-column width as stored; a value of 0 or below
    // (a fresh options file) stands for the designed size.
    void applyRowHeight(int value);
    void applyFontSize(int value);
    void applyFirstColumn(int value);
    // The first-column width of the options, at most what the width spinner can show.
    int storedFirstColumn() const;
    // The standings table takes `height` pixels, at most the room of both tables, and
    // the cross table the rest.
    void setStandingsHeight(qint64 height);
    // The standings table takes its share of the plan area and `offset` pixels more (the
    // stored table height), now and whenever the window's inner area changes size, as it
    // does once the window manager has framed the window.
    void layOutStandings(qint64 offset);
    // Lays out the panels and tables of the hidden window at its current size.
    void layOut();
    int planAreaHeight();
    // The plan header: "Turnierplan vom <date> für: " + line break + the title.
    QString headerText(const QString& lineBreak) const;
    // The designed column settings of both tables.
    void designColumns();
    // Column 0 of both tables := the stored width when above 0; otherwise the stored
    // width becomes the current one. The width spinner then shows it.
    void setFirstColumnWidth();

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    TRxSpinEdit* RxSpinEdit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    TCaptionPanel* RzPanel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    TColourLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    TRzSpinner* RzSpinner1 = nullptr;
    TRzSpinner* RzSpinner2 = nullptr;
    TRxSpinEdit* RxSpinEdit2 = nullptr;
    TRxSpinEdit* RxSpinEdit3 = nullptr;
    TFilterGrid* FilterGrid1 = nullptr;
    TFilterGrid* FilterGrid2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The controls each window names itself (see its design).
    QFrame* planArea = nullptr;
    TColourLabel* clockDisplay = nullptr;
    QDateEdit* dateEdit = nullptr;
    TRxClock* timeOfDay = nullptr;
    QFrame* viewPanel = nullptr;
    QLabel* rowLabel = nullptr;
    QLabel* fontLabel = nullptr;
    QLabel* widthLabel = nullptr;
    QToolButton* soundButton = nullptr;
    QToolButton* resetButton = nullptr;
    PlanClock* clock = nullptr;

protected:
    // Makes the window only; its controls wait for ensureBuilt(), which every opening and
    // every reload calls before it touches them.
    PlanWindow(const PlanDesign& design, QWidget* parent);
    virtual QString titleFor(int n) const = 0;
    // The controls of every plan window, then the window's own.
    void buildControls() final;
    // What a window adds to the shared controls, once they are built.
    virtual void buildOwnControls() {}
    // The painters of the standings and of the cross table, wired by the base.
    virtual void FilterGrid1RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                         int State) = 0;
    virtual void FilterGrid2RowColorProc(TFilterGrid* Sender, int& Ausr, TCanvas* Can, int ACol, int ARow,
                                         int State) = 0;
    const PlanDesign& design() const { return d; }
    // Places the bottom buttons around half the window's outer width.
    void placeButtons();
    // The standings table's height before the table-height offset, from the plan area's
    // height: half of it in the round robins.
    virtual qint64 standingsShare(int planHeight) const { return planHeight / 2; }
    // A new inner size: the bottom buttons, the standings table and the cross table below
    // it are laid out for it again.
    void resizeEvent(QResizeEvent* event) override;
    // The sound button keeps its distance to the view panel at the right edge.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Score entry for one cross-table cell, then the ranking (none in the base).
    virtual void scoreChanged(int, int) {}
    // Before a reload: both tables emptied and sized for n entrants, the match count
    // and the total time for n. The base lays out a round robin.
    virtual void prepareReload(int n);
    virtual int standingsColumnsFor(int n) const { return n + 2; }
    // Both files of a saved game of n entrants are loaded, before the ranking: what the
    // window's tables need beyond what the files hold.
    virtual void gameLoaded(int) {}
    // The end of every reload, of the game of `date` (dd.mm.yyyy) or of nothing (empty):
    // the window is visible, also when it was closed meanwhile, ranked and fitted.
    virtual void finishReload(const QString& date);
    // The header a reload gives the plan of the game of `date`; none in the base. It is set
    // before the ranking, which may stop at a cell that is no number: the header then still
    // names the game whose tables are shown.
    virtual void headReloadedGame(const QString&) {}
    // "Speichern" of every mode: the standings table with `standingsColumns` columns and
    // the cross table as grid files, the options with the date and the table height,
    // and the result record that `fillRecord` fills. A file that cannot be written is
    // reported; the values are all taken before the first file is written.
    void saveGame(const QString& code, int standingsColumns, const std::function<void(TSpiel&)>& fillRecord);
    // The date a saved game is named by: today's, unless the window's own date edit holds it.
    virtual QDate planDate() const { return QDate::currentDate(); }
    // Runs the window's ranking `rank`, a standings cell that holds no number (only a loaded file
    // has one) counting as empty. The first ranking after a game is loaded reports such a cell
    // once, with the conversion error a strict ranking raises: from the event loop, once the
    // loading has ended, while the window is there.
    QStringList rankReportingOnce(const std::function<QStringList(score::NonNumber)>& rank);
    // "Laden": a round-robin window hides, and a new file chooser lists the program folder's
    // files matching `pattern` while the mode is `mode` (an empty mode: whatever the mode);
    // the chooser reloads the game chosen into this window.
    void chooseSavedGame(const QString& mode, const QString& pattern);

    int planSize = 0;

private:
    // Column 0 of both tables.
    void setFirstColumn(int width);
    // The steps of the table-height spin edit: the standings table `pixels` higher.
    void moveStandings(int pixels);
    void buildBottomBar();
    void buildHeaderBar();
    void buildTables();
    void connectHandlers();
    static void configureTable(TFilterGrid* grid);

    PlanDesign d;
    // The standings table's height beyond its share; none until the tables are laid out.
    std::optional<qint64> standingsOffset;
    bool waitingForChooser = false;
    bool unsavedScores = false;
    // A game was loaded and not yet ranked: its ranking reports a cell that holds no number.
    bool loadedUnranked = false;
    std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy> crossScrollBars{Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded};
    bool comeBack = false;
    QPointer<class QEventLoop> chooserLoop;
};
