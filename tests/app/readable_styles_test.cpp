// Every visual style with the colour scheme's backgrounds: each text the main window and the
// windows in scheme colours draw is measured where it is drawn, against the colour around it.
#include "app/datensicherung.h"
#include "app/farbwahl.h"
#include "app/main_window.h"
#include "app/programm.h"
#include "app_fixture.h"
#include "data/colour_scheme.h"
#include "plan_driver.h"
#include "plans/common/plan_window.h"
#include "plans/roundrobin/einzelplan.h"
#include "platform/forms/styles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// WCAG 2: relative luminance and contrast ratio.
double luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as drawn: in each pixel row the colour most of it shows is the background there
// (a face may run from light to dark), and the other pixels are the letters'. Their strokes
// are thin and smoothed at the edges, so the text is measured by the contrast a tenth of its
// pixels reach: that of the strokes' cores, not of one pixel alone.
struct Reading {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1.0;
};

Reading readingOf(const QImage& shot, const QRect& area)
{
    struct Pixel {
        double ratio;
        QRgb ink, background;
    };
    std::vector<Pixel> letters;
    const QRect inside = area & shot.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QHash<QRgb, int> counts;
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xFF000000u];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QRgb p = shot.pixel(x, y) | 0xFF000000u; p != background)
                letters.push_back({contrast(p, background), p, background});
    }
    Reading r;
    if (letters.empty())
        return r;
    std::sort(letters.begin(), letters.end(), [](const Pixel& a, const Pixel& b) { return a.ratio < b.ratio; });
    const Pixel& core = letters[letters.size() * 9 / 10];
    return {core.background, core.ink, core.ratio};
}

struct Text {
    QString what;
    QRect area; // in the shot's coordinates
};

// Each text must stand out from what is behind it by the usual bound for normal text.
void expectReadable(const QString& style, const QImage& shot, const QList<Text>& texts)
{
    for (const Text& t : texts) {
        const Reading r = readingOf(shot, t.area);
        EXPECT_GE(r.ratio, 4.5) << style.toStdString() << ": " << t.what.toStdString() << " in #"
                                << QString::number(r.ink & 0xFFFFFF, 16).toStdString() << " on #"
                                << QString::number(r.background & 0xFFFFFF, 16).toStdString();
    }
}

QRect in(const QWidget* top, const QWidget* w, const QRect& r)
{
    return r.translated(w->mapTo(top, QPoint()));
}

// The menu titles, the tool buttons' captions below their pictures, the status line and
// the tournament title.
QList<Text> mainWindowTexts()
{
    QList<Text> texts;
    QMenuBar* bar = Form1->menuBar();
    for (QAction* a : bar->actions())
        texts << Text{"menu " + a->text(), in(Form1, bar, bar->actionGeometry(a))};
    for (QToolButton* b : Form1->Panel1->findChildren<QToolButton*>()) {
        const int captionTop = b->iconSize().height() + 6; // the picture stands above
        const QRect caption(0, captionTop, b->width(), b->height() - captionTop);
        texts << Text{"tool button " + b->text(), in(Form1, b, caption)};
    }
    texts << Text{"status line", in(Form1, Form1->StatusPanel, Form1->StatusPanel->rect())};
    texts << Text{"title", in(Form1, Form1->Label1, Form1->Label1->rect())};
    return texts;
}

// Labels, the captions of buttons beside their indicators, push buttons inside their frames
// and the titles of tabs, of every such control shown in `window`.
QList<Text> controlTexts(QWidget* window)
{
    QList<Text> texts;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            texts << Text{"label " + l->text(), in(window, l, l->contentsRect())};
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        QRect area = b->rect().adjusted(4, 4, -4, -4);
        if (b->inherits("QRadioButton"))
            area = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        else if (b->inherits("QCheckBox"))
            area = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        texts << Text{"button " + b->text(), in(window, b, area)};
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            texts << Text{"tab " + bar->tabText(i), in(window, bar, bar->tabRect(i).adjusted(4, 4, -4, -3))};
    return texts;
}

class ReadableStyles : public ProgramTest {
protected:
    void SetUp() override
    {
        QByteArray options(1224, '\0');
        options[1200] = 10; // Titelposition: above the start picture
        options[267] = 12;
        options.replace(268, 12, "Stadtmeister");
        folder.write("Zarpeln.opt", options);
        start();
    }
    // A singles plan of five, opened again with the program started anew.
    PlanWindow* openPlan()
    {
        driver::prepareSingles(folder, {"Anna", "Bernd", "Clara", "Dora", "Emil"});
        start();
        Form1->urnierplananzeigen1Click();
        return Form6;
    }
    // Chosen in "Farbwahl" and activated, as the organiser does.
    static void activate(const QString& style)
    {
        Form1->SpeedButton10->click();
        Farbe->ListBox1->setCurrentItem(Farbe->ListBox1->findItems(style, Qt::MatchExactly).value(0));
        Farbe->ListBox1Click();
        Farbe->Style_Button->click();
        ASSERT_EQ(platform::activeStyle(), style);
    }
    // Every style activated in turn inside the running loop, each handed to `check` once the
    // loop has carried its colours to the windows.
    static void inEveryStyle(const std::function<void(const QString&)>& check)
    {
        const QStringList styles = platform::styleNames();
        ASSERT_EQ(styles.size(), 35); // "Windows" and the 34 the program carries
        QObject guard;
        std::function<void(qsizetype)> next = [&](qsizetype i) {
            if (i == styles.size()) {
                QCoreApplication::exit(0);
                return;
            }
            activate(styles[i]);
            QTimer::singleShot(0, &guard, [&, i] {
                check(styles[i]);
                next(i + 1);
            });
        };
        QTimer::singleShot(0, &guard, [&] { next(0); });
        QTimer::singleShot(60000, &guard, [] { QCoreApplication::exit(99); });
        ASSERT_EQ(QApplication::exec(), 0);
    }
};

TEST_F(ReadableStyles, TheMainWindowInEveryStyle)
{
    inEveryStyle([](const QString& style) { expectReadable(style, Form1->grab().toImage(), mainWindowTexts()); });
}

TEST_F(ReadableStyles, TheWindowsInSchemeColoursInEveryStyle)
{
    Form1->WeitereProgrammedesAutors1Click();
    Form1->DatensichernWiederherstellen1Click();
    TBack5* backup = Back5;
    backup->PageControl1->setCurrentWidget(backup->TabSheet2); // restoring: scheme colours
    // The automatic backup paints its window, then stops at a folder it cannot make; the
    // window is shown again to be measured.
    Optionen.AutoSicherung() = 1;
    Optionen.Sicherungsverzeichnis() = folder.file("Zarpeln.opt") + "/x";
    Datensicherung->Lesen();
    Datensicherung->show();
    inEveryStyle([backup](const QString& style) {
        for (QWidget* window : std::initializer_list<QWidget*>{Programm, backup, Datensicherung})
            expectReadable(style + " " + window->windowTitle(), window->grab().toImage(), controlTexts(window));
    });
}

// The header of a plan in every style: the total playing time in maroon, the match clock in
// each of its colours, and every other text of the bar.
TEST_F(ReadableStyles, ThePlanHeaderInEveryStyle)
{
    PlanWindow* plan = openPlan();
    ASSERT_TRUE(plan->isVisible());
    ASSERT_FALSE(plan->Label6->text().isEmpty());
    inEveryStyle([plan](const QString& style) {
        for (const TColor colour : {matchclock::Neutral, matchclock::Lime, matchclock::Yellow, matchclock::Red}) {
            plan->clock->setColour(colour);
            const QString trace = style + QStringLiteral(" clock %1").arg(quint32(colour), 8, 16, QLatin1Char('0'));
            expectReadable(trace, plan->RzPanel1->grab().toImage(), controlTexts(plan->RzPanel1));
        }
    });
}

// Selections and buttons in every style: the selected entry of a list, the menu entry under
// the mouse, and the captions and labels of windows in the style's own colours.
TEST_F(ReadableStyles, SelectionsAndButtonsInEveryStyle)
{
    PlanWindow* plan = openPlan();
    ASSERT_TRUE(plan->isVisible());
    QMenu* menu = Form1->menuBar()->actions().value(0)->menu();
    ASSERT_NE(menu, nullptr);
    QAction* entry = menu->actions().value(0);
    inEveryStyle([plan, menu, entry](const QString& style) {
        Form1->SpeedButton10->click();
        QListWidget* list = Farbe->ListBox1;
        QListWidgetItem* chosen = list->currentItem();
        ASSERT_TRUE(chosen && chosen->isSelected());
        expectReadable(style, list->viewport()->grab().toImage(),
                       {Text{"selected entry " + chosen->text(), list->visualItemRect(chosen)}});
        menu->popup(QPoint(0, 0));
        menu->setActiveAction(entry);
        expectReadable(style, menu->grab().toImage(), {Text{"menu entry " + entry->text(), menu->actionGeometry(entry)}});
        menu->hide();
        for (QWidget* window : std::initializer_list<QWidget*>{Farbe, plan})
            expectReadable(style + " " + window->windowTitle(), window->grab().toImage(), controlTexts(window));
    });
}

} // namespace
