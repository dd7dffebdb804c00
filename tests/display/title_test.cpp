// The board's title as the LED panel shows it: its underline a line of its own, on whole pixel
// rows, as thick as the face draws it, below the glyphs where the face puts it.
#include "board.h"
#include "platform/screen.h"
#include "support/ink.h"

namespace {

struct TitleCase {
    int width, height;  // of the board, in pixels
    bool freeRow;       // the face leaves a row between the glyphs and the underline
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class TitleUnderline : public BoardTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleUnderline, IsALineOfItsOwn) {
    makeBoard();
    board->balltile->setCaption(QStringLiteral("2026 城市篮球联赛"));
    board->show();  // the first show runs the layout
    const TitleCase c = GetParam();
    resize(c.width * platform::twipsPerPixelX(), c.height * platform::twipsPerPixelY());
    platform::Label& title = *board->balltile;
    SCOPED_TRACE(testing::Message() << title.fontSize() << " pt");
    const RuledLine line = expectFacesUnderline(title);
    // A row free of the glyphs' strokes above it (a stroke's faint rim aside).
    if (c.freeRow) {
        EXPECT_LT(rowInk(captionImage(title), line.top - 1), 32);
    }
    // And the caption whole inside its label.
    expectInkInside(title);
}

// The design size, where the title's baseline falls on a half pixel, and panels from a small one
// to a full-HD one, where the face's line is one to nearly five pixels thick and the baseline
// falls on a whole, a half and a quarter pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, TitleUnderline,
                         ::testing::Values(TitleCase{621, 454, true}, TitleCase{1536, 896, false},
                                           TitleCase{1280, 720, false}, TitleCase{1920, 1080, false},
                                           TitleCase{320, 240, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
