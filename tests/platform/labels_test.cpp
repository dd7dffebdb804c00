// Autosizing labels: their extent covers the ink of the caption, synthetic bold included.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/controls.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/testenv.h"
#include "support/casename.h"

using namespace platform;

namespace {

// The label drawn alone on a transparent surface: the box of the pixels it inked.
QRect inkedPixels(Label& l, QImage* out = nullptr) {
    QImage img(l.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    l.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    if (out) *out = img;
    return box;
}

struct InkCase {
    const char* face;
    bool bold;
    const char* caption;
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.face << (c.bold ? " bold " : " ") << c.caption; }

class LabelInk : public ::testing::TestWithParam<InkCase> {};

TEST_P(LabelInk, NoStrokeTouchesTheEdgeAtAnySize) {
    TestEnv env;
    Window w;
    Label l(&w);
    const InkCase& c = GetParam();
    l.setFontSpec(Font{QString::fromUtf8(c.face), 10.5f, c.bold, false});
    l.setCaption(QString::fromUtf8(c.caption));
    for (float size : {7.5f, 9.0f, 10.5f, 12.0f, 14.25f, 18.0f, 21.75f, 27.75f, 36.0f, 48.0f, 60.0f, 90.0f}) {
        SCOPED_TRACE(size);
        l.setFontSize(size);
        const QRect ink = inkedPixels(l);
        ASSERT_FALSE(ink.isEmpty());
        const QRect inner = QRect(QPoint(0, 0), l.size()).adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inner.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                         << ink.height() << " in " << l.QWidget::width() << "x" << l.QWidget::height();
        // The extent is what the layout reads: the widget is never smaller than it.
        EXPECT_GE(l.QWidget::width() * twipsPerPixelX(), l.width() - 0.01f);
        EXPECT_GE(l.QWidget::height() * twipsPerPixelY(), l.height() - 0.01f);
        // and never much larger than the advance of the caption.
        QFontMetricsF fm(qtFont(l.fontSpec()));
        EXPECT_LE(l.width() / twipsPerPixelX(), fm.horizontalAdvance(l.caption()) + 4 + fm.height() / 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, LabelInk,
                         ::testing::Values(InkCase{"宋体", true, "主教练:王教练"}, InkCase{"宋体", true, "主裁判:张裁判"},
                                           InkCase{"黑体", true, "篮球社团A队"}, InkCase{"宋体", true, "犯规"},
                                           InkCase{"黑体", true, "100"}, InkCase{"宋体", false, "队员12"},
                                           InkCase{"DS-Digital", true, "12:00"}, InkCase{"黑体", true, "<<"},
                                           InkCase{"Tahoma", false, "Wj"}),
                         [](const auto& info) {
                             return casename::value(info.param.face) + (info.param.bold ? "_bold_" : "_") +
                                    casename::value(info.param.caption);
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
