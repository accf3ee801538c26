// What one page of a help file lays out is bounded: a page longer than a page may be, one
// whose pictures together have more pixels than a page may show, or one that would cost the
// text browser more to lay out than a page may (page_budget.h), is taken for a damaged file:
// the message, and the page is not shown. The pictures' sizes are first read from their
// headers; the checker that prepares the page (page_check.h) decodes them, and refuses the
// page when what they hold is more than their headers said. A page whose cost the budget does
// not count is shown or refused in time. On help files written here, whatever way the page is
// asked for: a context, a link, the buttons, the text browser's keys and slots.
#include "costly_pages.h"
#include "help_checks.h"
#include "help_fixture.h"
#include "platform/help/help_pages.h"
#include "platform/help/chm_archive.h"
#include "platform/help/page_budget.h"
#include "support/box_answerer.h"

#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <iostream>

using helpchecks::settled;
using platform::helpfile::maxPageBytes;
using platform::helpfile::maxPagePixels;
using platform::helpfile::HelpWindow;
namespace budget = platform::helpfile::budget;

namespace {

// A timer on the window thread while it lives, every 20 ms: the most CPU time the thread took
// between two of its ticks tells the longest it did not answer for work of its own (on a busy
// machine, waiting for a core is no such work).
class WindowThreadTicks {
public:
    WindowThreadTicks()
    {
        last = helpchecks::threadCpuMs();
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        timer.start();
    }
    void stop()
    {
        tick();
        timer.stop();
    }
    qint64 longestGap() const { return longest; }

private:
    void tick()
    {
        const qint64 now = helpchecks::threadCpuMs();
        longest = std::max(longest, now - last);
        last = now;
    }
    QTimer timer;
    qint64 last = 0, longest = 0;
};

// The peak resident memory of this process since the last resetPeakMemory(), in MiB; -1
// where the system keeps none to reset.
bool resetPeakMemory()
{
    QFile reset("/proc/self/clear_refs");
    return reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
}

qint64 memoryMiB(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

// A page of exactly `size` bytes.
QByteArray pageOfSize(qsizetype size)
{
    const QByteArray start = "<html><head><title>Lang</title></head><body><p>", end = "</p></body></html>";
    return start + QByteArray(size - start.size() - end.size(), 'x') + end;
}

class HelpPageBudget : public WrittenHelpTest {
protected:
    // Pictures of a page together at the bound, and just above it, each one below it.
    static constexpr std::uint32_t wide = 4096;
    static constexpr auto tall = std::uint32_t(maxPagePixels / wide);
    static_assert(qint64(wide) * tall == maxPagePixels);

    // An icon whose header says 1 x 1, holding a picture of more than half a page's pixels.
    static QByteArray iconOfManyPixels()
    {
        static const QByteArray icon = helpfiles::iconHolding(helpfiles::picture(4000, 4000), 1, 1);
        return icon;
    }

    static helpfiles::Written budgetFile()
    {
        helpfiles::Written w;
        w.files = {
            {"/inhalt.htm", page("Inhalt", "<p><a href=\"riesig.htm\">Riesig</a> <a href=\"bild.htm\">Bild</a></p>")},
            {"/bild.htm", page("Bild", "<p>Ein Bild</p><p><img src=\"bilder/klein.png\"></p>")},
            {"/riesig.htm", page("Riesig", "<p><img src=\"bilder/riesig.png\"></p>")},
            {"/zwei.htm", page("Zwei", "<p><img src=\"bilder/halb1.png\"><img src=\"bilder/halb2.png\"></p>")},
            {"/grenze.htm", page("Grenze", "<p>An der Grenze</p><p><img src=\"bilder/grenze.png\"></p>")},
            {"/lang.htm", pageOfSize(maxPageBytes + 1)},
            {"/bilder/klein.png", helpfiles::picture(64, 48)},
            {"/bilder/riesig.png", helpfiles::pngClaiming(5600, 5600)},
            {"/bilder/halb1.png", helpfiles::pngClaiming(wide, tall / 2 + 1)},
            {"/bilder/halb2.png", helpfiles::pngClaiming(wide, tall / 2 + 1)},
            {"/bilder/grenze.png", helpfiles::pngClaiming(wide, tall)},
            {"/luegen.htm", page("Lügen", "<p><img src=\"bilder/luege1.ico\"><img src=\"bilder/luege2.ico\"></p>")},
            {"/bilder/luege1.ico", iconOfManyPixels()},
            {"/bilder/luege2.ico", iconOfManyPixels()},
        };
        w.contexts = {{1, "bild.htm"}, {2, "riesig.htm"}, {3, "zwei.htm"}, {4, "grenze.htm"}, {5, "lang.htm"},
                      {7, "luegen.htm"}};
        return w;
    }
};

TEST_F(HelpPageBudget, APageBeyondItsBudgetIsReportedAndNotShown)
{
    write(budgetFile());
    struct Case {
        int context;
        const char* what;
        const char* shownPage; // none: refused
    };
    const Case cases[] = {
        {1, "a page with a small picture", "/bild.htm"},
        {4, "pictures of exactly the pixels a page may have", "/grenze.htm"},
        {2, "a picture of 5600 x 5600 pixels", nullptr},
        {3, "two pictures, each of just over half the pixels", nullptr},
        {5, "a page one byte longer than a page may be", nullptr},
        {7, "two icons said to be 1 x 1, each holding 4000 x 4000 pixels", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doubles.messages->shown.clear();
        platform::RealHelpService service;
        service.setHelpFile(path);
        service.showContext(c.context);
        ASSERT_TRUE(settled(service));
        if (!c.shownPage) {
            EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
            EXPECT_TRUE(!service.window() || !service.window()->isVisible());
            continue;
        }
        EXPECT_TRUE(doubles.messages->shown.empty());
        ASSERT_TRUE(service.window() && service.window()->isVisible());
        EXPECT_EQ(service.window()->currentPage(), c.shownPage);
        if (c.context == 1) {
            const QVariant picture = service.window()->page->document()->resource(QTextDocument::ImageResource,
                                                                                  QUrl("bilder/klein.png"));
            EXPECT_EQ(picture.value<QPixmap>().size(), QSize(64, 48));
        }
    }
}

// The message box opens over the help window while the user clicks about in it: a running
// loop, the real boxes, answered as the user does.
TEST_F(HelpPageBudget, ALinkToAPageBeyondTheBudgetLeavesThePageShown)
{
    write(budgetFile());
    platform::install(std::unique_ptr<platform::MessageService>());
    BoxAnswerer boxes;
    QString afterLink;
    ASSERT_TRUE(inRunningLoop([&] {
        help.showContext(0);
        ASSERT_TRUE(settled(help));
        emit window()->page->anchorClicked(QUrl("riesig.htm"));
        ASSERT_TRUE(settled(help));
        afterLink = shown();
    }));
    EXPECT_EQ(boxes.texts(), QStringList{damagedMessage()});
    EXPECT_EQ(afterLink, "/inhalt.htm");
    EXPECT_EQ(window()->windowTitle(), "Hilfe – Inhalt");
}

// The file is read anew at every request and may have been replaced in between: a page seen
// before is checked again when the user goes back to it.
TEST_F(HelpPageBudget, GoingBackToAPageTheReplacedFileCannotShowIsRefused)
{
    helpfiles::Written file = budgetFile();
    write(file);
    help.showContext(1);
    ASSERT_TRUE(settled(help));
    help.showContext(0);
    ASSERT_TRUE(settled(help));
    ASSERT_EQ(shown(), "/inhalt.htm");
    ASSERT_TRUE(window()->back->isEnabled());

    for (auto& [name, bytes] : file.files)
        if (name == "/bild.htm")
            bytes = page("Bild", "<p><img src=\"bilder/riesig.png\"></p>");
    write(file);
    help.showContext(0);
    ASSERT_TRUE(settled(help));
    ASSERT_TRUE(doubles.messages->shown.empty());
    window()->back->click();
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
    EXPECT_EQ(shown(), "/inhalt.htm");
}

// Pages that took the text browser seconds to minutes, and the costliest of their kind a page
// may be: each page beyond the budget is refused at once, the page shown before staying;
// each one within it is shown.
TEST_F(HelpPageBudget, CostlyPagesAreShownWithinTheBudgetAndRefusedBeyondIt)
{
    const int depth = budget::depth - 2; // inside html and body
    struct Case {
        const char* what;
        QByteArray page;
        bool shown;
    };
    const Case cases[] = {
        {"tables nested as deep as a page may", costly::nestedTables(budget::tableDepth, costly::words(100)), true},
        {"tables nested one deeper", costly::nestedTables(budget::tableDepth + 1, "x"), false},
        {"tables nested 22 deep", costly::nestedTables(22, "x"), false},
        {"blocks nested as deep as a page may", costly::nested("<div>", "</div>", depth, costly::words(100)), true},
        {"blocks nested one deeper", costly::nested("<div>", "</div>", depth + 1, "x"), false},
        {"40,000 blocks nested", costly::nested("<div>", "</div>", 40000, "x"), false},
        {"40,000 lists nested", costly::nested("<ul><li>", "</li></ul>", 40000, "x"), false},
        {"as many picture names as a page may have", costly::pictures(budget::pictures), true},
        {"10,000 names of one picture", costly::pictures(10000), false},
        {"a table of as many cells as a page may have", costly::table(40, budget::cells / 40, "x"), true},
        {"the largest table a page of 1 MiB holds", costly::largestTable(maxPageBytes), false},
        {"a list of 40,000 items", costly::list(40000), false},
        {"a word as long as a page may have", costly::page(QByteArray(budget::word, 'w')), true},
        {"a word of 1 MiB", costly::page(QByteArray(maxPageBytes - 100, 'w')), false},
        {"1,000 style rules matched at 1,000 paragraphs", costly::styled(1000, 1000), false},
    };
    helpfiles::Written file;
    file.files = {{"/inhalt.htm", page("Inhalt", "<p>Inhalt</p>")}, {"/b.png", helpfiles::pngClaiming(1, 1)}};
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        const QByteArray name = "seite" + QByteArray::number(i) + ".htm";
        file.files.push_back({'/' + name, cases[i].page});
        file.contexts.push_back({i + 1, name});
    }
    write(file);
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        help.showContext(0);
        ASSERT_TRUE(settled(help));
        doubles.messages->shown.clear();
        help.showContext(int(i + 1));
        ASSERT_TRUE(settled(help));
        if (cases[i].shown) {
            EXPECT_TRUE(doubles.messages->shown.empty());
            EXPECT_EQ(shown(), QStringLiteral("/seite%1.htm").arg(i));
        } else {
            EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
            EXPECT_EQ(shown(), "/inhalt.htm");
        }
    }
}

// Pages whose cost is not in what the budget counts: lengths, line heights and letter spacing
// far beyond the page, floats, a picture slow to decode and icons whose headers hide their
// size (each took Qt seconds to minutes, or gigabytes). They fit the budget; each is shown
// or refused within 2 s of CPU time (the window's and its checkers'), the window thread's
// timers firing all the while, and the window's process takes no more memory for it than a
// page's pictures may.
TEST_F(HelpPageBudget, PagesCostlyBeyondWhatTheBudgetCountsAreDecidedInTimeWhileTheWindowAnswers)
{
    const QByteArray paragraphs = "<p>Absatz</p><p>Absatz</p>";
    const QByteArray farDown = "p { margin-top: 8500000px }";
    QByteArray icons;
    for (int i = 1; i <= 64; ++i)
        icons += "<img src=\"symbol" + QByteArray::number(i) + ".ico\">";
    struct Case {
        const char* what;
        QByteArray page;
    };
    const Case cases[] = {
        {"two paragraphs 8,500,000 px apart, by their style", costly::styledParagraphs(2, "margin-top:8500000px")},
        {"the same in em", costly::styledParagraphs(2, "font-size:16px; margin-top:531250em")},
        {"the same by a style block", costly::page(paragraphs, "<style>" + farDown + "</style>")},
        {"the same by a style sheet", costly::page(paragraphs, "<link rel=\"stylesheet\" type=\"text/css\" href=\"weit.css\">")},
        {"20 lines 1,000,000 px high", costly::styledParagraphs(20, "line-height:1000000px")},
        {"100 paragraphs with margins of 100,000 px", costly::styledParagraphs(100, "margin:100000px")},
        {"a progressive JPEG of 4096 x 4096 in 10,000 scans", costly::page("<p><img src=\"progressiv.jpg\"></p>")},
        {"64 icons of 1 x 1 holding 5000 x 5000 pixels", costly::page("<p>" + icons + "</p>")},
        {"60,000 words joined by non-breaking spaces, 200 px apart", costly::unbreakableLine(60000, "200px")},
        {"2,000 floating tables", costly::floatingTables(2000)},
    };
    helpfiles::Written file;
    file.files = {{"/inhalt.htm", page("Inhalt", "<p>Inhalt</p>")},
                  {"/weit.css", farDown},
                  {"/progressiv.jpg", helpfiles::progressiveJpeg(4096, 4096, 10000)}};
    const QByteArray icon = helpfiles::iconHolding(helpfiles::picture(5000, 5000), 1, 1);
    for (int i = 1; i <= 64; ++i)
        file.files.push_back({"/symbol" + QByteArray::number(i) + ".ico", icon});
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        const QByteArray name = "seite" + QByteArray::number(i) + ".htm";
        file.files.push_back({'/' + name, cases[i].page});
        file.contexts.push_back({i + 1, name});
    }
    write(file);
    platform::helpfile::HelpPages budgetOnly;
    budgetOnly.setArchive(platform::helpfile::ChmArchive::open(path));

    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        const QString name = QStringLiteral("/seite%1.htm").arg(i);
        EXPECT_TRUE(budgetOnly.read(platform::helpfile::HelpBrowser::pageUrl(name))) << "beyond the budget";
        help.showContext(0);
        ASSERT_TRUE(settled(help));
        doubles.messages->shown.clear();

        const bool peakReset = resetPeakMemory();
        const qint64 before = memoryMiB("VmRSS");
        const qint64 cpuBefore = helpchecks::cpuMsOfProcessAndCheckers();
        WindowThreadTicks ticks;
        help.showContext(int(i + 1));
        ASSERT_TRUE(settled(help));
        ticks.stop();
        const qint64 took = helpchecks::cpuMsOfProcessAndCheckers() - cpuBefore;
        EXPECT_LE(took, 2000) << "ms of CPU time, the window's and its checkers'";
        EXPECT_LE(ticks.longestGap(), 200) << "the window thread stood still";
        if (peakReset)
            EXPECT_LE(memoryMiB("VmHWM") - before, 256) << "MiB taken by the window's process";
        const bool shownPage = doubles.messages->shown.empty();
        if (shownPage)
            EXPECT_EQ(shown(), name);
        else {
            EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
            EXPECT_EQ(shown(), "/inhalt.htm");
        }
        std::cout << cases[i].what << ": " << (shownPage ? "shown" : "refused") << " in " << took << " ms of CPU, the window thread answering within "
                  << ticks.longestGap() << " ms of its CPU\n";
    }
}

// A picture is one file however often and under whatever query part a page names it: read
// once, counted once among the page's pixels (a picture of just over half of them, named
// twice, fits). What the page does not name is not given to it.
TEST_F(HelpPageBudget, APictureNamedApartByQueryPartsIsOneFile)
{
    helpfiles::Written file = budgetFile();
    file.files.push_back({"/beide.htm", page("Beide", "<p><img src=\"bilder/halb1.png?1\"><img src=\"bilder/halb1.png?2\">"
                                                      "<img src=\"bilder/klein.png?a\"><img src=\"bilder/klein.png?b\"></p>")});
    file.contexts.push_back({6, "beide.htm"});
    write(file);
    help.showContext(6);
    ASSERT_TRUE(settled(help));
    EXPECT_TRUE(doubles.messages->shown.empty());
    ASSERT_EQ(shown(), "/beide.htm");
    QTextDocument* document = window()->page->document();
    const auto size = [&](const char* name) {
        return document->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>().size();
    };
    EXPECT_EQ(size("bilder/klein.png?a"), QSize(64, 48));
    EXPECT_EQ(size("bilder/klein.png?b"), QSize(64, 48));
    EXPECT_EQ(size("bilder/klein.png"), QSize(1, 1)) << "a name the page does not give";
}

// The style sheets of the file that a page names are read with it and given to it: linked,
// imported by a linked one, imported by one written in the page.
TEST_F(HelpPageBudget, APageGetsTheStyleSheetsOfTheFileItNames)
{
    struct Case {
        const char* what;
        QByteArray head;
    };
    const Case cases[] = {
        {"linked", "<link rel=\"stylesheet\" type=\"text/css\" href=\"gruen.css\">"},
        {"imported by a linked one", "<link rel=\"stylesheet\" type=\"text/css\" href=\"import.css\">"},
        {"imported by one in the page", "<style>@import \"gruen.css\";</style>"},
    };
    helpfiles::Written file;
    file.files = {{"/gruen.css", "p { color: #00ff00 }"}, {"/import.css", "@import url(gruen.css);"}};
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        const QByteArray name = "seite" + QByteArray::number(i) + ".htm";
        file.files.push_back({'/' + name, costly::page("<p>Farbe</p>", cases[i].head)});
        file.contexts.push_back({i + 1, name});
    }
    file.contents = "seite0.htm";
    write(file);
    for (std::uint32_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        help.showContext(int(i + 1));
        ASSERT_TRUE(settled(help));
        ASSERT_EQ(shown(), QStringLiteral("/seite%1.htm").arg(i));
        const QTextCursor text = window()->page->document()->find("Farbe");
        ASSERT_FALSE(text.isNull());
        EXPECT_EQ(text.charFormat().foreground().color(), QColor(0, 255, 0));
    }
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// The text browser moves through its history by itself too: on keys and through its slots.
// Every move passes the check that the window's buttons pass: with the file replaced by one
// whose page seen before is beyond the budget, the move is refused with the message and the
// page shown stays. Qt's text browser takes no step on the keyboard's Back and Forward keys:
// there the page stays and nothing is said.
TEST_F(HelpPageBudget, EveryMoveThroughTheHistoryPassesTheBudget)
{
    enum class To { Back, Forward, Home };
    using Act = std::function<void(HelpWindow*)>;
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](HelpWindow* w) { QTest::keyClick(w->page, k, m); };
    };
    struct Case {
        const char* what;
        To to;
        Act act;
        bool steps = true;
    };
    const Case cases[] = {
        {"the button Zurück", To::Back, [](HelpWindow* w) { w->back->click(); }},
        {"Alt+Left", To::Back, key(Qt::Key_Left, Qt::AltModifier)},
        {"the key Back", To::Back, key(Qt::Key_Back), false},
        {"backward()", To::Back, [](HelpWindow* w) { w->page->backward(); }},
        {"the button Vorwärts", To::Forward, [](HelpWindow* w) { w->forward->click(); }},
        {"Alt+Right", To::Forward, key(Qt::Key_Right, Qt::AltModifier)},
        {"the key Forward", To::Forward, key(Qt::Key_Forward), false},
        {"forward()", To::Forward, [](HelpWindow* w) { w->page->forward(); }},
        {"Alt+Up", To::Home, key(Qt::Key_Up, Qt::AltModifier)},
        {"home()", To::Home, [](HelpWindow* w) { w->page->home(); }},
    };
    platform::install(std::unique_ptr<platform::MessageService>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        helpfiles::Written file = budgetFile();
        write(file);
        platform::RealHelpService service;
        service.setHelpFile(path);
        // "/bild.htm" first, then the contents; going forward, the contents are shown again.
        service.showContext(c.to == To::Forward ? 0 : 1);
        ASSERT_TRUE(settled(service));
        service.showContext(c.to == To::Forward ? 1 : 0);
        ASSERT_TRUE(settled(service));
        if (c.to == To::Forward)
            service.window()->page->backward();
        ASSERT_TRUE(settled(service));
        ASSERT_EQ(service.window()->currentPage(), "/inhalt.htm");

        for (auto& [name, bytes] : file.files)
            if (name == "/bild.htm")
                bytes = page("Bild", "<p><img src=\"bilder/riesig.png\"></p>");
        write(file);
        service.showContext(0); // the replaced file, the page shown as it was
        ASSERT_TRUE(settled(service));

        BoxAnswerer boxes;
        QString after;
        ASSERT_TRUE(inRunningLoop([&] {
            c.act(service.window());
            ASSERT_TRUE(settled(service));
            after = service.window()->currentPage();
        }));
        EXPECT_EQ(boxes.texts(), c.steps ? QStringList{damagedMessage()} : QStringList());
        EXPECT_EQ(after, "/inhalt.htm");
    }
}

} // namespace
