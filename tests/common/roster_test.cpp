/*
 * Parameterized tests for two roster helpers. rosterLine trims ASCII blanks and tabs from the
 * shirt number and the player name and joins them with the two counts as number|name|first|second.
 * shirtText puts a zero before a stored number below ten and before text that is no number,
 * leaving the rest of the text as it is. Case names feed PrintTo and the gtest parameter names,
 * with spaces turned into underscores.
 */
#include "common/roster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct LineCase {
    const char* name;
    QString no;
    QString player;
    // 64-bit, so counts beyond 32 bits are written out in full, as in 99999999999.
    qint64 first, second;
    QString line;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class RosterLine : public ::testing::TestWithParam<LineCase> {};

// The match-state file and the team roster files both write their lines with this one join.
TEST_P(RosterLine, JoinsTrimmedNumberAndNameThenTheCountsInTheOrderGiven) {
    const LineCase& c = GetParam();
    // Inner blanks stay, as in "王 五", and counts print with their sign, so -32768 appears as
    // given.
    EXPECT_EQ(common::rosterLine(c.no, c.player, c.first, c.second), c.line);
}

INSTANTIATE_TEST_SUITE_P(Lines, RosterLine,
                         ::testing::Values(LineCase{"plain", "7", QStringLiteral("李四"), 3, 12,
                                                    QStringLiteral("7|李四|3|12")},
                                           LineCase{"counts keep their order", "7", "a", 12, 3, "7|a|12|3"},
                                           LineCase{"blanks and tabs trimmed", " 07\t", QStringLiteral(" 王 五 "), 0, 0,
                                                    QStringLiteral("07|王 五|0|0")},
                                           LineCase{"ideographic space kept", "5", QStringLiteral("\u3000王"), 1, 0,
                                                    QStringLiteral("5|\u3000王|1|0")},
                                           LineCase{"negative counts", "9", "b", -2, -32768, "9|b|-2|-32768"},
                                           LineCase{"wide counts", "9", "b", 99999999999LL, 0, "9|b|99999999999|0"}),
                         [](const ::testing::TestParamInfo<LineCase>& info) {
                             // gtest parameter names allow only letters, digits and underscores.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

struct ShirtCase {
    const char* name;
    QString stored;
    QString shown;
};
void PrintTo(const ShirtCase& c, std::ostream* os) { *os << c.name; }

class ShirtText : public ::testing::TestWithParam<ShirtCase> {};

// Nothing is trimmed or reformatted: "07" becomes "007", " 5" becomes "0 5", "-3" becomes "0-3",
// and an empty number shows as "0".
TEST_P(ShirtText, PutsZeroBeforeSmallNumbersAndNonNumbers) {
    EXPECT_EQ(common::shirtText(GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ShirtText,
                         ::testing::Values(ShirtCase{"one digit", "7", "07"}, ShirtCase{"ten", "10", "10"},
                                           ShirtCase{"leading zero", "07", "007"}, ShirtCase{"empty", "", "0"},
                                           ShirtCase{"no number", "A", "0A"}, ShirtCase{"blank before", " 5", "0 5"},
                                           ShirtCase{"decimal below ten", "9.5", "09.5"},
                                           ShirtCase{"negative", "-3", "0-3"}),
                         [](const ::testing::TestParamInfo<ShirtCase>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

}  // namespace
