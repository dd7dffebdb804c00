// The proportional layout pass.
#include <QApplication>
#include <QResizeEvent>
#include <cmath>

#include "board.h"
#include "common/numbers.h"
#include "platform/screen.h"
#include "support/casename.h"
#include "platform/testseam.h"

namespace {

using Rule = FixedMeasure::Rule;

// Slope of one twip per point, so the size a fit ends at shows the box side to the twip.
Rule wide(double at, float size) {
    return [=](float s) { return QSizeF(at + (s - size), 100); };
}
Rule tall(double at, float size) {
    return [=](float s) { return QSizeF(100, at + (s - size)); };
}
Rule huge() {
    return [](float) { return QSizeF(1e6, 1e6); };
}

class Layout : public BoardTest {
protected:
    void pass(float w, float h) {
        if (!board) makeBoard();
        measure.peaks.clear();
        resize(w, h);
    }
    FixedMeasure measure;
};

TEST_F(Layout, SkeletonOfTheDesignWindow) {
    pass(11520, 6720);
    auto& m = *board;
    EXPECT_FLOAT_EQ(m.F22->left(), 0);
    EXPECT_FLOAT_EQ(m.F22->top(), 0);
    EXPECT_FLOAT_EQ(m.F22->width(), 11520);
    EXPECT_FLOAT_EQ(m.F22->height(), 6720);
    const std::vector<std::pair<const char*, std::pair<float, float>>> values = {
        {"S00.Left", {m.S00->left(), 30}},
        {"S00.Top", {m.S00->top(), 1000}},
        {"S00.Height", {m.S00->height(), 5720}},
        {"S00.Width", {m.S00->width(), 11475}},
        {"L2.X1", {m.L2[1]->x1(), 30}},
        {"L2.X2", {m.L2[1]->x2(), 11475}},
        {"L2.Y1", {m.L2[1]->y1(), 1494}},
        {"L2.Y2", {m.L2[1]->y2(), 1494}},
        {"L1(0).X1", {m.L1[0]->x1(), 3840}},
        {"L1(0).X2", {m.L1[0]->x2(), 3840}},
        {"L1(0).Y1", {m.L1[0]->y1(), 1494}},
        {"L1(0).Y2", {m.L1[0]->y2(), 6720}},
        {"L1(1).X1", {m.L1[1]->x1(), 7680}},
        {"L1(1).X2", {m.L1[1]->x2(), 7680}},
        {"L1(1).Y1", {m.L1[1]->y1(), 1494}},
        {"L1(1).Y2", {m.L1[1]->y2(), 6720}},
        {"F33.Width", {m.F33->width(), 7500}},
        {"F33.Left", {m.F33->left(), 2010}},
        {"S01.Left", {m.S01->left(), 3840}},
        {"S01.Top", {m.S01->top(), 1494}},
        {"S01.Width", {m.S01->width(), 3850}},
        {"S01.Height", {m.S01->height(), 1680}},
        {"S02.Left", {m.S02->left(), 3840}},
        {"S02.Width", {m.S02->width(), 3850}},
        {"S02.Height", {m.S02->height(), 1344}},
        {"S02.Top", {m.S02->top(), 4956}},
        {"S04.Top", {m.S04->top(), 2160}},
        {"S04.Left", {m.S04->left(), 3840}},
        {"S04.Width", {m.S04->width(), 3850}},
        {"S04.Height", {m.S04->height(), 30}},
        {"S03.X1", {m.S03->x1(), 5745}},
        {"S03.Y1", {m.S03->y1(), 2190}},
        {"S03.X2", {m.S03->x2(), 5745}},
        {"S03.Y2", {m.S03->y2(), 3144}},
        {"dlabname(0).Left", {m.dlabname[0]->left(), 90}},
        {"dlabname(2).Left", {m.dlabname[2]->left(), 90}},
    };
    for (const auto& [what, v] : values) EXPECT_FLOAT_EQ(v.first, v.second) << what;
    // F33 from the title placed before it.
    EXPECT_FLOAT_EQ(m.F33->height(), 1494 - m.balltile->height() - 2 * m.balltile->top() - 120);
    EXPECT_FLOAT_EQ(m.F33->top(), 1494 - m.F33->height() - 15 - m.balltile->top() / 2);
}

// Each case fixes how one caption measures; the size it ends at pins its box to the twip.
struct BoxCase {
    const char* what;
    QString caption;
    Rule rule;
    float size;  // expected size
    float peak;  // largest size measured (0: not checked)
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.what; }

class Boxes : public Layout, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(Boxes, FitEndsOnTheBoxSide) {
    const BoxCase& c = GetParam();
    makeBoard();
    measure.rules[c.caption] = c.rule;
    pass(11520, 6720);
    platform::Label* fitted = nullptr;
    for (auto* l : {board->zlab[6], board->lab[6]})
        if (l->caption() == c.caption) fitted = l;
    ASSERT_NE(fitted, nullptr);
    EXPECT_FLOAT_EQ(fitted->fontSize(), c.size);
    if (c.peak > 0) {
        EXPECT_FLOAT_EQ(measure.peaks[c.caption], c.peak);
    }
}

// The period: grow box 500 high, shrink box 332 high; one twip a point around both sides.
QSizeF period(float s) {
    double h;
    if (s >= 23)
        h = 500 + (s - 24.25);
    else if (s <= 17.5)
        h = 332 + (s - 16.25);
    else
        h = 333 + (s - 17.25) * (499 - 333) / 6.0;
    return QSizeF(100, h);
}

const QString kTitleSample = QStringLiteral("欢迎使用2016Trevasco");
INSTANTIATE_TEST_SUITE_P(
    Layout, Boxes,
    ::testing::Values(BoxCase{"title width 11376 (margin 144)", kTitleSample, wide(11376, 30.25f), 30.25f, 30.25f},
                      BoxCase{"title height 602 (margin 40)", kTitleSample, tall(602, 30.25f), 30.25f, 30.25f},
                      BoxCase{"title touching its box from the start", kTitleSample, tall(602, 23.25f), 23.25f, 23.25f},
                      BoxCase{"title one twip over", kTitleSample, tall(603, 23.25f), 22.25f, 23.25f},
                      BoxCase{"period grow 500, shrink 332 (margin 166)", QStringLiteral("【第一节】"),
                              [](float s) { return period(s); }, 16.25f, 24.25f}),
    [](const auto& info) { return casename::words(info.param.what); });

TEST_F(Layout, PeriodEndsNoTallerThanItsShrinkBox) {
    measure.rules[QStringLiteral("【第一节】")] = [](float s) { return period(s); };
    pass(11520, 6720);
    EXPECT_FLOAT_EQ(board->lab[6]->height(), 332);
    EXPECT_FLOAT_EQ(board->lab[6]->top(), (2160 - 1494 - 332) / 2.0f + 1494);
}

// Draws "DS-Digital" as if the real face were installed.
class RealClockFace {
public:
    RealClockFace() { platform::setFamilyFor(QStringLiteral("DS-Digital"), QStringLiteral("DS-Digital")); }
    ~RealClockFace() { platform::setFamilyFor(QStringLiteral("DS-Digital"), QString()); }
};

// With the real face the clock is its sample's size plus an offset chosen by the drawing area's width.
TEST_F(Layout, ClockOffsetByWidth) {
    RealClockFace face;
    const std::vector<std::pair<float, float>> cases = {{3999, 0},  {4000, 0},   {4001, 10}, {5499, 10},
                                                        {5500, 13}, {11520, 13}, {3000, 0}};
    for (const auto& [w, offset] : cases) {
        pass(w, 6720);
        EXPECT_FLOAT_EQ(board->timelab->fontSize() - board->zlab[7]->fontSize(), offset) << w;
    }
}

// The clock box: between the dividers, from the line under the scores to the heading band.
QRectF clockBox(display::main& m) {
    const double D = m.S02->top() - m.S03->y2();
    const double T = m.S03->y2() + 2 * common::roundHalfEven(D / 3) - 60;
    return QRectF(QPointF(m.L1[0]->x1(), m.S01->top() + m.S01->height()), QPointF(m.L1[1]->x1(), T));
}

// The taller stand-in face keeps its digits inside the clock box at every size, and gets as
// much of the offset as fits.
TEST_F(Layout, StandInClockStaysInsideItsBox) {
    ASSERT_TRUE(platform::isStandIn(QStringLiteral("DS-Digital")));
    platform::TestSeam::textMeasure = {};
    makeBoard();
    const std::vector<std::pair<int, int>> sizes = {{320, 240},  {640, 480},   {768, 448},   {1024, 768},  {1280, 720},
                                                    {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}, {512, 1024}};
    for (const QString& caption : {QStringLiteral("12:00"), QStringLiteral("59.9"), QStringLiteral("00:00")}) {
        board->timelab->setCaption(caption);
        for (const auto& [px, py] : sizes) {
            SCOPED_TRACE(testing::Message() << px << "x" << py << " " << caption.toStdString());
            resize(px * platform::twipsPerPixelX(), py * platform::twipsPerPixelY());
            auto& m = *board;
            for (const QString& text : {caption, QStringLiteral("12:00"), QStringLiteral("88:88")}) {
                const QRectF ink =
                    platform::inkRect(text, m.timelab->fontSpec()).translated(m.timelab->left(), m.timelab->top());
                if (text != caption) {  // the texts the clock shows later keep the font and top
                    const QSizeF e = platform::measureText(text, m.timelab->fontSpec());
                    const QRectF at =
                        platform::inkRect(text, m.timelab->fontSpec())
                            .translated((m.S01->width() - e.width()) / 2 + m.L1[0]->x1(), m.timelab->top());
                    EXPECT_TRUE(clockBox(m).contains(at)) << text.toStdString();
                    continue;
                }
                EXPECT_TRUE(clockBox(m).contains(ink));
            }
            const float part = m.F22->width() >= 5500 ? 13.0f : m.F22->width() > 4000 ? 10.0f : 0.0f;
            const float offset = m.timelab->fontSize() - m.zlab[7]->fontSize();
            EXPECT_GE(offset, 0);
            EXPECT_LE(offset, part);
            if (offset < part) {  // one point more would cross the box
                platform::Font bigger = m.timelab->fontSpec();
                bigger.size += 1;
                const QSizeF e = platform::measureText(caption, bigger);
                const double top = ((m.S02->top() - m.S03->y2()) / 2 - e.height()) / 2 + m.S03->y2() + 30;
                const double left = (m.S01->width() - e.width()) / 2 + m.L1[0]->x1();
                const QRectF ink88 = platform::inkRect(QStringLiteral("88:88"), bigger);
                const QSizeF e88 = platform::measureText(QStringLiteral("88:88"), bigger);
                const QRectF a = platform::inkRect(caption, bigger).translated(left, top);
                const QRectF b =
                    ink88.translated((m.S01->width() - e88.width()) / 2 + m.L1[0]->x1(),
                                     ((m.S02->top() - m.S03->y2()) / 2 - e88.height()) / 2 + m.S03->y2() + 30);
                const QRectF inner =
                    clockBox(m).adjusted(2 * platform::twipsPerPixelX(), 0, -2 * platform::twipsPerPixelX(), 0);
                EXPECT_FALSE(inner.contains(a) && inner.contains(b));
            }
        }
    }
}

// A pass run in the last minute places the clock where a pass before it does, so the wider
// "12:00" of the next period or a reset stays inside the clock box without a new pass.
TEST_F(Layout, ClockPlacedForItsMinutesFormInTheLastMinute) {
    platform::TestSeam::textMeasure = {};
    makeBoard();
    for (const auto& [px, py] : std::vector<std::pair<int, int>>{{768, 448}, {1920, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << px << "x" << py);
        board->timelab->setCaption(QStringLiteral("12:00"));
        resize(px * platform::twipsPerPixelX() + 15, py * platform::twipsPerPixelY());
        resize(px * platform::twipsPerPixelX(), py * platform::twipsPerPixelY());
        const float leftBefore = board->timelab->left();
        board->timelab->setCaption(QStringLiteral("9.5"));
        resize(px * platform::twipsPerPixelX() + 15, py * platform::twipsPerPixelY());
        resize(px * platform::twipsPerPixelX(), py * platform::twipsPerPixelY());
        EXPECT_FLOAT_EQ(board->timelab->left(), leftBefore);
        board->timelab->setCaption(QStringLiteral("12:00"));
        const QRectF ink = platform::inkRect(QStringLiteral("12:00"), board->timelab->fontSpec())
                               .translated(board->timelab->left(), board->timelab->top());
        EXPECT_TRUE(clockBox(*board).contains(ink));
    }
}

// The date label ends at the first size that touches or passes its box.
TEST_F(Layout, DateEndsTouchingOrOverflowing) {
    platform::TestSeam::textMeasure = {};  // real metrics
    makeBoard();
    const std::vector<std::pair<float, float>> starts = {{12.75f, 0}, {300, 0}, {1, 0}};
    const std::vector<std::pair<int, int>> windows = {{768, 448}, {1920, 1080}, {600, 900}, {1280, 720}};
    for (const auto& [px, py] : windows)
        for (const auto& start : starts) {
            SCOPED_TRACE(testing::Message() << px << "x" << py << " from " << start.first);
            board->nowtimelab->setFontSize(start.first);
            resize(px * platform::twipsPerPixelX(), py * platform::twipsPerPixelY());
            resize(board->width() + 15, board->height());  // a pass from the set size
            auto& m = *board;
            const double span = m.L1[1]->x1() - m.L1[0]->x1();
            const double below = m.F22->height() - (m.S02->top() + m.S02->height());
            const float bw = float(span - common::roundHalfEven(span / 10));
            const float bh = float(below - common::roundHalfEven(below / 4));
            const float w = m.nowtimelab->width(), h = m.nowtimelab->height();
            EXPECT_TRUE(w >= bw || h >= bh) << w << "x" << h << " in " << bw << "x" << bh;
            platform::Font smaller = m.nowtimelab->fontSpec();
            smaller.size -= 1;
            const QSizeF s = platform::measureText(m.nowtimelab->caption(), smaller);
            EXPECT_TRUE(float(s.width()) < bw && float(s.height()) < bh);
        }
}

// The guards: the title and "VS" are not shrunk at 4 points or less, the officials not while
// F33.Left is 400 twips or less; a shrink that runs stops at the floor.
struct GuardCase {
    const char* what;
    QString caption;
    float start;
    float width;
    float expected;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.what; }

class Guards : public Layout, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(Guards, ShrinkOnlyWhenTheGuardHolds) {
    const GuardCase& c = GetParam();
    makeBoard();
    measure.rules[c.caption] = huge();
    platform::Label* l = nullptr;
    for (auto* x : {board->zlab[6], board->vslab[0], board->zlab[4]})
        if (x->caption() == c.caption) l = x;
    ASSERT_NE(l, nullptr);
    l->setFontSize(c.start);
    pass(c.width, 6720);
    EXPECT_FLOAT_EQ(l->fontSize(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, Guards,
    ::testing::Values(GuardCase{"title at 4", kTitleSample, 4, 11520, 4},
                      GuardCase{"title at 3", kTitleSample, 3, 11520, 3},
                      GuardCase{"title above 4", kTitleSample, 12.25f, 11520, 7.25f},
                      GuardCase{"VS at 4", QStringLiteral("VS"), 4, 11520, 4},
                      GuardCase{"VS above 4", QStringLiteral("VS"), 27.75f, 11520, 7.75f},
                      GuardCase{"officials, F33.Left 390", QStringLiteral("主裁判:裁判裁判"), 10.5f, 1800, 10.5f},
                      GuardCase{"officials, F33.Left 400", QStringLiteral("主裁判:裁判裁判"), 10.5f, 1860, 10.5f},
                      GuardCase{"officials, F33.Left 402.5", QStringLiteral("主裁判:裁判裁判"), 10.5f, 1875, 7.5f}),
    [](const auto& info) { return casename::words(info.param.what); });

TEST_F(Layout, RunsOnEverySizeChangeAndNeverOnAMove) {
    makeBoard();
    board->moveTwips(100, 200, board->width(), board->height());
    EXPECT_EQ(link.saves, 0);
    resize(11520, 6720);
    EXPECT_EQ(link.saves, 1);
    resize(11520, 6735);
    EXPECT_EQ(link.saves, 2);
    board->moveTwips(-500, 40, 11520, 6735);
    EXPECT_EQ(link.saves, 2);
    EXPECT_FLOAT_EQ(board->F22->height(), 6735);
}

// A size the window system gives (a window manager, xdotool) runs the pass with its save, as a
// size set by the program does; so does the first show, where the window gets its first size.
TEST_F(Layout, RunsOnTheFirstShowAndOnSizesFromTheWindowSystem) {
    makeBoard();
    EXPECT_EQ(link.saves, 0);
    board->show();
    EXPECT_EQ(link.saves, 1);
    auto& m = *board;
    EXPECT_FLOAT_EQ(m.F22->width(), 9315);
    EXPECT_FLOAT_EQ(m.F22->height(), 6810);
    EXPECT_FLOAT_EQ(m.S00->top(), 6810 / 16.0f * 2 + 160);
    EXPECT_FLOAT_EQ(m.L1[0]->x1(), 9315 / 3.0f);
    QResizeEvent given(QSize(800, 480), board->size());
    QApplication::sendEvent(board.get(), &given);
    EXPECT_EQ(link.saves, 2);
    EXPECT_FLOAT_EQ(m.width(), 800 * platform::twipsPerPixelX());
    EXPECT_FLOAT_EQ(m.F22->width(), 800 * platform::twipsPerPixelX());
    EXPECT_FLOAT_EQ(m.F22->height(), 480 * platform::twipsPerPixelY());
    EXPECT_FLOAT_EQ(m.L2[1]->y1(), 480 * platform::twipsPerPixelY() / 5 + 150);
    board->hide();
    board->show();
    EXPECT_EQ(link.saves, 2);
}

TEST_F(Layout, WithoutAConsole) {
    board = std::make_unique<display::main>(nullptr);
    resize(11520, 6720);
    EXPECT_FLOAT_EQ(board->F22->width(), 11520);
}

// A size the window system refuses is skipped; the rest of the pass goes on.
TEST_F(Layout, RefusedSizesKeepTheirValue) {
    pass(11520, 6720);
    pass(11520, 90);  // S00 would be taller than the window: negative height
    EXPECT_FLOAT_EQ(board->S00->top(), 90 / 16.0f * 2 + 160);
    EXPECT_FLOAT_EQ(board->S00->height(), 5720);
    EXPECT_FLOAT_EQ(board->S00->width(), 11475);
    EXPECT_FLOAT_EQ(board->L2[1]->y1(), 90 / 5.0f + 150);
    pass(150, 6720);  // F33 would be narrower than nothing
    EXPECT_FLOAT_EQ(board->F33->width(), 7500);
    EXPECT_FLOAT_EQ(board->L1[1]->x1(), 100);
}

// The heading band's top T is a 16-bit value: on a very tall drawing area it is refused and
// keeps its start value 0.
TEST_F(Layout, HeadingBandTopIsSixteenBit) {
    const std::vector<std::pair<float, float>> cases = {{6720, 4292}, {64800, 0}};
    for (const auto& [h, T] : cases) {
        pass(11520, h);
        auto& m = *board;
        EXPECT_FLOAT_EQ(m.lab[0]->top(), T + (m.S02->top() - T - m.lab[0]->height()) / 2) << h;
    }
}

void expectSizesInRange(display::main& m) {
    QList<platform::Label*> labels = m.F22->findChildren<platform::Label*>();
    EXPECT_EQ(labels.size(), 6 * 12 + 22);  // the roster rows and the other labels, no frame or shape
    for (int i = 1; i <= 8; ++i) labels << m.zlab[i];
    for (auto* l : labels) {
        // The arrows take the shot clock's size less 7 points, and the shot clock is fitted and
        // then set 6 points larger.
        const bool arrow = l == m.vslab[1] || l == m.vslab[2];
        EXPECT_GE(l->fontSize(), display::kFontFloor - (arrow ? 1 : 0)) << l->caption().toStdString();
        EXPECT_LE(l->fontSize(), display::kFontCeiling) << l->caption().toStdString();
    }
}

TEST_F(Layout, TinyWindowsEnd) {
    platform::TestSeam::textMeasure = {};
    makeBoard();
    board->lab24->setCaption(QString());  // the shot clock switched off
    const std::vector<std::pair<float, float>> sizes = {{45, 30}, {15, 15}, {0, 0}, {30, 45}, {120, 60}};
    int saves = link.saves;
    for (const auto& [w, h] : sizes) {
        resize(w, h);
        EXPECT_EQ(link.saves, ++saves);
        expectSizesInRange(*board);
        // A size passed on below the floor is set, not refused (which would leave the arrows
        // at the size of an earlier, larger pass).
        EXPECT_FLOAT_EQ(board->vslab[1]->fontSize(), board->lab24->fontSize() - 7);
        EXPECT_FLOAT_EQ(board->vslab[2]->fontSize(), board->vslab[1]->fontSize());
    }
    EXPECT_FLOAT_EQ(board->zlab[6]->fontSize(), 7.25f);  // the title's shrink ended at the floor
}

TEST_F(Layout, HugeWindowEnds) {
    platform::TestSeam::textMeasure = {};
    makeBoard();
    board->lab24->setCaption(QString());
    resize(7680 * platform::twipsPerPixelX(), 4320 * platform::twipsPerPixelY());
    expectSizesInRange(*board);
    EXPECT_GT(board->timelab->fontSize(), 200);
    resize(board->width() - 15, board->height());
    expectSizesInRange(*board);
    resize(11520, 6720);
    expectSizesInRange(*board);
}

// The covers are placed only by noframe, from the lines and boxes of the last pass.
TEST_F(Layout, CoversPlacedByNoframeOnly) {
    pass(11520, 6720);
    board->noframe();
    auto rect = [](platform::Control* c) { return QRectF(c->left(), c->top(), c->width(), c->height()); };
    EXPECT_EQ(rect(board->noframe1[0]), QRectF(0, 1509, 3820, 6720));
    EXPECT_EQ(rect(board->noframe1[1]), QRectF(7690, 1509, 3920, 6760));
    EXPECT_TRUE(board->noframe1[0]->visible());
    EXPECT_TRUE(board->noframe1[1]->visible());
    pass(23040, 13440);
    EXPECT_EQ(rect(board->noframe1[0]), QRectF(0, 1509, 3820, 6720));
    EXPECT_EQ(rect(board->noframe1[1]), QRectF(7690, 1509, 3920, 6760));
    board->noframe();
    EXPECT_EQ(rect(board->noframe1[0]), QRectF(0, 2838 + 15, 7680 - 20, 13440));
}

}  // namespace
