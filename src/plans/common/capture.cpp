#include "capture.h"

#include "data/shared_data.h"
#include "platform/errors.h"
#include "platform/safe_save.h"
#include "platform/jpeg.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace capture {

QString setJPGFileName(const QString& fbmp)
{
    const QString name = QFileInfo(fbmp).fileName();
    return name.left(std::max<qsizetype>(0, name.size() - 3)) + QStringLiteral("jpg");
}

QString jpegName(const QString& chosen)
{
    const QString bmp = chosen + QStringLiteral(".bmp");
    return QFileInfo(bmp).path() + QLatin1Char('/') + setJPGFileName(bmp);
}

QImage picture(QWidget* window)
{
    const int w = window->width(), h = window->height();
    QImage image(w, h + 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    QImage shown = window->grab().toImage();
    if (shown.size() != window->size())
        shown = shown.scaled(window->size()); // a high-resolution screen renders more pixels
    QPainter painter(&image);
    painter.drawImage(QPoint(0, 0), shown, QRect(0, 0, w - 1, h + 4));
    return image;
}

void screenshot(QWidget* window)
{
    const QString chosen =
        platform::fileDialogs().saveFile(window, QStringLiteral("Speichern unter"), DatenVerzeichnis, Filter,
                                         platform::Replacing::Silent); // the question below names the file written
    if (chosen.isEmpty())
        return;
    const QString target = jpegName(chosen);
    if (QFileInfo::exists(target)
        && platform::messages().ask(platform::MsgKind::Confirmation,
                                    QStringLiteral("Die Datei %1 ist schon vorhanden.\nSoll sie ersetzt werden?")
                                        .arg(target),
                                    platform::ButtonYes | platform::ButtonNo) != platform::Answer::Yes)
        return;
    if (!jpeg::write(picture(window), target, 90))
        throw EInOutError(safesave::notSavedMessage(target));
}

} // namespace capture
