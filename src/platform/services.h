#pragma once
// Everything the windows ask of the desktop goes through these small interfaces:
// the program installs the real ones, tests install doubles that record and script.
#include <QColor>
#include <QRect>
#include <QStringList>
#include <array>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QPrinter;
class QWidget;

namespace platform {

// Exception: an error a handler raised, as the window framework shows it (error symbol,
// the application's title); Error: an error box the program words itself ("Fehler").
enum class MsgKind { Plain, Information, Warning, Error, Confirmation, Exception };
enum class Answer { Ok, Yes, No, Cancel };
enum Button { ButtonOk = 1, ButtonYes = 2, ButtonNo = 4, ButtonCancel = 8 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // A message box with the single button "OK".
    virtual void show(MsgKind kind, const QString& text) = 0;
    // A question with the given buttons (an OR of Button); returns the one pressed.
    // `defaultButton`, one of them, is the one Return presses; 0 leaves that to the box.
    virtual Answer ask(MsgKind kind, const QString& text, int buttons, int defaultButton = 0) = 0;
};

class WindowService {
public:
    virtual ~WindowService() = default;
    // Shows a window modally and returns its result once it is closed.
    virtual int execModal(QDialog* window) = 0;
};

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void setHelpFile(const QString& path) = 0;
    virtual QString helpFile() const = 0;
    virtual void showContext(int context) = 0;
    // Closes any help window the program opened.
    virtual void quit() = 0;
    // Does ahead, while the program is idle, what the first request would wait for; the
    // program calls it once its main window has been painted.
    virtual void getReady() {}
};

class ShellService {
public:
    virtual ~ShellService() = default;
    virtual void openUrl(const QString& url) = 0;
    // Starts a program without a shell. Returns a value above 32 when it started,
    // otherwise the error code of the table the main window reports (2 = file not found, ...).
    virtual int startProgram(const QString& path, const QString& workingFolder) = 0;
};

// A monitor of the desktop: its whole area, and the work area that task bars leave on it.
struct Monitor {
    QRect area;
    QRect workArea;
    bool operator==(const Monitor&) const = default;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    // The primary monitor's area and work area.
    virtual QRect screen() const = 0;
    virtual QRect workArea() const = 0;
    // Every monitor, the primary one first.
    virtual std::vector<Monitor> monitors() const = 0;
    // The band of the screen outside the work area; none when it cannot be told.
    virtual std::optional<QRect> taskbar() const = 0;
    virtual bool taskbarAutoHide() const = 0;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a WAV file without waiting; false when it cannot be played.
    virtual bool play(const QString& path) = 0;
};

// Whether the save dialog itself asks before it lets an existing file be named.
enum class Replacing { Ask, Silent };

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file's full path; empty when cancelled. `filter` as Qt's name filters; a
    // filter without a pattern in brackets is shown as it stands and lists every file.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter, Replacing replacing) = 0;
    virtual QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
};

class ColourDialogService {
public:
    virtual ~ColourDialogService() = default;
    // The colour dialog with its 16 custom colours, which it may change.
    // Returns false when cancelled.
    virtual bool chooseColour(QWidget* parent, QColor& colour, std::array<QColor, 16>& custom) = 0;
};

class PrintService {
public:
    virtual ~PrintService() = default;
    // The print dialog for `printer`; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

MessageService& messages();
WindowService& windows();
HelpService& help();
ShellService& shell();
ScreenService& screen();
SoundService& sound();
FileDialogService& fileDialogs();
ColourDialogService& colourDialog();
PrintService& printing();

// Deletes every service made or installed. A service may own Qt objects (the sound player's
// sound effect, the help window), which must go while the application object still exists;
// the application object calls this as it ends.
void releaseServices();

// Replace a service (tests); nullptr puts the real one back.
void install(std::unique_ptr<MessageService> service);
void install(std::unique_ptr<WindowService> service);
void install(std::unique_ptr<HelpService> service);
void install(std::unique_ptr<ShellService> service);
void install(std::unique_ptr<ScreenService> service);
void install(std::unique_ptr<SoundService> service);
void install(std::unique_ptr<FileDialogService> service);
void install(std::unique_ptr<ColourDialogService> service);
void install(std::unique_ptr<PrintService> service);

} // namespace platform
