/*
 * Checks the two twip-to-pixel conversions against fixed cases, each dividing twips by twips per
 * pixel and differing only in how the quotient is rounded.
 */
#include "common/twips.h"

#include <gtest/gtest.h>

namespace {

// For example, 11527.5 / 15 = 768.5 gives 769 and -22.5 / 15 = -1.5 gives -2.
TEST(Twips, GeometryRoundsToTheNearestPixelHalvesAwayFromZero) {
    const struct {
        float twips, tpp;
        int px;
    } cases[] = {
        {11520, 15, 768}, {11527, 15, 768}, {11527.5f, 15, 769}, {7, 15, 0},     {7.5f, 15, 1},
        {-7, 15, 0},      {-7.5f, 15, -1},  {-22.5f, 15, -2},    {1000, 12, 83}, {1002, 12, 84},
    };
    for (const auto& c : cases) EXPECT_EQ(common::toPx(c.twips, c.tpp), c.px) << c.twips << '/' << c.tpp;
}

// Here 11534 / 15 ≈ 768.9 still gives 768, while -1 / 15 drops to -1.
TEST(Twips, ShownSizesRoundTowardMinusInfinity) {
    const struct {
        float twips, tpp;
        int px;
    } cases[] = {
        {11520, 15, 768}, {11534, 15, 768}, {11535, 15, 769}, {14, 15, 0}, {-1, 15, -1}, {-15, 15, -1}, {1000, 12, 83},
    };
    for (const auto& c : cases) EXPECT_EQ(common::toPxFloor(c.twips, c.tpp), c.px) << c.twips << '/' << c.tpp;
}

}  // namespace
