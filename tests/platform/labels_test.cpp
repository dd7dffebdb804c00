// Labels: an autosizing label's extent covers the ink of its caption, synthetic bold included;
// every label, fixed-size or autosizing, places its caption in the line box of the face the
// program names, and keeps it whole.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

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

std::string inkCaseName(const ::testing::TestParamInfo<InkCase>& info) {
    const std::string f = info.param.face;
    const std::string face = f == "黑体" ? "Hei" : f == "宋体" ? "Song" : f == "DS-Digital" ? "DSDigital" : f;
    return face + (info.param.bold ? "Bold" : "Regular") + "_" + std::to_string(info.index);
}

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
        EXPECT_TRUE(inner.contains(free.box))
            << "ink " << free.box.x() << "," << free.box.y() << " " << free.box.width() << "x" << free.box.height()
            << " in " << l.QWidget::width() << "x" << l.QWidget::height();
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
INSTANTIATE_TEST_SUITE_P(
    Faces, LabelInk,
    ::testing::Values(InkCase{"宋体", true, "主教练:王教练"}, InkCase{"宋体", true, "主裁判:张裁判"},
                      InkCase{"宋体", false, "主裁判:张裁判"}, InkCase{"黑体", true, "篮球社团A队"},
                      InkCase{"黑体", false, "篮球社团A队"}, InkCase{"宋体", false, "篮球社团A队"},
                      InkCase{"宋体", true, "犯规"}, InkCase{"黑体", true, "100"}, InkCase{"宋体", false, "队员12"},
                      InkCase{"DS-Digital", true, "12:00"}, InkCase{"DS-Digital", false, "篮球社团A队"},
                      InkCase{"黑体", true, "<<"}, InkCase{"宋体", true, "2026/12/16 15:12:04"},
                      InkCase{"Tahoma", false, "Wj"}),
    inkCaseName);

// A fixed-size label in a box of its caption's extent, whichever way it aligns the caption, and
// in a box half as wide: the caption stays whole inside it, at every size.
struct BoxCase {
    const char* face;
    bool bold;
    const char* caption;
    Align align;
    double widthFactor;  // of the extent
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.face << " " << c.caption << " in " << c.widthFactor; }

class FixedLabelInk : public ::testing::TestWithParam<BoxCase> {};

TEST_P(FixedLabelInk, CaptionStaysWholeInItsBoxAtAnySize) {
    TestEnv env;
    Window w;
    Label l(&w);
    const BoxCase& c = GetParam();
    const QString caption = QString::fromUtf8(c.caption);
    l.setAutoSize(false);
    l.setAlignment(c.align);
    l.setCaption(caption);
    for (float size : sweep()) {
        SCOPED_TRACE(size);
        const Font f{QString::fromUtf8(c.face), size, c.bold, false};
        l.setFontSpec(f);
        const QSizeF e = measureText(caption, f);
        l.setGeometryTwips(0, 0, std::ceil(e.width() * c.widthFactor / twipsPerPixelX()) * twipsPerPixelX(),
                           std::ceil(e.height() / twipsPerPixelY()) * twipsPerPixelY());
        const Ink free = unclippedInk(l), painted = paintedInk(l);
        ASSERT_FALSE(free.box.isEmpty());
        const QRect inner = l.rect().adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inner.contains(free.box))
            << "ink " << free.box.x() << "," << free.box.y() << " " << free.box.width() << "x" << free.box.height()
            << " in " << l.QWidget::width() << "x" << l.QWidget::height();
        EXPECT_EQ(painted.box, free.box);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FixedLabelInk,
    ::testing::Values(BoxCase{"黑体", true, "<<", Align::Center, 1.0},
                      BoxCase{"黑体", true, "篮球社团A队", Align::Center, 1.0},
                      BoxCase{"黑体", true, "篮球社团A队", Align::Center, 0.5},
                      BoxCase{"宋体", false, "每节时间：    分     秒", Align::Left, 1.0},
                      BoxCase{"宋体", true, "主裁判:张裁判", Align::Right, 1.0},
                      BoxCase{"宋体", false, "主裁判:张裁判", Align::Left, 0.5},
                      BoxCase{"DS-Digital", true, "12:00", Align::Center, 1.0},
                      BoxCase{"DS-Digital", true, "59.9", Align::Right, 0.5},
                      BoxCase{"Tahoma", false, "Wj", Align::Left, 1.0}),
    [](const auto& info) {
        const std::string f = info.param.face;
        const std::string face = f == "黑体" ? "Hei" : f == "宋体" ? "Song" : f == "DS-Digital" ? "DSDigital" : f;
        const char* align = info.param.align == Align::Left    ? "Left"
                            : info.param.align == Align::Right ? "Right"
                                                               : "Centre";
        return face + align + (info.param.widthFactor < 1 ? "Narrow_" : "_") + std::to_string(info.index);
    });

// A label stands above a box at the foot of its line box, as the team manager's grid header
// stands above the boxes of the first row: the box covers nothing of the caption, whose line
// box is the named face's (one em for these faces), placed at the label's top.
struct AboveCase {
    const char* face;
    bool bold;
    bool autoSize;
};
void PrintTo(const AboveCase& c, std::ostream* os) {
    *os << c.face << (c.bold ? " bold" : "") << (c.autoSize ? " autosizing" : "");
}

class LineBoxTop : public ::testing::TestWithParam<AboveCase> {};

TEST_P(LineBoxTop, ABoxAtTheFootOfTheLineBoxCoversNothing) {
    TestEnv env;
    Window w;
    w.moveTwips(0, 0, 9000, 3000);
    const AboveCase& c = GetParam();
    const QString caption = QStringLiteral("号码  姓名      得分 犯规");
    auto* l = new Label(&w, caption);
    l->setAutoSize(c.autoSize);
    auto* box = new TextBox(&w);
    for (float size = 9.0f; size <= 24.0f; size += 0.75f) {
        SCOPED_TRACE(size);
        const Font f{QString::fromUtf8(c.face), size, c.bold, false};
        l->setFontSpec(f);
        const float ty = twipsPerPixelY();
        const float top = 120, foot = top + std::round(float(lineBox(f).height)) * ty;
        const QSizeF e = measureText(caption, f);
        l->setGeometryTwips(90, top, float(e.width()), foot - top);
        box->setGeometryTwips(60, foot, float(e.width()) + 60, 270);
        // The baseline stands the named face's ascent below the label's top.
        const std::vector<PlacedLine> lines = l->captionLines();
        ASSERT_EQ(lines.size(), 1u);
        if (c.autoSize) {
            EXPECT_NEAR(l->y() + lines[0].origin.y(), top / ty + lineBox(f).ascent, 0.01);
        }
        const Hidden h = hiddenInk(*l);
        EXPECT_EQ(h.covered, 0) << "covered at " << h.box.x() << "," << h.box.y() << " " << h.box.width() << "x"
                                << h.box.height();
        if (c.autoSize) {
            const Ink free = unclippedInk(*l), painted = paintedInk(*l);
            EXPECT_TRUE(l->rect().adjusted(1, 1, -1, -1).contains(free.box));
            EXPECT_EQ(painted.box, free.box);
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, LineBoxTop,
                         ::testing::Values(AboveCase{"宋体", false, true}, AboveCase{"宋体", true, true},
                                           AboveCase{"黑体", false, true}, AboveCase{"黑体", true, true},
                                           AboveCase{"黑体", true, false}),
                         [](const auto& info) {
                             return std::string(std::string(info.param.face) == "黑体" ? "Hei" : "Song") +
                                    (info.param.bold ? "Bold" : "Regular") +
                                    (info.param.autoSize ? "Autosizing" : "Fixed");
                         });

// A wrapping label breaks its caption at its width and at line breaks, each line one line box
// below the one before, every line inside the box.
TEST(LabelInk, WrappedLinesStandOneLineBoxApartInsideTheBox) {
    TestEnv env;
    Window w;
    Label l(&w);
    l.setAutoSize(false);
    l.setWordWrap(true);
    const Font f{QStringLiteral("宋体"), 9.75f, false, false};
    l.setFontSpec(f);
    l.setCaption(
        QStringLiteral("功能简介：\n比赛计时与节次、24秒计时、双方得分、犯规与暂停、球员个人得分与犯规、"
                       "进攻方向箭头、交换场地、现场音效。"));
    l.setGeometryTwips(0, 0, 3120, 1740);
    const std::vector<PlacedLine> lines = l.captionLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral("功能简介："));
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].origin.y() - lines[i - 1].origin.y(), lineBox(f).height, 1e-6) << i;
    for (const PlacedLine& line : lines) {
        EXPECT_EQ(line.narrowing, 1.0) << line.text.toStdString();
        EXPECT_LE(line.origin.x() - layoutText(line.text, f).origin.x() / twipsPerPixelX() +
                      measureText(line.text, f).width() / twipsPerPixelX(),
                  l.QWidget::width() + 1e-6)
            << line.text.toStdString();
    }
    const Ink free = unclippedInk(l), painted = paintedInk(l);
    EXPECT_TRUE(l.rect().adjusted(1, 1, -1, -1).contains(free.box));
    EXPECT_EQ(painted.box, free.box);
}

// Mouse points are the label's own: from its top, also where its widget reaches above it.
TEST(LabelInk, MousePointsCountFromTheLabelsTop) {
    TestEnv env;
    Window w;
    Label l(&w, QStringLiteral("号码"));
    l.setFontSpec(Font{QStringLiteral("宋体"), 24, true, false});
    l.moveTwips(300, 600);
    MouseArgs got;
    l.onMouseDown = [&](const MouseArgs& a) { got = a; };
    const int lift = int(600 / twipsPerPixelY()) - l.y();
    ASSERT_GT(lift, 0);  // the ink of the stand-in reaches above the label
    QTest::mousePress(&l, Qt::LeftButton, {}, QPoint(2, lift + 3));
    EXPECT_FLOAT_EQ(got.y, 3 * twipsPerPixelY());
    EXPECT_FLOAT_EQ(got.x, 2 * twipsPerPixelX());
}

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

// An underlined caption at every size, autosizing and in a fixed box (its baseline where the
// line box puts it, mostly between two rows): the underline on whole rows as the face draws
// it, and the caption whole.
class UnderlinedInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(UnderlinedInk, UnderlineOnWholeRowsAtAnySize) {
    TestEnv env;
    Window w;
    Label autosized(&w), fixed(&w);
    const InkCase& c = GetParam();
    for (Label* l : {&autosized, &fixed}) {
        l->setFontSpec(Font{QString::fromUtf8(c.face), 10.5f, c.bold, true});
        l->setCaption(QString::fromUtf8(c.caption));
    }
    fixed.setAutoSize(false);
    fixed.setAlignment(Align::Center);
    for (float size : sweep()) {
        SCOPED_TRACE(size);
        autosized.setFontSize(size);
        fixed.setFontSize(size);
        fixed.setGeometryTwips(0, 0, autosized.width() + 30, autosized.height());
        for (Label* l : {&autosized, &fixed}) {
            expectFacesUnderline(*l);
            expectInkInside(*l);
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, UnderlinedInk,
                         ::testing::Values(InkCase{"黑体", true, "2026 城市篮球联赛"},
                                           InkCase{"宋体", false, "主裁判:张裁判"},
                                           InkCase{"DS-Digital", true, "12:00"}),
                         inkCaseName);

}  // namespace
