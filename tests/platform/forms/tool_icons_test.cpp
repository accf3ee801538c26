#include "platform/forms/tool_icons.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QImage shown(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(size, size), mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Without a desktop icon theme (as here) the style shows its built-in pictures; the tool
// buttons must show exactly those, at every size a button asks for that the style holds
// the picture in, enabled and disabled.
TEST(ToolIcons, ShowTheStylesOwnPicturesAtEverySize)
{
    struct Picture {
        QStyle::StandardPixmap picture;
        std::vector<int> sizes;
    };
    const std::vector<int> all{16, 24, 32};
    const Picture pictures[] = {
        {QStyle::SP_FileDialogNewFolder, all}, {QStyle::SP_FileDialogContentsView, all},
        {QStyle::SP_FileDialogListView, all}, {QStyle::SP_FileDialogDetailedView, all},
        {QStyle::SP_FileDialogInfoView, all}, {QStyle::SP_DirHomeIcon, all},
        // The style shows these only from their 16-pixel files.
        {QStyle::SP_DesktopIcon, {16}}, {QStyle::SP_DriveHDIcon, {16}}, {QStyle::SP_ComputerIcon, {16}},
        {QStyle::SP_DialogCloseButton, all}, {QStyle::SP_BrowserReload, all}, {QStyle::SP_MediaPause, all},
        {QStyle::SP_MediaVolume, all}, {QStyle::SP_ArrowUp /* not a built-in picture: the style's own */, all}};
    for (const QString& key : QStyleFactory::keys()) {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(key));
        for (const auto& [picture, sizes] : pictures)
            for (int size : sizes) {
                SCOPED_TRACE(QStringLiteral("%1, picture %2, %3 px").arg(key).arg(int(picture)).arg(size).toStdString());
                const QIcon expected = style->standardIcon(picture);
                const QIcon icon = platform::toolIcon(style.get(), picture, size);
                EXPECT_EQ(shown(icon, size), shown(expected, size));
                EXPECT_EQ(shown(icon, size, QIcon::Disabled), shown(expected, size, QIcon::Disabled));
            }
    }
}

// A button of 32 pixels shows a picture of 32 pixels, also where the style would show
// only the 16-pixel file: the larger built-in file, fitted into the square when it is larger.
TEST(ToolIcons, SmallPicturesOfTheStyleComeInTheirLargerFiles)
{
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    struct Larger {
        QStyle::StandardPixmap picture;
        const char* file;
    };
    for (const auto& [picture, file] : {Larger{QStyle::SP_DesktopIcon, "desktop-32"},
                                         Larger{QStyle::SP_DriveHDIcon, "harddrive-32"},
                                         Larger{QStyle::SP_ComputerIcon, "computer-32"}}) {
        SCOPED_TRACE(file);
        const QImage stored(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(file));
        ASSERT_FALSE(stored.isNull());
        const QImage expected =
            stored.size() == QSize(32, 32)
                ? stored.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                : stored.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage got = shown(platform::toolIcon(style.get(), picture, 32), 32);
        ASSERT_EQ(got.size(), QSize(32, 32));
        // The picture sits in the middle of the square.
        const int left = (32 - expected.width()) / 2, top = (32 - expected.height()) / 2;
        EXPECT_EQ(got.copy(left, top, expected.width(), expected.height()), expected);
    }
}

} // namespace
