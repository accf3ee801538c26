#pragma once
// A page of the help file with every file of it that the page names, each read once, as the
// help window gives them to its text browser; and as it passes between the window and the
// checking process that prepares the page first (page_check.h).
#include <QByteArray>
#include <QDataStream>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <map>
#include <optional>
#include <set>

namespace platform::helpfile {

// What one page may hold. The shipped pages are a few KiB with pictures of a third of a
// million pixels; a page beyond these bounds, or beyond what it may lay out (page_budget.h),
// is taken for a damaged file.
constexpr qsizetype maxPageBytes = 1024 * 1024;
constexpr qint64 maxPagePixels = 4096 * 4096; // all pictures of a page together, each file once

// The scheme of the addresses inside the help file ("hilfe:/inhalt.htm").
QString helpScheme();
// `address` as a page at `base` names it, when it is an address inside the help file.
std::optional<QUrl> helpAddress(const QUrl& address, const QUrl& base);

// Stands in for a picture that is not shown. Given no picture, the text document loads one
// by its name from the disk, so it is given one pixel with nothing on it.
QPixmap emptyPicture();

// Where the text browser lays a page out: its default font, the width of the page (which
// stays while the page is shown) and the height of the screen, each at most maxViewSide.
constexpr int maxViewSide = 16384;
struct PageView {
    QFont font;
    int width = 0, height = 0;
};

struct AdmittedPage {
    QUrl url;
    QString text;
    std::set<QString> styleSheetNames, pictureNames; // by nameKey()
    std::map<QString, QString> styleSheets;          // by objectKey()
    std::map<QString, QByteArray> pictures;          // by objectKey(), as stored
    // The pictures as the checking process decoded them; one that did not decode is missing.
    std::map<QString, QPixmap> decoded;              // by objectKey()

    // What the page gets for `address`: its text, a style sheet's text, a decoded picture.
    // Anything else, the page did not name or is outside the file: no page, an empty text,
    // an empty picture.
    QVariant resource(int type, const QUrl& address) const;

    // The page with its files and the view to lay it out in, as the checking process is
    // given it.
    QByteArray request(const PageView& view) const;
    static std::optional<std::pair<AdmittedPage, PageView>> fromRequest(const QByteArray& bytes);
    // The decoded pictures, as the checking process hands them back: four bytes a pixel, as
    // they are drawn. readPictures() takes them only when they are pictures of this page, of
    // no more pixels than it may show.
    void writePictures(QDataStream& out) const;
    bool readPictures(QDataStream& in);
};

// The key of a stored file: the file's directory finds names in any case, and a query part
// ("b.png?1") names the same file.
QString objectKey(const QUrl& url);
// What the page names, as the document asks for it: the file and the query part.
QString nameKey(const QUrl& url);

} // namespace platform::helpfile
