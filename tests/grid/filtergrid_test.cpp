#include "grid/filtergrid.h"
#include "support/box_answerer.h"
#include "support/failing_allocations.h"
#include "support/fake_services.h"
#include "support/presses_landed.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QScrollBar>
#include <memory>
#include <set>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A shown 3 x 3 grid (one fixed row and column) with editing switched on.
struct Shown {
    Shown()
    {
        grid.resize(300, 150);
        grid.setColCount(3);
        grid.setRowCount(3);
        grid.Options.Editing = true;
        grid.setCells(1, 0, "Sp.1");
        grid.setCells(2, 0, "Sp.2");
        grid.show();
        grid.activateWindow();
        grid.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    QLineEdit* editor() const { return grid.findChild<QLineEdit*>(); }
    TFilterGrid grid;
};

QPoint centre(const QRect& r)
{
    return r.center();
}

// Presses the mouse at a point of the grid, on whichever of its pieces lies there.
void clickAt(TFilterGrid& grid, QPoint p)
{
    QWidget* target = grid.childAt(p);
    if (!target)
        target = &grid;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, p));
}

} // namespace

TEST(FilterGridWidget, EveryKeystrokeReportsAChange)
{
    Shown s;
    int changes = 0;
    QStringList seen;
    s.grid.OnChange = [&](FilterGridCore* g) {
        ++changes;
        seen << g->Cells(1, 1);
    };
    s.grid.setCells(2, 2, "von Code"); // writing cells by program fires nothing
    EXPECT_EQ(changes, 0);
    QTest::keyClick(&s.grid, '3');
    ASSERT_TRUE(s.editor());
    QTest::keyClick(s.editor(), ':');
    QTest::keyClick(s.editor(), '2');
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(seen, QStringList({"3", "3:", "3:2"}));
    QTest::keyClick(s.editor(), Qt::Key_Backspace);
    QTest::keyClick(s.editor(), '2'); // the same text again still differs from the start
    EXPECT_EQ(changes, 5);
    EXPECT_TRUE(s.grid.ModifiedDaten);
    // Leaving the cell reports the final text once more.
    QTest::keyClick(s.editor(), Qt::Key_Return);
    QCoreApplication::processEvents(); // the view closes its editor through a queued call
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(s.grid.Cells(1, 1), "3:2");
}

TEST(FilterGridWidget, KeyPressHandlerMayReplaceTheCharacter)
{
    Shown s;
    s.grid.OnKeyPress = [](TFilterGrid*, QChar& key) {
        if (key == QLatin1Char(','))
            key = QLatin1Char(':');
    };
    QTest::keyClick(&s.grid, '4');
    ASSERT_TRUE(s.editor());
    QTest::keyClicks(s.editor(), ",1");
    EXPECT_EQ(s.grid.Cells(1, 1), "4:1");
}

// A message box that a change handler shows takes the focus from the cell editor: the edit
// stays open, the closing of the editor does not run the handler a second time meanwhile,
// and typing goes on once the box is answered.
TEST(FilterGridWidget, AMessageBoxOfAChangeHandlerLeavesTheEditOpen)
{
    fake::Services doubles;
    platform::install(std::unique_ptr<platform::MessageService>()); // the real boxes
    Shown s;
    QStringList seen;
    s.grid.OnChange = [&](FilterGridCore* g) {
        seen << g->Cells(1, 1);
        if (g->Cells(1, 1) == "x")
            platform::messages().show(platform::MsgKind::Error, "x?");
    };
    BoxAnswerer boxes;
    QString afterBox;
    ASSERT_TRUE(inRunningLoop([&] {
        QTest::keyClick(&s.grid, 'x');
        EXPECT_TRUE(waits::loopTurned()); // what the box's end queued
        afterBox = s.editor() && s.editor()->isVisible() ? s.editor()->text() : "<closed>";
        if (s.editor())
            QTest::keyClick(s.editor(), 'y');
    }));
    EXPECT_EQ(afterBox, "x");
    EXPECT_EQ(boxes.texts(), QStringList{"x?"});
    EXPECT_EQ(boxes.mostAtOnce, 1);
    EXPECT_EQ(seen, (QStringList{"x", "xy"}));
    EXPECT_EQ(s.grid.Cells(1, 1), "xy");
}

// The view may let an editor go while the grid's handler for its own change still runs
// (here by a new row count, and a nested loop that deletes what was let go): the editor
// lives until that handler has returned.
TEST(FilterGridWidget, AnEditorLetGoWhileItsChangeIsHandledLivesUntilTheHandlerReturns)
{
    Shown s;
    QPointer<QLineEdit> editor;
    bool aliveInHandler = false;
    s.grid.OnChange = [&](FilterGridCore*) {
        editor = s.editor();
        s.grid.setRowCount(4);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveInHandler = !editor.isNull();
    };
    QTest::keyClick(&s.grid, '7');
    EXPECT_TRUE(aliveInHandler);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull()); // gone once its signal was done with it
    EXPECT_EQ(s.grid.Cells(1, 1), "7");
}

// A pasted line break would give the saved grid file its line-break character: it becomes
// a blank in the cell, as the handler sees it too.
TEST(FilterGridWidget, APastedLineBreakBecomesABlank)
{
    Shown s;
    QStringList seen;
    s.grid.OnChange = [&](FilterGridCore* g) { seen << g->Cells(1, 1); };
    QGuiApplication::clipboard()->setText("3:1\r\n4:2\n");
    QTest::keyClick(&s.grid, Qt::Key_F2);
    ASSERT_TRUE(s.editor());
    QTest::keyClick(s.editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s.editor()->text(), "3:1  4:2 ");
    EXPECT_EQ(s.editor()->cursorPosition(), 9);
    EXPECT_EQ(seen, QStringList{"3:1  4:2 "});
    QTest::keyClick(s.editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.grid.Cells(1, 1), "3:1  4:2 ");
}

TEST(FilterGridWidget, SelectCellVetoKeepsTheCurrentCell)
{
    Shown s;
    int clicks = 0;
    s.grid.OnClick = [&](TFilterGrid*) { ++clicks; };
    s.grid.OnSelectCell = [](FilterGridCore*, int aCol, int, bool& can) { can = aCol != 2; };
    clickAt(s.grid, centre(s.grid.CellRect(2, 2)));
    EXPECT_EQ(s.grid.Col(), 1);
    EXPECT_EQ(s.grid.Row(), 1);
    EXPECT_EQ(clicks, 1); // a refused cell still takes the click
    clickAt(s.grid, centre(s.grid.CellRect(1, 2)));
    EXPECT_EQ(s.grid.Row(), 2);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(&s.grid, Qt::Key_Right); // refused by keys as well
    EXPECT_EQ(s.grid.Col(), 1);
}

TEST(FilterGridWidget, DrawCellAndMouseDownAreEventsOfTheGrid)
{
    Shown s;
    std::set<std::pair<int, int>> drawn;
    s.grid.OnDrawCell = [&](TFilterGrid* g, QPainter& canvas, int c, int r, const QRect& rect, TGridDrawState) {
        EXPECT_EQ(g, &s.grid);
        drawn.insert({c, r});
        canvas.fillRect(rect.adjusted(2, 2, -2, -2), Qt::magenta);
    };
    std::vector<std::pair<int, int>> presses;
    s.grid.OnMouseDown = [&](TFilterGrid*, Qt::MouseButton, int x, int y) { presses.push_back({x, y}); };
    const QImage picture = s.grid.grab().toImage();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(drawn.count({c, r})) << c << "," << r;
    const QPoint middle = centre(s.grid.CellRect(2, 2));
    EXPECT_EQ(picture.pixelColor(middle), QColor(Qt::magenta));

    s.grid.OnSelectCell = [](FilterGridCore*, int, int, bool& can) { can = false; };
    clickAt(s.grid, middle);                                 // a refused data cell
    clickAt(s.grid, centre(s.grid.CellRect(1, 0)));          // a title cell
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[0], std::make_pair(middle.x(), middle.y()));
}

TEST(FilterGridWidget, TopRowAndLeftColScrollTheViewAndFollowTheUser)
{
    TFilterGrid grid;
    grid.resize(200, 130);
    grid.setColCount(12);
    grid.setRowCount(30);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 12; ++c)
            grid.setCells(c, r, QString("%1/%2").arg(c).arg(r));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setTopRow(7);
    grid.setLeftCol(4);
    QApplication::processEvents();
    EXPECT_EQ(grid.TopRow(), 7);
    EXPECT_EQ(grid.LeftCol(), 4);
    EXPECT_EQ(grid.rowAt(0), 7);
    EXPECT_EQ(grid.columnAt(0), 4);

    // The user scrolls: the grid's first row and column follow, and so do the title cells.
    grid.verticalScrollBar()->setValue(2);
    grid.horizontalScrollBar()->setValue(5);
    EXPECT_EQ(grid.TopRow(), 3);
    EXPECT_EQ(grid.LeftCol(), 6);
    EXPECT_EQ(grid.CellRect(6, 0).left(), grid.ColWidths(0) + 1);
}

TEST(FilterGridWidget, AFixedCellUnderTheMouseIsLightened)
{
    Shown s;
    s.grid.DrawingStyle = gdsGradient;
    s.grid.GradientStartColor = colors::fromQColor(QColor(100, 100, 100));
    s.grid.GradientEndColor = colors::fromQColor(QColor(100, 100, 100));
    s.grid.setCells(1, 0, "");
    const QRect title = s.grid.CellRect(1, 0);
    const QPoint probe(title.left() + 4, title.top() + 3);
    const QColor before = s.grid.grab().toImage().pixelColor(probe);
    QWidget* pane = s.grid.childAt(title.center());
    ASSERT_NE(pane, nullptr);
    QTest::mouseMove(pane, pane->mapFrom(&s.grid, title.center()));
    QMouseEvent move(QEvent::MouseMove, QPointF(pane->mapFrom(&s.grid, title.center())),
                     QPointF(pane->mapToGlobal(pane->mapFrom(&s.grid, title.center()))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pane, &move);
    const QColor hot = s.grid.grab().toImage().pixelColor(probe);
    EXPECT_GT(hot.lightness(), before.lightness() + 10) << before.name().toStdString() << " " << hot.name().toStdString();
    // Another title cell keeps its colour.
    const QRect other = s.grid.CellRect(2, 0);
    EXPECT_EQ(s.grid.grab().toImage().pixelColor(QPoint(other.left() + 4, other.top() + 3)), before);
}

TEST(FilterGridWidget, TitleBordersResizeColumnsWhenSwitchedOn)
{
    Shown s;
    s.grid.Options.Editing = false;
    const int before = s.grid.ColWidths(1);
    const QRect title = s.grid.CellRect(1, 0);
    QWidget* pane = s.grid.childAt(title.center());
    ASSERT_NE(pane, nullptr);
    const auto drag = [&] {
        const QPoint from = pane->mapFrom(&s.grid, QPoint(title.right() + 1, title.center().y()));
        QTest::mousePress(pane, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(30, 0)), QPointF(pane->mapToGlobal(from + QPoint(30, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pane, &move);
        QTest::mouseRelease(pane, Qt::LeftButton, {}, from + QPoint(30, 0));
    };
    drag();
    EXPECT_EQ(s.grid.ColWidths(1), before); // off by default
    s.grid.Options.ColSizing = true;
    drag();
    EXPECT_EQ(s.grid.ColWidths(1), before + 30);
}

TEST(FilterGridWidget, HeaderClicksSortAndBordersDoNot)
{
    Shown s;
    s.grid.Options.Editing = false;
    s.grid.setRowCount(4);
    const char* values[] = {"2", "10", "1"};
    for (int r = 1; r <= 3; ++r)
        s.grid.setCells(1, r, values[r - 1]);
    s.grid.ColInfo_Create(1)->Typ = 'I';
    s.grid.SortMouseEd = true;
    auto column = [&] {
        return QStringList({s.grid.Cells(1, 1).trimmed(), s.grid.Cells(1, 2).trimmed(), s.grid.Cells(1, 3).trimmed()});
    };
    const QRect title = s.grid.CellRect(1, 0);
    clickAt(s.grid, QPoint(title.left() + 1, title.center().y())); // on the border: no sort
    EXPECT_EQ(column(), QStringList({"2", "10", "1"}));
    const QStringList up = {"1", "2", "10"}, down = {"10", "2", "1"};
    for (const QStringList& expected : {up, down, up}) {
        clickAt(s.grid, centre(s.grid.CellRect(1, 0)));
        EXPECT_EQ(column(), expected);
    }
}

TEST(FilterGridWidget, DownArrowOnTheLastRowAppendsARow)
{
    Shown s;
    s.grid.Options.Editing = false;
    s.grid.RowAddAuto = true;
    int added = 0;
    s.grid.OnRowAddAuto = [&](FilterGridCore*) { ++added; };
    QTest::keyClick(&s.grid, Qt::Key_Down);
    EXPECT_EQ(s.grid.RowCount(), 3);
    EXPECT_EQ(s.grid.Row(), 2);
    QTest::keyClick(&s.grid, Qt::Key_Down);
    EXPECT_EQ(s.grid.RowCount(), 4);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(s.grid.Row(), 3);
}

namespace {

// A 3 x 3 grid between two other controls of an active window.
struct BetweenControls {
    BetweenControls()
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        grid = new TFilterGrid(&window);
        after = new QPushButton(QStringLiteral("Weiter"), &window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        grid->setColCount(3);
        grid->setRowCount(3);
        grid->Options.Editing = true;
        window.resize(300, 250);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }
    QLineEdit* editor() const
    {
        auto* e = grid->findChild<QLineEdit*>();
        return e && e->isVisible() ? e : nullptr;
    }
    QString focused() const
    {
        const QWidget* f = QApplication::focusWidget();
        return f == before ? "before" : f == grid ? "grid" : f == after ? "after" : f && f == editor() ? "editor" : "elsewhere";
    }
    QWidget window;
    QLineEdit* before;
    TFilterGrid* grid;
    QPushButton* after;
};

// A key as the platform delivers it: to the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    if (QWidget* f = QApplication::focusWidget())
        QTest::keyClick(f, key, modifiers);
    EXPECT_TRUE(waits::loopTurned());
}

struct TabKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* reaches;
};

const TabKey TabKeys[] = {
    {"Tab", Qt::Key_Tab, {}, "after"},
    {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, "before"},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "before"},
};

} // namespace

// Tab and Shift+Tab go from the grid to the window's next and previous control, and back.
TEST(FilterGridWidget, TabPassesTheFocusToTheNextControl)
{
    for (const TabKey& k : TabKeys) {
        SCOPED_TRACE(k.name);
        BetweenControls s;
        QStringList seen;
        ASSERT_TRUE(inRunningLoop([&] {
            seen << s.focused();
            press(k.key, k.modifiers);
            seen << s.focused();
            press(Qt::Key_Tab, k.reaches == QLatin1String("after") ? Qt::ShiftModifier : Qt::NoModifier);
            seen << s.focused();
        }));
        EXPECT_EQ(seen, (QStringList{"grid", k.reaches, "grid"}));
        EXPECT_EQ(s.grid->Col(), 1);
        EXPECT_EQ(s.grid->Row(), 1);
    }
}

// Tab out of an open cell editor ends the edit as Enter does: the cell keeps the typed
// text, the change is reported, the editor's closing is signalled, and the focus goes on.
TEST(FilterGridWidget, TabOutOfTheCellEditorKeepsTheTypedText)
{
    for (const TabKey& k : TabKeys) {
        SCOPED_TRACE(k.name);
        BetweenControls s;
        QStringList changes;
        s.grid->OnChange = [&](FilterGridCore* g) { changes << g->Cells(1, 1); };
        int closed = 0;
        QObject::connect(s.grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, [&] { ++closed; });
        QString focusWhileTyping, focusAfter;
        ASSERT_TRUE(inRunningLoop([&] {
            for (char ch : {'3', ':', '2'})
                press(Qt::Key(ch));
            focusWhileTyping = s.focused();
            press(k.key, k.modifiers);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            focusAfter = s.focused();
        }));
        EXPECT_EQ(focusWhileTyping, "editor");
        EXPECT_EQ(focusAfter, k.reaches);
        EXPECT_EQ(s.editor(), nullptr);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(s.grid->Cells(1, 1), "3:2");
        EXPECT_EQ(changes, (QStringList{"3", "3:", "3:2", "3:2"})); // each key, and the end of the edit
        EXPECT_EQ(s.grid->Col(), 1);
        EXPECT_EQ(s.grid->Row(), 1);
    }
}

// The arrow keys move from cell to cell and Enter ends an edit; the focus stays in the grid.
TEST(FilterGridWidget, ArrowsAndEnterStayInTheGrid)
{
    BetweenControls s;
    QStringList seen;
    const auto where = [&] { return QStringLiteral("%1,%2 %3").arg(s.grid->Col()).arg(s.grid->Row()).arg(s.focused()); };
    ASSERT_TRUE(inRunningLoop([&] {
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
            press(key);
            seen << where();
        }
        press(Qt::Key_5);
        seen << where();
        press(Qt::Key_Return);
        seen << where();
    }));
    EXPECT_EQ(seen, (QStringList{"2,1 grid", "2,2 grid", "1,2 grid", "1,1 grid", "1,1 editor", "1,1 grid"}));
    EXPECT_EQ(s.grid->Cells(1, 1), "5");
}

TEST(FilterGridWidget, DemoPictureWithGradientsAndSortTriangle)
{
    TFilterGrid grid;
    grid.resize(420, 160);
    grid.setColCount(4);
    grid.setRowCount(5);
    grid.setDefaultRowHeight(20);
    grid.DrawingStyle = gdsGradient;
    grid.GradientStartColor = colors::clRed;
    grid.GradientEndColor = colors::clBlue;
    grid.SetColFeatures(QString::fromUtf8(
        "4¯Name«36««clBtnFace«90« «0«36««clWindow¯Sp.1«37««clBtnFace«70«I«0«37««clWindow"
        "¯Sp.2«37««clBtnFace«70«I«0«37««clWindow¯Ges.«37«Arial*8*0*B*«clBtnFace«80«I«0«37«Arial*8*128*B*«clWindow¯"));
    const char* rows[4][4] = {{"Meier", "3", "1", "4"}, {"Schulz", "0", "5", "5"}, {QT_TR_NOOP("Müller"), "2", "2", "4"},
                              {"Beil", "1", "0", "1"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setCells(c, r + 1, QString::fromUtf8(rows[r][c]));
    grid.ShowSortIcon.Style = siStyle_Fill;
    grid.Sortiere("3", false, 0, false);
    grid.RowColorProc = [](TFilterGrid*, int&, TCanvas* can, int aCol, int aRow, TGridDrawState) {
        if (aCol == 0 && aRow > 0)
            can->Brush.Color = 0x00C0FF; // the name cells in orange, shaded like the titles
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.grab(); // the first paint may widen the sorted title; paint again
    const QString file = QDir::current().filePath("grid_demo.png");
    ASSERT_TRUE(grid.grab().save(file));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());

    // Title gradient of column 2: red at the top, blue at the bottom. (Titles of columns
    // 0 and 1 start from their own colour, as the callback is set.)
    const QRect title = grid.CellRect(2, 0);
    const QColor top = image.pixelColor(title.left() + 2, title.top());
    const QColor bottom = image.pixelColor(title.left() + 2, title.bottom() - 1);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.blue(), 60);
    EXPECT_GT(bottom.blue(), 200);
    EXPECT_LT(bottom.red(), 60);

    // The sort triangle of the "Ges." column points down, filled with the title font's colour.
    const QRect sorted = grid.CellRect(3, 0);
    const int h = 20 / 4, R = sorted.left() + sorted.width() - 2, T = sorted.top() + 2;
    EXPECT_EQ(image.pixelColor(R - h / 2, T + 1), QColor(0, 0, 0));
    EXPECT_NE(image.pixelColor(R - h / 2, T + h + 2), QColor(0, 0, 0));
    EXPECT_EQ(grid.Cells(0, 1), "Schulz");

    // A name cell: the callback's orange starts a gradient shaded like the titles'.
    const QRect name = grid.CellRect(0, 1);
    const QColor nameTop = image.pixelColor(name.left() + 1, name.top());
    EXPECT_GT(nameTop.red(), 200);
    EXPECT_GT(nameTop.green(), 150);
    const QColor nameEnd = image.pixelColor(name.left() + 1, name.bottom() - 1);
    EXPECT_GT(nameEnd.blue(), 150);
}

TEST(FilterGridWidget, GradientEndColourFollowsTheConfiguredShading)
{
    TFilterGrid grid;
    grid.GradientStartColor = 100 | (100 << 8) | (100 << 16);
    grid.GradientEndColor = 150 | (120 << 8) | (90 << 16);
    EXPECT_EQ(grid.VerlaufEndfarbe(230 | (10 << 8) | (5 << 16)), 255 | (30 << 8) | (0 << 16));
}

TEST(FilterGridWidget, TextOnABlackCellIsDrawnLight)
{
    TFilterGrid grid;
    grid.resize(200, 80);
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.setDefaultRowHeight(24);
    grid.setCells(0, 1, "WWWWWW");
    grid.RowColorProc = [](TFilterGrid*, int&, TCanvas* can, int aCol, int aRow, TGridDrawState) {
        if (aCol == 0 && aRow == 1) {
            can->Brush.Color = colors::clBlack; // a colour option never set holds 0
            can->Font.Color = colors::clBlack;
        }
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage image = grid.grab().toImage();
    const QRect cell = grid.CellRect(0, 1);
    int light = 0;
    for (int x = cell.left(); x < cell.right(); ++x)
        for (int y = cell.top() + 4; y < cell.bottom() - 4; ++y)
            if (image.pixelColor(x, y).lightness() > 200)
                ++light;
    EXPECT_GT(light, 20); // the text shows on the dark gradient
}

// Column sizing measures through a cache of widths: every font and text must still get its
// own width, the same as measuring afresh.
TEST(FilterGridWidget, MeasuredWidthsFollowFontAndText)
{
    TFilterGrid grid;
    TFont small;
    small.Name = QStringLiteral("DejaVu Sans");
    small.Size = 8;
    TFont large = small;
    large.Size = 20;
    TFont bold = small;
    bold.Bold = true;
    TFont other = small;
    other.Name = QStringLiteral("DejaVu Sans Mono");
    const QString texts[] = {QStringLiteral("WWW 12:10"), QStringLiteral("iii"), QString(), QStringLiteral("  ")};
    for (int round = 0; round < 2; ++round) // the second round answers from the cache
        for (const TFont& font : {small, large, bold, other})
            for (const QString& text : texts)
                EXPECT_EQ(grid.measureText(&font, text), QFontMetrics(toQFont(font)).horizontalAdvance(text))
                    << font.Name.toStdString() << " " << font.Size << " " << font.Bold << " '" << text.toStdString()
                    << "'";
    EXPECT_LT(grid.measureText(&small, texts[0]), grid.measureText(&large, texts[0]));
    EXPECT_NE(grid.measureText(&small, texts[0]), grid.measureText(&bold, texts[0]));

    grid.setGridFont(large); // no font given: the grid's own
    EXPECT_EQ(grid.measureText(nullptr, texts[0]), grid.measureText(&large, texts[0]));
    grid.setGridFont(small);
    EXPECT_EQ(grid.measureText(nullptr, texts[0]), grid.measureText(&small, texts[0]));
}

// A table with a filter goes also when memory has run out: its hidden rows go with it.
TEST(FilterGridEnd, AFilteredTableGoesWithNoMemoryLeftForItsHiddenRows)
{
    auto grid = std::make_unique<TFilterGrid>();
    grid->setColCount(2);
    grid->setRowCount(6001);
    grid->setCells(0, 0, "Nr");
    grid->setCells(1, 0, "Name");
    for (int r = 1; r <= 6000; ++r) {
        grid->setCells(0, r, QString::number(r));
        grid->setCells(1, r, r % 2 ? "Meier" : "Schulz");
    }
    grid->SetFilterEd(true);
    grid->SetFilter("Name=Meier");
    ASSERT_EQ(grid->HiddenRowCount(), 3000);
    {
        // Bringing the rows back would take blocks this large; the widget's own parts are smaller.
        const FailingAllocations failing(64 * 1024);
        grid.reset(); // ended the program before, or crashed in Qt's header
    }
    EXPECT_EQ(grid, nullptr);
}
