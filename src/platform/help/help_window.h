#pragma once
// The help window: a page of the help file with its pictures and links, back and forward
// through the pages seen, and the contents page. Pages are read straight from the file.
#include "help_pages.h"
#include "page_check.h"
#include "spare_checker.h"

#include <QCursor>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class QBackingStore;
class QPushButton;

namespace platform::helpfile {

class ChmArchive;

// Shows the pages of one help file; a link leads only to another page of that file, and a
// page is shown only when it fits its budget and a checker has prepared it at the page's
// width within its limits (help_pages.h, page_check.h). A request starts that check and
// returns; the page shown stays until the verdict, and a later request ends the check under
// way, so the page last asked for is the one shown. Every way to another page is checked:
// links, the window's buttons and contexts, and the text browser's own moves through its
// history (Alt+Left, Alt+Right, Alt+Up, the slots below). A page keeps the width it was
// prepared at until it is prepared at another. While a page is checked the window shows a busy
// cursor. A request takes the checker kept ready (spare_checker.h), if it was given one, and
// asks for the next once its page is decided.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent, SpareChecker* spares = nullptr);
    void setArchive(std::shared_ptr<const ChmArchive> archive);
    // The address of a page of the file ("/inhalt.htm").
    static QUrl pageUrl(const QString& path);
    // Asks for the page at `url` of the file; decided() tells what became of it. A page asked
    // for by another window (`asker`) is not shown once that window has closed.
    void showUrl(const QUrl& url, QWidget* asker = nullptr);
    // True from a request (or the page shown laid out anew) until its verdict.
    bool deciding() const { return checking != nullptr; }
    // Ends the request under way, if any: its checker is killed, no verdict comes.
    void dropRequest();
    QVariant loadResource(int type, const QUrl& name) override;
    // Where the page will be laid out.
    PageView view();

public slots:
    // The page before or after in the history; the file may have changed since it was seen.
    void backward() override;
    void forward() override;

signals:
    // A page asked for is prepared and about to be laid out here; decided() follows once it is.
    void admitted();
    // The verdict on a page asked for, given from the event loop, once for each request that
    // no later one ended first.
    void decided(platform::helpfile::Verdict verdict);

protected:
    // Every other change of the page passes here: setSource(), home(), reload().
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What a request does once its page is prepared.
    enum class Move { To, Back, Forward, Refit };
    void ask(Move move, const QUrl& url, std::shared_ptr<AdmittedPage> page, QWidget* asker = nullptr);
    void conclude(quint64 request, Verdict verdict);
    // Ends the check under way, if any (true then), without a verdict.
    bool endCheck();
    void take(const std::shared_ptr<AdmittedPage>& page);
    // The page shown laid out anew at the window's width, a moment after a resize.
    void fitToWindow();
    void follow(const QUrl& link);
    void showBusy(bool busy);
    HelpPages pages;
    PageCheck* checking = nullptr;
    SpareChecker* spares = nullptr;
    QPointer<QWidget> asker;
    bool askedByAnother = false;
    std::optional<QCursor> pageCursor; // the text's own while the busy cursor shows
    quint64 requests = 0; // the current request's number
    Move asked = Move::To;
    QUrl askedUrl;
    int askedWidth = 0;
    QTimer refit;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `spares`: the checker kept ready for the next page, which outlives the window.
    explicit HelpWindow(QWidget* parent = nullptr, SpareChecker* spares = nullptr);
    // Asks for `page` of `archive`; the pages seen before stay in the history, and what is
    // shown stays until the page is. decided() tells what became of it. A page that another
    // window (`asker`) asked for is not shown once that window has closed.
    void showPage(std::shared_ptr<const ChmArchive> archive, const QString& page, QWidget* asker = nullptr);
    // The page shown ("/turnierplan.htm").
    QString currentPage() const;
    // Makes ahead, hidden, what showing the first page would make: the native window with its
    // layout, style and the memory of its picture, and the fonts and letters of the help's pages
    // (nothing of the help file is read). Qt lets a closed window's native window go: the window
    // makes it again after each close.
    void getReady();

    HelpBrowser* page = nullptr;
    QPushButton* back = nullptr;
    QPushButton* forward = nullptr;
    QPushButton* contents = nullptr;

signals:
    // A page asked for in this window is about to be laid out (HelpBrowser::admitted), and the
    // verdict on it (HelpBrowser::decided).
    void admitted();
    void decided(platform::helpfile::Verdict verdict);

protected:
    // Closed, the window drops the request under way.
    void closeEvent(QCloseEvent* event) override;

private:
    void drawInto(QBackingStore& store);
    QString contentsPage;
};

} // namespace platform::helpfile
