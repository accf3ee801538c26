#include "help_window.h"

#include "chm_archive.h"
#include "platform/errors.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace platform::helpfile {

HelpBrowser::HelpBrowser(QWidget* parent, SpareChecker* spares) : QTextBrowser(parent), spares(spares)
{
    // Links are followed here, so none can leave the help file.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { guardHandler([&] { follow(link); }); });
    // A page is laid out at the width the checker laid it out at (page_check.h), and at a
    // new width once the window has been resized, when the checker lays it out at that.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    refit.setSingleShot(true);
    refit.setInterval(300);
    connect(&refit, &QTimer::timeout, this, &HelpBrowser::fitToWindow);
}

void HelpBrowser::setArchive(std::shared_ptr<const ChmArchive> file)
{
    pages.setArchive(std::move(file));
}

QUrl HelpBrowser::pageUrl(const QString& path)
{
    QUrl url;
    url.setScheme(helpScheme());
    url.setPath(path);
    return url;
}

PageView HelpBrowser::view()
{
    // Before the window is first shown its layout has not placed the text browser yet.
    if (QWidget* top = window(); top->layout() && !top->isVisible())
        top->layout()->activate();
    // The page leaves room for a scroll bar, so it keeps its width whether one shows or not.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    PageView view;
    view.font = document()->defaultFont();
    view.width = std::clamp(contentsRect().width() - bar, 1, maxViewSide);
    view.height = std::clamp(contentsRect().height(), 1, maxViewSide);
    return view;
}

void HelpBrowser::ask(Move move, const QUrl& url, std::shared_ptr<AdmittedPage> page, QWidget* by)
{
    endCheck();
    const PageView prepared = view();
    asked = move;
    askedUrl = url;
    askedWidth = prepared.width;
    asker = by;
    askedByAnother = by != nullptr;
    std::unique_ptr<CheckerProcess> ahead = page && spares ? spares->take() : nullptr;
    checking = new PageCheck(std::move(page), prepared, std::move(ahead), this);
    showBusy(true);
    // Queued, so the check has left its own code before it is deleted; the number tells a
    // verdict of a request a later one ended.
    connect(checking, &PageCheck::decided, this,
            [this, request = requests](Verdict verdict) { conclude(request, verdict); }, Qt::QueuedConnection);
}

bool HelpBrowser::endCheck()
{
    ++requests;
    const bool ended = checking != nullptr;
    delete std::exchange(checking, nullptr);
    showBusy(false);
    return ended;
}

void HelpBrowser::dropRequest()
{
    // Its check may have taken the checker kept ready.
    if (endCheck() && spares)
        spares->keepOneReady();
}

void HelpBrowser::showBusy(bool busy)
{
    if (busy == pageCursor.has_value())
        return;
    if (busy) {
        pageCursor = viewport()->cursor();
        window()->setCursor(Qt::BusyCursor);
        viewport()->setCursor(Qt::BusyCursor);
    } else {
        window()->unsetCursor();
        viewport()->setCursor(*std::exchange(pageCursor, std::nullopt));
    }
}

void HelpBrowser::conclude(quint64 request, Verdict verdict)
{
    if (request != requests || !checking)
        return;
    const std::shared_ptr<AdmittedPage> prepared = checking->page();
    delete std::exchange(checking, nullptr);
    showBusy(false);
    // The next, once this page has been laid out and drawn: a page shown waits for the window
    // manager first, when its window comes up.
    if (spares && verdict == Verdict::Prepared)
        spares->keepOneReadyOnceDrawn(viewport());
    else if (spares)
        spares->keepOneReady();
    // The window that asked for the page has closed meanwhile: its page is of no use now.
    if (askedByAnother && (!asker || !asker->isVisible()))
        return;
    if (verdict == Verdict::Prepared) {
        // The window may come up first: the window manager's part then runs while the page is laid out.
        if (asked != Move::Refit)
            emit admitted();
        switch (asked) {
        case Move::Refit:
            setLineWrapColumnOrWidth(askedWidth);
            break;
        case Move::To:
            take(prepared);
            // Pages are HTML whatever their names end with: no other reader is given one.
            QTextBrowser::doSetSource(askedUrl, QTextDocument::HtmlResource);
            break;
        case Move::Back:
            take(prepared);
            QTextBrowser::backward();
            break;
        case Move::Forward:
            take(prepared);
            QTextBrowser::forward();
            break;
        }
    }
    // Last: whoever hears it may show a message, during which this window may go.
    if (asked != Move::Refit)
        emit decided(verdict);
}

void HelpBrowser::take(const std::shared_ptr<AdmittedPage>& page)
{
    pages.setShown(page);
    // The page is laid out only at the width it was prepared for. Another page shown before
    // goes first, so it is not laid out at that width; the text browser keeps the text of the
    // same page (another part of it, or the page once more), which was just prepared.
    if (lineWrapColumnOrWidth() != askedWidth) {
        const QUrl shownPage = source().adjusted(QUrl::RemoveFragment);
        if (shownPage.isEmpty() || shownPage.resolved(askedUrl).adjusted(QUrl::RemoveFragment) != shownPage)
            document()->clear();
        setLineWrapColumnOrWidth(askedWidth);
    }
}

void HelpBrowser::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    refit.start();
}

void HelpBrowser::fitToWindow()
{
    const auto& shown = pages.shownPage();
    if (view().width == lineWrapColumnOrWidth() || source().isEmpty() || !shown)
        return;
    if (checking) {
        refit.start();
        return;
    }
    // The page shown keeps its width unless it is prepared at the new one.
    ask(Move::Refit, source(), std::make_shared<AdmittedPage>(*shown));
}

void HelpBrowser::showUrl(const QUrl& url, QWidget* by)
{
    ask(Move::To, url, pages.read(url), by);
}

void HelpBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType)
{
    if (!url.isEmpty())
        showUrl(url);
}

void HelpBrowser::backward()
{
    if (isBackwardAvailable())
        ask(Move::Back, historyUrl(-1), pages.read(historyUrl(-1)));
}

void HelpBrowser::forward()
{
    if (isForwardAvailable())
        ask(Move::Forward, historyUrl(1), pages.read(historyUrl(1)));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    return pages.resource(type, name);
}

void HelpBrowser::follow(const QUrl& link)
{
    if (const auto url = pages.inFile(link, source()))
        showUrl(*url);
}

HelpWindow::HelpWindow(QWidget* parent, SpareChecker* spares) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HilfeFenster"));
    setWindowTitle(QStringLiteral("Hilfe"));
    resize(820, 640);

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    back = button("Zurueck", QStringLiteral("Zurück"));
    forward = button("Vorwaerts", QStringLiteral("Vorwärts"));
    contents = button("Inhalt", QStringLiteral("Inhalt"));
    page = new HelpBrowser(this, spares);
    page->setObjectName(QStringLiteral("Seite"));

    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(page, 1);

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, page, guarded([this] { page->backward(); }));
    connect(forward, &QPushButton::clicked, page, guarded([this] { page->forward(); }));
    connect(contents, &QPushButton::clicked, this, guarded([this] { page->showUrl(HelpBrowser::pageUrl(contentsPage)); }));
    connect(page, &HelpBrowser::admitted, this, &HelpWindow::admitted);
    connect(page, &HelpBrowser::decided, this, &HelpWindow::decided);
    connect(page, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(page, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(page, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = page->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Hilfe") : QStringLiteral("Hilfe – ") + title);
    });
}

void HelpWindow::showPage(std::shared_ptr<const ChmArchive> archive, const QString& path, QWidget* asker)
{
    contentsPage = archive->contentsPage();
    page->setArchive(std::move(archive));
    const bool another = asker && asker != this && !isAncestorOf(asker);
    page->showUrl(HelpBrowser::pageUrl(path), another ? asker : nullptr);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    page->dropRequest();
    QWidget::closeEvent(event);
    // Once Qt has let its native window go.
    QTimer::singleShot(0, this, &HelpWindow::getReady);
}

void HelpWindow::getReady()
{
    if (isVisible())
        return;
    layout()->activate();
    create();
    QBackingStore* store = backingStore();
    if (!store)
        return;
    store->resize(size());
    // Until it has shown a page, the window is drawn once with a page of the help's fonts and
    // letters; then as it is, so nothing of that page remains in the picture it will be shown from.
    if (page->source().isEmpty()) {
        HelpPages::getReady();
        // The cursors a request shows: busy while its page is checked, Qt's wait while it is laid out.
        for (const Qt::CursorShape shape : {Qt::BusyCursor, Qt::WaitCursor})
            setCursor(shape);
        unsetCursor();
        const int wrap = page->lineWrapColumnOrWidth();
        page->setLineWrapColumnOrWidth(page->view().width);
        page->document()->setHtml(readinessSample());
        drawInto(*store);
        page->document()->clear();
        page->setLineWrapColumnOrWidth(wrap);
    }
    drawInto(*store);
}

void HelpWindow::drawInto(QBackingStore& store)
{
    store.beginPaint(QRegion(rect()));
    render(store.paintDevice());
    store.endPaint();
}

QString HelpWindow::currentPage() const
{
    return page->source().path();
}

} // namespace platform::helpfile
