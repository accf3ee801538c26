#include "help_pages.h"

#include "chm_archive.h"
#include "page_budget.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>

#include <deque>

namespace platform::helpfile {

namespace {

// A picture's size as its header tells it, -1 when it tells none. Nothing is decoded here:
// the header may lie, and decoding is left to the checking process.
qint64 headerPixels(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    return size.isValid() ? qint64(size.width()) * size.height() : -1;
}

// As the text browser decodes a page it reads itself: the character set the page names,
// else UTF-8.
QString decodedPage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

// Reads a page and what it names, each file once, and adds up what showing it costs.
class Admission {
public:
    Admission(const ChmArchive& file, const HelpPages& pages) : file(file), pages(pages) {}

    std::shared_ptr<AdmittedPage> run(const QUrl& address)
    {
        const auto url = pages.inFile(address, address);
        const auto bytes = url ? file.read(url->path()) : std::nullopt;
        if (!bytes || bytes->size() > maxPageBytes)
            return nullptr;
        page->url = *url;
        page->text = decodedPage(*bytes);
        const auto shape = surveyPage(page->text);
        if (!shape)
            return nullptr;
        work = shape->work;
        QStringList pictures = shape->pictures;
        pendingSheets.assign(shape->styleSheets.begin(), shape->styleSheets.end());
        for (const QString& css : shape->styles)
            addStyle(*shape, css, pictures);
        if (!readStyleSheets(*shape, pictures) || work > budget::work || styles > budget::styleWork ||
            pictures.size() > budget::pictures || !readPictures(pictures))
            return nullptr;
        return page;
    }

private:
    // The linked style sheets and those they import, each name once as Qt takes them.
    bool readStyleSheets(const PageShape& shape, QStringList& pictures)
    {
        std::set<QString> names;
        for (; !pendingSheets.empty(); pendingSheets.pop_front()) {
            const QString name = pendingSheets.front();
            if (!names.insert(name).second)
                continue;
            if (qsizetype(names.size()) + shape.styles.size() > budget::styleSheets)
                return false;
            const auto url = pages.inFile(QUrl(name), page->url);
            if (!url)
                continue; // an empty style sheet
            page->styleSheetNames.insert(nameKey(*url));
            const QString key = objectKey(*url);
            auto css = page->styleSheets.find(key);
            if (css == page->styleSheets.end()) {
                const auto bytes = file.read(url->path());
                const bool usable = bytes && bytes->size() <= maxPageBytes;
                css = page->styleSheets.emplace(key, usable ? QString::fromUtf8(*bytes) : QString()).first;
            }
            work += css->second.size();
            addStyle(shape, css->second, pictures);
            if (work > budget::work || styles > budget::styleWork)
                return false;
        }
        return true;
    }

    void addStyle(const PageShape& shape, const QString& css, QStringList& pictures)
    {
        const StyleShape style = surveyStyle(css);
        styles += styleWork(shape, style);
        pictures += style.pictures;
        pendingSheets.insert(pendingSheets.end(), style.imports.begin(), style.imports.end());
    }

    // Every picture of the file that the page names, each file once, its size from its header.
    bool readPictures(const QStringList& names)
    {
        qint64 pixels = 0;
        for (const QString& name : names) {
            const auto url = pages.inFile(QUrl(name), page->url);
            if (!url)
                continue; // outside the file: an empty picture
            page->pictureNames.insert(nameKey(*url));
            if (page->pictures.count(objectKey(*url)))
                continue;
            const auto bytes = file.read(url->path());
            if (!bytes)
                return false;
            pixels += std::max<qint64>(0, headerPixels(*bytes));
            if (pixels > maxPagePixels)
                return false;
            page->pictures.emplace(objectKey(*url), *bytes);
        }
        return true;
    }

    const ChmArchive& file;
    const HelpPages& pages;
    std::shared_ptr<AdmittedPage> page = std::make_shared<AdmittedPage>();
    qint64 work = 0, styles = 0;
    std::deque<QString> pendingSheets;
};

} // namespace

std::optional<QUrl> HelpPages::inFile(const QUrl& address, const QUrl& base) const
{
    const std::optional<QUrl> url = helpAddress(address, base);
    if (!archive || !url || !archive->contains(url->path()))
        return std::nullopt;
    return url;
}

std::shared_ptr<AdmittedPage> HelpPages::read(const QUrl& address) const
{
    return archive ? Admission(*archive, *this).run(address) : nullptr;
}

void HelpPages::getReady()
{
    // Its pages are in Windows-1252, as the program's texts.
    decodedPage(QByteArrayLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
}

QVariant HelpPages::resource(int type, const QUrl& address) const
{
    static const AdmittedPage none;
    return (shown ? *shown : none).resource(type, address);
}

} // namespace platform::helpfile
