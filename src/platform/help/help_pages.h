#pragma once
// The pages of one help file as the help window's document asks for them: the page's text,
// its style sheets and its pictures. Nothing outside the file is ever read, and a page is
// shown only when it fits its budget.
#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

namespace platform::helpfile {

class ChmArchive;
struct AdmittedPage;

// What one page may hold. The shipped pages are a few KiB with pictures of a third of a
// million pixels; a page beyond these bounds, or beyond what it may lay out (page_budget.h),
// is taken for a damaged file.
constexpr qsizetype maxPageBytes = 1024 * 1024;
constexpr qint64 maxPagePixels = 4096 * 4096; // all pictures of a page together, each file once

// The scheme of the addresses inside the help file ("hilfe:/inhalt.htm").
QString helpScheme();

class HelpPages {
public:
    // The file the pages come from; the page admitted last stays until another one is.
    void setArchive(std::shared_ptr<const ChmArchive> file) { archive = std::move(file); }

    // The address inside the file of `address` as a page at `base` names it; none for an
    // address outside the file.
    std::optional<QUrl> inFile(const QUrl& address, const QUrl& base) const;
    // Reads the page at `page` with the style sheets and pictures it names, each once, and
    // checks it against its budget: it is in the file and read whole, no longer than
    // maxPageBytes, lays out within page_budget.h, and its pictures together have no more
    // than maxPagePixels, as their headers tell (nothing is decoded to find out). A page that
    // fits becomes the one whose resources are given out; otherwise nothing changes.
    bool admit(const QUrl& page);
    // What the admitted page gets for `address`: its text, a style sheet's text, a picture,
    // all as read when it was admitted. Anything else, the page did not name or is outside
    // the file: no page, an empty text, an empty picture.
    QVariant resource(int type, const QUrl& address) const;

private:
    std::shared_ptr<const ChmArchive> archive;
    std::shared_ptr<const AdmittedPage> shown;
};

} // namespace platform::helpfile
