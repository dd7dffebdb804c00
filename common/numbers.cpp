/*
 * Parses plain decimal text into a double, then turns it into a 16-bit whole number by one of two
 * roundings with a range check. readNumber checks the form itself and hands from_chars only digits
 * and at most one point.
 */
#include "common/numbers.h"

#include "common/blanks.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace common {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<double> readNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;

    // Check the form ourselves: from_chars would also take exponents,
    // "inf" and "nan", which are no numbers here.
    bool negative = false;
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Only digits and a single point reach this string, so from_chars can never see a sign, an
    // exponent or letters.
    std::string digits;
    bool anyDigit = false;
    // Tells an overflow from an underflow: only a number with a non-zero digit before the point
    // can be too large.
    bool nonZeroWhole = false;
    bool seenPoint = false;
    for (; i < end; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (!seenPoint && c != u'0') nonZeroWhole = true;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
        digits.push_back(static_cast<char>(c.unicode()));
    }
    // Rejects the empty text, a lone sign and a lone point.
    if (!anyDigit) return std::nullopt;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec == std::errc::result_out_of_range)
        value = nonZeroWhole ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || ptr != digits.data() + digits.size())
        return std::nullopt;
    // "-0" gives negative zero, which later rounds and converts to 0.
    return negative ? -value : value;
}

double roundHalfEven(double value) {
    // Not std::nearbyint: that follows the current rounding mode.
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest < 0.5) return down;
    if (rest > 0.5) return down + 1;
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3,
    // fmod(-3, 2) is -1, so the result is -2.
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

double roundDown(double value) { return std::floor(value); }

std::optional<qint16> toInt16(double rounded) {
    // Written as a negated range test so that NaN, for which every comparison is false, is
    // rejected along with both infinities.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<qint16> readInt16(const QString& text) {
    const auto v = readNumber(text);
    if (!v) return std::nullopt;
    return toInt16(roundHalfEven(*v));
}

std::optional<qint16> readInt16Floor(const QString& text) {
    const auto v = readNumber(text);
    if (!v) return std::nullopt;
    // Rounding down differs from readInt16 for negatives: "-0.5" gives -1 here but 0 there.
    return toInt16(roundDown(*v));
}

}  // namespace common
