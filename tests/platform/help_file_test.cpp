// The help file kept in the repository: compiled from its sources as they are now, a page
// for every context number the program's windows ask for, links that stay inside the file;
// and a damaged or foreign file that is refused with a message instead of shown, or shows the
// same pages at every opening.
#include "help_checks.h"
#include "help_files.h"
#include "platform/help/chm_archive.h"
#include "platform/help/chm_format.h"
#include "platform/help/help_window.h"
#include "platform/help/help_service.h"
#include "platform/help/page_budget.h"
#include "support/fake_services.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QTextBrowser>
#include <QtEndian>
#include <QImage>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>

using platform::helpfile::ChmArchive;

namespace {

// The help project: the pages it compiles, its default page and its context map.
struct Project {
    QStringList files;
    QString defaultTopic;
    std::map<std::uint32_t, QString> contexts;
};

Project project()
{
    Project p;
    QString section;
    std::map<QString, QString> alias;
    std::map<QString, std::uint32_t> numbers;
    const QString text = QString::fromLatin1(helpfiles::read(helpfiles::sourceFolder() + "/Zarpel_Turnier-Hilfe.hhp"));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line;
        } else if (section == "[OPTIONS]" && line.startsWith("Default topic=")) {
            p.defaultTopic = line.mid(14);
        } else if (section == "[FILES]") {
            p.files << line;
        } else if (section == "[ALIAS]") {
            alias[line.section(QLatin1Char('='), 0, 0)] = line.section(QLatin1Char('='), 1);
        } else if (section == "[MAP]") {
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (parts.size() == 3 && parts[0] == "#define")
                numbers[parts[1]] = parts[2].toUInt();
        }
    }
    for (const auto& [name, number] : numbers)
        p.contexts[number] = QLatin1Char('/') + alias[name];
    return p;
}

std::unique_ptr<ChmArchive> shipped()
{
    ChmArchive::Failure why = ChmArchive::Failure::None;
    auto archive = ChmArchive::open(helpfiles::shippedPath(), &why);
    EXPECT_EQ(why, ChmArchive::Failure::None);
    return archive;
}

// A source changed without compiling the file again fails here: every page and picture of
// the project is in the file byte for byte, nothing else is, and the map is the project's.
TEST(HelpFile, IsCompiledFromItsSourcesAsTheyAreNow)
{
    const auto archive = shipped();
    ASSERT_TRUE(archive);
    const Project source = project();
    ASSERT_GE(source.files.size(), 10);
    std::set<QString> expected;
    for (const QString& file : source.files) {
        SCOPED_TRACE(file.toStdString());
        expected.insert(QLatin1Char('/') + file);
        const auto stored = archive->read(QLatin1Char('/') + file);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(*stored == helpfiles::read(helpfiles::sourceFolder() + QLatin1Char('/') + file))
            << "compile the help again: scripts/build_help.sh";
    }
    std::set<QString> stored;
    for (const QString& file : archive->files())
        if (file != "/_#_README_#_") // the compiler's own note
            stored.insert(file);
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(archive->contentsPage(), QLatin1Char('/') + source.defaultTopic);
    EXPECT_EQ(archive->contexts(), source.contexts);

    // And no page of the sources is left out of the project.
    QDirIterator pages(helpfiles::sourceFolder(), {"*.htm", "*.png", "*.css"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next().mid(helpfiles::sourceFolder().size());
        EXPECT_TRUE(expected.count(page)) << page.toStdString();
    }
}

// The context numbers of every help call in the program's windows.
std::set<int> contextsOfTheWindows()
{
    std::set<int> found;
    const QRegularExpression call(QStringLiteral(R"(help\(\)\s*\.\s*showContext\s*\(([^)]*)\))"));
    QDirIterator sources(QStringLiteral(TURNIER_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        const QString code = QString::fromUtf8(helpfiles::read(path));
        for (auto m = call.globalMatch(code); m.hasNext();) {
            bool number = false;
            const int context = m.next().captured(1).trimmed().toInt(&number);
            EXPECT_TRUE(number) << "a help call whose context is no number: " << path.toStdString();
            if (number)
                found.insert(context);
        }
    }
    return found;
}

TEST(HelpFile, EveryContextOfTheProgramsWindowsHasItsPage)
{
    const std::set<int> contexts = contextsOfTheWindows();
    ASSERT_TRUE(contexts.count(150) && contexts.count(600)) << "the scan of the help calls found too little";
    const auto archive = shipped();
    ASSERT_TRUE(archive);
    for (int context : contexts) {
        const auto page = archive->contexts().find(std::uint32_t(context));
        ASSERT_NE(page, archive->contexts().end()) << "no page for help context " << context;
        EXPECT_NE(page->second, archive->contentsPage()) << context;
        EXPECT_TRUE(archive->read(page->second).has_value()) << context;
    }
}

// Every link, picture and style sheet of every page names a file inside the help file (and
// an anchor on that page); none leads out of it.
TEST(HelpFile, EveryLinkOfEveryPageResolvesInsideTheFile)
{
    const auto archive = shipped();
    ASSERT_TRUE(archive);
    const QRegularExpression reference(QStringLiteral(R"re(\b(href|src)\s*=\s*"([^"]*)")re"));
    int pages = 0, links = 0, pictures = 0;
    for (const QString& page : archive->files()) {
        if (!page.endsWith(".htm"))
            continue;
        ++pages;
        const QString html = QString::fromLatin1(*archive->read(page));
        EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
        const QUrl base(QStringLiteral("hilfe:") + page);
        for (auto m = reference.globalMatch(html); m.hasNext();) {
            const auto match = m.next();
            const QUrl link(match.captured(2));
            SCOPED_TRACE((page + " -> " + match.captured(2)).toStdString());
            ASSERT_TRUE(link.isRelative()) << "a link out of the help file";
            const QUrl target = base.resolved(link);
            ASSERT_TRUE(archive->contains(target.path()));
            const auto bytes = archive->read(target.path());
            ASSERT_TRUE(bytes.has_value());
            if (target.hasFragment()) {
                const QString id = QStringLiteral("id=\"%1\"").arg(target.fragment());
                EXPECT_TRUE(QString::fromLatin1(*bytes).contains(id));
            }
            if (match.captured(1) == "src") {
                EXPECT_FALSE(QImage::fromData(*bytes).isNull());
                ++pictures;
            }
            ++links;
        }
    }
    EXPECT_GE(pages, 10);
    EXPECT_GE(links, 50);
    EXPECT_GE(pictures, 3);
}

// Every page shows in the help window, and uses no more than a quarter of any bound of what a
// page may lay out: the help has room to grow.
TEST(HelpFile, EveryPageShowsWithRoomInItsBudget)
{
    namespace budget = platform::helpfile::budget;
    std::shared_ptr<const ChmArchive> archive = shipped();
    ASSERT_TRUE(archive);
    fake::Services doubles;
    int pages = 0;
    for (const QString& page : archive->files()) {
        if (!page.endsWith(".htm"))
            continue;
        SCOPED_TRACE(page.toStdString());
        ++pages;
        platform::helpfile::HelpWindow window;
        std::vector<platform::helpfile::Verdict> verdicts;
        QObject::connect(&window, &platform::helpfile::HelpWindow::decided,
                         [&](platform::helpfile::Verdict verdict) { verdicts.push_back(verdict); });
        window.showPage(archive, page);
        ASSERT_TRUE(helpchecks::settled(&window));
        EXPECT_EQ(verdicts, std::vector{platform::helpfile::Verdict::Prepared});
        EXPECT_EQ(window.currentPage(), page);

        const QByteArray bytes = *archive->read(page);
        QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
        const QString text = decoder.decode(bytes);
        const auto shape = platform::helpfile::surveyPage(text);
        ASSERT_TRUE(shape.has_value());
        qint64 styleWork = 0;
        for (const QString& sheet : shape->styleSheets)
            styleWork += platform::helpfile::styleWork(
                *shape, platform::helpfile::surveyStyle(QString::fromUtf8(*archive->read('/' + sheet))));
        EXPECT_LE(shape->work, budget::work / 4);
        EXPECT_LE(shape->cells, budget::cells / 4);
        EXPECT_LE(shape->depth, budget::depth / 4);
        EXPECT_LE(shape->tableDepth, budget::tableDepth / 4);
        EXPECT_LE(shape->longestWord, budget::word / 4);
        EXPECT_LE(shape->pictures.size(), budget::pictures / 4);
        EXPECT_LE(shape->styleSheets.size() + shape->styles.size(), budget::styleSheets / 4);
        EXPECT_LE(styleWork, budget::styleWork / 4);
    }
    EXPECT_GE(pages, 10);
    EXPECT_TRUE(doubles.messages->shown.empty());
}

// Truncated, spoilt at random and random files: each is opened whole or refused, and
// whatever opens gives its pages without the reader ever leaving its bounds.
TEST(HelpFile, SpoiltCopiesAreReadOrRefusedButNeverCrashTheReader)
{
    const QByteArray original = helpfiles::shipped();
    ASSERT_GT(original.size(), 1000);
    QTemporaryDir folder;
    const QString path = folder.filePath("spoilt.chm");
    std::mt19937 random(22);
    int opened = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = original;
        if (round < 100) {
            bytes.truncate(qsizetype(random() % quint32(original.size())));
        } else if (round < 380) {
            for (int n = 1 + int(random() % 16); n > 0; --n)
                bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
        } else {
            for (char& b : bytes)
                b = char(random());
        }
        ASSERT_TRUE(helpfiles::save(path, bytes));
        ChmArchive::Failure why = ChmArchive::Failure::None;
        const auto archive = ChmArchive::open(path, &why);
        if (!archive) {
            EXPECT_EQ(why, ChmArchive::Failure::Unreadable);
            ++refused;
            continue;
        }
        ++opened;
        for (const QString& page : archive->files())
            archive->read(page);
        for (int context : {150, 350, 600, 1050, 1150, 3100, 0, -1})
            archive->read(archive->pageOf(context));
    }
    EXPECT_GT(refused, 100);
    EXPECT_GT(opened, 0); // spoilt pages are refused one by one, not the whole file
}

// Through the help service: the message, and no help window.
class HelpFileMessages : public ::testing::Test {
protected:
    void write(const QByteArray& bytes) { ASSERT_TRUE(helpfiles::save(path, bytes)); }
    QStringList shownFor(int context)
    {
        doubles.messages->shown.clear();
        help.showContext(context);
        EXPECT_TRUE(helpchecks::settled(help));
        EXPECT_EQ(help.window(), nullptr);
        return doubles.messages->texts();
    }
    fake::Services doubles;
    QTemporaryDir folder;
    QString path = folder.filePath("Zarpel_Turnier-Hilfe.chm");
    platform::RealHelpService help;
    void SetUp() override { help.setHelpFile(path); }
};

TEST_F(HelpFileMessages, ADamagedOrForeignFileIsReportedInGerman)
{
    const QString damaged = "Die Hilfe-Datei kann nicht gelesen werden: Sie ist beschädigt oder keine Hilfe-Datei.\n" + path;
    std::mt19937 random(7);
    QByteArray noise(70000, '\0');
    for (char& b : noise)
        b = char(random());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    const QByteArray original = helpfiles::shipped();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"cut in half", original.left(original.size() / 2)},
        {"cut by one byte", original.left(original.size() - 1)},
        {"random bytes", noise},
        {"a picture", png},
        {"only the signature", QByteArray("ITSF")},
    };
    for (const Case& c : cases) {
        write(c.bytes);
        EXPECT_EQ(shownFor(600), QStringList{damaged}) << c.what;
        EXPECT_EQ(doubles.messages->shown[0].kind, platform::MsgKind::Error) << c.what;
    }
}

TEST_F(HelpFileMessages, AMissingFileIsReportedAsAtTheStart)
{
    EXPECT_EQ(shownFor(150), QStringList{"Hilfe-Datei nicht gefunden\n" + path});
}

// Memory given back holds the bytes its last user left: blocks of the sizes the help
// library takes for decompressing are filled with `pattern` and freed, so the library gets
// them again. A fence keeps them from the top of the heap, which would go back to the system.
class UsedMemory {
public:
    explicit UsedMemory(char pattern)
    {
        std::vector<void*> blocks;
        for (std::size_t size : {32768u, 32768u + 6144u, 65536u, 131072u - 64u})
            for (int i = 0; i < 6; ++i) {
                void* block = std::malloc(size);
                std::memset(block, pattern, size);
                blocks.push_back(block);
            }
        fence = std::malloc(64);
        for (void* block : blocks)
            std::free(block);
    }
    ~UsedMemory() { std::free(fence); }
    UsedMemory(const UsedMemory&) = delete;
    UsedMemory& operator=(const UsedMemory&) = delete;

private:
    void* fence = nullptr;
};

// Copies of the shipped file with a few bytes changed inside its compressed pages pass the
// check of its headers; the help library may then decompress parts of them out of memory that
// nothing wrote. Each copy is opened twice, that memory holding other bytes each time: it
// shows the same page for every context both times, with every file of it the same, or it is
// refused with the message. A page that cannot be read whole is never shown.
class DamagedHelpCopies : public ::testing::Test {
protected:
    struct Opening {
        QStringList shown;                  // per context: the message, or the page and its text
        std::map<QString, QString> read; // every stored file as read, "-" when it cannot be
    };

    // Short enough to show two of them side by side when they differ.
    static QString fingerprint(const QByteArray& bytes)
    {
        return QString::number(bytes.size()) + ':' +
               QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12));
    }

    Opening open(char pattern)
    {
        const UsedMemory used(pattern);
        Opening o;
        platform::RealHelpService help;
        help.setHelpFile(path);
        for (int context : contexts) {
            doubles.messages->shown.clear();
            const QString before = help.window() ? help.window()->currentPage() : QString();
            help.showContext(context);
            EXPECT_TRUE(helpchecks::settled(help));
            platform::helpfile::HelpWindow* window = help.window();
            if (!doubles.messages->shown.empty()) {
                // the page shown before, if any, stays
                EXPECT_EQ(window ? window->currentPage() : QString(), before);
                o.shown << doubles.messages->texts().join('|');
            } else if (window) {
                o.shown << window->currentPage() + '\n' + fingerprint(window->page->toPlainText().toUtf8());
            } else {
                ADD_FAILURE() << "neither a page nor a message for context " << context;
            }
        }
        if (const auto archive = ChmArchive::open(path)) {
            for (const QString& file : archive->files()) {
                const auto bytes = archive->read(file);
                o.read[file] = bytes ? fingerprint(*bytes) : QStringLiteral("-");
            }
            // What the window showed, it could read whole.
            for (std::size_t i = 0; i < std::size(contexts); ++i) {
                const QString page = archive->pageOf(contexts[i]);
                if (!archive->read(page))
                    EXPECT_FALSE(o.shown.value(qsizetype(i)).startsWith(page + '\n')) << page.toStdString();
            }
        }
        return o;
    }

    static constexpr int contexts[] = {150, 350, 600, 1050, 1150, 3100, 4711};
    fake::Services doubles;
    QTemporaryDir folder;
    QString path = folder.filePath("Zarpel_Turnier-Hilfe.chm");
};

TEST_F(DamagedHelpCopies, ShowTheSamePagesAtEveryOpeningOrAreRefused)
{
    const QByteArray original = helpfiles::shipped();
    const auto directory = chm::soundDirectory(original);
    ASSERT_TRUE(directory.has_value());
    const quint64 dataAt = qFromLittleEndian<quint64>(original.constData() + 88);
    quint64 from = 0, length = 0;
    for (const chm::Entry& e : *directory)
        if (e.name == "::DataSpace/Storage/MSCompressed/Content") {
            from = dataAt + e.offset;
            length = e.length;
        }
    ASSERT_GT(length, 1000u);

    std::mt19937 random(26);
    int refused = 0, shown = 0, pageRefused = 0;
    for (int copy = 0; copy < 30; ++copy) {
        QByteArray bytes = original;
        for (int n = 1 + int(random() % 3); n > 0; --n)
            bytes[qsizetype(from + random() % length)] = char(random());
        ASSERT_TRUE(helpfiles::save(path, bytes));
        SCOPED_TRACE("copy " + std::to_string(copy));
        const Opening first = open('A'), second = open('Z');
        EXPECT_EQ(first.shown, second.shown);
        EXPECT_EQ(first.read, second.read);
        const auto isMessage = [](const QString& outcome) { return outcome.startsWith("Die Hilfe-Datei"); };
        const auto messages = std::count_if(first.shown.begin(), first.shown.end(), isMessage);
        refused += int(messages);
        shown += int(first.shown.size() - messages);
        pageRefused += messages > 0 && messages < first.shown.size();
    }
    // Every way out was taken: whole files refused, pages shown, single pages refused.
    EXPECT_GT(refused, 0);
    EXPECT_GT(shown, 0);
    EXPECT_GT(pageRefused, 0);
}

} // namespace
