/*
 * Tests for reading and rounding numbers. readNumber accepts only plain decimal text (optional
 * sign, digits, optional point, blanks and tabs around) and gives no value otherwise, so a missing
 * number is never taken for zero. roundHalfEven sends ties to the even integer and roundDown
 * rounds toward minus infinity; toInt16 checks the 16-bit range, and readInt16 and readInt16Floor
 * combine parsing, one of the two roundings and that check.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using common::readInt16;
using common::readInt16Floor;
using common::readNumber;

// Either side of the point may be empty but not both, and leading zeros are allowed.
TEST(Numbers, ReadsDecimalNumbers) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.7", 12.7}, {"-0.5", -0.5}, {" 7 ", 7}, {".5", 0.5},    {"5.", 5},          {"+3", 3},
        {"0", 0},       {"-0", 0},      {"007", 7}, {"\t42\t", 42}, {"-32768", -32768},
    };
    for (const auto& c : cases) {
        const auto v = readNumber(QString::fromLatin1(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
}

// Exponents, hex, inf, nan, a decimal comma, inner blanks and a doubled or lone sign all give no
// value.
TEST(Numbers, NoNumberIsDistinctFromZero) {
    for (const char* text : {"", "  ", "-", "+", ".", "-.", "abc", "1a", "a1", "1 2", "1.2.3", "--1", "- 1", "1e3",
                             "inf", "nan", "0x10", "1,5"})
        EXPECT_FALSE(readNumber(QString::fromLatin1(text)).has_value()) << '"' << text << '"';
}

// Overlong digit strings overflow to infinity or underflow to zero instead of failing, and
// readInt16 then rejects the infinity through its range check.
TEST(Numbers, HugeDigitStringsStayNumbers) {
    const QString big = QStringLiteral("1") + QString(400, u'0');
    EXPECT_EQ(readNumber(big), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber(u'-' + big), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber(QStringLiteral("0.") + QString(400, u'0') + u'1'), 0.0);
    EXPECT_FALSE(readInt16(big).has_value());
}

// Ties differ by method: -2.5 goes to -2 halving to even but to -3 rounding down; -0 compares
// equal to 0.
TEST(Numbers, Rounding) {
    const struct {
        double in, halfEven, down;
    } cases[] = {
        {12.7, 13, 12}, {-0.5, -0, -1}, {2.5, 2, 2}, {3.5, 4, 3}, {-2.5, -2, -3}, {-3.5, -4, -4},
        {0.49, 0, 0},   {-7.9, -8, -8}, {7, 7, 7},   {0.5, 0, 0}, {1.5, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(common::roundHalfEven(c.in), c.halfEven) << c.in;
        EXPECT_EQ(common::roundDown(c.in), c.down) << c.in;
    }
}

TEST(Numbers, ToInt16RangeEdges) {
    EXPECT_EQ(common::toInt16(32767), qint16(32767));
    EXPECT_EQ(common::toInt16(-32768), qint16(-32768));
    EXPECT_FALSE(common::toInt16(32768).has_value());
    EXPECT_FALSE(common::toInt16(-32769).has_value());
    EXPECT_FALSE(common::toInt16(std::nan("")).has_value());
}

// The edges differ by rounding: 32767.5 halves to the even 32768, out of range, but floors to
// 32767; -32768.5 halves to -32768 but floors to -32769, out of range.
TEST(Numbers, ReadInt16Table) {
    using Opt = std::optional<qint16>;
    const struct {
        const char* text;
        Opt halfEven, floor;
    } cases[] = {
        {"12.7", 13, 12},
        {"-0.5", 0, -1},
        {"2.5", 2, 2},
        {"3.5", 4, 3},
        {" 7 ", 7, 7},
        {"7.9", 8, 7},
        {"32767.4", 32767, 32767},
        {"32767.5", std::nullopt, 32767},  // rounds to 32768
        {"-32768.5", -32768, std::nullopt},
        {"99999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"1a", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readInt16(QString::fromLatin1(c.text)), c.halfEven) << '"' << c.text << '"';
        EXPECT_EQ(readInt16Floor(QString::fromLatin1(c.text)), c.floor) << '"' << c.text << '"';
    }
}

}  // namespace
