#pragma once
#include "help/help_service.h"
#include "platform/services.h"

#include <QObject>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// One box at a time: a message that comes while a box is open follows once it is answered,
// a question then is refused (the answer of closing it). A box stands over the window whose work
// raised it, which is not deleted until the box is answered (modality.h).
class RealMessageService : public MessageService {
public:
    void show(MsgKind kind, const QString& text) override;
    Answer ask(MsgKind kind, const QString& text, int buttons, int defaultButton = 0) override;
private:
    static Answer closedAnswer(int buttons);
    void showNext();
    int open = 0;
    std::vector<std::pair<MsgKind, QString>> later;
    QObject queue; // the context of the calls that show them
};

class RealWindowService : public WindowService {
public:
    int execModal(QDialog* window) override;
};

class RealShellService : public ShellService {
public:
    void openUrl(const QString& url) override;
    int startProgram(const QString& path, const QString& workingFolder) override;
};

class RealScreenService : public ScreenService {
public:
    QRect screen() const override;
    QRect workArea() const override;
    std::vector<Monitor> monitors() const override;
    std::optional<QRect> taskbar() const override;
    bool taskbarAutoHide() const override { return false; }
};

// Plays through the sound module beside the program ("turnier_sound"), loaded at the
// first sound: a start without sounds never loads the multimedia libraries.
class RealSoundService : public SoundService {
public:
    // `moduleFolder`: where the module lies; empty for the program's folder.
    explicit RealSoundService(const QString& moduleFolder = {});
    ~RealSoundService() override;
    bool play(const QString& path) override;
private:
    QString folder;
    std::unique_ptr<SoundService> player;
    bool loaded = false;
};

class RealFileDialogService : public FileDialogService {
public:
    QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                     Replacing replacing) override;
    QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder) override;
};

class RealColourDialogService : public ColourDialogService {
public:
    bool chooseColour(QWidget* parent, QColor& colour, std::array<QColor, 16>& custom) override;
};

class RealPrintService : public PrintService {
public:
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
};

// The band between a screen and its work area (the taskbar), at the side where it lies.
QRect taskbarBand(const QRect& screen, const QRect& workArea);

} // namespace platform
