#pragma once
// The help file kept in the repository and the sources it is compiled from; and small help
// files written here, byte by byte, for the pages a test needs.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <utility>
#include <vector>

namespace helpfiles {

inline QString sourceFolder()
{
    return QStringLiteral(TURNIER_SOURCE_DIR "/help");
}

inline QString shippedPath()
{
    return sourceFolder() + QStringLiteral("/Zarpel_Turnier-Hilfe.chm");
}

inline QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray shipped()
{
    return read(shippedPath());
}

inline bool save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// `size` bytes of `v`, lowest first.
inline QByteArray le(std::uint64_t v, int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}

inline QByteArray be32(std::uint32_t v)
{
    QByteArray b = le(v, 4);
    std::reverse(b.begin(), b.end());
    return b;
}

// The directory's numbers: 7 bits a byte, highest first, the top bit set on all but the last.
inline QByteArray encoded(std::uint64_t v)
{
    QByteArray b(1, char(v & 0x7F));
    while (v >>= 7)
        b.prepend(char(0x80 | (v & 0x7F)));
    return b;
}

// A help file as the compiler lays one out, but with every file stored uncompressed: the file
// header, its directory in one listing chunk, then the files one after the other.
struct Written {
    std::vector<std::pair<QByteArray, QByteArray>> files; // {"/inhalt.htm", its bytes}
    QByteArray contents = "inhalt.htm";                   // the page the file opens with
    std::vector<std::pair<std::uint32_t, QByteArray>> contexts; // {600, "turnierplan.htm"}
};

inline QByteArray helpFile(const Written& w)
{
    auto all = w.files;
    // "#SYSTEM": a version, then (code, length, bytes) entries; code 2 is the default page.
    all.push_back({"/#SYSTEM", le(3, 4) + le(2, 2) + le(w.contents.size() + 1, 2) + w.contents + '\0'});
    if (!w.contexts.empty()) {
        // "#IVB": the pairs' length, then (context, offset into "#STRINGS") pairs.
        QByteArray pairs, strings(1, '\0');
        for (const auto& [context, page] : w.contexts) {
            pairs += le(context, 4) + le(std::uint64_t(strings.size()), 4);
            strings += page + '\0';
        }
        all.push_back({"/#IVB", le(std::uint64_t(pairs.size()), 4) + pairs});
        all.push_back({"/#STRINGS", strings});
    }
    constexpr int chunk = 4096;
    QByteArray entries, data;
    for (const auto& [name, bytes] : all) {
        // name, section 0 (stored as is), offset in the section, length
        entries += encoded(std::uint64_t(name.size())) + name + encoded(0) + encoded(std::uint64_t(data.size())) +
                   encoded(std::uint64_t(bytes.size()));
        data += bytes;
    }
    const std::uint64_t none = 0xFFFFFFFF;
    QByteArray listing = "PMGL" + le(chunk - 20 - entries.size(), 4) + le(0, 4) + le(none, 4) + le(none, 4) + entries;
    listing.append(chunk - listing.size(), '\0');
    const QByteArray noGuid(16, '\0');
    const QByteArray directory = "ITSP" + le(1, 4) + le(0x54, 4) + le(10, 4) + le(chunk, 4) + le(2, 4) +
                                 le(1, 4) /* depth */ + le(none, 4) /* no index */ + le(0, 4) /* first listing */ +
                                 le(0, 4) /* last listing */ + le(none, 4) + le(1, 4) /* chunks */ + le(0x407, 4) +
                                 noGuid + le(0x54, 4) + le(none, 4) + le(none, 4) + le(none, 4) + listing;
    const std::uint64_t directoryAt = 0x60 + 0x18, dataAt = directoryAt + std::uint64_t(directory.size());
    const std::uint64_t fileSize = dataAt + std::uint64_t(data.size());
    const QByteArray header = "ITSF" + le(3, 4) + le(0x60, 4) + le(1, 4) + le(0, 4) + le(0x407, 4) + noGuid + noGuid +
                              le(0x60, 8) + le(0x18, 8) + le(directoryAt, 8) +
                              le(std::uint64_t(directory.size()), 8) + le(dataAt, 8);
    const QByteArray headerSection = le(0x1FE, 4) + le(0, 4) + le(fileSize, 8) + le(0, 8);
    return header + headerSection + directory + data;
}

// The CRC of a PNG chunk (over its type and data).
inline std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t c = 0xFFFFFFFF;
    for (char byte : bytes) {
        c ^= std::uint8_t(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG picture of width x height blue pixels.
inline QByteArray picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The start of a PNG picture whose header says it is width x height pixels of 8-bit RGBA:
// the signature, the header chunk and an empty data chunk, no pixels.
inline QByteArray pngClaiming(std::uint32_t width, std::uint32_t height)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        return be32(std::uint32_t(data.size())) + type + data + be32(crc32(type + data));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", be32(width) + be32(height) + QByteArray("\x08\x06\0\0\0", 5)) +
           chunk("IDAT", {}) + chunk("IEND", {});
}

// A progressive JPEG of width x height grey pixels in which the first scan of the fine detail
// is repeated until the picture has `scans` scans. Every scan is read over the whole picture,
// so the picture is small and slow to decode.
inline QByteArray progressiveJpeg(int width, int height, int scans)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> line(size_t(width), JSAMPLE(128));
    for (JSAMPROW row = line.data(); info.next_scanline < info.image_height;)
        jpeg_write_scanlines(&info, &row, 1);
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const QByteArray encoded(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);

    // Each scan comes with the Huffman tables written for it: the segments from a DHT (or a
    // SOS without one) to the next marker after the scan's data.
    std::vector<std::pair<qsizetype, qsizetype>> scanSpans;
    qsizetype tables = -1;
    for (qsizetype at = 2; at + 4 <= encoded.size();) {
        const auto marker = std::uint8_t(encoded[at + 1]);
        const qsizetype length = (std::uint8_t(encoded[at + 2]) << 8) | std::uint8_t(encoded[at + 3]);
        if (marker == 0xC4 && tables < 0)
            tables = at;
        if (marker != 0xDA) {
            at += 2 + length;
            continue;
        }
        qsizetype end = at + 2 + length;
        while (end + 1 < encoded.size() &&
               !(encoded[end] == char(0xFF) && encoded[end + 1] != 0 && (std::uint8_t(encoded[end + 1]) & 0xF8) != 0xD0))
            ++end;
        scanSpans.push_back({tables >= 0 ? tables : at, end});
        tables = -1;
        at = end;
    }
    if (scanSpans.size() < 2)
        return encoded;
    const auto [from, to] = scanSpans[1];
    const QByteArray repeated = encoded.mid(from, to - from);
    const qsizetype end = encoded.size() - 2; // before the end marker
    return encoded.left(end) + repeated.repeated(scans - qsizetype(scanSpans.size())) + encoded.mid(end);
}

// An icon file whose directory says its one picture is width x height pixels (at most 256
// each) but which holds `png`, a PNG of any size.
inline QByteArray iconHolding(const QByteArray& png, int width, int height)
{
    return le(0, 2) + le(1, 2) + le(1, 2) + // an icon file of one picture
           le(std::uint64_t(width % 256), 1) + le(std::uint64_t(height % 256), 1) + le(0, 2) + le(1, 2) + le(32, 2) +
           le(std::uint64_t(png.size()), 4) + le(6 + 16, 4) + png;
}

} // namespace helpfiles
