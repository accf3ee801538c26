#include "plan_window.h"

#include "capture.h"
#include "controls.h"
#include "data/shared_data.h"
#include "grid/filtergrid.h"
#include "platform/errors.h"
#include "platform/modal/modality.h"
#include "platform/services.h"
#include "platform/forms/tool_icons.h"
#include "saved_names.h"

#include <QDateEdit>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMoveEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int width)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFixedSize(width, 25);
    return b;
}

QToolButton* speedButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(platform::toolIcon(parent->style(), icon, b->iconSize().width()));
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

} // namespace

PlanWindow::PlanWindow(const PlanDesign& design, QWidget* parent)
    : TForm(design.instance, design.caption, parent), d(design)
{
    standBesideOwner();
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

PlanWindow::~PlanWindow()
{
    // The window's base goes on to hide it and delete its tables, which may end an open
    // cell edit: none of this window's handlers may run on what is left of it then.
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        if (grid) {
            grid->detachHandlers();
            disconnect(grid->itemDelegate(), nullptr, this, nullptr);
        }
}

void PlanWindow::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the work area, whatever its tables ask: the standings table is laid
    // out again for the room that remains.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    planArea = new QFrame(this);
    planArea->setObjectName(d.planArea);
    layout->addWidget(planArea, 1);
    buildHeaderBar();
    buildTables();
    buildBottomBar();
    layout->addWidget(Panel1);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->hide();
    clock = new PlanClock(*d.clock, {RzSpinner1, clockDisplay, Label6, Label7, Button7, Timer1},
                          [this] { return matchCount(); }, this);
    designColumns();
    connectHandlers();
    buildOwnControls();
}

void PlanWindow::buildBottomBar()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(d.bottomBarHeight);
    Label1 = label(Panel1, QStringLiteral("Label1"), QStringLiteral("Höhe \"Tabelle 1\" ändern"));
    Label1->move(8, 12);
    Label1->adjustSize();
    RxSpinEdit1 = new TRxSpinEdit(Panel1);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setGeometry(Label1->geometry().right() + 8, 8, 60, 24);
    RxSpinEdit1->setMaximum(d.tableHeightMaximum);
    nameByLabel(Label1, RxSpinEdit1);
    const int w = d.buttonWidth;
    Button1 = button(Panel1, QStringLiteral("Button1"), QStringLiteral("Speichern"), w);
    Button2 = button(Panel1, QStringLiteral("Button2"), QStringLiteral("Laden"), w);
    Button3 = button(Panel1, QStringLiteral("Button3"), QStringLiteral("Beenden"), w);
    Button4 = button(Panel1, QStringLiteral("Button4"), d.button4, w);
    Button5 = button(Panel1, QStringLiteral("Button5"), QStringLiteral("Screenshot"), w);
    Button6 = button(Panel1, QStringLiteral("Button6"), QStringLiteral("Hilfe"), d.helpWidth);
}

void PlanWindow::placeButtons()
{
    const int h = halfOuterWidth(), y = 8;
    Button1->move(h - 3 * Button1->width() - 20, y);
    Button2->move(h - 2 * Button2->width() - 15, y);
    Button3->move(h - Button3->width() - 10, y);
    Button4->move(h - 5, y);
    Button5->move(h + Button5->width(), y);
    Button6->move(h + 2 * Button6->width() + d.helpGap, y);
}

void PlanWindow::buildHeaderBar()
{
    RzPanel1 = new TCaptionPanel(planArea);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(70);
    QFont captionFont(QStringLiteral("Tahoma"));
    captionFont.setPixelSize(16);
    RzPanel1->captionLabel()->setFont(captionFont);

    // First line: minutes x matches = total time.
    Label5 = label(RzPanel1, QStringLiteral("Label5"), QStringLiteral("Spieldauer in Minuten"));
    Label5->move(8, 10);
    Label5->adjustSize();
    RzSpinner1 = new TRzSpinner(1, 100, d.clock->designedMinutes, RzPanel1);
    RzSpinner1->setObjectName(QStringLiteral("RzSpinner1"));
    RzSpinner1->setGeometry(132, 6, 50, 24);
    nameByLabel(Label5, RzSpinner1);
    Label3 = label(RzPanel1, QStringLiteral("Label3"), QStringLiteral("x"));
    Label3->setGeometry(188, 8, 10, 20);
    Label8 = label(RzPanel1, QStringLiteral("Label8"), QString());
    Label8->setGeometry(200, 8, 30, 20);
    Label8->setAlignment(Qt::AlignCenter);
    Label9 = label(RzPanel1, QStringLiteral("Label9"), QStringLiteral("="));
    Label9->setGeometry(232, 8, 10, 20);
    Label6 = new TColourLabel(RzPanel1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(244, 8, 46, 20);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6->setTextColour(colors::toQColor(colors::clMaroon)); // maroon in every style that lets it read
    Label7 = label(RzPanel1, QStringLiteral("Label7"), QStringLiteral("Std."));
    Label7->setGeometry(294, 8, 34, 20);

    // Second line: date, time of day, clock.
    dateEdit = new TDateEdit(RzPanel1);
    dateEdit->setObjectName(d.dateEdit);
    dateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dateEdit->setCalendarPopup(true);
    dateEdit->setGeometry(8, 38, 100, 24);
    timeOfDay = new TRxClock(RzPanel1);
    timeOfDay->setObjectName(d.timeOfDay);
    timeOfDay->setGeometry(112, 38, 60, 24);
    clockDisplay = new TColourLabel(RzPanel1);
    clockDisplay->setObjectName(d.clockDisplay);
    clockDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clockDisplay->setAlignment(Qt::AlignCenter);
    QFont clockFont(QStringLiteral("Tahoma"));
    clockFont.setPixelSize(16);
    clockFont.setBold(true);
    clockDisplay->setFont(clockFont);
    clockDisplay->setGeometry(176, 37, 90, 27);
    int x = 270;
    if (!d.resetButton.isEmpty()) {
        resetButton = speedButton(RzPanel1, d.resetButton, QStyle::SP_BrowserReload);
        resetButton->move(x, 38);
        x += 30;
    }
    Button7 = button(RzPanel1, QStringLiteral("Button7"), QStringLiteral("Start"), 60);
    Button7->move(x, 38);
    soundButton = speedButton(RzPanel1, d.soundButton, QStyle::SP_MediaVolume);
    soundButton->move(x + 66, 38);

    // Right: the view controls.
    viewPanel = new QFrame(RzPanel1);
    viewPanel->setObjectName(d.viewPanel);
    viewPanel->setFixedWidth(d.viewPanelWidth);
    auto* grid = new QGridLayout(viewPanel);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setVerticalSpacing(1);
    rowLabel = label(viewPanel, d.rowLabel, QStringLiteral("Zeilenhöhe"));
    fontLabel = label(viewPanel, d.fontLabel, QStringLiteral("Schriftgröße"));
    widthLabel = label(viewPanel, d.widthLabel, QStringLiteral("Breite 1. Spalte"));
    RxSpinEdit2 = new TRxSpinEdit(viewPanel);
    RxSpinEdit2->setObjectName(QStringLiteral("RxSpinEdit2"));
    RxSpinEdit3 = new TRxSpinEdit(viewPanel);
    RxSpinEdit3->setObjectName(QStringLiteral("RxSpinEdit3"));
    RzSpinner2 = new TRzSpinner(0, 500, 1, viewPanel);
    RzSpinner2->setObjectName(QStringLiteral("RzSpinner2"));
    int row = 0;
    for (auto [l, edit] : {std::pair<QLabel*, QSpinBox*>{rowLabel, RxSpinEdit2}, {fontLabel, RxSpinEdit3},
                           {widthLabel, RzSpinner2}}) {
        edit->setFixedHeight(21);
        grid->addWidget(l, row, 0);
        grid->addWidget(edit, row++, 1);
        nameByLabel(l, edit);
    }
    auto* bar = new QHBoxLayout(RzPanel1);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addStretch(1);
    bar->addWidget(viewPanel);
    viewPanel->installEventFilter(this);
}

void PlanWindow::configureTable(TFilterGrid* grid)
{
    grid->DrawingStyle = gdsGradient;
    grid->SetGradientToAllCells(true);
    grid->DefaultDrawing = false;
    grid->GradientStartColor = colors::clGradientInactiveCaption;
    grid->Distance = 1;
    grid->ShowSortIcon.Show = true;
    grid->ShowSortIcon.Size = siSize_M;
    grid->ShowSortIcon.Style = siStyle_Line;
    grid->SortDirection = sdAufsteigend;
    grid->SortNewFocus = true;
    grid->SelectRowColor = colors::clHighlight;
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void PlanWindow::buildTables()
{
    FilterGrid1 = new TFilterGrid(planArea);
    FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
    FilterGrid2 = new TFilterGrid(planArea);
    FilterGrid2->setObjectName(QStringLiteral("FilterGrid2"));
    configureTable(FilterGrid1);
    configureTable(FilterGrid2);
    FilterGrid1->Options.Editing = false;
    FilterGrid2->Options.Editing = true;
    if (d.crossScrollsSideways)
        FilterGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The cross table may shrink to nothing under a tall standings table, never the window grow.
    FilterGrid2->setSizePolicy(FilterGrid2->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    if (!d.standingsFont.isEmpty()) {
        TFont standingsFont = FilterGrid1->Font();
        standingsFont.Name = d.standingsFont;
        FilterGrid1->setGridFont(standingsFont);
    }
    FilterGrid1->SelectRowColor = d.standingsMarkColour;
    FilterGrid2->SelectRowColor = colors::clMoneyGreen;
    FilterGrid1->RowColorProc = [this](TFilterGrid* g, int& a, TCanvas* can, int c, int r, TGridDrawState s) {
        FilterGrid1RowColorProc(g, a, can, c, r, s);
    };
    FilterGrid2->RowColorProc = [this](TFilterGrid* g, int& a, TCanvas* can, int c, int r, TGridDrawState s) {
        FilterGrid2RowColorProc(g, a, can, c, r, s);
    };
    TFont crossFont = FilterGrid2->Font();
    crossFont.Name = d.crossFont;
    crossFont.Size = d.crossFontSize;
    FilterGrid2->setGridFont(crossFont);
    auto* area = new QVBoxLayout(planArea);
    area->setContentsMargins(0, 0, 0, 0);
    area->setSpacing(0);
    area->addWidget(RzPanel1);
    area->addWidget(FilterGrid1);
    area->addWidget(FilterGrid2, 1);
}

void PlanWindow::designColumns()
{
    struct Table { TFilterGrid* grid; int columns, rows; bool standings; };
    for (const Table& t : {Table{FilterGrid1, d.standingsColumns, d.standingsRows, true},
                           Table{FilterGrid2, d.crossColumns, d.crossRows, false}}) {
        t.grid->setColCount(t.columns);
        t.grid->setRowCount(t.rows);
        for (int c = 0; c < t.columns; ++c) {
            TColInfo* ci = t.grid->ColInfo_Create(c);
            ci->TitAlign = 37;
            ci->TitColor = colors::clBtnFace;
            ci->Typ = QLatin1Char(' ');
            ci->Width = c == 0 ? d.firstColumnWidth : 0;
            ci->DatAlign = c == 0 ? 36 : 37;
            ci->DatColor = c == 0 ? (t.standings ? d.standingsFirstColour : colors::clBtnFace) : colors::clWindow;
        }
        if (t.standings && d.lastColumnApart) {
            TColInfo* last = t.grid->ColInfo(t.columns - 1);
            last->TitAlign = 36;
            last->DatAlign = 36;
            last->DatColor = colors::clGradientInactiveCaption;
        }
        t.grid->ColInfo_Set(-1);
    }
}

void PlanWindow::connectHandlers()
{
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this, platform::guarded([this] { RxSpinEdit1Change(); }));
    connect(RxSpinEdit1, &TRxSpinEdit::TopClick, this,
            [this](int steps) { platform::guardHandler([&] { RxSpinEdit1TopClick(steps); }); });
    connect(RxSpinEdit1, &TRxSpinEdit::BottomClick, this,
            [this](int steps) { platform::guardHandler([&] { RxSpinEdit1BottomClick(steps); }); });
    connect(RxSpinEdit2, &QSpinBox::valueChanged, this, platform::guarded([this] { RxSpinEdit2Change(); }));
    connect(RxSpinEdit3, &QSpinBox::valueChanged, this, platform::guarded([this] { RxSpinEdit3Change(); }));
    connect(RzSpinner2, &QSpinBox::valueChanged, this, platform::guarded([this] { RzSpinner2Change(); }));
    connect(RzSpinner1, &QSpinBox::valueChanged, this, platform::guarded([this] { clock->minutesChanged(); }));
    connect(Button7, &QPushButton::clicked, this, platform::guarded([this] { clock->start(); }));
    connect(Timer1, &QTimer::timeout, this, platform::guarded([this] { clock->tick(); }));
    connect(soundButton, &QToolButton::clicked, this, platform::guarded([this] { clock->soundTest(); }));
    if (resetButton)
        connect(resetButton, &QToolButton::clicked, this, platform::guarded([this] { clock->reset(); }));
    FilterGrid2->OnChange = [this](FilterGridCore*) {
        unsavedScores = true; // the cell holds the text, whether it reads as a score or not
        FilterGrid2Change();
    };
    FilterGrid2->OnKeyPress = [this](TFilterGrid*, QChar& key) { FilterGrid2KeyPress(key); };
    // A cell edited back to the text it started with raises no change: evaluate it once
    // more when its editing ends, so the standings always follow the cross table.
    connect(FilterGrid2->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this](QWidget* editor) {
        const QModelIndex cell = FilterGrid2->indexAt(editor->geometry().center());
        if (cell.isValid())
            platform::guardHandler([&] {
                try {
                    scoreChanged(cell.column(), cell.row());
                } catch (const EConvertError&) {
                    // its last change has shown the message already
                }
            });
    });
    connect(Button5, &QPushButton::clicked, this, platform::guarded([this] { Button5Click(); }));
    connect(Button6, &QPushButton::clicked, this, platform::guarded([this] { Button6Click(); }));
}

// ---- modal display and the file chooser -----------------------------------------------

int PlanWindow::ShowModal()
{
    const platform::StackUse opening(this); // deleted only once its opening has returned
    int result = TForm::ShowModal();
    while (waitingForChooser) {
        QEventLoop loop;
        chooserLoop = &loop;
        comeBack = false;
        loop.exec();
        chooserLoop = nullptr;
        waitingForChooser = false;
        if (!comeBack)
            break; // the program is ending
        result = TForm::ShowModal();
    }
    return result;
}

void PlanWindow::hideForChooser()
{
    waitingForChooser = true;
    crossScrollBars = {FilterGrid2->horizontalScrollBarPolicy(), FilterGrid2->verticalScrollBarPolicy()};
    hide();
}

void PlanWindow::chooserDone()
{
    if (!waitingForChooser)
        return;
    // The cross table is reachable again, whether the chooser loaded a game or not.
    FilterGrid2->setHorizontalScrollBarPolicy(crossScrollBars.first);
    FilterGrid2->setVerticalScrollBarPolicy(crossScrollBars.second);
    if (chooserLoop) {
        comeBack = true;
        chooserLoop->quit();
    } else {
        waitingForChooser = false;
        // Shown as before: "Altes Spiel laden" shows a round-robin window without modality.
        if (isModal())
            TForm::ShowModal();
        else
            TForm::Show();
    }
}

// ---- view controls ------------------------------------------------------------------------

void PlanWindow::applyRowHeight(int value)
{
    const int h = value > 0 ? value : d.designedRowHeight;
    FilterGrid1->setDefaultRowHeight(h);
    FilterGrid2->setDefaultRowHeight(h);
}

void PlanWindow::applyFontSize(int value)
{
    TFont f = FilterGrid1->Font();
    f.Size = value > 0 ? value : d.designedFontSize;
    FilterGrid1->setGridFont(f);
    f = FilterGrid2->Font();
    f.Size = value > 0 ? value : d.crossFontSize;
    FilterGrid2->setGridFont(f);
}

void PlanWindow::applyFirstColumn(int value)
{
    setFirstColumn(value > 0 ? value : d.firstColumnWidth);
}

void PlanWindow::setFirstColumn(int width)
{
    FilterGrid1->setColWidths(0, width);
    FilterGrid2->setColWidths(0, width);
}

int PlanWindow::storedFirstColumn() const
{
    // Bounded where it is read: a damaged value would overflow the sums of the grids' widths.
    return std::min<int>((Optionen.*d.firstColumn)(), RzSpinner2->maximum());
}

void PlanWindow::setStandingsHeight(qint64 height)
{
    // A stored offset of any size: the table never outgrows the window.
    const int room = std::max(0, planAreaHeight() - RzPanel1->height());
    FilterGrid1->setFixedHeight(int(std::clamp<qint64>(height, 0, room)));
}

void PlanWindow::layOut()
{
    // A hidden window lays out its panels only when it is shown; the set-ups measure
    // and fit the tables before that.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(planArea), static_cast<QWidget*>(RzPanel1)})
        if (w->layout())
            w->layout()->activate();
}

int PlanWindow::planAreaHeight()
{
    layOut();
    return planArea->height();
}

QString PlanWindow::headerText(const QString& lineBreak) const
{
    return QStringLiteral("Turnierplan vom ") + dateEdit->text() + QStringLiteral(" für: ") + lineBreak
           + Optionen.Turniertitel().text();
}

void PlanWindow::setFirstColumnWidth()
{
    int width = storedFirstColumn();
    if (width > 0)
        applyFirstColumn(width);
    else
        width = FilterGrid1->ColWidths(0);
    (Optionen.*d.firstColumn)() = width;
    RzSpinner2->setValue(width);
}

void PlanWindow::RxSpinEdit1Change()
{
    (Optionen.*d.tableHeight)() = RxSpinEdit1->value();
}

void PlanWindow::layOutStandings(qint64 offset)
{
    standingsOffset = offset;
    setStandingsHeight(standingsShare(planAreaHeight()) + offset);
}

void PlanWindow::moveStandings(int pixels)
{
    setStandingsHeight(qint64(FilterGrid1->height()) + pixels);
    standingsOffset = FilterGrid1->height() - standingsShare(planAreaHeight()); // as the organiser sees it
}

void PlanWindow::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    if (!Panel1)
        return; // the controls are not made yet
    placeButtons();
    if (standingsOffset)
        setStandingsHeight(standingsShare(planAreaHeight()) + *standingsOffset);
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewPanel && event->type() == QEvent::Move) {
        const auto* move = static_cast<QMoveEvent*>(event);
        soundButton->move(soundButton->x() + move->pos().x() - move->oldPos().x(), soundButton->y());
    }
    return TForm::eventFilter(watched, event);
}

void PlanWindow::RxSpinEdit1TopClick(int steps)
{
    moveStandings(steps);
}

void PlanWindow::RxSpinEdit1BottomClick(int steps)
{
    moveStandings(-steps);
}

void PlanWindow::RxSpinEdit2Change()
{
    const int v = RxSpinEdit2->value();
    (Optionen.*d.rowHeight)() = v;
    applyRowHeight(v);
    FilterGrid1->viewport()->update();
    FilterGrid2->viewport()->update();
    if (d.saveRowHeight)
        optionen_speichern();
}

void PlanWindow::RxSpinEdit3Change()
{
    const int v = RxSpinEdit3->value();
    applyFontSize(v);
    (Optionen.*d.fontSize)() = v;
    if (d.saveFontSize)
        optionen_speichern();
}

void PlanWindow::RzSpinner2Change()
{
    if (!d.firstColumnHandler)
        return;
    // The organiser's value, 0 included: the designed width stands in only at the opening.
    const int v = RzSpinner2->value();
    setFirstColumn(v);
    (Optionen.*d.firstColumn)() = v;
    FilterGrid1->viewport()->update();
    FilterGrid2->viewport()->update();
}

void PlanWindow::Button5Click()
{
    capture::screenshot(this);
}

void PlanWindow::Button6Click()
{
    platform::help().showContext(600);
}

// ---- score entry, keys, "Daten löschen" -----------------------------------------------------

void PlanWindow::FilterGrid2Change()
{
    scoreChanged(FilterGrid2->Col(), FilterGrid2->Row());
}

void PlanWindow::FilterGrid2KeyPress(QChar& key)
{
    if (key == QLatin1Char(','))
        key = QLatin1Char(':');
}

void PlanWindow::endCellEdits()
{
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2})
        if (grid) // a window never opened has no tables yet
            grid->cancelEdit();
    unsavedScores = false;
}

// ---- scores not saved ---------------------------------------------------------------------

QList<PlanWindow*> PlanWindow::all()
{
    QList<PlanWindow*> plans;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* plan = qobject_cast<PlanWindow*>(w))
            plans << plan;
    return plans;
}

bool PlanWindow::mayDropUnsavedScores(const QList<PlanWindow*>& plans)
{
    const bool unsaved = std::any_of(plans.begin(), plans.end(), [](const PlanWindow* plan) {
        return plan && plan->isOpen() && plan->hasUnsavedScores();
    });
    // Return answers "Nein": the scores go only when the organiser says so.
    return !unsaved
           || platform::messages().ask(platform::MsgKind::Confirmation,
                                       QStringLiteral("Im Spielplan stehen Ergebnisse, die nicht gespeichert sind. "
                                                      "Trotzdem fortfahren?"),
                                       platform::ButtonYes | platform::ButtonNo, platform::ButtonNo)
                  == platform::Answer::Yes;
}

void PlanWindow::clearScores()
{
    endCellEdits();
    ListBox1->clear();
    for (int c = 1; c <= 24; ++c)
        FilterGrid1->ColClear(c);
    for (int c = 1; c <= 20; ++c)
        FilterGrid2->ColClear(c);
}

// ---- reload of a saved game -------------------------------------------------------------

void PlanWindow::prepareReload(int n)
{
    for (TFilterGrid* grid : {FilterGrid1, FilterGrid2}) {
        const int rows = std::max(grid->RowCount(), 41);
        for (int r = 0; r < rows; ++r)
            grid->setRowText(r, QString()); // every stored cell, also beyond the counts
        grid->SortFelderLeeren();
    }
    FilterGrid1->setRowCount(n + 1);
    FilterGrid1->setColCount(n + 2);
    FilterGrid2->setRowCount(n + 1);
    FilterGrid2->setColCount(n + 1);
    AnzahlSpiele = matchCount();
    Label8->setText(QString::number(AnzahlSpiele));
    clock->showTotal(RzSpinner1->value());
}

void PlanWindow::spielLaden(int n, const QString& standingsFile, const QString& crossFile)
{
    ensureBuilt();
    endCellEdits();
    planSize = n;
    PlanGroesse = n;
    prepareReload(n);
    showTitle(n);
    FilterGrid1->SetFileName(standingsFile);
    FilterGrid1->LoadFromFile(true, false, -1, 0);
    FilterGrid1->setColCount(standingsColumnsFor(n));
    FilterGrid2->SetFileName(crossFile);
    FilterGrid2->LoadFromFile(true, false, -1, 0);
    gameLoaded(n);
    loadedUnranked = true;
    finishReload(savednames::dateFromStandings(QFileInfo(standingsFile).fileName()));
}

void PlanWindow::reloadNothing()
{
    ensureBuilt();
    finishReload(QString());
}

void PlanWindow::finishReload(const QString& date)
{
    const bool waited = hiddenForChooser();
    chooserDone();
    if (!waited && !isVisible())
        Show(); // closed while its chooser was open
    ListBox1->clear();
    headReloadedGame(date);
    Sortieren();
    raise();
    activateWindow();
    FilterGrid1->ColSetMaxWidths(true, false, true);
    FilterGrid2->ColSetMaxWidths(true, false, true);
}
