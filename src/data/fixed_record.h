#pragma once
// A stored record as the raw bytes of its file, with typed views at fixed offsets.
// Fields are reached by offset tables, never by compiler layout, so the files stay
// byte-exact whatever the compiler does.
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>

// A little-endian 32-bit integer inside a record.
class Int32Ref {
public:
    explicit Int32Ref(char* where) : p(where) {}
    Int32Ref(const Int32Ref&) = default;
    operator int32_t() const { return get(p); }
    Int32Ref& operator=(int32_t value) { set(p, value); return *this; }
    Int32Ref& operator=(const Int32Ref& other) { return *this = int32_t(other); }
    static int32_t get(const char* where);
    static void set(char* where, int32_t value);
private:
    char* p;
};

// A text of capacity n: one length byte, then n bytes of Windows-1252 characters.
// Storing keeps the bytes after the new length as they were; emptying sets the length only.
// A field of one line (a name, a cell of a table) reads and stores every CR and LF as a
// blank: a grid moves a row as text with its cells joined by line breaks. A record written
// elsewhere with a line break shows a blank and keeps its bytes until the field is stored.
class TextRef {
public:
    enum Kind { AnyText, OneLine };
    TextRef(char* where, int capacity, Kind kind = AnyText) : p(where), n(capacity), k(kind) {}
    TextRef(const TextRef&) = default;
    QString text() const { return read(p, n, k); }
    operator QString() const { return text(); }
    TextRef& operator=(const QString& value) { store(p, n, value, k); return *this; }
    TextRef& operator=(const char* value) { return *this = QString::fromUtf8(value); }
    TextRef& operator=(const TextRef& other) { return *this = other.text(); }
    bool operator==(const QString& other) const { return text() == other; }
    bool operator==(const char* other) const { return text() == QString::fromUtf8(other); }
    bool isEmpty() const { return length() == 0; }
    int length() const { return static_cast<unsigned char>(p[0]); }
    void clear() { p[0] = 0; }
    static QString read(const char* where, int capacity, Kind kind = AnyText);
    static void store(char* where, int capacity, const QString& value, Kind kind = AnyText);
private:
    char* p;
    int n;
    Kind k;
};

template <int Size>
class FixedRecord {
public:
    static constexpr int size = Size;
    char* data() { return bytes.data(); }
    const char* data() const { return bytes.data(); }
    void clear() { bytes.fill(0); }

protected:
    Int32Ref int32At(int offset) { return Int32Ref(bytes.data() + offset); }
    int32_t int32At(int offset) const { return Int32Ref::get(bytes.data() + offset); }
    TextRef textAt(int offset, int capacity) { return TextRef(bytes.data() + offset, capacity); }
    QString textAt(int offset, int capacity) const { return TextRef::read(bytes.data() + offset, capacity); }
    TextRef lineAt(int offset, int capacity) { return TextRef(bytes.data() + offset, capacity, TextRef::OneLine); }
    QString lineAt(int offset, int capacity) const
    {
        return TextRef::read(bytes.data() + offset, capacity, TextRef::OneLine);
    }

private:
    std::array<char, Size> bytes{};
};
