#pragma once
// JPEG through libjpeg: the start picture is decoded, screen captures are encoded.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace jpeg {

// Null image when the data is no JPEG.
QImage decode(const QByteArray& data);
// Baseline, colour (YCbCr), the given quality. Empty on failure; memory running out throws
// std::bad_alloc.
QByteArray encode(const QImage& image, int quality = 90);
bool write(const QImage& image, const QString& path, int quality = 90);

} // namespace jpeg
