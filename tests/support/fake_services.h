#pragma once
// Test doubles of the desktop services: they record what the program showed and
// give scripted answers, so windows run headless and never block.
#include "platform/services.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <array>
#include <deque>
#include <optional>
#include <vector>

namespace fake {

struct Shown {
    platform::MsgKind kind;
    QString text;
    int buttons;
    int defaultButton = 0; // the button Return presses; 0 when the box chooses
};

class Messages : public platform::MessageService {
public:
    void show(platform::MsgKind kind, const QString& text) override;
    platform::Answer ask(platform::MsgKind kind, const QString& text, int buttons, int defaultButton = 0) override;
    std::vector<Shown> shown;
    // Answers given in order; when none is left, the first button offered.
    std::deque<platform::Answer> answers;
    QStringList texts() const;
};

// Shows the window without blocking and returns at once. Qt still holds back the mouse and
// the keyboard from the other windows, but the handler guard lets their presses through.
class Windows : public platform::WindowService {
public:
    int execModal(QDialog* window) override;
    std::vector<QPointer<QDialog>> opened;
    int result = QDialog::Rejected;
};

class Help : public platform::HelpService {
public:
    void setHelpFile(const QString& path) override { file = path; }
    QString helpFile() const override { return file; }
    void showContext(int context) override { contexts.push_back(context); }
    void quit() override { ++quits; }
    QString file;
    std::vector<int> contexts;
    int quits = 0;
};

class Shell : public platform::ShellService {
public:
    void openUrl(const QString& url) override { urls << url; }
    int startProgram(const QString& path, const QString& folder) override;
    QStringList urls;
    QStringList started;
    // What startProgram returns; real checks of the file are not made.
    int startResult = 42;
};

class Screen : public platform::ScreenService {
public:
    QRect screen() const override { return screenRect; }
    QRect workArea() const override { return work; }
    // The primary monitor of `screenRect` and `work`, then `others`.
    std::vector<platform::Monitor> monitors() const override;
    std::optional<QRect> taskbar() const override { return bar; }
    bool taskbarAutoHide() const override { return autoHide; }
    QRect screenRect{0, 0, 1280, 1024};
    QRect work{0, 0, 1280, 984};
    std::vector<platform::Monitor> others;
    std::optional<QRect> bar = QRect(0, 984, 1280, 40);
    bool autoHide = false;
};

class Sound : public platform::SoundService {
public:
    bool play(const QString& path) override;
    QStringList played;
};

// File dialogs answer from queues; an empty queue means "cancelled".
class FileDialogs : public platform::FileDialogService {
public:
    QString openFile(QWidget*, const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget*, const QString& caption, const QString& folder, const QString& filter,
                     platform::Replacing replacing) override;
    QString chooseFolder(QWidget*, const QString& caption, const QString& folder) override;
    std::deque<QString> openAnswers, saveAnswers, folderAnswers;
    struct Asked {
        QString kind, caption, folder, filter;
        platform::Replacing replacing = platform::Replacing::Ask;
    };
    std::vector<Asked> asked;
};

class ColourDialog : public platform::ColourDialogService {
public:
    bool chooseColour(QWidget*, QColor& colour, std::array<QColor, 16>& custom) override;
    // The colour picked; none = cancelled. `customAfter`, when set, replaces the custom colours.
    std::optional<QColor> answer;
    std::optional<std::array<QColor, 16>> customAfter;
    std::array<QColor, 16> customSeen;
    int calls = 0;
};

class Printing : public platform::PrintService {
public:
    bool choosePrinter(QWidget*, QPrinter& printer) override;
    // When set, the printer prints into this PDF file; false answers "cancelled".
    QString pdfFile;
    bool accept = true;
    int calls = 0;
};

// Installs a fresh set of doubles and hands out pointers to them.
struct Services {
    Services();
    ~Services();
    Messages* messages;
    Windows* windows;
    Help* help;
    Shell* shell;
    Screen* screen;
    Sound* sound;
    FileDialogs* fileDialogs;
    ColourDialog* colourDialog;
    Printing* printing;
};

} // namespace fake
