#pragma once
// The help window: a page of the help file with its pictures and links, back and forward
// through the pages seen, and the contents page. Pages are read straight from the file.
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class QPushButton;

namespace platform::helpfile {

class ChmArchive;

// Shows the pages of one help file; a link leads only to another page of that file.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent);
    void setArchive(std::shared_ptr<const ChmArchive> archive);
    // The address of a page of the file ("/inhalt.htm").
    static QUrl pageUrl(const QString& path);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The address of a page or picture of this file, seen from the page shown; none for an
    // address outside it.
    std::optional<QUrl> inFile(const QUrl& address) const;
    void follow(const QUrl& link);
    std::shared_ptr<const ChmArchive> archive;
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows `page` of `archive`; the pages seen before stay in the history.
    void showPage(std::shared_ptr<const ChmArchive> archive, const QString& page);
    // The page shown ("/turnierplan.htm").
    QString currentPage() const;

    HelpBrowser* page = nullptr;
    QPushButton* back = nullptr;
    QPushButton* forward = nullptr;
    QPushButton* contents = nullptr;

private:
    QString contentsPage;
};

} // namespace platform::helpfile
