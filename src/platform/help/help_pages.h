#pragma once
// The pages of one help file as the help window's document asks for them: the page's text,
// its style sheets and its pictures, each address seen from a page of the file. Nothing
// outside the file is ever read, and a page is shown only when it fits its budget.
#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

namespace platform::helpfile {

class ChmArchive;

// What one page may lay out. The shipped pages are a few KiB with pictures of a third of a
// million pixels; a page beyond these bounds is taken for a damaged file.
constexpr qsizetype maxPageBytes = 1024 * 1024;
constexpr qint64 maxPagePixels = 4096 * 4096; // all pictures of a page together

// The scheme of the addresses inside the help file ("hilfe:/inhalt.htm").
QString helpScheme();

class HelpPages {
public:
    explicit HelpPages(std::shared_ptr<const ChmArchive> archive) : archive(std::move(archive)) {}

    // The address inside the file of `address` as a page at `base` names it; none for an
    // address outside the file.
    std::optional<QUrl> inFile(const QUrl& address, const QUrl& base) const;
    // What the page at `base` gets for `address`: a page's text, a style sheet's text, a
    // picture. For an address outside the file no page, an empty text, an empty picture.
    QVariant resource(int type, const QUrl& address, const QUrl& base) const;
    // Whether the page at `page` can be shown: it is in the file and read whole, no longer
    // than maxPageBytes, and its pictures together have no more than maxPagePixels, as their
    // headers tell. Nothing is decoded to find out.
    bool fitsBudget(const QUrl& page) const;

private:
    std::optional<QString> pageText(const QUrl& page) const;
    std::shared_ptr<const ChmArchive> archive;
};

} // namespace platform::helpfile
