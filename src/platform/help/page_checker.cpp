// The checker's side: the program started for one page, with no window. It reads the page
// from its standard input, decodes its pictures, lays it out and draws its first screen as
// the help window's text browser will, and hands the decoded pictures back on its standard
// output. It runs under the limits its starter set (page_check.cpp); whatever exceeds them
// ends it, and the page is refused.
#include "page_check.h"

#include "platform/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>

#include <cstdio>
#include <ctime>
#include <cstring>

namespace platform::helpfile {

namespace {

// A picture is decoded as the help window showed it before: a picture that does not decode
// is shown empty; pictures of more pixels together than a page may show refuse the page.
bool decodePictures(AdmittedPage& page)
{
    qint64 pixels = 0;
    for (const auto& [key, bytes] : page.pictures) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        pixels += qint64(image.width()) * image.height();
        if (pixels > maxPagePixels)
            return false;
        page.decoded.emplace(key, QPixmap::fromImage(image));
    }
    return true;
}

// The page's document, its files given as the window gives them.
class CheckedDocument : public QTextDocument {
public:
    explicit CheckedDocument(const AdmittedPage& page) : page(page) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override { return page.resource(type, name); }

private:
    const AdmittedPage& page;
};

// As the text browser lays the page out, and draws what it shows first.
void layOut(const AdmittedPage& page, const PageView& view)
{
    CheckedDocument document(page);
    document.setDefaultFont(view.font);
    document.setBaseUrl(page.url);
    document.setHtml(page.text);
    document.setTextWidth(view.width);
    document.documentLayout()->documentSize();
    QImage screen(view.width, view.height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    document.drawContents(&painter, QRectF(screen.rect()));
}

// The decoded pictures into the file the window gave, which exists already.
bool writePictures(const AdmittedPage& page, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    page.writePictures(out);
    return out.status() == QDataStream::Ok && file.flush();
}

bool writeReply(qint32 layoutMs)
{
    QFile file;
    if (!file.open(stdout, QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << layoutMs;
    return out.status() == QDataStream::Ok && file.flush();
}

} // namespace

int runPageCheckerIfAsked(int argc, char** argv)
{
    if (argc != 2 || std::strcmp(argv[1], pageCheckerArgument) != 0)
        return -1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    substituteWindowsFonts();
    // No single picture may take more than all of a page's pictures may.
    QImageReader::setAllocationLimit(int(maxPagePixels * 4 / (1024 * 1024)) + 1);

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    auto request = AdmittedPage::fromRequest(in.readAll());
    if (!request)
        return 2;
    auto& [page, asked] = *request;
    if (!decodePictures(page))
        return 3;
    const std::clock_t layoutStart = std::clock();
    layOut(page, asked.view);
    const qint64 layoutMs = qint64(std::clock() - layoutStart) * 1000 / CLOCKS_PER_SEC;
    const bool written = writePictures(page, asked.picturesFile);
    return written && writeReply(qint32(std::min<qint64>(layoutMs, INT32_MAX))) ? 0 : 2;
}

} // namespace platform::helpfile
