#include "grid/colinfo.h"
#include "grid/colors.h"
#include "grid/conversions.h"
#include "grid/gridcore.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

TEST(Conversions, NumberTextsFollowGermanConventions)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"1.234,5", 1234.5}, {"-,50", 0.5},  {"12,-", 12},   {"12,50 EUR", 12.5}, {"-5", -5},
        {"12,5x", 0},        {"1 234", 1},   {"abc", 0},     {"", 0},             {"  7,25  ", 7.25},
        {",5", 0.5},         {"3,", 3},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TextZuFloat(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(Conversions, IntegersCurrencyAndTruthValues)
{
    EXPECT_EQ(TextZuInt("1.234"), 1234);
    EXPECT_EQ(TextZuInt("1 234"), 1234);
    EXPECT_EQ(TextZuInt("12,5"), 0);
    EXPECT_EQ(TextZuInt("-17"), -17);
    EXPECT_EQ(TextZuInt("x"), 0);
    EXPECT_DOUBLE_EQ(TextZuWaehrung("EUR 1.234,56"), 1234.56);
    EXPECT_EQ(WaehrungZuText(1234.5), QString::fromUtf8("1.234,50 €"));
    EXPECT_EQ(WaehrungZuText(-3), QString::fromUtf8("-3,00 €"));

    const std::pair<const char*, bool> truth[] = {{"ja", true},  {"A", true},    {"N", false},
                                                  {"", false},   {"j", true},    {"true", true},
                                                  {"1", true},   {"nein", false}, {"0", false},
                                                  {"false", false}, {"E", true}};
    for (auto [text, value] : truth)
        EXPECT_EQ(TextZuBool(text), value) << text;
}

TEST(Conversions, DatesAreGermanAndFallBackToKeinDatum)
{
    EXPECT_DOUBLE_EQ(TextZuDatum("01.01.1900"), 2);
    EXPECT_DOUBLE_EQ(TextZuDatum(" 24.12.2023 18:30 "), datetime::fromDate(QDate(2023, 12, 24)));
    EXPECT_DOUBLE_EQ(TextZuDatum("2023-12-24"), KeinDatum);
    EXPECT_DOUBLE_EQ(TextZuDatum("31.02.2023"), KeinDatum);
    EXPECT_EQ(datetime::sortText(KeinDatum), "00000000000000");
    EXPECT_EQ(datetime::sortText(datetime::parse("05.03.2024 07:08:09")), "20240305070809");
    EXPECT_EQ(datetime::sortText(datetime::parse("12:30")), "18991230123000");
    EXPECT_THROW(datetime::parseTime("25:00"), EConvertError);
}

TEST(Conversions, FontTexts)
{
    TFont arial;
    arial.Name = "Arial";
    arial.Size = 10;
    arial.Color = 0;
    arial.Bold = arial.Italic = true;
    EXPECT_EQ(FontZuText(&arial), "Arial*10*0*BI*");
    EXPECT_EQ(FontZuText(nullptr), "");

    TFont f;
    EXPECT_TRUE(TextZuFont("Arial;10;255;B;", f));
    EXPECT_EQ(f.Name, "Arial");
    EXPECT_EQ(f.Size, 10);
    EXPECT_EQ(f.Color, 255);
    EXPECT_TRUE(f.Bold);
    EXPECT_FALSE(f.Italic);

    TFont g;
    EXPECT_TRUE(TextZuFont("Courier*9*0*bu*", g));
    EXPECT_FALSE(g.Bold || g.Underline); // case matters
    TFont h = f;
    EXPECT_TRUE(TextZuFont("", h));
    EXPECT_EQ(h, f);
}

TEST(Conversions, SmallTextHelpers)
{
    QString rest = "a;b;c";
    EXPECT_EQ(TeilAbspalten(';', rest), "a");
    EXPECT_EQ(rest, "b;c");
    rest = "abc";
    EXPECT_EQ(TeilAbspalten(';', rest), "abc");
    EXPECT_EQ(rest, "");
    EXPECT_EQ(ZeichenEntfernen("a.b-c", ".-"), "abc");
    EXPECT_EQ(ZeichenSetzen("a.b-c", ".-", '_'), "a_b_c");
    EXPECT_EQ(TextErsetzen("Aa-aA", "a", "x"), "xx-xx");
    EXPECT_TRUE(PunktInRect(10, 5, QRect(10, 5, 10, 10)));
    EXPECT_TRUE(PunktInRect(20, 15, QRect(10, 5, 10, 10)));
    EXPECT_FALSE(PunktInRect(21, 15, QRect(10, 5, 10, 10)));
}

TEST(SortIcon, HeightFollowsSizeAndPointsByDirection)
{
    TSortIcon icon;
    const std::pair<TSortIconSize, int> sizes[] = {{siSize_S, 4}, {siSize_M, 5}, {siSize_L, 6}};
    for (auto [size, h] : sizes) {
        icon.Size = size;
        EXPECT_EQ(icon.height(20), h);
        EXPECT_EQ(icon.SizeStr().size(), int(size) + 1);
    }
    icon.Size = siSize_M; // h = 5 at a row of 20
    const QRect cell(100, 0, 50, 20); // right edge 150
    const auto up = icon.polygon(cell, 20, sdAufsteigend);
    EXPECT_EQ(up[0], QPoint(148, 7));
    EXPECT_EQ(up[1], QPoint(146, 2));
    EXPECT_EQ(up[2], QPoint(143, 7));
    const auto down = icon.polygon(cell, 20, sdAbsteigend);
    EXPECT_EQ(down[0], QPoint(148, 2));
    EXPECT_EQ(down[1], QPoint(146, 7));
    EXPECT_EQ(down[2], QPoint(143, 2));
}

TEST(ColInfo, SettingsTextAndItsDefaults)
{
    FilterGridCore g;
    EXPECT_EQ(g.ColInfoToParamStr(1), "");
    TColInfo* ci = g.ColInfo_Create(1);
    ci->TitAlign = 37;
    ci->Width = 0;
    EXPECT_EQ(g.ColInfoToParamStr(1), QString::fromUtf8("«37««-16777201«0« «0«36««-16777211"));

    // Only some fields: the others keep their defaults.
    TColInfo* read = g.ParamStrToColInfo(2, QString::fromUtf8("Name«37«Arial*9*255*B*«clRed«120«I"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Titel, "Name");
    EXPECT_EQ(read->TitAlign, 37);
    ASSERT_TRUE(read->TitFont);
    EXPECT_EQ(read->TitFont->Size, 9);
    EXPECT_EQ(read->TitColor, colors::clRed);
    EXPECT_EQ(read->Width, 120);
    EXPECT_EQ(read->Typ, 'I');
    EXPECT_EQ(read->DatAlign, 36);
    EXPECT_EQ(read->DatColor, g.Color());
    EXPECT_FALSE(read->DatFont);

    // Empty text keeps the old settings.
    EXPECT_EQ(g.ParamStrToColInfo(2, ""), nullptr);
    EXPECT_EQ(g.GetColInfo(2)->Titel, "Name");

    // A field that holds no number raises the conversion error, with the fields before kept.
    EXPECT_THROW(g.ParamStrToColInfo(3, QString::fromUtf8("T«xx")), EConvertError);
    ASSERT_TRUE(g.GetColInfo(3));
    EXPECT_EQ(g.GetColInfo(3)->Titel, "T");
}

TEST(ColInfo, AssignCopiesFontsAndDropsMissingOnes)
{
    FilterGridCore g;
    TColInfo* a = g.ColInfo_Create(0);
    TColInfo* b = g.ColInfo_Create(1);
    b->DatFont = std::make_unique<TFont>();
    a->TitFont = std::make_unique<TFont>();
    a->TitFont->Name = "Arial";
    a->Typ = 'F';
    b->Assign(a);
    EXPECT_FALSE(b->DatFont);
    ASSERT_TRUE(b->TitFont);
    EXPECT_NE(b->TitFont.get(), a->TitFont.get());
    EXPECT_EQ(b->TitFont->Name, "Arial");
    EXPECT_EQ(b->Typ, 'F');
    b->Assign(nullptr);
    EXPECT_EQ(b->Typ, 'F');
}

// A colour in a column's settings text: a name or a number as the platform's integer
// conversion reads it, decimal or hex after "$", "0x" or "x" (32 bits), with an optional
// sign; anything else is the conversion error of a typed number.
TEST(Colours, SettingsTextsTakeNamesDecimalAndHexNumbers)
{
    const std::pair<const char*, TColor> taken[] = {
        {"clRed", colors::clRed},     {"CLBTNFACE", colors::clBtnFace}, {"255", 255},
        {"-16777201", colors::clBtnFace}, {"-5", -5},                   {"$0000FF", colors::clRed},
        {"$ff", 255},                 {"0xFF", 255},                    {"0X00ff00", colors::clLime},
        {"xFF", 255},                 {"$FF00000F", colors::clBtnFace}, {"$FFFFFFFF", -1},
        {"-$FF", -255},               {"+$10", 16},                     {"$000000000FF", 255},
    };
    for (auto [text, value] : taken)
        EXPECT_EQ(colors::stringToColor(text), value) << text;
    for (const char* text : {"$", "0x", "x", "$GG", "$100000000", " $FF", "$ FF", "$FF ", "#FF", "FF", "0b1",
                             "--5", "$-FF", "-0x", "2147483648", ""}) {
        try {
            colors::stringToColor(text);
            ADD_FAILURE() << text << " was taken";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' ist kein gültiger Integerwert.").arg(text));
        }
    }
    FilterGridCore g;
    TColInfo* read = g.ParamStrToColInfo(1, QString::fromUtf8("T«37««$0000FF«0« «0«36««0x00FF00"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->TitColor, colors::clRed);
    EXPECT_EQ(read->DatColor, colors::clLime);
}

TEST(Colours, TextStaysReadableOnItsBackground)
{
    struct Case { TColor text, background, drawn; };
    const Case cases[] = {
        {colors::clBlack, 0xC0FFFF, colors::clBlack},         // dark on light: as chosen
        {colors::clNavy, colors::clWhite, colors::clNavy},
        {colors::clWhite, colors::clNavy, colors::clWhite},   // light on dark: as chosen
        {colors::clBlack, colors::clBlack, colors::clWhite},  // an unset (black) background
        {0x101010, 0x000000, colors::clWhite},
        {colors::clWhite, 0xF0F0F0, colors::clBlack},         // white on near-white
        {colors::clWindowText, colors::clBlack, colors::clWhite},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colors::readableOn(c.text, c.background), c.drawn) << std::hex << c.text << " on " << c.background;
}
