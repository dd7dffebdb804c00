// Autosizing labels: their extent covers the ink of the caption, synthetic bold included.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/controls.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/ink.h"
#include "support/testenv.h"
#include "support/casename.h"

using namespace platform;

namespace {

struct InkCase {
    const char* face;
    bool bold;
    const char* caption;
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.face << (c.bold ? " bold " : " ") << c.caption; }

class LabelInk : public ::testing::TestWithParam<InkCase> {};

// Every quarter point from the smallest size the board draws, sparser above: the places of glyphs and their
// rounding change from size to size.
std::vector<float> sweep() {
    std::vector<float> sizes;
    for (float s = 6.0f; s < 24.0f; s += 0.25f) sizes.push_back(s);
    for (float s = 24.0f; s < 48.0f; s += 1.0f) sizes.push_back(s);
    for (float s = 48.0f; s <= 120.0f; s += 6.0f) sizes.push_back(s);
    return sizes;
}

TEST_P(LabelInk, NoStrokeTouchesTheEdgeAtAnySize) {
    TestEnv env;
    Window w;
    Label l(&w);
    const InkCase& c = GetParam();
    l.setFontSpec(Font{QString::fromUtf8(c.face), 10.5f, c.bold, false});
    l.setCaption(QString::fromUtf8(c.caption));
    for (float size : sweep()) {
        SCOPED_TRACE(size);
        l.setFontSize(size);
        // The caption drawn without a clip lies inside the label with a pixel to spare, and the
        // label paints it there.
        const Ink free = unclippedInk(l), painted = paintedInk(l);
        ASSERT_FALSE(free.box.isEmpty());
        const QRect inner = QRect(QPoint(0, 0), l.size()).adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inner.contains(free.box)) << "ink " << free.box.x() << "," << free.box.y() << " " << free.box.width()
                                              << "x" << free.box.height() << " in " << l.QWidget::width() << "x"
                                              << l.QWidget::height();
        EXPECT_EQ(painted.box, free.box);
        // The extent is what the layout reads: the widget is never smaller than it.
        EXPECT_GE(l.QWidget::width() * twipsPerPixelX(), l.width() - 0.01f);
        EXPECT_GE(l.QWidget::height() * twipsPerPixelY(), l.height() - 0.01f);
        // and never much larger than the advance of the caption.
        QFontMetricsF fm(qtFont(l.fontSpec()));
        EXPECT_LE(l.width() / twipsPerPixelX(), fm.horizontalAdvance(l.caption()) + 4 + fm.height() / 6);
        if (HasFailure()) break;
    }
}

// Captions that mix full and half widths (a Latin letter, a colon among Chinese characters),
// and Chinese characters drawn from a fallback face where the clock face has none.
INSTANTIATE_TEST_SUITE_P(Faces, LabelInk,
                         ::testing::Values(InkCase{"宋体", true, "主教练:王教练"}, InkCase{"宋体", true, "主裁判:张裁判"},
                                           InkCase{"宋体", false, "主裁判:张裁判"}, InkCase{"黑体", true, "篮球社团A队"},
                                           InkCase{"黑体", false, "篮球社团A队"}, InkCase{"宋体", false, "篮球社团A队"},
                                           InkCase{"宋体", true, "犯规"}, InkCase{"黑体", true, "100"},
                                           InkCase{"宋体", false, "队员12"}, InkCase{"DS-Digital", true, "12:00"},
                                           InkCase{"DS-Digital", false, "篮球社团A队"}, InkCase{"黑体", true, "<<"},
                                           InkCase{"宋体", true, "2026/12/16 15:12:04"}, InkCase{"Tahoma", false, "Wj"}),
                         [](const auto& info) {
                             const std::string f = info.param.face;
                             const std::string face = f == "黑体" ? "Hei" : f == "宋体" ? "Song" : f == "DS-Digital" ? "DSDigital" : f;
                             return face + (info.param.bold ? "Bold" : "Regular") + "_" + std::to_string(info.index);
                         });

TEST(LabelInk, EmptyCaptionHasNoWidth) {
    TestEnv env;
    Window w;
    Label l(&w, "x");
    l.setCaption(QString());
    EXPECT_FLOAT_EQ(l.width(), 0);
    EXPECT_GT(l.height(), 0);
    EXPECT_TRUE(inkRect(QString(), l.fontSpec()).isEmpty());
}

TEST(LabelInk, InkLiesInsideTheExtent) {
    TestEnv env;
    const Font f{QStringLiteral("DS-Digital"), 42, true, false};
    const TextLayout t = layoutText(QStringLiteral("12:00"), f);
    EXPECT_TRUE(QRectF(QPointF(0, 0), t.extent).contains(t.ink));
    EXPECT_FALSE(t.ink.isEmpty());
}

}  // namespace
