#include "platform/jpeg.h"

#include "platform/safe_save.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>
#include <jpeglib.h>
#include <jerror.h>

namespace jpeg {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void silence(j_common_ptr) {}

} // namespace

QImage decode(const QByteArray& data)
{
    if (data.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = silence;
    QImage image;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

namespace {

// Row `y` of `image` as RGB into `rgb`. Qt converts a whole picture on the threads of its pool
// and waits for them, for ever where none can start; a picture of one row it converts on the
// thread that asks.
void rgbRow(const QImage& image, int y, unsigned char* rgb)
{
    QImage row(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format());
    row.setColorTable(image.colorTable());
    const QImage converted = row.convertToFormat(QImage::Format_RGB888);
    std::memcpy(rgb, converted.constScanLine(0), size_t(image.width()) * 3);
}

} // namespace

QByteArray encode(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    std::vector<unsigned char> rgb(size_t(image.width()) * 3);
    QByteArray result;
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onError;
    errors.base.output_message = silence;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        if (errors.base.msg_code == JERR_OUT_OF_MEMORY)
            throw std::bad_alloc();
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    try {
        while (info.next_scanline < info.image_height) {
            rgbRow(image, int(info.next_scanline), rgb.data());
            JSAMPROW row = rgb.data();
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        result = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(size));
    } catch (...) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw;
    }
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return result;
}

bool write(const QImage& image, const QString& path, int quality)
{
    const QByteArray data = encode(image, quality);
    if (data.isEmpty())
        return false;
    return !safesave::write(path, data);
}

} // namespace jpeg
