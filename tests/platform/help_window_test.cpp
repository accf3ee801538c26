// The help window of the help service, on the shipped help file: the page of the context
// asked for, one window for every request, back and forward, the contents page, links that
// stay inside the file, quit() closing it; and, opened from a modal window, it takes clicks.
// On a file written here: nothing a page names outside the file is read from the disk.
#include "help_files.h"
#include "help_checks.h"
#include "help_fixture.h"
#include "platform/help/help_service.h"
#include "platform/forms/form.h"
#include "platform/help/help_window.h"
#include "support/conversion_error.h"
#include "support/fake_services.h"
#include "support/waits.h"

#include <QBackingStore>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QPixmap>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

using helpchecks::settled;
using platform::helpfile::HelpWindow;

namespace {

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { help.setHelpFile(helpfiles::shippedPath()); }
    HelpWindow* window() const { return help.window(); }
    QString shown() const { return window() ? window()->currentPage() : QStringLiteral("<kein Fenster>"); }
    // Clicks the link whose text is `text`, where the user sees it.
    void clickLink(const QString& text)
    {
        QTextBrowser* page = window()->page;
        const QTextCursor found = page->document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(found);
        at.setPosition(found.selectionStart() + 1);
        page->setTextCursor(at);
        page->ensureCursorVisible();
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, page->cursorRect(at).center());
        ASSERT_TRUE(settled(help));
    }
    // Clicks `button` of the help window shown, as the window system hands it the click (a modal
    // window blocks it there unless the help window is its own).
    void clickInWindow(QPushButton* button)
    {
        QWindow* shownWindow = window()->windowHandle();
        ASSERT_NE(shownWindow, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shownWindow));
        QTest::mouseClick(shownWindow, Qt::LeftButton, {}, button->mapTo(window(), button->rect().center()));
        ASSERT_TRUE(settled(help));
    }
    fake::Services doubles;
    platform::RealHelpService help;
};

TEST_F(HelpWindowTest, ShowsThePageOfEachContextInOneWindow)
{
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    HelpWindow* first = window();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shown(), "/turnierplan.htm");
    EXPECT_EQ(first->windowTitle(), "Hilfe – Der Turnierplan");
    EXPECT_TRUE(first->page->toPlainText().contains("Ein Ergebnis eintippen"));
    EXPECT_FALSE(first->back->isEnabled());
    // The page's picture comes out of the help file.
    const QVariant picture = first->page->document()->resource(QTextDocument::ImageResource,
                                                               QUrl("bilder/turnierplan.png"));
    EXPECT_EQ(picture.value<QPixmap>().size(), QSize(640, 512));

    help.showContext(150);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(window(), first);
    EXPECT_EQ(shown(), "/hauptfenster.htm");
    EXPECT_EQ(first->windowTitle(), "Hilfe – Das Hauptfenster");

    first->back->click();
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/turnierplan.htm");
    ASSERT_TRUE(first->forward->isEnabled());
    first->forward->click();
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/hauptfenster.htm");
    first->contents->click();
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/inhalt.htm");
    EXPECT_EQ(first->windowTitle(), "Hilfe – Inhalt");

    // Contexts without a page of their own show the contents page.
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    help.showContext(4711);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/inhalt.htm");
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    help.showContext(-1);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/inhalt.htm");
    EXPECT_TRUE(doubles.messages->shown.empty());

    help.quit();
    EXPECT_EQ(window(), nullptr);
    help.quit(); // nothing left to close
}

TEST_F(HelpWindowTest, LinksLeadOnlyToPagesOfTheFile)
{
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    clickLink("Spieluhr");
    EXPECT_EQ(shown(), "/spieluhr.htm");
    clickLink("Einstellungen");
    EXPECT_EQ(shown(), "/einstellungen.htm");

    // Whatever a page might name outside the file is neither followed nor read.
    for (const char* outside : {"https://example.org/", "file:///etc/hostname", "gibt-es-nicht.htm",
                                "/::DataSpace/Storage/MSCompressed/Content"}) {
        emit window()->page->anchorClicked(QUrl(QString::fromLatin1(outside)));
        ASSERT_TRUE(settled(help));
        EXPECT_EQ(shown(), "/einstellungen.htm") << outside;
        EXPECT_FALSE(window()->page->loadResource(QTextDocument::HtmlResource, QUrl(outside)).isValid()) << outside;
    }
}

// The plan page tells what the plan windows do: the cells of no match show the blocking
// colour chosen in the settings, black on a fresh installation and always red in the doubles
// plan; a score that is no number brings the program's message and stays in its cell.
TEST_F(HelpWindowTest, ThePlanPageTellsWhatThePlanWindowsDo)
{
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    ASSERT_EQ(shown(), "/turnierplan.htm");
    const QString text = window()->page->toPlainText().simplified();
    for (const QString& said :
         {QStringLiteral("sie erscheinen in der Sperrfarbe, die Sie in den Einstellungen wählen (nach der "
                         "Installation ist sie schwarz); im Doppelspiel sind sie immer rot."),
          QStringLiteral("Was in einer gesperrten Zelle steht, zählt nicht."),
          "meldet das Programm „" + conversionError("o") + "“ Der Text bleibt in der Zelle stehen"})
        EXPECT_TRUE(text.contains(said)) << said.toStdString();
    for (const char* wrong : {"grau gefärbten", "weißen Zellen", "überschreiben"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(wrong))) << wrong;
}

// After the main window's first paint the program makes the help window ready, hidden: its
// native window, style, layout and fonts, with nothing of the help file read and nothing of the
// page it warms the fonts with left in it. The first "Hilfe" shows its page in that window, which
// comes up before the page is laid out in it, so the window manager's part runs meanwhile. Closed,
// the window is made ready again (Qt lets a closed window's native window go).
TEST_F(HelpWindowTest, TheWindowMadeReadyAheadShowsTheFirstPageAndIsReadyAgainWhenClosed)
{
    const auto ready = [&] { return window() && window()->internalWinId() != 0 && !window()->isVisible(); };
    help.getReady();
    ASSERT_TRUE(QTest::qWaitFor(ready, waits::Deadline));
    HelpWindow* made = window();
    EXPECT_TRUE(made->page->document()->isEmpty());
    EXPECT_EQ(made->page->lineWrapColumnOrWidth(), 0);
    EXPECT_EQ(made->windowTitle(), "Hilfe");
    EXPECT_TRUE(made->page->source().isEmpty());
    // The picture the window will first be shown from holds no letter of that page either.
    ASSERT_NE(made->backingStore(), nullptr);
    const QImage* picture = dynamic_cast<QImage*>(made->backingStore()->paintDevice());
    ASSERT_NE(picture, nullptr);
    const QRect text(made->page->viewport()->mapTo(made, QPoint(0, 0)), made->page->viewport()->size());
    int dark = 0;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x)
            dark += qGray(picture->pixel(x, y)) < 128;
    EXPECT_EQ(dark, 0);

    std::optional<bool> shownWhenLaidOut;
    QObject::connect(made->page->document(), &QTextDocument::contentsChanged, made, [&] {
        if (!shownWhenLaidOut)
            shownWhenLaidOut = made->isVisible();
    });
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(window(), made);
    EXPECT_TRUE(made->isVisible());
    EXPECT_EQ(shown(), "/turnierplan.htm");
    EXPECT_EQ(shownWhenLaidOut, std::optional<bool>(true));

    // Made ready again, it keeps the page it showed: the same page asked for once more is shown
    // from the text it has.
    for (int context : {600, 150}) {
        made->close();
        EXPECT_FALSE(made->isVisible());
        ASSERT_TRUE(QTest::qWaitFor(ready, waits::Deadline));
        EXPECT_EQ(window(), made);
        help.showContext(context);
        ASSERT_TRUE(settled(help));
        EXPECT_TRUE(made->isVisible());
    }
    EXPECT_EQ(shown(), "/hauptfenster.htm");
    EXPECT_TRUE(made->page->toPlainText().contains("Die Werkzeugleiste"));
    made->back->click();
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/turnierplan.htm");
    EXPECT_TRUE(made->page->toPlainText().contains("Ein Ergebnis eintippen"));
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// A page is laid out at the width its checker laid it out at (page_check.h). Once the window
// has been resized, the page is prepared at the new width and then laid out there.
TEST_F(HelpWindowTest, APageFollowsTheWindowsWidthOnceItIsPreparedThere)
{
    help.showContext(600);
    ASSERT_TRUE(settled(help));
    QTextBrowser* page = window()->page;
    ASSERT_EQ(page->lineWrapMode(), QTextEdit::FixedPixelWidth);
    const int before = page->lineWrapColumnOrWidth();
    window()->resize(window()->width() - 200, window()->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->lineWrapColumnOrWidth() != before; }, helpchecks::hangGuardMs));
    EXPECT_EQ(page->lineWrapColumnOrWidth(), before - 200);
    EXPECT_TRUE(page->toPlainText().contains("Ein Ergebnis eintippen"));
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// A modal window blocks the input of every window but its own: the help window asked for
// from it is one of its own, so its buttons and links work while the modal window is open.
TEST_F(HelpWindowTest, OpenedFromAModalWindowItTakesClicks)
{
    QDialog modal;
    QString afterBack;
    bool ran = false;
    QTimer::singleShot(0, &modal, [&] {
        ran = true;
        help.showContext(600);
        ASSERT_TRUE(settled(help));
        help.showContext(150);
        ASSERT_TRUE(settled(help));
        clickInWindow(window()->back);
        afterBack = shown();
        modal.accept();
    });
    modal.exec();
    ASSERT_TRUE(ran);
    EXPECT_EQ(afterBack, "/turnierplan.htm");
    // Asked for again with no modal window open, the window stays and shows the page.
    help.showContext(1050);
    ASSERT_TRUE(settled(help));
    EXPECT_EQ(shown(), "/adressbuch.htm");
    EXPECT_EQ(window()->parentWidget(), nullptr);
}

// The window made ready ahead has no owner: asked for from a modal window, it becomes that
// window's own and takes clicks there.
TEST_F(HelpWindowTest, AWindowMadeReadyAheadBecomesAModalWindowsOwn)
{
    help.getReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window() && window()->internalWinId() != 0; }, waits::Deadline));
    QDialog modal;
    const QWidget* owner = nullptr;
    QString afterClick;
    QTimer::singleShot(0, &modal, [&] {
        help.showContext(150);
        ASSERT_TRUE(settled(help));
        owner = window()->parentWidget();
        clickInWindow(window()->contents);
        afterClick = shown();
        modal.accept();
    });
    modal.exec();
    EXPECT_EQ(owner, &modal);
    EXPECT_EQ(afterClick, "/inhalt.htm");
}

// The help window is no dialog: Return and Enter press none of its buttons, also when it is
// opened from a modal window of the program, whose child it then is.
TEST_F(HelpWindowTest, ReturnAndEnterPressNoButton)
{
    TForm owner(QStringLiteral("FormX"), QStringLiteral("Fenster"));
    QStringList seen;
    QTimer::singleShot(0, &owner, [&] {
        help.showContext(600);
        ASSERT_TRUE(settled(help));
        help.showContext(150);
        ASSERT_TRUE(settled(help));
        HelpWindow* w = window();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        seen << QStringLiteral("child of the owner: %1").arg(w->parentWidget() == &owner);
        for (QPushButton* b : {w->back, w->contents})
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                b->setFocus();
                QTest::keyClick(b, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                ASSERT_TRUE(settled(help));
            }
        seen << shown();
        help.quit();
        owner.accept();
    });
    owner.setModal(true);
    owner.exec();
    EXPECT_EQ(seen, (QStringList{"child of the owner: 1", "/hauptfenster.htm"}));
}

// A page of a replaceable help file may name pictures and style sheets anywhere on the disk:
// by a file address, by an absolute path, or leading out of the working folder. Nothing of
// them is read; the page shows nothing in their place.
class HelpWindowOutside : public WrittenHelpTest {};

TEST_F(HelpWindowOutside, NothingAPageNamesOutsideTheFileIsReadFromTheDisk)
{
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString picture = folder.filePath("rot.png");
    ASSERT_TRUE(red.save(picture));
    const QString styleSheet = folder.filePath("rot.css");
    ASSERT_TRUE(helpfiles::save(styleSheet, "p { color: #ff0000 }"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("arbeit"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.filePath("arbeit")));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(before); });

    const QByteArray head = "<title>Inhalt</title><link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                            QUrl::fromLocalFile(styleSheet).toEncoded() + "\">";
    const QByteArray body = "<p>Seite</p><p><img src=\"" + QUrl::fromLocalFile(picture).toEncoded() + "\"><img src=\"" +
                            picture.toUtf8() + "\"><img src=\"../rot.png\"></p>";
    write({{{"/inhalt.htm", "<html><head>" + head + "</head><body>" + body + "</body></html>"}}});
    help.showContext(0);
    ASSERT_TRUE(settled(help));
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(doubles.messages->shown.empty());

    QTextBrowser* page = window()->page;
    const QImage drawn = page->viewport()->grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            redPixels += drawn.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_EQ(redPixels, 0) << "a picture from the disk is drawn";
    const QTextCursor text = page->document()->find("Seite");
    ASSERT_FALSE(text.isNull());
    EXPECT_NE(text.charFormat().foreground().color(), QColor(Qt::red)) << "a style sheet from the disk is applied";
}

} // namespace

// The checker takes its view from the request it reads: a view no screen has is refused
// before it sizes the screen the checker draws on.
TEST(HelpCheckerRequest, AViewBeyondAnyScreenIsRefused)
{
    using platform::helpfile::AdmittedPage;
    AdmittedPage page;
    page.url = QUrl(QStringLiteral("hilfe:/seite.htm"));
    page.text = QStringLiteral("<p>Text</p>");
    const struct { int width, height; bool taken; } rows[] = {
        {800, 600, true}, {1, 1, true}, {16384, 16384, true},
        {0, 600, false}, {800, 0, false}, {-5, 600, false}, {16385, 600, false}, {800, 100000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        platform::helpfile::PageView asked;
        asked.width = row.width;
        asked.height = row.height;
        const auto read = AdmittedPage::fromRequest(page.request(asked));
        ASSERT_EQ(read.has_value(), row.taken);
        if (read) {
            EXPECT_EQ(read->second.width, row.width);
            EXPECT_EQ(read->second.height, row.height);
            EXPECT_EQ(read->first.text, page.text);
        }
    }
}
