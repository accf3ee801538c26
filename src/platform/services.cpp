#include "platform/services.h"

#include "platform/real_services.h"

namespace platform {
namespace {

template <typename Service, typename Real>
struct Slot {
    std::unique_ptr<Service> current;
    Service& get()
    {
        if (!current)
            current = std::make_unique<Real>();
        return *current;
    }
};

Slot<MessageService, RealMessageService> messageSlot;
Slot<WindowService, RealWindowService> windowSlot;
Slot<HelpService, RealHelpService> helpSlot;
Slot<ShellService, RealShellService> shellSlot;
Slot<ScreenService, RealScreenService> screenSlot;
Slot<SoundService, RealSoundService> soundSlot;
Slot<FileDialogService, RealFileDialogService> fileDialogSlot;
Slot<ColourDialogService, RealColourDialogService> colourDialogSlot;
Slot<PrintService, RealPrintService> printSlot;

} // namespace

MessageService& messages() { return messageSlot.get(); }
WindowService& windows() { return windowSlot.get(); }
HelpService& help() { return helpSlot.get(); }
ShellService& shell() { return shellSlot.get(); }
ScreenService& screen() { return screenSlot.get(); }
SoundService& sound() { return soundSlot.get(); }
FileDialogService& fileDialogs() { return fileDialogSlot.get(); }
ColourDialogService& colourDialog() { return colourDialogSlot.get(); }
PrintService& printing() { return printSlot.get(); }

void releaseServices()
{
    // The sound player first: its sound effect needs the multimedia back end, which
    // ends with the application object.
    soundSlot.current.reset();
    helpSlot.current.reset();
    messageSlot.current.reset();
    windowSlot.current.reset();
    shellSlot.current.reset();
    screenSlot.current.reset();
    fileDialogSlot.current.reset();
    colourDialogSlot.current.reset();
    printSlot.current.reset();
}

void install(std::unique_ptr<MessageService> service) { messageSlot.current = std::move(service); }
void install(std::unique_ptr<WindowService> service) { windowSlot.current = std::move(service); }
void install(std::unique_ptr<HelpService> service) { helpSlot.current = std::move(service); }
void install(std::unique_ptr<ShellService> service) { shellSlot.current = std::move(service); }
void install(std::unique_ptr<ScreenService> service) { screenSlot.current = std::move(service); }
void install(std::unique_ptr<SoundService> service) { soundSlot.current = std::move(service); }
void install(std::unique_ptr<FileDialogService> service) { fileDialogSlot.current = std::move(service); }
void install(std::unique_ptr<ColourDialogService> service) { colourDialogSlot.current = std::move(service); }
void install(std::unique_ptr<PrintService> service) { printSlot.current = std::move(service); }

} // namespace platform
