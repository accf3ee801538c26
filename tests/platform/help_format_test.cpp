// The tables inside a compiled help file and the check of its headers and directory,
// on bytes written out here and on the shipped help file with single fields spoilt.
#include "help_files.h"
#include "platform/help/chm_format.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// "#IVB": the length of the pairs, then (context, offset into "#STRINGS") pairs.
TEST(HelpContextMap, PairsNameTheirPagesInTheStringsTable)
{
    const QByteArray strings("\0/a.htm\0/bilder/b.htm\0ohne-ende", 31);
    struct Case {
        const char* what;
        QByteArray ivb;
        std::map<std::uint32_t, QString> expected;
    };
    const Case cases[] = {
        {"two pairs", le32(16) + le32(150) + le32(1) + le32(600) + le32(8),
         {{150, "/a.htm"}, {600, "/bilder/b.htm"}}},
        {"a length beyond the table reads only the pairs there", le32(800) + le32(150) + le32(1), {{150, "/a.htm"}}},
        {"a shorter length hides the pairs after it", le32(8) + le32(150) + le32(1) + le32(600) + le32(8),
         {{150, "/a.htm"}}},
        {"an offset outside the strings is no entry", le32(16) + le32(150) + le32(9999) + le32(600) + le32(8),
         {{600, "/bilder/b.htm"}}},
        {"an offset at the empty first string is no entry", le32(8) + le32(150) + le32(0), {}},
        {"the last string may end with the table", le32(8) + le32(7) + le32(22), {{7, "ohne-ende"}}},
        {"half a pair is none", le32(16) + le32(150) + le32(1) + le32(600), {{150, "/a.htm"}}},
        {"too short for a length", QByteArray("\x10\0", 2), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chm::contextMap(c.ivb, strings), c.expected) << c.what;
}

// "#SYSTEM": a version, then entries of a code, a length and the bytes; code 2 names the
// page the file opens with.
TEST(HelpSystemTable, GivesTheDefaultPage)
{
    const QByteArray version = le32(3);
    const QByteArray other = le16(9) + le16(4) + QByteArray("HHA\0", 4);
    const QByteArray topic = le16(2) + le16(11) + QByteArray("inhalt.htm\0", 11);
    EXPECT_EQ(chm::defaultTopic(version + other + topic), "inhalt.htm");
    EXPECT_EQ(chm::defaultTopic(version + topic + other), "inhalt.htm");
    EXPECT_EQ(chm::defaultTopic(version + other), "");
    // An entry longer than the table ends the reading.
    EXPECT_EQ(chm::defaultTopic(version + le16(9) + le16(400) + topic), "");
    EXPECT_EQ(chm::defaultTopic(version + le16(2) + le16(12) + QByteArray("inhalt", 6)), "");
    EXPECT_EQ(chm::defaultTopic(QByteArray("\3\0", 2)), "");
}

// The compiler writes its own full path of a page into the map: the page is the stored file
// that ends it, the longest such when several do.
TEST(HelpContextMap, EntryNamesTheStoredFileThatEndsIt)
{
    const std::vector<QString> files{"/a.htm", "/bilder/a.htm", "/Inhalt.htm", "/b.htm"};
    struct Case {
        const char* entry;
        const char* page;
    };
    const Case cases[] = {
        {"/a.htm", "/a.htm"},
        {"a.htm", "/a.htm"},
        {"/tmp/tmp.x1/a.htm", "/a.htm"},
        {"/tmp/tmp.x1/bilder/a.htm", "/bilder/a.htm"},
        {"/home/bilder/a.htm", "/bilder/a.htm"},
        {"inhalt.htm", "/Inhalt.htm"},
        {"/tmp/xb.htm", ""}, // "b.htm" ends it, but not at a folder's edge
        {"/tmp/c.htm", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chm::pageOfEntry(c.entry, files), c.page) << c.entry;
}

// The shipped file with one field changed; where it lies is read from the file's own headers.
class SpoiltHelpFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = helpfiles::shipped();
        ASSERT_TRUE(chm::soundDirectory(file).has_value());
        dir = qFromLittleEndian<quint32>(file.constData() + 72);
        data = qFromLittleEndian<quint32>(file.constData() + 88);
        chunkSize = qFromLittleEndian<quint32>(file.constData() + dir + 16);
        head = qFromLittleEndian<qint32>(file.constData() + dir + 32);
    }
    qsizetype chunk(qint32 n) const { return dir + 0x54 + qsizetype(n) * chunkSize; }
    // Where a stored object of section 0 lies in the file.
    qsizetype objectAt(const char* name) const
    {
        const auto directory = chm::soundDirectory(file); // outlives the loop over it
        for (const chm::Entry& e : *directory)
            if (e.name == name)
                return data + qsizetype(e.offset);
        ADD_FAILURE() << name;
        return 0;
    }
    void put32(QByteArray& bytes, qsizetype at, quint32 v) const { qToLittleEndian(v, bytes.data() + at); }
    static constexpr const char* resets = "::DataSpace/Storage/MSCompressed/Transform/"
                                          "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";
    quint32 blocks() const { return qFromLittleEndian<quint32>(file.constData() + objectAt(resets) + 4); }
    quint32 blockStart(int n) const
    {
        return qFromLittleEndian<quint32>(file.constData() + objectAt(resets) + 0x28 + 8 * n);
    }
    QByteArray file;
    qsizetype dir = 0, data = 0;
    quint32 chunkSize = 0;
    qint32 head = 0;
};

TEST_F(SpoiltHelpFile, EveryLengthAndLinkIsCheckedAgainstTheFile)
{
    const char* control = "::DataSpace/Storage/MSCompressed/ControlData";
    ASSERT_GE(blocks(), 3u); // so one block can start behind the next
    struct Spoil {
        const char* what;
        std::function<void(QByteArray&)> change;
    };
    const Spoil spoils[] = {
        {"no file signature", [&](QByteArray& b) { b[0] = 'X'; }},
        {"unknown version", [&](QByteArray& b) { put32(b, 4, 4); }},
        {"directory beyond the end", [&](QByteArray& b) { put32(b, 80, quint32(b.size())); }},
        {"section 0 beyond the end", [&](QByteArray& b) { put32(b, 88, quint32(b.size() + 1)); }},
        {"no directory signature", [&](QByteArray& b) { b[dir] = 'X'; }},
        {"chunks of 2 GiB", [&](QByteArray& b) { put32(b, dir + 16, 0x7FFFFFFF); }},
        {"more chunks than the directory holds", [&](QByteArray& b) { put32(b, dir + 44, 1000); }},
        {"listing head outside the chunks", [&](QByteArray& b) { put32(b, dir + 32, 1000); }},
        {"index root outside the chunks", [&](QByteArray& b) { put32(b, dir + 28, 1000); }},
        {"a listing chunk that follows itself", [&](QByteArray& b) { put32(b, chunk(head) + 16, quint32(head)); }},
        {"free space larger than the chunk", [&](QByteArray& b) { put32(b, chunk(head) + 4, chunkSize); }},
        {"an entry name longer than a name may be",
         [&](QByteArray& b) { b[chunk(head) + 20] = char(0x9F); b[chunk(head) + 21] = char(0x7F); }},
        {"control data without its signature", [&](QByteArray& b) { b[objectAt(control) + 4] = 'X'; }},
        {"a window of one", [&](QByteArray& b) { put32(b, objectAt(control) + 16, 1); put32(b, objectAt(control) + 8, 1); }},
        {"a reset interval of nought", [&](QByteArray& b) { put32(b, objectAt(control) + 12, 0); }},
        {"blocks of 2 GiB", [&](QByteArray& b) { put32(b, objectAt(resets) + 32, 0x7FFFFFFF); }},
        {"more uncompressed bytes than the blocks hold",
         [&](QByteArray& b) { put32(b, objectAt(resets) + 16, blocks() * 0x8000 + 1); }},
        {"more uncompressed bytes than a help file may hold", [&](QByteArray& b) { put32(b, objectAt(resets) + 20, 1); }},
        {"a block table beyond its object", [&](QByteArray& b) { put32(b, objectAt(resets) + 12, 0x10000); }},
        {"more compressed bytes than stored", [&](QByteArray& b) { put32(b, objectAt(resets) + 28, 1); }},
        {"a block starting beyond the compressed bytes",
         [&](QByteArray& b) { put32(b, objectAt(resets) + 0x28 + 8, 0xFFFFFF); }},
        {"a block starting behind the next one",
         [&](QByteArray& b) { put32(b, objectAt(resets) + 0x28 + 8, blockStart(2) + 1); }},
    };
    for (const Spoil& s : spoils) {
        QByteArray bytes = file;
        s.change(bytes);
        ASSERT_NE(bytes, file) << s.what;
        EXPECT_FALSE(chm::soundDirectory(bytes).has_value()) << s.what;
    }
}

TEST_F(SpoiltHelpFile, EveryShorterFileIsRefused)
{
    for (qsizetype length = 0; length < file.size(); length += 97)
        EXPECT_FALSE(chm::soundDirectory(file.left(length)).has_value()) << length;
    EXPECT_FALSE(chm::soundDirectory(file.left(file.size() - 1)).has_value());
}

} // namespace
