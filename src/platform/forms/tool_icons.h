#pragma once
// The pictures of the program's tool buttons: the style's own built-in pictures, always
// the same ones whatever icon theme the desktop has (as fixed button pictures should be),
// and read only in the sizes a button of the given size can show.
#include <QIcon>
#include <QStyle>

namespace platform {

// The picture `picture` of the style `style` for a button showing it at `size` pixels.
QIcon toolIcon(const QStyle* style, QStyle::StandardPixmap picture, int size);

} // namespace platform
