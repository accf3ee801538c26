#include "admitted_page.h"

#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QTextDocument>


namespace platform::helpfile {

namespace {

constexpr qint32 requestVersion = 2;

QDataStream& operator<<(QDataStream& out, const std::set<QString>& names)
{
    out << quint32(names.size());
    for (const QString& name : names)
        out << name;
    return out;
}

QDataStream& operator>>(QDataStream& in, std::set<QString>& names)
{
    quint32 n = 0;
    in >> n;
    for (QString name; n > 0 && in.status() == QDataStream::Ok; --n) {
        in >> name;
        names.insert(name);
    }
    return in;
}

template <typename Value>
QDataStream& operator<<(QDataStream& out, const std::map<QString, Value>& files)
{
    out << quint32(files.size());
    for (const auto& [key, value] : files)
        out << key << value;
    return out;
}

template <typename Value>
QDataStream& operator>>(QDataStream& in, std::map<QString, Value>& files)
{
    quint32 n = 0;
    in >> n;
    for (; n > 0 && in.status() == QDataStream::Ok; --n) {
        QString key;
        Value value;
        in >> key >> value;
        files.emplace(key, value);
    }
    return in;
}

// The formats the pictures are handed back in: four bytes a pixel, no line padding.
bool handedBackFormat(int format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QString helpScheme()
{
    return QStringLiteral("hilfe");
}

std::optional<QUrl> helpAddress(const QUrl& address, const QUrl& base)
{
    const QUrl url = address.isRelative() ? base.resolved(address) : address;
    return url.scheme() == helpScheme() ? std::optional<QUrl>(url) : std::nullopt;
}

QPixmap emptyPicture()
{
    QPixmap picture(1, 1);
    picture.fill(Qt::transparent);
    return picture;
}

QString objectKey(const QUrl& url)
{
    return url.path().toLower();
}

QString nameKey(const QUrl& url)
{
    return objectKey(url) + u'?' + url.query();
}

QVariant AdmittedPage::resource(int type, const QUrl& address) const
{
    const std::optional<QUrl> name = url.isEmpty() ? std::nullopt : helpAddress(address, url);
    switch (type) {
    case QTextDocument::HtmlResource:
        return name && objectKey(*name) == objectKey(url) ? QVariant(text) : QVariant();
    case QTextDocument::ImageResource: {
        const auto picture = name ? decoded.find(objectKey(*name)) : decoded.end();
        if (picture == decoded.end() || !pictureNames.count(nameKey(*name)))
            return emptyPicture();
        return picture->second;
    }
    case QTextDocument::StyleSheetResource: {
        const auto css = name ? styleSheets.find(objectKey(*name)) : styleSheets.end();
        return css != styleSheets.end() && styleSheetNames.count(nameKey(*name)) ? css->second : QString();
    }
    default:
        return QVariant();
    }
}

QByteArray AdmittedPage::request(const PageView& view) const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << requestVersion << url << text << styleSheetNames << pictureNames << styleSheets << pictures
        << view.font.toString() << qint32(view.width) << qint32(view.height);
    return bytes;
}

std::optional<std::pair<AdmittedPage, PageView>> AdmittedPage::fromRequest(const QByteArray& bytes)
{
    QDataStream in(bytes);
    qint32 version = 0, width = 0, height = 0;
    QString font;
    std::pair<AdmittedPage, PageView> read;
    AdmittedPage& page = read.first;
    PageView& view = read.second;
    in >> version;
    if (version != requestVersion)
        return std::nullopt;
    in >> page.url >> page.text >> page.styleSheetNames >> page.pictureNames >> page.styleSheets >> page.pictures >>
        font >> width >> height;
    // The view sizes the screen the checker draws: no wider or higher than a screen can be.
    const auto onScreen = [](qint32 side) { return side > 0 && side <= maxViewSide; };
    if (in.status() != QDataStream::Ok || !view.font.fromString(font) || !onScreen(width) || !onScreen(height))
        return std::nullopt;
    view.width = width;
    view.height = height;
    return read;
}

void AdmittedPage::writePictures(QDataStream& out) const
{
    out << quint32(decoded.size());
    for (const auto& [key, picture] : decoded) {
        const QImage image = picture.toImage();
        const QImage plain = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                            : QImage::Format_RGB32);
        out << key << qint32(plain.width()) << qint32(plain.height()) << qint32(plain.format());
        out.writeRawData(reinterpret_cast<const char*>(plain.constBits()), int(plain.sizeInBytes()));
    }
}

bool AdmittedPage::readPictures(QDataStream& in)
{
    quint32 n = 0;
    in >> n;
    qint64 pixels = 0;
    std::map<QString, QPixmap> images;
    for (; n > 0; --n) {
        QString key;
        qint32 width = 0, height = 0, format = 0;
        in >> key >> width >> height >> format;
        if (in.status() != QDataStream::Ok || !pictures.count(key) || images.count(key) || width <= 0 ||
            height <= 0 || !handedBackFormat(format))
            return false;
        pixels += qint64(width) * height;
        if (pixels > maxPagePixels)
            return false;
        QImage image(width, height, QImage::Format(format));
        if (image.isNull() ||
            in.readRawData(reinterpret_cast<char*>(image.bits()), int(image.sizeInBytes())) != image.sizeInBytes())
            return false;
        images.emplace(key, QPixmap::fromImage(std::move(image)));
    }
    if (in.status() != QDataStream::Ok)
        return false;
    decoded = std::move(images);
    return true;
}

} // namespace platform::helpfile
