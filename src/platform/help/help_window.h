#pragma once
// The help window: a page of the help file with its pictures and links, back and forward
// through the pages seen, and the contents page. Pages are read straight from the file.
#include "help_pages.h"

#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class QPushButton;

namespace platform::helpfile {

class ChmArchive;

// Shows the pages of one help file; a link leads only to another page of that file, and a
// page is shown only when it fits its budget and a checker has prepared it at the page's
// width in time (help_pages.h, page_check.h). Every way to another page is checked: links,
// the window's buttons and contexts, and the text browser's own moves through its history
// (Alt+Left, Alt+Right, Alt+Up, the slots below). A page keeps the width it was prepared at
// until it is prepared at another.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent);
    void setArchive(std::shared_ptr<const ChmArchive> archive);
    // The address of a page of the file ("/inhalt.htm").
    static QUrl pageUrl(const QString& path);
    // Shows the page at `url` of the file; false, and damaged(), when it cannot be shown.
    bool showUrl(const QUrl& url);
    QVariant loadResource(int type, const QUrl& name) override;

public slots:
    // The page before or after in the history; the file may have changed since it was seen.
    void backward() override;
    void forward() override;

signals:
    // A page asked for cannot be shown: the file is damaged.
    void damaged();

protected:
    // Every other change of the page passes here: setSource(), home(), reload().
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool admit(const QUrl& url);
    // The page shown laid out anew at the window's width, a moment after a resize.
    void fitToWindow();
    // Where the page will be laid out.
    PageView view();
    void follow(const QUrl& link);
    HelpPages pages;
    QTimer refit;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows `page` of `archive`; the pages seen before stay in the history. False when the
    // page cannot be shown (damaged() has been sent); what was shown stays.
    bool showPage(std::shared_ptr<const ChmArchive> archive, const QString& page);
    // The page shown ("/turnierplan.htm").
    QString currentPage() const;

    HelpBrowser* page = nullptr;
    QPushButton* back = nullptr;
    QPushButton* forward = nullptr;
    QPushButton* contents = nullptr;

signals:
    // A page asked for in this window cannot be shown: the file is damaged.
    void damaged();

private:
    QString contentsPage;
};

} // namespace platform::helpfile
