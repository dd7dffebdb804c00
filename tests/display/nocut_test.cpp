// The scoreboard as the LED panel shows it: no stroke of a caption is cut at its label's edge.
#include <QImage>
#include <QPainter>

#include "board.h"
#include "platform/screen.h"

namespace {

class NoCut : public BoardTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The pixels a label inks, drawn alone on a transparent surface.
QRect inked(platform::Label* l) {
    QImage img(l->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    l->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
    return box;
}

TEST_P(NoCut, NoGlyphTouchesItsLabelsEdge) {
    makeBoard();
    auto& m = *board;
    m.dlabname[0]->setCaption(QStringLiteral("主教练:王教练"));
    m.dlabname[1]->setCaption(QStringLiteral("主教练:李教练"));
    m.dlabname[2]->setCaption(QStringLiteral("主裁判:张裁判"));
    m.dlabname[3]->setCaption(QStringLiteral("副裁判:赵裁判"));
    m.vslab[1]->setVisible(true);
    const auto [px, py] = GetParam();
    resize(px * platform::twipsPerPixelX(), py * platform::twipsPerPixelY());
    int checked = 0;
    for (auto* l : m.F22->findChildren<platform::Label*>()) {
        if (!l->visible() || l->caption().trimmed().isEmpty()) continue;
        SCOPED_TRACE(l->caption().toStdString());
        const QRect ink = inked(l);
        ASSERT_FALSE(ink.isEmpty());
        const QRect inner = l->rect().adjusted(1, 1, -1, -1);
        EXPECT_TRUE(inner.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                         << ink.height() << " in " << l->QWidget::width() << "x"
                                         << l->QWidget::height();
        ++checked;
    }
    EXPECT_GT(checked, 40);
    if (const char* dir = getenv("SCOREBOARD_SHOTS")) {
        m.show();
        m.grab().save(QStringLiteral("%1/board-%2x%3.png").arg(dir).arg(px).arg(py));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoCut,
                         ::testing::Values(std::pair{768, 448}, std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{320, 240}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
