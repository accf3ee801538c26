// Saved-game names read back: every mode's forms, bad counts, lower-case names.
#include "platform/errors.h"
#include "plans/common/name_table.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* mode; // the mode whose positions read the name
    bool standings;
    int count;        // 0: the conversion error with `error`
    const char* date;
    const char* crossOrError;
};

const Case Cases[] = {
    {"E1_Gr05_03_05_2024.grp", "E1", false, 5, "03.05.2024", ""},
    {"D1_Gr20_31_12_2025.grp", "D1", false, 20, "31.12.2025", ""},
    {"E2_Gr10_01_02_2026.grp", "E2", false, 10, "01.02.2026", ""},
    {"D2_Gr08_03_05_2024.grp", "D2", false, 8, "03.05.2024", ""},
    {"E1_Tab1Gr08_03_05_2024.Tab", "E1", true, 8, "03.05.2024", "E1_Tab2Gr08_03_05_2024.Tub"},
    {"D1_Tab1Gr12_03_05_2024.Tab", "D1", true, 12, "03.05.2024", "D1_Tab2Gr12_03_05_2024.Tub"},
    {"E2_Tab1_Gr08_03_05_2024.Tab", "E2", true, 8, "03.05.2024", "E2_Tab2_Gr08_03_05_2024.Tub"},
    {"D2_Tab1_Gr01_03_05_2024.Tab", "D2", true, 1, "03.05.2024", "D2_Tab2_Gr01_03_05_2024.Tub"},
    // Only the 3rd and 6th of the ten date characters become ".", whatever stands there or elsewhere.
    {"E2_Gr02_ab_cdXefgh_zz.grp", "E2", false, 2, "ab.cd.efgh", ""},
    {"D1_Gr05_03_05_20_4.grp", "D1", false, 5, "03.05.20_4", ""},
    {"E1_Gr05_03X05Y2024.grp", "E1", false, 5, "03.05.2024", ""},
    {"D1_Tab1Gr12_03_05_20_4.Tab", "D1", true, 12, "03.05.20_4", "D1_Tab2Gr12_03_05_20_4.Tub"},
    {"E1_Gr05_03_0", "E1", false, 5, "03.0", ""}, // a name too short for the whole date
    // Lower-case names are read by the same positions.
    {"e1_tab1gr05_01_01_2025.TAB", "E1", true, 5, "01.01.2025", "e1_tab2gr05_01_01_2025.Tub"},
    {"d2_tab1_gr03_01_01_2025.tab", "D2", true, 3, "01.01.2025", "d2_tab2_gr03_01_01_2025.Tub"},
    // Bad counts: two digits in range, or the conversion error.
    {"E1_Gr21_03_05_2024.grp", "E1", false, 0, "", "'21'"},
    {"E1_Gr00_03_05_2024.grp", "E1", false, 0, "", "'00'"},
    {"E2_Gr11_03_05_2024.grp", "E2", false, 0, "", "'11'"},
    {"D2_Tab1_Gr11_03_05_2024.Tab", "D2", true, 0, "", "'11'"},
    {"E1_Gr5__03_05_2024.grp", "E1", false, 0, "", "'5_'"},
    {"E1_Gr 5_03_05_2024.grp", "E1", false, 0, "", "' 5'"},
    {"E1_Gr-5_03_05_2024.grp", "E1", false, 0, "", "'-5'"},
    {"E1_G", "E1", false, 0, "", "''"},
    {"E1_Gr\u0661\u0662_03_05_2024.grp", "E1", false, 0, "", "'\u0661\u0662'"},
    // A round-robin name read by the split positions, and the other way round.
    {"E1_Tab1Gr08_03_05_2024.Tab", "E2", true, 0, "", "'8_'"},
    {"E2_Tab1_Gr08_03_05_2024.Tab", "E1", true, 0, "", "'r0'"},
};

TEST(SavedNames, EveryFormReadsItsCountDateAndCrossTable)
{
    for (const Case& c : Cases) {
        const QString name = QString::fromUtf8(c.name);
        const savedname::Mode* mode = savedname::byCode(c.mode);
        ASSERT_NE(mode, nullptr);
        try {
            const savedname::Parts parts =
                c.standings ? savedname::standings(name, *mode) : savedname::result(name, *mode);
            EXPECT_NE(c.count, 0) << c.name << ": no conversion error raised";
            EXPECT_EQ(parts.count, c.count) << c.name;
            EXPECT_EQ(parts.date, c.date) << c.name;
            if (c.standings)
                EXPECT_EQ(savedname::standings(name, *mode).cross, c.crossOrError) << c.name;
        } catch (const EConvertError& e) {
            EXPECT_EQ(c.count, 0) << c.name;
            EXPECT_EQ(e.message(), QString::fromUtf8(c.crossOrError) + " ist kein gültiger Integerwert.") << c.name;
        }
    }
}

TEST(SavedNames, ModesByCodeAndNameAreComparedExactly)
{
    const struct { const char* code; const char* name; bool split; int max; } modes[] = {
        {"E1", "Einzelspiel", false, 20},
        {"D1", "Doppelspiel", false, 20},
        {"E2", "Splittspiel", true, 10},
        {"D2", "Doppelsplittspiel", true, 10},
    };
    for (const auto& m : modes) {
        const savedname::Mode* byCode = savedname::byCode(m.code);
        ASSERT_NE(byCode, nullptr) << m.code;
        EXPECT_EQ(byCode, savedname::byName(m.name));
        EXPECT_EQ(byCode, savedname::ofName(QString(m.code) + "_Gr05_03_05_2024.grp"));
        EXPECT_EQ(byCode->split, m.split);
        EXPECT_EQ(byCode->maxCount, m.max);
    }
    for (const char* other : {"e1", "d2", "E3", "", "E", "einzelspiel", "Einzelspiel "}) {
        EXPECT_EQ(savedname::byCode(other), nullptr) << other;
        EXPECT_EQ(savedname::byName(other), nullptr) << other;
    }
    EXPECT_EQ(savedname::ofName("e1_gr05_03_05_2024.grp"), nullptr);
}

} // namespace
