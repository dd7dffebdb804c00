/*
 * Checks how twip places and sizes become pixels at 15 twips per pixel for windows, shapes and
 * lines, and how the single-value setters behave. TwipsPixels gives each case to a Window through
 * moveTwips and to a Shape through setGeometryTwips, and expects the rounding noted in PixelCase
 * while the twip values read back as given. TwipsSetters runs each setter through the shared
 * TwipsGeometry interface, first on a window and then on a shape, and counts the window's Resize
 * runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/testenv.h"

using namespace platform;

namespace {

// Twips as given, at 15 twips per pixel.
struct PixelCase {
    const char* name;
    float l, t, w, h;
    QRect control;  // edges rounded: neighbours sharing an edge in twips share it in pixels
    QRect window;   // place and size rounded each on its own, at least one pixel
};
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class TwipsPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(TwipsPixels, ControlsRoundTheEdgesWindowsThePlaceAndTheSize) {
    TestEnv env;
    // The expected rectangles are worked out for 15 twips per pixel, so the case stops if the
    // environment gives another ratio.
    ASSERT_FLOAT_EQ(twipsPerPixelX(), 15);
    ASSERT_FLOAT_EQ(twipsPerPixelY(), 15);
    const PixelCase& c = GetParam();
    Window w;
    w.moveTwips(c.l, c.t, c.w, c.h);
    EXPECT_EQ(QRect(w.pos(), w.size()), c.window);
    EXPECT_FLOAT_EQ(w.left(), c.l);
    EXPECT_FLOAT_EQ(w.top(), c.t);

    Window owner;
    Shape s(&owner);
    s.setGeometryTwips(c.l, c.t, c.w, c.h);
    EXPECT_EQ(s.geometry(), c.control);
    EXPECT_FLOAT_EQ(s.left(), c.l);
    // A negative width reads back as 0, so NegativeSizeIsNone expects 0 here, not -45.
    EXPECT_FLOAT_EQ(s.width(), std::max(0.0f, c.w));

    // A line's box is the same edges with room for its pen, whichever way its points run.
    if (c.w >= 0 && c.h >= 0) {
        // Lines are only checked for non-negative sizes; the points run from the far corner to the
        // near one, and the box grows one pixel on every side.
        Line line(&owner);
        line.setPoints(c.l + c.w, c.t + c.h, c.l, c.t);
        EXPECT_EQ(line.geometry(), c.control.adjusted(-1, -1, 1, 1));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwipsPixels,
    ::testing::Values(PixelCase{"WholePixels", 150, 300, 450, 600, {10, 20, 30, 40}, {10, 20, 30, 40}},
                      PixelCase{"HalvesRoundUp", 157.5f, 307.5f, 450, 600, {11, 21, 30, 40}, {11, 21, 30, 40}},
                      PixelCase{"EdgesNotSize", 156, 0, 153, 150, {10, 0, 11, 10}, {10, 0, 10, 10}},
                      PixelCase{"NegativeHalvesAwayFromZero", -157.5f, -6, 75, 75, {-11, 0, 5, 5}, {-11, 0, 5, 5}},
                      PixelCase{"NegativeSizeIsNone", 15, 15, -45, -45, {1, 1, 0, 0}, {1, 1, 1, 1}}),
    [](const ::testing::TestParamInfo<PixelCase>& i) { return std::string(i.param.name); });

// Each setter changes its one value, keeps the other three and a size below 0 becomes 0;
// on a window only a change of size runs its Resize.
struct SetterCase {
    const char* name;
    std::function<void(TwipsGeometry&)> set;
    float l, t, w, h;
    int resizes;
};
void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class TwipsSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(TwipsSetters, ChangeOneValueAndApplyIt) {
    TestEnv env;
    const SetterCase& c = GetParam();
    Window w;
    w.moveTwips(150, 300, 1500, 600);
    int resized = 0;
    w.onResize = [&] { ++resized; };
    Shape s(&w);
    s.setGeometryTwips(150, 300, 1500, 600);
    // Only the window has an onResize handler, so resized counts the window's size changes alone.
    for (TwipsGeometry* g : {static_cast<TwipsGeometry*>(&w), static_cast<TwipsGeometry*>(&s)}) {
        c.set(*g);
        EXPECT_FLOAT_EQ(g->left(), c.l);
        EXPECT_FLOAT_EQ(g->top(), c.t);
        EXPECT_FLOAT_EQ(g->width(), c.w);
        EXPECT_FLOAT_EQ(g->height(), c.h);
    }
    EXPECT_EQ(resized, c.resizes);
    EXPECT_EQ(w.pos(), QPoint(toPxX(c.l), toPxY(c.t)));
    EXPECT_EQ(s.geometry().topLeft(), QPoint(toPxX(c.l), toPxY(c.t)));
    // The shape's pixel width is the gap between the rounded edges: for left 150 and width 1500
    // that is 110 - 10 = 100, and a width clamped to 0 gives 0.
    EXPECT_EQ(s.geometry().width(), toPxX(c.l + c.w) - toPxX(c.l));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, TwipsSetters,
    ::testing::Values(SetterCase{"Left", [](TwipsGeometry& g) { g.setLeft(450); }, 450, 300, 1500, 600, 0},
                      SetterCase{"Top", [](TwipsGeometry& g) { g.setTop(-90); }, 150, -90, 1500, 600, 0},
                      SetterCase{"Width", [](TwipsGeometry& g) { g.setWidth(3000); }, 150, 300, 3000, 600, 1},
                      SetterCase{"Height", [](TwipsGeometry& g) { g.setHeight(900); }, 150, 300, 1500, 900, 1},
                      SetterCase{"NegativeWidth", [](TwipsGeometry& g) { g.setWidth(-30); }, 150, 300, 0, 600, 1},
                      SetterCase{"MoveKeepsSize", [](TwipsGeometry& g) { g.moveTwips(30, 60); }, 30, 60, 1500, 600, 0},
                      SetterCase{"SameValues", [](TwipsGeometry& g) { g.moveTwips(150, 300, 1500, 600); }, 150, 300,
                                 1500, 600, 0}),
    [](const ::testing::TestParamInfo<SetterCase>& i) { return std::string(i.param.name); });

}  // namespace
