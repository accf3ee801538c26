// What one page of a help file lays out is bounded: a page longer than a page may be, or one
// whose pictures together have more pixels than a page may show, is taken for a damaged file:
// the message, and the page is not shown. The pictures' sizes are read from their headers, so
// none of them is decoded to find out. On help files written here, whatever way the page is
// asked for: a context, a link, going back.
#include "help_fixture.h"
#include "platform/help/help_pages.h"
#include "support/box_answerer.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

using platform::helpfile::maxPageBytes;
using platform::helpfile::maxPagePixels;

namespace {

QByteArray realPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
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
            {"/bilder/klein.png", realPicture(64, 48)},
            {"/bilder/riesig.png", helpfiles::pngClaiming(5600, 5600)},
            {"/bilder/halb1.png", helpfiles::pngClaiming(wide, tall / 2 + 1)},
            {"/bilder/halb2.png", helpfiles::pngClaiming(wide, tall / 2 + 1)},
            {"/bilder/grenze.png", helpfiles::pngClaiming(wide, tall)},
        };
        w.contexts = {{1, "bild.htm"}, {2, "riesig.htm"}, {3, "zwei.htm"}, {4, "grenze.htm"}, {5, "lang.htm"}};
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doubles.messages->shown.clear();
        platform::RealHelpService service;
        service.setHelpFile(path);
        service.showContext(c.context);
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
        emit window()->page->anchorClicked(QUrl("riesig.htm"));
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
    help.showContext(0);
    ASSERT_EQ(shown(), "/inhalt.htm");
    ASSERT_TRUE(window()->back->isEnabled());

    for (auto& [name, bytes] : file.files)
        if (name == "/bild.htm")
            bytes = page("Bild", "<p><img src=\"bilder/riesig.png\"></p>");
    write(file);
    help.showContext(0);
    ASSERT_TRUE(doubles.messages->shown.empty());
    window()->back->click();
    EXPECT_EQ(doubles.messages->texts(), QStringList{damagedMessage()});
    EXPECT_EQ(shown(), "/inhalt.htm");
}

} // namespace
