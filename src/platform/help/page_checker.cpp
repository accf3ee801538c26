// The checker's side: the program started for one page, with no window. It reads the page
// from its standard input, decodes its pictures, lays it out and draws its first screen as
// the help window's text browser will, and writes the decoded pictures into its answer file.
// It sets its limits on itself before it reads the page; whatever exceeds them ends it, and
// the page is refused.
#include "page_check.h"

#include "platform/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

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

// The answer: the CPU time the layout took, then the decoded pictures.
bool writeAnswer(const AdmittedPage& page, qint32 layoutMs)
{
    QFile file;
    if (!file.open(pageCheckerAnswer, QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out << layoutMs;
    page.writePictures(out);
    return out.status() == QDataStream::Ok && file.flush();
}

// Its address space; its CPU time, to the millisecond by SIGPROF, and in whole seconds by
// SIGXCPU and then SIGKILL, should the first not end it; no core file; and it ends with the
// program that started it (`parent`), also when that has ended already.
bool limitItself(const char* parent)
{
    const rlimit memory{rlim_t(checkMemory), rlim_t(checkMemory)};
    const rlimit cpu{rlim_t(checkCpuSeconds), rlim_t(checkCpuSeconds + 1)};
    const rlimit noCore{0, 0};
    itimerval budget{};
    budget.it_value.tv_sec = checkCpuMs / 1000;
    budget.it_value.tv_usec = (checkCpuMs % 1000) * 1000;
    bool limited = setrlimit(RLIMIT_CPU, &cpu) == 0 && setrlimit(RLIMIT_CORE, &noCore) == 0 &&
                   setitimer(ITIMER_PROF, &budget, nullptr) == 0 && prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
#ifndef __SANITIZE_ADDRESS__ // the address sanitizer reserves terabytes of address space
    limited = limited && setrlimit(RLIMIT_AS, &memory) == 0;
#else
    Q_UNUSED(memory);
#endif
    return limited && std::strtoll(parent, nullptr, 10) == getppid();
}

} // namespace

int runPageCheckerIfAsked(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], pageCheckerArgument) != 0)
        return -1;
    if (!limitItself(argv[2]))
        return CheckerProcess::notRun;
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
    auto& [page, view] = *request;
    if (!decodePictures(page))
        return 3;
    const std::clock_t layoutStart = std::clock();
    layOut(page, view);
    const qint64 layoutMs = qint64(std::clock() - layoutStart) * 1000 / CLOCKS_PER_SEC;
    return writeAnswer(page, qint32(std::min<qint64>(layoutMs, INT32_MAX))) ? 0 : 2;
}

} // namespace platform::helpfile
