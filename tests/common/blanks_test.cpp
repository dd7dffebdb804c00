/*
 * Parameterized tests pinning two helpers: common::trimBlanks, which strips ASCII blanks and tabs
 * from both ends only, and common::isFilledSlot, which needs a number and a player name that still
 * hold text after that trimming. Each case struct carries a readable name that PrintTo shows on
 * failure and that each name generator turns into the gtest parameter name. The cases fix which
 * characters count as blank: an ideographic space, a no-break space and CR/LF are all kept as
 * text.
 */
#include "common/blanks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TrimCase {
    const char* name;
    QString text;
    QString trimmed;
};
// Found by gtest through argument-dependent lookup, so a failing case prints its name instead of
// the raw contents of its QStrings.
void PrintTo(const TrimCase& c, std::ostream* os) { *os << c.name; }

class TrimBlanks : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimBlanks, RemovesBlanksAndTabsAtBothEndsOnly) {
    EXPECT_EQ(common::trimBlanks(GetParam().text), GetParam().trimmed);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimBlanks,
    ::testing::Values(TrimCase{"empty", "", ""}, TrimCase{"blanks", "   ", ""}, TrimCase{"tabs", "\t \t", ""},
                      TrimCase{"around", " \t李四 ", QStringLiteral("李四")}, TrimCase{"inside kept", " a b ", "a b"},
                      TrimCase{"ideographic space is text", QStringLiteral("\u3000"), QStringLiteral("\u3000")},
                      TrimCase{"ideographic space around", QStringLiteral(" \u3000王\u3000 "),
                               QStringLiteral("\u3000王\u3000")},
                      TrimCase{"no-break space is text", QStringLiteral("\u00a0"), QStringLiteral("\u00a0")},
                      TrimCase{"line ends are text", "\r\n", "\r\n"}),
    [](const ::testing::TestParamInfo<TrimCase>& info) {
        // gtest accepts only letters, digits and underscores in parameter names, so "no-break
        // space is text" becomes "no_break_space_is_text".
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

struct SlotCase {
    const char* name;
    QString no;
    QString player;
    bool filled;
};
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

class FilledSlot : public ::testing::TestWithParam<SlotCase> {};

// Example: number U+3000 with name "x" counts as filled, because the ideographic space survives
// trimming, while a tab number does not.
TEST_P(FilledSlot, NeedsANumberAndANameBeyondBlanks) {
    EXPECT_EQ(common::isFilledSlot(GetParam().no, GetParam().player), GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, FilledSlot,
    ::testing::Values(SlotCase{"number and name", "5", QStringLiteral("李四"), true},
                      SlotCase{"empty name", "5", "", false}, SlotCase{"empty number", "", "x", false},
                      SlotCase{"blank name", "5", "  ", false}, SlotCase{"tab name", "5", "\t", false},
                      SlotCase{"blank number", " ", "x", false}, SlotCase{"tab number", "\t", "x", false},
                      SlotCase{"ideographic space name", "5", QStringLiteral("\u3000"), true},
                      SlotCase{"ideographic space number", QStringLiteral("\u3000"), "x", true},
                      SlotCase{"blanks around both", " 7\t", "\t王 ", true}),
    [](const ::testing::TestParamInfo<SlotCase>& info) {
        // Only spaces are replaced here; a new case name with a hyphen would need the replacement
        // used above.
        std::string n = info.param.name;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

}  // namespace
