#pragma once
// Result files written byte by byte for the tests: 5441 bytes, every text a length byte
// and its Windows-1252 characters at the offset worked out by hand.
#include <QByteArray>

namespace resultbytes {

// The slot of row r's total, r = 1 … 20.
constexpr int TotalSlot[21] = {-1, 0, 10, 20, 29, 38, 47, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69};

class File {
public:
    QByteArray bytes = QByteArray(5441, '\0');

    File& text(int offset, const QByteArray& chars)
    {
        bytes[offset] = char(chars.size());
        bytes.replace(offset + 1, chars.size(), chars);
        return *this;
    }
    File& name(int slot, const QByteArray& s) { return text(51 * (slot - 1), s); }
    File& game(int row, int k, const QByteArray& s) { return text(2040 + 120 * (row - 1) + 6 * (k - 1), s); }
    File& total(int row, const QByteArray& s) { return text(4440 + 6 * TotalSlot[row], s); }
    File& round(int row, int j, const QByteArray& s) { return text(4860 + 18 * (row - 1) + 6 * (j - 1), s); }
    File& place(int row, const QByteArray& s) { return text(5220 + 6 * (row - 1), s); }
};

// n times "#".
inline QByteArray hashes(int n)
{
    return QByteArray(n, '#');
}

} // namespace resultbytes
