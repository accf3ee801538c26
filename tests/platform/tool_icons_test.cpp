#include "platform/tool_icons.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage shown(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Without a desktop icon theme (as here) the style shows its built-in pictures; the tool
// buttons must show exactly those, at every size a button asks for, enabled and disabled.
TEST(ToolIcons, ShowTheStylesOwnPicturesAtEverySize)
{
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogListView,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogInfoView, QStyle::SP_DirHomeIcon,
        QStyle::SP_DesktopIcon, QStyle::SP_DriveHDIcon, QStyle::SP_FileDialogStart,
        QStyle::SP_DialogCloseButton, QStyle::SP_BrowserReload, QStyle::SP_MediaPause,
        QStyle::SP_MediaVolume, QStyle::SP_ArrowUp /* not a built-in picture: the style's own */};
    for (const QString& key : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        for (QStyle::StandardPixmap picture : pictures)
            for (int size : {16, 24, 32}) {
                SCOPED_TRACE(QStringLiteral("%1, picture %2, %3 px").arg(key).arg(int(picture)).arg(size).toStdString());
                const QIcon expected = style->standardIcon(picture);
                const QIcon icon = platform::toolIcon(style.get(), picture, size);
                EXPECT_EQ(shown(icon, size), shown(expected, size));
                EXPECT_EQ(shown(icon, size, QIcon::Disabled), shown(expected, size, QIcon::Disabled));
            }
    }
}

} // namespace
