#pragma once
// The pages of one help file as the help window's document asks for them: the page's text,
// its style sheets and its pictures. Nothing outside the file is ever read; a page is read
// here and checked against its budget, and given out only once a checking process has
// prepared it (page_check.h).
#include "admitted_page.h"

#include <QUrl>
#include <QVariant>
#include <memory>
#include <optional>

namespace platform::helpfile {

class ChmArchive;

class HelpPages {
public:
    // The file the pages come from; the page shown stays until another one is.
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
    // The page whose resources are given out from now on: one a checker prepared, with the
    // pictures as it decoded them.
    void setShown(std::shared_ptr<const AdmittedPage> page) { shown = std::move(page); }
    const std::shared_ptr<const AdmittedPage>& shownPage() const { return shown; }
    // What the page shown gets for `address` (AdmittedPage::resource), all as read and
    // decoded when it was prepared.
    QVariant resource(int type, const QUrl& address) const;
    // Loads what reading the first page would load: the character set of the help's pages.
    static void getReady();

private:
    std::shared_ptr<const ChmArchive> archive;
    std::shared_ptr<const AdmittedPage> shown;
};

} // namespace platform::helpfile
