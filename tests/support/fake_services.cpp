#include "fake_services.h"

#include "platform/modal/modality.h"

#include <QFileInfo>
#include <QPrinter>
#include <memory>

namespace fake {

void Messages::show(platform::MsgKind kind, const QString& text)
{
    ask(kind, text, platform::ButtonOk);
}

platform::Answer Messages::ask(platform::MsgKind kind, const QString& text, int buttons, int defaultButton)
{
    shown.push_back({kind, text, buttons, defaultButton});
    if (!answers.empty()) {
        const platform::Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    if (buttons & platform::ButtonOk) return platform::Answer::Ok;
    if (buttons & platform::ButtonYes) return platform::Answer::Yes;
    if (buttons & platform::ButtonNo) return platform::Answer::No;
    return platform::Answer::Cancel;
}

QStringList Messages::texts() const
{
    QStringList list;
    for (const Shown& s : shown)
        list << s.text;
    return list;
}

int Windows::execModal(QDialog* window)
{
    opened.emplace_back(window);
    // No loop runs: the test goes on and may drive the other windows.
    platform::markShownWithoutLoop(window);
    window->show();
    return result;
}

int Shell::startProgram(const QString& path, const QString&)
{
    started << path;
    return startResult;
}

std::vector<platform::Monitor> Screen::monitors() const
{
    std::vector<platform::Monitor> all{{screenRect, work}};
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

bool Sound::play(const QString& path)
{
    played << path;
    return QFileInfo::exists(path);
}

namespace {

QString next(std::deque<QString>& answers)
{
    if (answers.empty())
        return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

} // namespace

QString FileDialogs::openFile(QWidget*, const QString& caption, const QString& folder, const QString& filter)
{
    asked.push_back({QStringLiteral("open"), caption, folder, filter});
    return next(openAnswers);
}

QString FileDialogs::saveFile(QWidget*, const QString& caption, const QString& folder, const QString& filter,
                              platform::Replacing replacing)
{
    asked.push_back({QStringLiteral("save"), caption, folder, filter, replacing});
    return next(saveAnswers);
}

QString FileDialogs::chooseFolder(QWidget*, const QString& caption, const QString& folder)
{
    asked.push_back({QStringLiteral("folder"), caption, folder, QString()});
    return next(folderAnswers);
}

bool ColourDialog::chooseColour(QWidget*, QColor& colour, std::array<QColor, 16>& custom)
{
    ++calls;
    customSeen = custom;
    if (customAfter)
        custom = *customAfter;
    if (!answer)
        return false;
    colour = *answer;
    return true;
}

bool Printing::choosePrinter(QWidget*, QPrinter& printer)
{
    ++calls;
    if (!pdfFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile);
    }
    return accept;
}

Services::Services()
{
    auto m = std::make_unique<Messages>();
    auto w = std::make_unique<Windows>();
    auto h = std::make_unique<Help>();
    auto sh = std::make_unique<Shell>();
    auto sc = std::make_unique<Screen>();
    auto so = std::make_unique<Sound>();
    auto fd = std::make_unique<FileDialogs>();
    auto cd = std::make_unique<ColourDialog>();
    auto pr = std::make_unique<Printing>();
    fileDialogs = fd.get();
    colourDialog = cd.get();
    printing = pr.get();
    messages = m.get();
    windows = w.get();
    help = h.get();
    shell = sh.get();
    screen = sc.get();
    sound = so.get();
    platform::install(std::move(m));
    platform::install(std::move(w));
    platform::install(std::move(h));
    platform::install(std::move(sh));
    platform::install(std::move(sc));
    platform::install(std::move(so));
    platform::install(std::move(fd));
    platform::install(std::move(cd));
    platform::install(std::move(pr));
}

Services::~Services()
{
    // Back to fresh doubles, never to the real desktop, so a stray box cannot block a test.
    platform::install(std::make_unique<Messages>());
    platform::install(std::make_unique<Windows>());
    platform::install(std::make_unique<Help>());
    platform::install(std::make_unique<Shell>());
    platform::install(std::make_unique<Screen>());
    platform::install(std::make_unique<Sound>());
    platform::install(std::make_unique<FileDialogs>());
    platform::install(std::make_unique<ColourDialog>());
    platform::install(std::make_unique<Printing>());
}

} // namespace fake
