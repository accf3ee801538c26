// The checker's side: the program started for one page, with no window. It makes itself
// ready (Qt, the fonts), waits for the word to go, reads the page from its standard input,
// decodes its pictures, lays it out and draws its first screen as the help window's text
// browser will, and writes the decoded pictures into its answer file. It sets its limits on
// itself before anything else; whatever exceeds them ends it, and the page is refused.
#include "page_check.h"

#include "platform/forms/fonts.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <poll.h>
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

// `resource` at most `soft` and `hard`, and never above what it was given.
bool atMost(int resource, rlim_t soft, rlim_t hard)
{
    rlimit given{};
    if (getrlimit(resource, &given) != 0)
        return false;
    rlimit lower{std::min(given.rlim_cur, soft), std::min(given.rlim_max, hard)};
    lower.rlim_cur = std::min(lower.rlim_cur, lower.rlim_max);
    return setrlimit(resource, &lower) == 0;
}

// Its address space; its CPU time, to the millisecond by SIGPROF, and in whole seconds by
// SIGXCPU and then SIGKILL, should the first not end it; no core file; each no more than
// the program that started it had. And it ends with that program (`parent`), also when that
// has ended already.
bool limitItself(const char* parent)
{
    itimerval budget{};
    budget.it_value.tv_sec = checkCpuMs / 1000;
    budget.it_value.tv_usec = (checkCpuMs % 1000) * 1000;
    bool limited = atMost(RLIMIT_CPU, checkCpuSeconds, checkCpuSeconds + 1) && atMost(RLIMIT_CORE, 0, 0) &&
                   setitimer(ITIMER_PROF, &budget, nullptr) == 0 && prctl(PR_SET_PDEATHSIG, SIGKILL) == 0;
#ifndef __SANITIZE_ADDRESS__ // the address sanitizer reserves terabytes of address space
    limited = limited && atMost(RLIMIT_AS, rlim_t(checkMemory), rlim_t(checkMemory));
#endif
    return limited && std::strtoll(parent, nullptr, 10) == getppid();
}

// Signals raised by the checker itself: its CPU limits, and the faults of its own code.
bool raisedByItself(int signal, const siginfo_t& info)
{
    if (info.si_code <= 0) // sent by a process (kill, tgkill, sigqueue): abort() sends it to itself
        return info.si_pid == getpid();
    switch (signal) {
    case SIGPROF: case SIGXCPU: case SIGSEGV: case SIGBUS: case SIGILL: case SIGFPE: case SIGTRAP: case SIGSYS:
        return true;
    default: // the terminal's, for instance
        return false;
    }
}

void whenSignalled(int signal, siginfo_t* info, void*)
{
    if (!raisedByItself(signal, *info))
        _exit(CheckerProcess::endedFromOutside);
    // Its own: it ends by that signal, as it would without this (SA_RESETHAND).
    raise(signal);
}

// Every signal that would end it tells whether it came from outside. It was started with all of
// them held, so none went by before this.
void watchSignals()
{
    struct sigaction watch {};
    watch.sa_sigaction = whenSignalled;
    watch.sa_flags = SA_SIGINFO | SA_RESETHAND;
    sigfillset(&watch.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal)
        switch (signal) {
        case SIGKILL: case SIGSTOP: case SIGCHLD: case SIGCONT: case SIGURG: case SIGWINCH:
        case SIGTSTP: case SIGTTIN: case SIGTTOU:
            break; // not caught, or not ending it
        default:
            sigaction(signal, &watch, nullptr); // the C library's own ones refuse
        }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Memory the page's work would take fresh from the system costs more than the work itself on
// some systems (each new page of memory a fault, in a virtual machine one of the host's too). The
// checker takes what a page of the help window's size usually needs while it waits, and keeps it.
constexpr size_t keptMemory = 6 * 1024 * 1024;

void keepMemoryReady()
{
    // Blocks this large would otherwise each be mapped anew, and freed memory returned at once;
    // the margins leave room for the allocator's own bookkeeping.
    mallopt(M_MMAP_THRESHOLD, int(2 * keptMemory));
    mallopt(M_TRIM_THRESHOLD, int(4 * keptMemory));
    // Written through a volatile pointer, or the compiler drops a block nothing reads.
    auto* block = static_cast<volatile unsigned char*>(std::malloc(keptMemory));
    if (!block)
        return;
    for (size_t at = 0; at < keptMemory; at += size_t(sysconf(_SC_PAGESIZE)))
        block[at] = 0;
    std::free(const_cast<unsigned char*>(block));
}

// What the first page would load anyway: the font database with the fonts, sizes and letters the
// help's pages use, the picture formats, its memory.
void makeReady()
{
    keepMemoryReady();
    QTextDocument document;
    document.setHtml(readinessSample());
    document.setTextWidth(600);
    QImage screen(600, int(document.size().height()) + 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&screen);
    document.drawContents(&painter);
    QImageReader::supportedImageFormats();
}

// The word to go has come already (or the window has let this checker go): it was started for
// a page, not ahead of one.
bool pageWaiting()
{
    pollfd go{pageCheckerGo, POLLIN, 0};
    return poll(&go, 1, 0) > 0;
}

// The word to go; none when the window let this checker go (or ended).
bool pageHandedOver()
{
    char word = 0;
    ssize_t n;
    while ((n = read(pageCheckerGo, &word, 1)) < 0 && errno == EINTR) {
    }
    return n == 1;
}

// Prepares the page handed over; the exit code.
int checkPage()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = in.readAll();
    auto request = AdmittedPage::fromRequest(bytes);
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

} // namespace

QString readinessSample()
{
    // Every letter a German page uses, in each font, size and face the help's style sheet gives its
    // elements (headings, text and its bold words, the line of links above, lists, a table of the
    // style sheet's kind, a hint), laid out under rules of the kinds that style sheet has.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ÄÖÜ abcdefghijklmnopqrstuvwxyz äöüß "
                                           "0123456789 .,;:!?()[]/-–—„“”‚‘’\"'&%+=*§°…·•");
    return QStringLiteral(
               "<html><head><style>body { font-family: \"DejaVu Sans\", Verdana, Arial, sans-serif; font-size: 10pt;"
               " color: #202020; background-color: #ffffff } h1 { font-size: 16pt; color: #1f4e79; margin-bottom: 6px }"
               " h2 { font-size: 12pt; color: #1f4e79; margin-top: 14px; margin-bottom: 4px }"
               " p.navi { font-size: 9pt; margin-bottom: 2px } p.tipp { background-color: #eef5e8; padding: 4px }"
               " table.liste { border-collapse: collapse; margin-top: 4px; margin-bottom: 4px }"
               " table.liste th { background-color: #dbe8f4; text-align: left; padding: 3px }"
               " table.liste td { padding: 3px; vertical-align: top }</style></head><body>"
               "<p class=\"navi\"><a href=\"a.htm\">%1</a></p><h1>%1</h1><h2>%1</h2><p>%1 <b>%1</b></p>"
               "<table class=\"liste\"><tr><th>Hilfe</th><th>Hilfe</th></tr><tr><td>Hilfe</td><td>Hilfe <b>Hilfe</b>"
               " <a href=\"a.htm\">Hilfe</a></td></tr></table><ul><li>Hilfe</li></ul><ol><li>Hilfe</li></ol>"
               "<p class=\"tipp\">Hilfe</p></body></html>")
        .arg(letters);
}

int runPageCheckerIfAsked(int argc, char** argv)
{
    if (argc != 3 || std::strcmp(argv[1], pageCheckerArgument) != 0)
        return -1;
    watchSignals();
    // Its own name in process lists, not that of the program's file ("exe").
    prctl(PR_SET_NAME, CheckerProcess::shortName);
    if (!limitItself(argv[2]))
        return CheckerProcess::notRun;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    substituteWindowsFonts();
    // No single picture may take more than all of a page's pictures may.
    QImageReader::setAllocationLimit(int(maxPagePixels * 4 / (1024 * 1024)) + 1);
    // Readying is for a checker started ahead, while the window waits for nothing: one started for a
    // page goes on at once, and the page loads what it needs.
    if (!pageWaiting())
        makeReady();
    // The window judges the page once this process has ended: it ends as soon as it has answered,
    // without taking Qt down.
    _exit(pageHandedOver() ? checkPage() : 0);
}

} // namespace platform::helpfile
