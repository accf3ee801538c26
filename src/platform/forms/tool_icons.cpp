#include "platform/forms/tool_icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <array>

namespace platform {

namespace {

// The built-in pictures behind the style's icons, by name and the sizes held. Asking
// the style itself searches the desktop's icon theme first and decodes every size
// (up to 128 pixels) of every picture, which took a third of the program's start-up.
// Where the style only uses a picture's 16-pixel file (desktop, hard drive, computer),
// its larger built-in files are taken too, so a 32-pixel button shows a 32-pixel picture.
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
    {QStyle::SP_DesktopIcon, "desktop", {16, 32}},
    {QStyle::SP_DriveHDIcon, "harddrive", {16, 32, 128}},
    {QStyle::SP_ComputerIcon, "computer", {16, 32}},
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

// The file of `size` pixels; one larger than that (the desktop's 32-pixel file is 35 by
// 34) is scaled to fit and centred, so it shows at the size of the others.
void addPicture(QIcon& icon, const QString& file, int size)
{
    const QSize square(size, size);
    const QSize stored = QImageReader(file).size();
    if (stored.width() <= size && stored.height() <= size) {
        icon.addFile(file, square);
        return;
    }
    QImage picture(square, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QImage fitted = QImage(file).scaled(square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&picture).drawImage((size - fitted.width()) / 2, (size - fitted.height()) / 2, fitted);
    icon.addPixmap(QPixmap::fromImage(picture));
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
        addPicture(icon, file, available);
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
    return style->standardIcon(picture);
}

} // namespace platform
