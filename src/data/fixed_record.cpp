#include "fixed_record.h"

#include "platform/codepage.h"
#include "platform/one_line.h"

int32_t Int32Ref::get(const char* where)
{
    const auto* b = reinterpret_cast<const unsigned char*>(where);
    return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

void Int32Ref::set(char* where, int32_t value)
{
    const auto v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        where[i] = char((v >> (8 * i)) & 0xFF);
}

QString TextRef::read(const char* where, int capacity, Kind kind)
{
    int length = static_cast<unsigned char>(where[0]);
    if (length > capacity) // a damaged length byte must not read past the field
        length = capacity;
    const QString text = cp1252::decode(where + 1, length);
    return kind == OneLine ? EineZeile(text) : text;
}

void TextRef::store(char* where, int capacity, const QString& value, Kind kind)
{
    const QByteArray bytes = cp1252::encode(kind == OneLine ? EineZeile(value) : value).left(capacity);
    where[0] = char(bytes.size());
    std::memcpy(where + 1, bytes.constData(), size_t(bytes.size()));
}
