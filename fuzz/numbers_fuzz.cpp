// Number reading of every stored count, size and box value: any text read from a file either
// is no number or gives a number whose roundings hold their rules, and a 16-bit result is
// always the rounded number itself.

#include "common/codepage.h"
#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "numbers: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        common::fromAnsi(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const auto value = common::readNumber(text);
    const auto halfEven = common::readInt16(text);
    const auto floor = common::readInt16Floor(text);
    if (!value) {
        check(!halfEven && !floor, "a 16-bit value from no number");
        return 0;
    }
    const double v = *value;
    check(!std::isnan(v), "a number that is NaN");
    if (!std::isfinite(v)) {
        check(!halfEven && !floor, "a 16-bit value from an infinite number");
        return 0;
    }

    const double down = common::roundDown(v);
    check(down == std::floor(down) && down <= v && (down == v || v < down + 1), "rounding down");
    const double even = common::roundHalfEven(v);
    check(even == std::floor(even) && std::fabs(even - v) <= 0.5, "rounding to nearest");
    if (std::fabs(even - v) == 0.5) check(std::fmod(even, 2.0) == 0, "a half not going to the even neighbour");

    const bool evenFits = even >= -32768 && even <= 32767;
    check(halfEven.has_value() == evenFits && (!halfEven || *halfEven == even), "16-bit value, nearest");
    const bool downFits = down >= -32768 && down <= 32767;
    check(floor.has_value() == downFits && (!floor || *floor == down), "16-bit value, down");
    return 0;
}
