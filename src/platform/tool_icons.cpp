#include "tool_icons.h"

#include <QFile>
#include <QGuiApplication>
#include <array>

namespace platform {

namespace {

// The built-in pictures behind the style's icons, by name and the sizes it holds. Asking
// the style itself searches the desktop's icon theme first and decodes every size
// (up to 128 pixels) of every picture, which took a third of the program's start-up.
struct Builtin {
    QStyle::StandardPixmap picture;
    const char* name;
    std::array<int, 3> sizes; // ascending; 0: none
};

const Builtin builtins[] = {
    {QStyle::SP_FileDialogNewFolder, "newdirectory", {16, 32, 128}},
    {QStyle::SP_FileDialogContentsView, "filecontents", {16, 32, 128}},
    {QStyle::SP_FileDialogListView, "viewlist", {16, 32, 128}},
    {QStyle::SP_FileDialogDetailedView, "viewdetailed", {16, 32, 128}},
    {QStyle::SP_FileDialogInfoView, "fileinfo", {16, 32, 128}},
    {QStyle::SP_DirHomeIcon, "dirclosed", {16, 32, 128}},
    {QStyle::SP_DesktopIcon, "desktop", {16}},
    {QStyle::SP_DriveHDIcon, "harddrive", {16}},
    {QStyle::SP_DialogCloseButton, "standardbutton-close", {16, 32, 128}},
    {QStyle::SP_BrowserReload, "refresh", {24, 32}},
    {QStyle::SP_MediaPause, "media-pause", {16, 32}},
    {QStyle::SP_MediaVolume, "media-volume", {16}},
};

QString builtinFile(const char* name, int size)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(QLatin1String(name))
        .arg(size);
}

// The sizes up to what the screen shows, and the next larger one to scale down from.
QIcon fromBuiltin(const Builtin& builtin, int size)
{
    const double needed = size * qGuiApp->devicePixelRatio();
    QIcon icon;
    for (int available : builtin.sizes) {
        if (available == 0)
            break;
        const QString file = builtinFile(builtin.name, available);
        if (!QFile::exists(file))
            return {};
        icon.addFile(file, QSize(available, available));
        if (available >= needed)
            break;
    }
    return icon;
}

} // namespace

QIcon toolIcon(const QStyle* style, QStyle::StandardPixmap picture, int size)
{
    for (const Builtin& builtin : builtins)
        if (builtin.picture == picture) {
            const QIcon icon = fromBuiltin(builtin, size);
            if (!icon.isNull())
                return icon;
        }
    // Pictures the style draws itself are small and quick; it is asked for anything else.
    if (picture == QStyle::SP_FileDialogStart)
        return QIcon(style->standardPixmap(picture));
    return style->standardIcon(picture);
}

} // namespace platform
