#include "data/colour_scheme.h"
#include "data/record_file.h"
#include "data/shared_data.h"
#include "short_read.h"
#include "support/temp_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class ColourScheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        daten_zuruecksetzen();
        DatenVerzeichnis = folder.path();
    }
    TempFolder folder;
};

void putColour(QByteArray& b, int at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((value >> (8 * i)) & 0xFF);
}

void putText(QByteArray& b, int at, const char* text)
{
    const QByteArray t(text);
    b[at] = char(t.size());
    b.replace(at + 1, t.size(), t);
}

// The default file, written out offset by offset.
QByteArray expectedDefaults()
{
    QByteArray b(3168, '\0');
    const uint32_t head[] = {0xDBF2E4, 0x6CC4EE, 0xCDC9C2, 0xDAD5C0, 0xAAD8DF, 0x9F7439, 0xCEF1F4,
                             0x964D25, 0x75BAFF, 0x4080FF, 0x40FF00, 0x0000FF, 0xCCE3E2, 0xD0A364,
                             0xCCE3E2, 0xC1E3E8, 0xBADEE4, 0xCEF1F4, 0x000080, 0xDAD5C0, 0xE0E2E0,
                             0x000080, 0xCDCDC9, 0xCED5D5, 0x800000, 0x800000};
    for (int i = 0; i < 26; ++i)
        putColour(b, 4 * i, head[i]);
    putText(b, 104, "Verdana");
    putText(b, 135, "Verdana");
    putColour(b, 168, 10);
    putColour(b, 172, 8);
    putText(b, 176, "Arial");
    putColour(b, 452, 8);
    putColour(b, 456, 0xC0C0C0);
    putColour(b, 460, 0xDEC6A5);
    putColour(b, 464, 0x00FF00);
    putColour(b, 468, 0x0000FF);
    putColour(b, 472, 0x800000);
    putColour(b, 476, 0x800000);
    struct Block { int at, ueb, ueGrid, grid, da; const char* list; };
    const Block blocks[] = {{480, 10, 9, 8, 9, "Verdana"},  {708, 7, 8, 7, 6, "Verdana"},
                            {936, 11, 9, 8, 9, "Arial"},    {1164, 11, 7, 7, 9, "Verdana"},
                            {1392, 10, 10, 9, 9, "Verdana"}, {1620, 11, 10, 8, 9, "Verdana"},
                            {1848, 10, 13, 9, 9, "Verdana"}, {2076, 11, 10, 8, 10, "Verdana"}};
    for (const Block& k : blocks) {
        for (int name : {0, 21, 42, 100, 121, 142, 163})
            putText(b, k.at + name, "Arial");
        for (int size : {84, 88, 92})
            putColour(b, k.at + size, 11);
        putColour(b, k.at + 184, k.ueb);
        putColour(b, k.at + 188, k.ueGrid);
        putColour(b, k.at + 192, k.grid);
        putColour(b, k.at + 196, k.da);
        putText(b, k.at + 200, k.list);
        putColour(b, k.at + 224, 8);
    }
    putText(b, 936 + 63, "Book Antiqua");
    putColour(b, 936 + 96, 40);
    putColour(b, 3076, 0xE8E8FF);
    return b;
}

TEST_F(ColourScheme, MissingFileIsCreatedWithTheDefaults)
{
    farben_lesen();
    EXPECT_EQ(folder.read("farben.frb"), expectedDefaults());
    EXPECT_EQ(int(Farbschema.H_bs_hg()), 0xDBF2E4);
    EXPECT_EQ(int(Farbschema.menuebar()), 0xC1E3E8);
    EXPECT_EQ(Farbschema.block(Tcolor1::k1024).list_s().text(), "Arial");
    EXPECT_EQ(Farbschema.block(Tcolor1::g1600).list_s().text(), "Verdana");
}

TEST_F(ColourScheme, FolderThatCannotHoldTheFileEndsAfterOneTry)
{
    DatenVerzeichnis = folder.path() + "missing/";
    farben_lesen(); // must return: the file can be neither created nor read
    EXPECT_FALSE(QFile::exists(DatenVerzeichnis + "farben.frb"));
    EXPECT_EQ(int(Farbschema.form_umr()), 0xBADEE4);
}

TEST_F(ColourScheme, SavingWritesOverTheFirstRecordAndKeepsATail)
{
    QByteArray stored = expectedDefaults() + QByteArray("TAIL");
    folder.write("farben.frb", stored);
    farben_lesen();
    Farbschema.H_bs_hg() = 0x123456;
    farben_speichern();
    QByteArray file = folder.read("farben.frb");
    EXPECT_EQ(file.size(), 3172);
    EXPECT_EQ(file.mid(0, 4), QByteArray("\x56\x34\x12\x00", 4));
    EXPECT_EQ(file.right(4), QByteArray("TAIL"));

    QFile::remove(folder.file("farben.frb"));
    farben_speichern(); // a missing file is not made by saving
    EXPECT_FALSE(folder.exists("farben.frb"));
}

// The save rewrites the whole file from what it read: a read that comes up short would
// cut the tail off, so nothing is written then.
TEST_F(ColourScheme, SavingAfterAShortReadLeavesTheFileAlone)
{
    const QByteArray stored = expectedDefaults() + QByteArray("TAIL");
    for (ReadFault fault : {ReadFault::EndOfFile, ReadFault::Error}) {
        folder.write("farben.frb", stored);
        farben_lesen();
        Farbschema.H_bs_hg() = 0x123456;
        {
            const ShortReads shortReads(folder.file("farben.frb"), fault);
            farben_speichern();
            EXPECT_FALSE(recordfile::overwrite(folder.file("farben.frb"), Farbschema.data(), Tcolor1::size));
        }
        EXPECT_EQ(folder.read("farben.frb"), stored) << int(fault);
    }
    // Read whole, the same save does write.
    farben_speichern();
    EXPECT_EQ(folder.read("farben.frb").left(4), QByteArray("\x56\x34\x12\x00", 4));
}

TEST_F(ColourScheme, DoublesLieOnTheirEightByteSlots)
{
    Farbschema.setDoub(1, 1.0);
    Farbschema.setDoub(5, -2.5);
    EXPECT_EQ(QByteArray(Farbschema.data() + 3128, 8), QByteArray("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(Farbschema.Doub(5), -2.5);
}

TEST_F(ColourScheme, StyleFileGivesItsFirstLineOrWindows)
{
    struct Case { QByteArray content; bool present; const char* name; };
    const Case cases[] = {
        {"", false, "Windows"},
        {"", true, "Windows"},
        {"Windows", true, "Windows"},
        {"Amakrits\r\nrest", true, "Amakrits"},
        {"Emerald Light Slate", true, "Emerald Light Slate"},
    };
    for (const Case& c : cases) {
        QFile::remove(folder.file("Styledat.txt"));
        if (c.present)
            folder.write("Styledat.txt", c.content);
        EXPECT_EQ(style_datei_lesen(), c.name) << c.content.constData();
    }
    Stilname = "Sky";
    style_speichern();
    EXPECT_EQ(folder.read("Styledat.txt"), QByteArray("Sky"));
}

TEST_F(ColourScheme, CustomColoursReplaceTheirLinesAndKeepOthers)
{
    folder.write("farb.txt", "Kopf=1\r\nColorB=00ff80\r\nColorC=\r\n");
    CustomColours read = farb_txt_lesen();
    EXPECT_FALSE(read[0].has_value());
    EXPECT_EQ(read[1].value_or(-1), 0x00FF80);
    EXPECT_FALSE(read[2].has_value());

    CustomColours colours;
    colours[0] = 0x0000FF;
    colours[1] = 0x123456;
    farb_txt_speichern(colours);
    const QByteArray file = folder.read("farb.txt");
    EXPECT_TRUE(file.startsWith("Kopf=1\r\nColorB=123456\r\nColorC=ffffff\r\nColorA=0000ff\r\n"));
    EXPECT_TRUE(file.endsWith("ColorP=ffffff\r\n"));
    EXPECT_EQ(file.count("\r\n"), 17);
}

// A file edited by hand: names in any case are their slots' lines, read and replaced where
// they stand, written back with the name as the dialog spells it; comments, unknown names,
// blank lines and other code-page text stay byte for byte.
TEST_F(ColourScheme, CustomColourNamesAreMatchedWithoutRegardToCase)
{
    folder.write("farb.txt", "; Farben f\xFCr die Halle\r\n"
                             "colora=0000ff\r\n"
                             "\r\n"
                             "COLORB=00FF80\r\n"
                             "ColorBX=123\r\n"
                             "coLorC=\r\n"
                             "Rahmen=abcdef\r\n"
                             "colorp=c0c0c0\r\n");
    const CustomColours read = farb_txt_lesen();
    EXPECT_EQ(read[0].value_or(-1), 0x0000FF);
    EXPECT_EQ(read[1].value_or(-1), 0x00FF80);
    EXPECT_FALSE(read[2].has_value()); // its line has no value
    EXPECT_FALSE(read[3].has_value());
    EXPECT_EQ(read[15].value_or(-1), 0xC0C0C0);

    CustomColours colours;
    colours[0] = 0x123456;
    colours[1] = 0x00FF80;
    colours[15] = int32_t(0xFF000005); // a system colour keeps all eight digits
    farb_txt_speichern(colours);
    EXPECT_EQ(folder.read("farb.txt"), QByteArray("; Farben f\xFCr die Halle\r\n"
                                                  "ColorA=123456\r\n"
                                                  "\r\n"
                                                  "ColorB=00ff80\r\n"
                                                  "ColorBX=123\r\n"
                                                  "ColorC=ffffff\r\n"
                                                  "Rahmen=abcdef\r\n"
                                                  "ColorP=ff000005\r\n"
                                                  "ColorD=ffffff\r\nColorE=ffffff\r\nColorF=ffffff\r\n"
                                                  "ColorG=ffffff\r\nColorH=ffffff\r\nColorI=ffffff\r\n"
                                                  "ColorJ=ffffff\r\nColorK=ffffff\r\nColorL=ffffff\r\n"
                                                  "ColorM=ffffff\r\nColorN=ffffff\r\nColorO=ffffff\r\n"));
    EXPECT_EQ(farb_txt_lesen()[15].value_or(-1), int32_t(0xFF000005));
}

} // namespace
