// The scoreboard as the LED panel shows it: no stroke of a caption is cut at its label's edge,
// and every caption draws readably, on landscape, portrait and tiny panels.
#include <QFontInfo>

#include "board.h"
#include "platform/screen.h"
#include "support/ink.h"

namespace {

class NoCut : public BoardTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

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
        SCOPED_TRACE(testing::Message() << l->caption().toStdString() << " at " << l->fontSize() << " pt");
        // The caption drawn without a clip lies inside its label with a pixel to spare, and
        // the label paints it there.
        const Ink free = expectInkInside(*l);
        if (free.box.isEmpty()) continue;
        // Readable: at least eight pixels to the em, however small the panel.
        EXPECT_GE(QFontInfo(platform::qtFont(l->fontSpec())).pixelSize(), 8);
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
                                           std::pair{1536, 896}, std::pair{320, 240}, std::pair{600, 900},
                                           std::pair{480, 800}, std::pair{1080, 1920}, std::pair{128, 64}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
