#pragma once
// The pages of one help file as the help window's document asks for them: the page's text,
// its style sheets and its pictures. Nothing outside the file is ever read, and a page is
// shown only when it fits its budget and a checking process has prepared it in time.
#include "admitted_page.h"

#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

namespace platform::helpfile {

class ChmArchive;

class HelpPages {
public:
    // The file the pages come from; the page admitted last stays until another one is.
    void setArchive(std::shared_ptr<const ChmArchive> file) { archive = std::move(file); }

    // The address inside the file of `address` as a page at `base` names it; none for an
    // address outside the file.
    std::optional<QUrl> inFile(const QUrl& address, const QUrl& base) const;
    // Reads the page at `page` with the style sheets and pictures it names, each once, and
    // checks it against its budget, the cheap first filter: it is in the file and read whole,
    // no longer than maxPageBytes, lays out within page_budget.h, and its pictures together
    // have no more than maxPagePixels, as their headers tell. Nothing is decoded or laid out
    // here. None when the page does not fit.
    std::shared_ptr<AdmittedPage> read(const QUrl& page) const;
    // read(), then the page is prepared as `view` will show it by a checking process
    // (page_check.h): its pictures decoded, laid out, all within the time and memory a page
    // may take. A page that passes both becomes the one whose resources are given out, with
    // the pictures as the checking process decoded them; otherwise nothing changes.
    bool admit(const QUrl& page, const PageView& view);
    // The page shown, prepared again at `view` by a checker; false when there is none or the
    // checker does not finish it in time.
    bool prepareShownAgain(const PageView& view);
    // True while a checker prepares a page.
    bool preparing() const { return checking; }
    // What the admitted page gets for `address` (AdmittedPage::resource), all as read and
    // decoded when it was admitted.
    QVariant resource(int type, const QUrl& address) const;

private:
    bool prepare(AdmittedPage& page, const PageView& view);
    std::shared_ptr<const ChmArchive> archive;
    std::shared_ptr<const AdmittedPage> shown;
    bool checking = false;
};

} // namespace platform::helpfile
