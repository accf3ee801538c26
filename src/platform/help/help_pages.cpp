#include "help_pages.h"

#include "chm_archive.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QStringDecoder>
#include <QTextDocument>
#include <QTextFormat>

#include <algorithm>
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
    QVariant decoded()
    {
        const qint64 n = pixels();
        const QImage image = n >= 0 && n <= maxPagePixels ? reader.read() : QImage();
        return QVariant::fromValue(image.isNull() ? emptyPicture() : QPixmap::fromImage(image));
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

// A page parsed, not shown, to learn the pictures it names; its style sheets come from the
// file as the shown page's do, for they may name pictures too.
class PageSurvey : public QTextDocument {
public:
    PageSurvey(const HelpPages& pages, const QUrl& page) : pages(pages), page(page) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        return type == StyleSheetResource ? pages.resource(type, name, page) : QVariant(QString());
    }

private:
    const HelpPages& pages;
    const QUrl page;
};

// The pictures a document names, each name once, as the document keeps them.
std::set<QString> picturesOf(const QTextDocument& document)
{
    std::set<QString> names;
    for (const QTextFormat& format : document.allFormats()) {
        if (format.isImageFormat())
            names.insert(format.toImageFormat().name());
        if (format.hasProperty(QTextFormat::BackgroundImageUrl))
            names.insert(format.stringProperty(QTextFormat::BackgroundImageUrl));
    }
    return names;
}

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

std::optional<QString> HelpPages::pageText(const QUrl& page) const
{
    const auto url = inFile(page, page);
    const auto bytes = url ? archive->read(url->path()) : std::nullopt;
    if (!bytes || bytes->size() > maxPageBytes)
        return std::nullopt;
    return decodedPage(*bytes);
}

QVariant HelpPages::resource(int type, const QUrl& address, const QUrl& base) const
{
    const auto url = inFile(address, base);
    if (type == QTextDocument::HtmlResource) {
        const auto text = url ? pageText(*url) : std::nullopt;
        return text ? QVariant(*text) : QVariant();
    }
    const auto bytes = url ? archive->read(url->path()) : std::nullopt;
    if (type == QTextDocument::ImageResource)
        return bytes ? PictureReader(*bytes).decoded() : QVariant::fromValue(emptyPicture());
    // Style sheets, and any other text a page names.
    return bytes && bytes->size() <= maxPageBytes ? QString::fromUtf8(*bytes) : QString();
}

bool HelpPages::fitsBudget(const QUrl& page) const
{
    const auto text = pageText(page);
    if (!text)
        return false;
    PageSurvey survey(*this, page);
    survey.setHtml(*text);
    qint64 pixels = 0;
    for (const QString& name : picturesOf(survey)) {
        const auto url = inFile(QUrl(name), page);
        if (!url)
            continue; // shown as an empty picture
        const auto bytes = archive->read(url->path());
        if (!bytes)
            return false;
        pixels += std::max<qint64>(0, PictureReader(*bytes).pixels());
        if (pixels > maxPagePixels)
            return false;
    }
    return true;
}

} // namespace platform::helpfile
