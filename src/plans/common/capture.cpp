#include "capture.h"

#include "data/shared_data.h"
#include "platform/errors.h"
#include "platform/safe_save.h"
#include "platform/jpeg.h"
#include "platform/services.h"

#include <QFileInfo>
#include <QWidget>

#include <new>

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
    // Qt makes a picture it has no memory for empty, and the window drawn into that crashes.
    if (image.isNull())
        throw std::bad_alloc();
    image.fill(Qt::white);
    // Drawn straight into the picture, in the window's own pixels: no copy of the window beside it.
    window->render(&image, QPoint(0, 0), QRegion(0, 0, w - 1, h),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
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
