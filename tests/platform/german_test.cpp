#include "platform/errors.h"
#include "platform/german.h"

#include <gtest/gtest.h>

namespace {

TEST(German, WholeNumbersAsTyped)
{
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {"0", true, 0},      {"17", true, 17},     {"-3", true, -3},   {"+4", true, 4},
        {"007", true, 7},    {"2147483647", true, 2147483647},
        {"-2147483648", true, int(-2147483648LL)},
        // an optional sign and digits, nothing else: no hexadecimal, no blanks
        {"$A", false, 0},    {"$1F", false, 0},    {"0x1F", false, 0}, {"  12", false, 0},
        {"", false, 0},      {" ", false, 0},      {"12 ", false, 0},  {"1,5", false, 0},
        {"+-1", false, 0},   {"--1", false, 0},    {"+", false, 0},
        {"abc", false, 0},   {"3:2", false, 0},    {"2147483648", false, 0}, {"-", false, 0},
        {"\xD9\xA3", false, 0}, // an Arabic-Indic digit is no number here
    };
    for (const Case& c : cases) {
        int value = -99;
        EXPECT_EQ(german::tryToInt(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(German, ConversionErrorCarriesTheFrameworkText)
{
    try {
        german::toInt(QStringLiteral("zwölf"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'zwölf' ist kein gültiger Integerwert."));
    }
    EXPECT_EQ(german::toIntDef(QStringLiteral("x"), 7), 7);
}

TEST(German, DecimalCommaAndThousandsDots)
{
    struct Case { const char* text; bool ok; double value; };
    const Case cases[] = {
        {"1.234,5", true, 1234.5}, {"3", true, 3}, {"-0,25", true, -0.25}, {"1.000.000", true, 1e6},
        {"1,2,3", false, 0},       {"12.34", false, 0}, {"", false, 0},    {"x", false, 0},
    };
    for (const Case& c : cases) {
        double value = 0;
        EXPECT_EQ(german::tryToFloat(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(german::formatFloat(1234.5), "1234,5");
    EXPECT_EQ(german::formatFloat(3), "3");
}

TEST(German, DatesAreDayMonthYearWithDots)
{
    EXPECT_EQ(german::formatDate(QDate(2026, 3, 7)), "07.03.2026");
    EXPECT_EQ(german::parseDate("7.3.2026"), QDate(2026, 3, 7));
    EXPECT_EQ(german::parseDate("07.03.26"), QDate(2026, 3, 7));
    EXPECT_FALSE(german::parseDate("31.02.2026").isValid());
    EXPECT_FALSE(german::parseDate("2026-03-07").isValid());
    EXPECT_THROW(german::toDate("x"), EConvertError);
    EXPECT_EQ(german::weekdayName(QDate(2026, 12, 14)), "Montag");
    EXPECT_EQ(german::weekdayName(QDate(2026, 12, 20)), "Sonntag");
}

} // namespace
