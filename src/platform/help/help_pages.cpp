#include "help_pages.h"

#include "chm_archive.h"
#include "page_budget.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextDocument>

#include <deque>
#include <map>
#include <set>

namespace platform::helpfile {

namespace {

// Stands in for a picture that is not shown. Given no picture, the text document loads one
// by its name from the disk, so it is given one pixel with nothing on it.
QPixmap emptyPicture()
{
    QPixmap picture(1, 1);
    picture.fill(Qt::transparent);
    return picture;
}

// A picture's header is read first; its size decides whether the picture is decoded at all.
class PictureReader {
public:
    explicit PictureReader(const QByteArray& bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
    }
    // -1 when the header tells no size.
    qint64 pixels()
    {
        const QSize size = reader.size();
        return size.isValid() ? qint64(size.width()) * size.height() : -1;
    }
    QPixmap decoded()
    {
        const qint64 n = pixels();
        const QImage image = n >= 0 && n <= maxPagePixels ? reader.read() : QImage();
        return image.isNull() ? emptyPicture() : QPixmap::fromImage(image);
    }

private:
    QBuffer buffer;
    QImageReader reader;
};

// As the text browser decodes a page it reads itself: the character set the page names,
// else UTF-8.
QString decodedPage(const QByteArray& bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

// The key of a stored file: the file's directory finds names in any case, and a query part
// ("b.png?1") names the same file.
QString objectKey(const QUrl& url)
{
    return url.path().toLower();
}

// What the page names, as the document asks for it: the file and the query part.
QString nameKey(const QUrl& url)
{
    return objectKey(url) + u'?' + url.query();
}

} // namespace

// A page admitted, with every file of the help file that it names, each read once.
struct AdmittedPage {
    QUrl url;
    QString text;
    std::set<QString> styleSheetNames, pictureNames; // by nameKey()
    std::map<QString, QString> styleSheets;          // by objectKey()
    std::map<QString, QByteArray> pictures;          // by objectKey()
    mutable std::map<QString, QPixmap> drawn;        // decoded when the document first asks

    QString styleSheet(const QUrl& url) const
    {
        const auto css = styleSheets.find(objectKey(url));
        return styleSheetNames.count(nameKey(url)) && css != styleSheets.end() ? css->second : QString();
    }

    QPixmap picture(const QUrl& url) const
    {
        const QString key = objectKey(url);
        const auto bytes = pictures.find(key);
        if (!pictureNames.count(nameKey(url)) || bytes == pictures.end())
            return emptyPicture();
        auto done = drawn.find(key);
        if (done == drawn.end())
            done = drawn.emplace(key, PictureReader(bytes->second).decoded()).first;
        return done->second;
    }
};

namespace {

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
            pixels += std::max<qint64>(0, PictureReader(*bytes).pixels());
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

QString helpScheme()
{
    return QStringLiteral("hilfe");
}

std::optional<QUrl> HelpPages::inFile(const QUrl& address, const QUrl& base) const
{
    const QUrl url = address.isRelative() ? base.resolved(address) : address;
    if (!archive || url.scheme() != helpScheme() || !archive->contains(url.path()))
        return std::nullopt;
    return url;
}

bool HelpPages::admit(const QUrl& address)
{
    auto page = archive ? Admission(*archive, *this).run(address) : nullptr;
    if (!page)
        return false;
    shown = std::move(page);
    return true;
}

QVariant HelpPages::resource(int type, const QUrl& address) const
{
    const auto url = shown ? inFile(address, shown->url) : std::nullopt;
    switch (type) {
    case QTextDocument::HtmlResource:
        return url && objectKey(*url) == objectKey(shown->url) ? QVariant(shown->text) : QVariant();
    case QTextDocument::ImageResource:
        return url ? shown->picture(*url) : emptyPicture();
    case QTextDocument::StyleSheetResource:
        return url ? shown->styleSheet(*url) : QString();
    default:
        return QVariant();
    }
}

} // namespace platform::helpfile
