#include "common/twips.h"

#include <gtest/gtest.h>

namespace {

TEST(Twips, FloorRoundsTowardMinusInfinity) {
    const struct { float twips, tpp; int px; } cases[] = {
        {11520, 15, 768}, {11534, 15, 768}, {11535, 15, 769}, {14, 15, 0}, {-1, 15, -1}, {-15, 15, -1},
        {1000, 12, 83},
    };
    for (const auto& c : cases)
        EXPECT_EQ(common::twipsToPixelsFloor(c.twips, c.tpp), c.px) << c.twips << '/' << c.tpp;
}

} // namespace
