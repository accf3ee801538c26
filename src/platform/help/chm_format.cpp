#include "chm_format.h"

#include <algorithm>
#include <set>

namespace chm {
namespace {

// Little-endian numbers at a position known to lie inside `bytes`.
std::uint64_t number(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint64_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(bytes[at + i]);
    return v;
}

// A window onto bytes of the file that refuses every read past its end.
class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype begin, qsizetype end) : bytes(bytes), at(begin), end(end) {}
    bool fits(std::uint64_t size) const { return at <= end && size <= std::uint64_t(end - at); }
    std::optional<std::uint64_t> fixed(int size)
    {
        if (!fits(std::uint64_t(size)))
            return std::nullopt;
        const std::uint64_t v = number(bytes, at, size);
        at += size;
        return v;
    }
    // The format's variable-length number: 7 bits a byte, the high bit marks "more follows".
    std::optional<std::uint64_t> encoded()
    {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            if (!fits(1))
                return std::nullopt;
            const std::uint8_t b = std::uint8_t(bytes[at++]);
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return v;
        }
        return std::nullopt;
    }
    std::optional<QByteArray> text(std::uint64_t size)
    {
        if (!fits(size))
            return std::nullopt;
        const QByteArray t = bytes.mid(at, qsizetype(size));
        at += qsizetype(size);
        return t;
    }
    bool done() const { return at >= end; }

private:
    const QByteArray& bytes;
    qsizetype at;
    qsizetype end;
};

constexpr std::uint64_t maxNameLength = 512; // what the help library's name buffer holds
constexpr std::uint32_t listingChunk = 0x4C474D50; // "PMGL"
constexpr std::uint32_t indexChunk = 0x49474D50;   // "PMGI"

struct Layout {
    std::uint64_t dataOffset;  // where section 0 begins
    qsizetype chunksAt;        // the first directory chunk
    std::uint32_t chunkSize;
    std::uint32_t chunkCount;
    std::int32_t indexRoot;
    std::int32_t listingHead;
};

// The file header ("ITSF") and the directory header ("ITSP").
std::optional<Layout> layout(const QByteArray& file)
{
    const auto size = std::uint64_t(file.size());
    if (size < 0x60 || file.left(4) != "ITSF")
        return std::nullopt;
    const std::uint64_t version = number(file, 4, 4), headerLength = number(file, 8, 4);
    if (!((version == 3 && headerLength == 0x60) || (version == 2 && headerLength == 0x58)))
        return std::nullopt;
    const std::uint64_t dirOffset = number(file, 72, 8), dirLength = number(file, 80, 8);
    if (dirOffset > size || dirLength > size - dirOffset || dirLength < 0x54)
        return std::nullopt;
    const std::uint64_t dataOffset = version == 3 ? number(file, 88, 8) : dirOffset + dirLength;
    if (dataOffset > size)
        return std::nullopt;
    const auto dir = qsizetype(dirOffset);
    if (file.mid(dir, 4) != "ITSP" || number(file, dir + 4, 4) != 1 || number(file, dir + 8, 4) != 0x54)
        return std::nullopt;
    Layout l{dataOffset, dir + 0x54, std::uint32_t(number(file, dir + 16, 4)), std::uint32_t(number(file, dir + 44, 4)),
             std::int32_t(number(file, dir + 28, 4)), std::int32_t(number(file, dir + 32, 4))};
    if (l.chunkSize < 64 || l.chunkSize > 65536 || l.chunkCount == 0 ||
        std::uint64_t(l.chunkCount) * l.chunkSize > dirLength - 0x54)
        return std::nullopt;
    const auto inRange = [&l](std::int32_t chunk) { return chunk >= 0 && std::uint32_t(chunk) < l.chunkCount; };
    if (!inRange(l.listingHead) || !(l.indexRoot == -1 || inRange(l.indexRoot)))
        return std::nullopt;
    return l;
}

qsizetype chunkAt(const Layout& l, std::int32_t chunk)
{
    return l.chunksAt + qsizetype(chunk) * l.chunkSize;
}

// The entries of a chunk end where its free space begins; each entry must end there too.
std::optional<Reader> entries(const QByteArray& file, const Layout& l, std::int32_t chunk, int headerSize)
{
    const qsizetype begin = chunkAt(l, chunk);
    const std::uint64_t freeSpace = number(file, begin + 4, 4);
    if (freeSpace > l.chunkSize - std::uint64_t(headerSize))
        return std::nullopt;
    return Reader(file, begin + headerSize, begin + qsizetype(l.chunkSize - freeSpace));
}

std::optional<QByteArray> name(Reader& r)
{
    const auto length = r.encoded();
    if (!length || *length == 0 || *length > maxNameLength)
        return std::nullopt;
    return r.text(*length);
}

// A listing chunk's entries: name, section, offset, length.
bool readListing(const QByteArray& file, const Layout& l, std::int32_t chunk, std::vector<Entry>& out)
{
    auto r = entries(file, l, chunk, 20);
    if (!r)
        return false;
    while (!r->done()) {
        const auto n = name(*r);
        const auto section = r->encoded(), offset = r->encoded(), length = r->encoded();
        if (!n || !section || !offset || !length || *section > 1)
            return false;
        out.push_back({*n, *section, *offset, *length});
    }
    return true;
}

std::uint32_t kind(const QByteArray& file, const Layout& l, std::int32_t chunk)
{
    return std::uint32_t(number(file, chunkAt(l, chunk), 4));
}

// The listing chunks in their chain from the head, each once; the index (when there is
// one) may only point at listing chunks, so no look-up can run in a circle.
std::optional<std::vector<Entry>> directory(const QByteArray& file, const Layout& l)
{
    std::vector<Entry> found;
    std::set<std::int32_t> seen;
    for (std::int32_t chunk = l.listingHead; chunk != -1;) {
        if (chunk < 0 || std::uint32_t(chunk) >= l.chunkCount || !seen.insert(chunk).second ||
            kind(file, l, chunk) != listingChunk || !readListing(file, l, chunk, found))
            return std::nullopt;
        chunk = std::int32_t(number(file, chunkAt(l, chunk) + 16, 4));
    }
    if (l.indexRoot != -1 && kind(file, l, l.indexRoot) != listingChunk) {
        if (kind(file, l, l.indexRoot) != indexChunk)
            return std::nullopt;
        auto r = entries(file, l, l.indexRoot, 8);
        if (!r)
            return std::nullopt;
        while (!r->done()) {
            const auto n = name(*r);
            const auto child = r->encoded();
            if (!n || !child || *child >= l.chunkCount || kind(file, l, std::int32_t(*child)) != listingChunk)
                return std::nullopt;
        }
    }
    return found;
}

const Entry* find(const std::vector<Entry>& all, const char* name)
{
    for (const Entry& e : all)
        if (e.name.compare(QByteArray(name), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

// An object of section 0, when it lies inside the file.
std::optional<QByteArray> stored(const QByteArray& file, const Layout& l, const Entry* e)
{
    if (!e || e->section != 0 || e->offset > std::uint64_t(file.size()) - l.dataOffset ||
        e->length > std::uint64_t(file.size()) - l.dataOffset - e->offset)
        return std::nullopt;
    return file.mid(qsizetype(l.dataOffset + e->offset), qsizetype(e->length));
}

// The compressed section: its control data (LZX window and reset interval) and its reset
// table (where each 32 KiB block starts) must agree with the compressed bytes there are.
// Returns the section's uncompressed length; 0 when the file has no compressed section.
std::optional<std::uint64_t> compressedSection(const QByteArray& file, const Layout& l, const std::vector<Entry>& all)
{
    const Entry* content = find(all, "::DataSpace/Storage/MSCompressed/Content");
    const Entry* control = find(all, "::DataSpace/Storage/MSCompressed/ControlData");
    const Entry* resets = find(all, "::DataSpace/Storage/MSCompressed/Transform/"
                                    "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable");
    if (!content && !control && !resets)
        return 0;
    const auto contentBytes = stored(file, l, content);
    const auto controlBytes = stored(file, l, control);
    const auto table = stored(file, l, resets);
    if (!contentBytes || !controlBytes || !table || controlBytes->size() < 24 || controlBytes->mid(4, 4) != "LZXC" ||
        table->size() < 0x28)
        return std::nullopt;

    const std::uint64_t version = number(*controlBytes, 8, 4);
    std::uint64_t resetInterval = number(*controlBytes, 12, 4), window = number(*controlBytes, 16, 4);
    const std::uint64_t windowsPerReset = number(*controlBytes, 20, 4);
    if (version == 2) {
        resetInterval *= 0x8000;
        window *= 0x8000;
    } else if (version != 1) {
        return std::nullopt;
    }
    const bool windowSound = window >= (1u << 15) && window <= (1u << 21) && (window & (window - 1)) == 0;
    if (!windowSound || resetInterval == 0 || resetInterval % (window / 2) != 0 || windowsPerReset == 0 ||
        resetInterval / (window / 2) * windowsPerReset > 1024)
        return std::nullopt;

    const std::uint64_t blocks = number(*table, 4, 4), tableAt = number(*table, 12, 4);
    const std::uint64_t uncompressed = number(*table, 16, 8), compressed = number(*table, 24, 8);
    const std::uint64_t blockLength = number(*table, 32, 8);
    if (blockLength != 0x8000 || uncompressed > maxContentSize || compressed > std::uint64_t(contentBytes->size()) ||
        blocks < (uncompressed + blockLength - 1) / blockLength || blocks > maxContentSize / blockLength + 1 ||
        tableAt > std::uint64_t(table->size()) || blocks * 8 > std::uint64_t(table->size()) - tableAt)
        return std::nullopt;
    std::uint64_t previous = 0;
    for (std::uint64_t b = 0; b < blocks; ++b) {
        const std::uint64_t start = number(*table, qsizetype(tableAt + 8 * b), 8);
        if (start < previous || start > compressed)
            return std::nullopt;
        previous = start;
    }
    return uncompressed;
}

} // namespace

std::optional<std::vector<Entry>> soundDirectory(const QByteArray& file)
{
    if (file.size() > maxFileSize)
        return std::nullopt;
    const auto l = layout(file);
    if (!l)
        return std::nullopt;
    auto all = directory(file, *l);
    if (!all)
        return std::nullopt;
    const auto uncompressed = compressedSection(file, *l, *all);
    if (!uncompressed)
        return std::nullopt;
    const std::uint64_t stored = std::uint64_t(file.size()) - l->dataOffset;
    for (const Entry& e : *all) {
        const std::uint64_t limit = e.section == 0 ? stored : *uncompressed;
        if (e.offset > limit || e.length > limit - e.offset)
            return std::nullopt;
    }
    return all;
}

std::map<std::uint32_t, QString> contextMap(const QByteArray& ivb, const QByteArray& strings)
{
    std::map<std::uint32_t, QString> map;
    if (ivb.size() < 4 || ivb.size() > qsizetype(maxObjectSize))
        return map;
    // The first number is the length of the pairs that follow.
    const std::uint64_t pairs = std::min<std::uint64_t>(number(ivb, 0, 4), std::uint64_t(ivb.size() - 4)) / 8;
    for (std::uint64_t i = 0; i < pairs; ++i) {
        const auto context = std::uint32_t(number(ivb, qsizetype(4 + 8 * i), 4));
        const std::uint64_t at = number(ivb, qsizetype(8 + 8 * i), 4);
        if (at >= std::uint64_t(strings.size()))
            continue;
        const qsizetype end = strings.indexOf('\0', qsizetype(at));
        const QByteArray page = strings.mid(qsizetype(at), end < 0 ? -1 : end - qsizetype(at));
        if (!page.isEmpty() && page.size() <= qsizetype(maxNameLength))
            map.emplace(context, QString::fromUtf8(page));
    }
    return map;
}

QString defaultTopic(const QByteArray& system)
{
    // A version number, then entries of a code, a length and that many bytes.
    Reader r(system, 4, system.size());
    while (!r.done()) {
        const auto code = r.fixed(2), length = r.fixed(2);
        if (!code || !length)
            break;
        const auto data = r.text(*length);
        if (!data)
            break;
        if (*code == 2) {
            const qsizetype end = data->indexOf('\0');
            return QString::fromUtf8(end < 0 ? *data : data->left(end));
        }
    }
    return {};
}

QString pageOfEntry(const QString& entry, const std::vector<QString>& files)
{
    const QString asPath = entry.startsWith(QLatin1Char('/')) ? entry : QLatin1Char('/') + entry;
    QString best;
    for (const QString& file : files) {
        if (file.compare(asPath, Qt::CaseInsensitive) == 0)
            return file;
        if (asPath.endsWith(file, Qt::CaseInsensitive) && file.size() > best.size())
            best = file;
    }
    return best;
}

} // namespace chm
