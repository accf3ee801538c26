#include "plans/common/score.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* typed;
    score::Entry::Kind kind;
    const char* left;
    const char* right;
    const char* error; // the conversion message, when the text is refused
};

const Case cases[] = {
    {"3:2", score::Entry::Write, "3", "2", nullptr},
    {"4 : 5", score::Entry::Write, "4", "5", nullptr},
    {"4:123", score::Entry::Write, "4", "12", nullptr},    // the right part is two characters
    {"123:4", score::Entry::Write, "123", "4", nullptr},   // the left part any length
    {"10:", score::Entry::Write, "10", "", nullptr},
    {":10", score::Entry::Write, "", "10", nullptr},
    {"4:  5", score::Entry::Write, "4", "", nullptr},      // two blanks fill the right part
    {"-1:2", score::Entry::Write, "-1", "2", nullptr},
    {"07:3", score::Entry::Write, "07", "3", nullptr},     // kept as typed
    {"\t5:3\x01", score::Entry::Write, "5", "3", nullptr}, // control characters trimmed
    {"321", score::Entry::Write, "", "32", nullptr},       // no colon: the right part from the start
    {"   ", score::Entry::Write, "", "", nullptr},         // three blanks empty both cells
    {"1", score::Entry::Keep, "", "", nullptr},
    {"10", score::Entry::Keep, "", "", nullptr},
    {":7", score::Entry::Keep, "", "", nullptr},
    {"", score::Entry::Clear, "", "", nullptr},
    {"4:x", score::Entry::Keep, "", "", "'x' ist kein gültiger Integerwert."},
    {"x:4", score::Entry::Keep, "", "", "'x' ist kein gültiger Integerwert."},
    {"1:2:3", score::Entry::Keep, "", "", "'2:' ist kein gültiger Integerwert."},
    {"3-2", score::Entry::Keep, "", "", "'3-' ist kein gültiger Integerwert."},
    {"3,2", score::Entry::Keep, "", "", "'3,' ist kein gültiger Integerwert."}, // a pasted comma
};

TEST(ScoreParsing, WorkedCases)
{
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        if (c.error) {
            try {
                score::parse(typed);
                ADD_FAILURE() << "no conversion error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.error));
            }
            continue;
        }
        const score::Entry e = score::parse(typed);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.left, QString::fromUtf8(c.left));
        EXPECT_EQ(e.right, QString::fromUtf8(c.right));
    }
}

} // namespace
