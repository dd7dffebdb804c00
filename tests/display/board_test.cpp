// The scoreboard window: its elements, load handler, date and time, and operations.
#include <QImage>
#include <QLocale>

#include "board.h"
#include "platform/screen.h"

namespace {

// Colours the board's elements must use; each QColor is compared exactly, component by component.
const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kYellow(255, 255, 0), kLightBlue(29, 207, 233), kBlack(0, 0, 0);

// One row per label: how to reach it on a board, and the caption, font, alignment, colour,
// visibility and parent it must have after load. An empty caption skips only the caption check.
struct LabelCase {
    const char* what;
    std::function<platform::Label*(display::main&)> get;
    QString caption;
    QString face;
    float size;
    bool bold, underline, centred;
    QColor colour;
    bool visible;
    bool inHeader;  // in F33 rather than F22
};

class Elements : public BoardTest {
protected:
    // Every test in this fixture runs against a freshly built board whose load handler has already
    // run.
    Elements() { makeBoard(); }
};

TEST_F(Elements, WindowAndLoadHandler) {
    EXPECT_EQ(board->caption(), QStringLiteral("Trevasco"));
    EXPECT_EQ(board->border(), platform::Border::None);
    EXPECT_FALSE(board->showInTaskbar());
    EXPECT_EQ(board->backColor(), kBlack);
    EXPECT_TRUE(board->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FLOAT_EQ(board->left(), 7755);
    EXPECT_FLOAT_EQ(board->top(), 4590);
    EXPECT_FLOAT_EQ(board->width(), 9315);
    EXPECT_FLOAT_EQ(board->height(), 6810);

    // Both drawing areas are borderless and black, like the window behind them.
    EXPECT_FALSE(board->F22->border());
    EXPECT_FALSE(board->F33->border());
    EXPECT_EQ(board->F22->backColor(), kBlack);
    EXPECT_EQ(board->F33->backColor(), kBlack);
    // F22 is 768 by 448 pixels whatever the screen's twips per pixel. The console receives exactly
    // one size text, reporting those same pixel numbers.
    EXPECT_FLOAT_EQ(board->F22->width(), 768 * platform::twipsPerPixelX());
    EXPECT_FLOAT_EQ(board->F22->height(), 448 * platform::twipsPerPixelY());
    EXPECT_EQ(link.sizeTexts, QStringList{QStringLiteral("长=768 宽=448")});
    // saves counts systemset() calls, so building the board must not trigger a save.
    EXPECT_EQ(link.saves, 0);  // the load runs no layout pass
    // Timer1 runs from load with a 1000 ms interval; the DateTime tests depend on this tick.
    EXPECT_TRUE(board->Timer1.enabled());
    EXPECT_EQ(board->Timer1.interval(), 1000);
}

TEST_F(Elements, LabelsStartAsDesigned) {
    const QString hei = QStringLiteral("黑体"), song = QStringLiteral("宋体"), dig = QStringLiteral("DS-Digital");
    using M = display::main;
    // The date row has an empty caption because its text depends on the day;
    // LoadWritesTheCurrentDate checks it separately.
    const std::vector<LabelCase> cases = {
        {"title", [](M& m) { return m.balltile; }, "2015Trevasco", hei, 23.25f, true, true, true, kLightBlue, true,
         false},
        {"name A", [](M& m) { return m.ballnamelab[0]; }, "篮球社团A队", hei, 18, true, false, true, kRed, true, true},
        {"name B", [](M& m) { return m.ballnamelab[1]; }, "篮球社团B队", hei, 18, true, false, true, kRed, true, true},
        {"VS", [](M& m) { return m.vslab[0]; }, "VS", hei, 27.75f, true, false, true, kYellow, true, true},
        {"coach A", [](M& m) { return m.dlabname[0]; }, "主教练:", song, 10.5f, true, false, false, kLightBlue, true,
         false},
        {"coach B", [](M& m) { return m.dlabname[1]; }, "主教练:", song, 10.5f, true, false, false, kLightBlue, true,
         false},
        {"chief", [](M& m) { return m.dlabname[2]; }, "主裁判:", song, 10.5f, true, false, false, kYellow, true, false},
        {"assistant", [](M& m) { return m.dlabname[3]; }, "副裁判:", song, 10.5f, true, false, false, kYellow, true,
         false},
        {"score A", [](M& m) { return m.datalab[0]; }, "100", hei, 36, true, false, true, kRed, true, false},
        {"score B", [](M& m) { return m.datalab[1]; }, "100", hei, 36, true, false, true, kRed, true, false},
        {"clock", [](M& m) { return m.timelab; }, "12:00", dig, 42, true, false, true, kRed, true, false},
        {"period", [](M& m) { return m.lab[6]; }, "【第一节】", hei, 14.25f, true, false, true, kGreen, true, false},
        {"time-out heading", [](M& m) { return m.lab[0]; }, "暂停", song, 21.75f, true, false, true, kGreen, true,
         false},
        {"foul heading", [](M& m) { return m.lab[1]; }, "犯规", song, 21.75f, true, false, true, kRed, true, false},
        {"time-outs A", [](M& m) { return m.lab[2]; }, "0", hei, 30, true, false, true, kGreen, true, false},
        {"time-outs B", [](M& m) { return m.lab[3]; }, "0", hei, 30, true, false, true, kGreen, true, false},
        {"fouls A", [](M& m) { return m.lab[4]; }, "0", hei, 30, true, false, true, kRed, true, false},
        {"fouls B", [](M& m) { return m.lab[5]; }, "0", hei, 30, true, false, true, kRed, true, false},
        {"shot clock", [](M& m) { return m.lab24; }, "24", dig, 26.25f, true, false, true, kRed, true, false},
        {"arrow A", [](M& m) { return m.vslab[1]; }, "<<", hei, 21.75f, true, false, true, kYellow, false, false},
        {"arrow B", [](M& m) { return m.vslab[2]; }, ">>", hei, 21.75f, true, false, true, kYellow, false, false},
        {"date", [](M& m) { return m.nowtimelab; }, "", song, 12.75f, true, false, true, kGreen, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Label* l = c.get(*board);
        if (!c.caption.isEmpty()) {
            EXPECT_EQ(l->caption(), c.caption);
        }
        EXPECT_EQ(l->fontName(), c.face);
        EXPECT_FLOAT_EQ(l->fontSize(), c.size);
        EXPECT_EQ(l->fontBold(), c.bold);
        EXPECT_EQ(l->fontUnderline(), c.underline);
        // Alignment is compared only as centred or not centred.
        EXPECT_EQ(l->alignment() == platform::Align::Center, c.centred);
        EXPECT_EQ(l->foreColor(), c.colour);
        EXPECT_TRUE(l->backTransparent());
        EXPECT_TRUE(l->autoSize());
        EXPECT_EQ(l->visible(), c.visible);
        // Header labels must be children of F33 and the rest children of F22, not merely appear in
        // the right place.
        EXPECT_EQ(l->parentWidget(), c.inHeader ? static_cast<QWidget*>(board->F33) : board->F22);
    }
}

// For each of the twelve roster rows k, both sides are checked: numbers zero-padded to two digits
// from k + 1 ("01" to "12"), names "队员" followed by k + 1, and points "0". Rows 0 to 4 take
// different colours from rows 5 to 11.
TEST_F(Elements, RosterRowsAndSamples) {
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const bool first = k < 5;
        const QString no = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        for (auto* l : {board->alab[k], board->blab[k]}) {
            EXPECT_EQ(l->caption(), no);
            EXPECT_EQ(l->fontSpec(), (platform::Font{QStringLiteral("宋体"), 14.25f, true, false}));
            EXPECT_EQ(l->foreColor(), first ? kRed : kGreen);
            EXPECT_EQ(l->alignment(), platform::Align::Center);
        }
        for (auto* l : {board->na[k], board->nb[k]}) {
            EXPECT_EQ(l->caption(), QStringLiteral("队员%1").arg(k + 1));
            EXPECT_EQ(l->fontSpec(), (platform::Font{QStringLiteral("宋体"), 10.5f, false, false}));
            EXPECT_EQ(l->foreColor(), first ? kYellow : kRed);
        }
        for (auto* l : {board->nlaba[k], board->nlabb[k]}) {
            EXPECT_EQ(l->caption(), QStringLiteral("0"));
            EXPECT_EQ(l->fontSpec(), (platform::Font{QStringLiteral("宋体"), 14.25f, true, false}));
            EXPECT_EQ(l->foreColor(), first ? kRed : kYellow);
        }
    }
    // zlab is read from index 1 to 8, with captions[i - 1] giving the expected text; index 0 is
    // not checked.
    const QStringList captions = {"00",    "队员队员", "00", "主裁判:裁判裁判", "篮球社团队队", "欢迎使用2016Trevasco",
                                  "02:00", "000"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(board->zlab[i]->caption(), captions[i - 1]);
        EXPECT_EQ(board->zlab[i]->parentWidget(), board.get());  // on the window's surface, not in F22
    }
}

TEST_F(Elements, FrameLinesAndCovers) {
    for (auto* s : {board->S00, board->S01, board->S02, board->S04}) {
        EXPECT_EQ(s->borderColor(), kGreen);
        EXPECT_FALSE(s->filled());
    }
    // The four S shapes share a green unfilled border, but S00 draws it 2 wide and S04 only 1.
    EXPECT_EQ(board->S00->borderWidth(), 2);
    EXPECT_EQ(board->S04->borderWidth(), 1);
    for (auto* l : {board->S03, board->L1[0], board->L1[1], board->L2[1]}) {
        EXPECT_EQ(l->borderColor(), kGreen);
        EXPECT_EQ(l->borderWidth(), 2);
    }
    // L2 holds a line only in its second slot; the first is null.
    EXPECT_EQ(board->L2[0], nullptr);
    // The covers in noframe1 start hidden, borderless and black.
    for (auto* c : board->noframe1) {
        EXPECT_FALSE(c->visible());
        EXPECT_FALSE(c->border());
        EXPECT_EQ(c->backColor(), kBlack);
    }
}

// Foul boxes of row k: five each side, squares' predecessors 165 x 195, 180 twips apart.
TEST_F(Elements, FoulBoxesAfterLoad) {
    // Both sides, all 12 rows and all 5 boxes are checked. Each box shares box 0's top and sits
    // 180 to the right of the previous one, so box i starts at box 0's left plus 180 * i, leaving
    // 15 twips between boxes 165 wide.
    for (auto* side : {&board->a, &board->b})
        for (int k = 0; k < 12; ++k)
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(testing::Message() << "row " << k << " box " << i);
                platform::Shape* s = (*side)[k][i];
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(s->borderColor(), kGreen);
                EXPECT_EQ(s->borderWidth(), 2);
                EXPECT_EQ(s->fillColor(), kRed);
                EXPECT_FALSE(s->filled());
                EXPECT_TRUE(s->visible());
                EXPECT_FLOAT_EQ(s->width(), 165);
                EXPECT_FLOAT_EQ(s->height(), 195);
                EXPECT_FLOAT_EQ(s->top(), (*side)[k][0]->top());
                if (i > 0) {
                    EXPECT_FLOAT_EQ(s->left() - (*side)[k][i - 1]->left(), 180);
                }
            }
}

TEST_F(Elements, FrunsetTwiceChangesNothing) {
    // Three boxes are first moved, filled or hidden, so a second frunset that rebuilt or reset the
    // boxes would show up.
    board->a[3][2]->setLeft(777);
    board->b[11][4]->setFilled(true);
    board->b[5][1]->setVisible(false);
    std::vector<std::tuple<platform::Shape*, QRectF, bool, bool>> before;
    for (auto* side : {&board->a, &board->b})
        for (auto& row : *side)
            for (auto* s : row)
                before.emplace_back(s, QRectF(s->left(), s->top(), s->width(), s->height()), s->visible(), s->filled());
    // Counting F22's children catches any new widgets the second pass might create.
    const auto childrenBefore = board->F22->children().size();
    board->frunset();
    EXPECT_EQ(board->F22->children().size(), childrenBefore);
    // n walks the snapshot in the same nested order it was taken, so each box is paired with its
    // own record.
    std::size_t n = 0;
    for (auto* side : {&board->a, &board->b})
        for (auto& row : *side)
            for (auto* s : row) {
                const auto& [was, rect, visible, filled] = before[n++];
                // Identity is checked too: the same Shape objects must remain, not replacements
                // with equal values.
                EXPECT_EQ(s, was);
                EXPECT_EQ(QRectF(s->left(), s->top(), s->width(), s->height()), rect);
                EXPECT_EQ(s->visible(), visible);
                EXPECT_EQ(s->filled(), filled);
            }
}

// The covers are drawn above every label, shape and line of the drawing area.
TEST_F(Elements, CoversStayOnTop) {
    // Among sibling widgets, later children are stacked above earlier ones. So the two covers must
    // be the last two child widgets of F22, both before and after noframe().
    auto onTop = [&] {
        QList<QWidget*> order;
        for (QObject* o : board->F22->children())
            if (auto* w = qobject_cast<QWidget*>(o)) order << w;
        ASSERT_GE(order.size(), 2);
        EXPECT_TRUE(order.mid(order.size() - 2).contains(board->noframe1[0]));
        EXPECT_TRUE(order.mid(order.size() - 2).contains(board->noframe1[1]));
    };
    onTop();
    board->noframe();
    onTop();
}

TEST_F(Elements, FrameColours) {
    // l2setwr gives green even as the first call, repeated l2setred stays red, and l2setwr after
    // red returns to green.
    const std::vector<std::pair<std::function<void()>, QColor>> steps = {
        {[&] { board->l2setwr(); }, kGreen},  // green without a red before it
        {[&] { board->l2setred(); }, kRed},
        {[&] { board->l2setred(); }, kRed},
        {[&] { board->l2setwr(); }, kGreen},
    };
    for (const auto& [op, colour] : steps) {
        op();
        // After each step, all eight frame shapes and lines must share the colour.
        for (auto* s : {board->S00, board->S01, board->S02, board->S04}) EXPECT_EQ(s->borderColor(), colour);
        for (auto* l : {board->S03, board->L1[0], board->L1[1], board->L2[1]}) EXPECT_EQ(l->borderColor(), colour);
    }
}

// clelist by the side flags.
struct SideFlags {
    bool listA, listB;
};
// Parameterised over the four combinations of match().listA and listB.
class Clelist : public BoardTest, public ::testing::WithParamInterface<SideFlags> {
protected:
    Clelist() { makeBoard(); }
    // Gives every row of one side values unlike those set at load: number k + 20, name "张"
    // followed by k, points 2k, and all five boxes filled.
    void fillSide(std::array<platform::Label*, 12>& no, std::array<platform::Label*, 12>& name,
                  std::array<platform::Label*, 12>& points, std::array<display::FoulBoxes, 12>& boxes) {
        for (int k = 0; k < 12; ++k) {
            no[k]->setCaption(QString::number(k + 20));
            name[k]->setCaption(QStringLiteral("张%1").arg(k));
            points[k]->setCaption(QString::number(k * 2));
            for (auto* s : boxes[k]) s->setFilled(true);
        }
    }
    // A reset side shows numbers zero-padded from k itself ("00" to "11", unlike the "01" to "12"
    // set at load), an empty name and points "0", with labels and boxes hidden and boxes unfilled.
    void expectReset(std::array<platform::Label*, 12>& no, std::array<platform::Label*, 12>& name,
                     std::array<platform::Label*, 12>& points, std::array<display::FoulBoxes, 12>& boxes) {
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(no[k]->caption(), QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
            EXPECT_FALSE(no[k]->visible());
            EXPECT_EQ(name[k]->caption(), QString());
            EXPECT_FALSE(name[k]->visible());
            EXPECT_EQ(points[k]->caption(), QStringLiteral("0"));
            EXPECT_FALSE(points[k]->visible());
            for (auto* s : boxes[k]) {
                EXPECT_FALSE(s->visible());
                EXPECT_FALSE(s->filled());
            }
        }
    }
    // An untouched side keeps fillSide's values and stays visible; its visibility comes from load,
    // since fillSide never sets it.
    void expectUntouched(std::array<platform::Label*, 12>& no, std::array<platform::Label*, 12>& name,
                         std::array<platform::Label*, 12>& points, std::array<display::FoulBoxes, 12>& boxes) {
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(no[k]->caption(), QString::number(k + 20));
            EXPECT_TRUE(no[k]->visible());
            EXPECT_EQ(name[k]->caption(), QStringLiteral("张%1").arg(k));
            EXPECT_TRUE(name[k]->visible());
            EXPECT_EQ(points[k]->caption(), QString::number(k * 2));
            EXPECT_TRUE(points[k]->visible());
            for (auto* s : boxes[k]) {
                EXPECT_TRUE(s->visible());
                EXPECT_TRUE(s->filled());
            }
        }
    }
};

TEST_P(Clelist, ResetsOnlyTheFlaggedSides) {
    auto& m = *board;
    fillSide(m.alab, m.na, m.nlaba, m.a);
    fillSide(m.blab, m.nb, m.nlabb, m.b);
    console::match().listA = GetParam().listA;
    console::match().listB = GetParam().listB;
    // clelist takes no side arguments; it reads the two flags from the match state set just above.
    m.clelist();
    if (GetParam().listA)
        expectReset(m.alab, m.na, m.nlaba, m.a);
    else
        expectUntouched(m.alab, m.na, m.nlaba, m.a);
    if (GetParam().listB)
        expectReset(m.blab, m.nb, m.nlabb, m.b);
    else
        expectUntouched(m.blab, m.nb, m.nlabb, m.b);
}
INSTANTIATE_TEST_SUITE_P(Flags, Clelist,
                         ::testing::Values(SideFlags{false, false}, SideFlags{true, false}, SideFlags{false, true},
                                           SideFlags{true, true}),
                         [](const auto& info) {
                             // Names the cases from the flags, so {true, false} becomes
                             // "A_flagged_B_unflagged".
                             return std::string(info.param.listA ? "A_flagged" : "A_unflagged") +
                                    (info.param.listB ? "_B_flagged" : "_B_unflagged");
                         });

// What a foul box shows on the panel: its green border 2 pixels wide, a red interior when filled,
// the black background through it when not, nothing when hidden.
struct BoxLook {
    QColor border, centre;
};
// Renders the whole board and maps the box's rectangle into board coordinates. It samples two
// pixels: the left edge at mid height, inside the 2-pixel border, and the centre. The board must
// be shown and the box wide enough for the two samples to differ.
BoxLook look(display::main& m, platform::Shape* s) {
    const QImage img = m.grab().toImage();
    const QPoint o = s->mapTo(&m, QPoint(0, 0));
    const QRect r(o, s->size());
    return {img.pixelColor(r.left(), r.center().y()), img.pixelColor(r.center())};
}

// Refilling after clelist starts from unfilled boxes: only what the refresh fills shows red.
TEST_F(Elements, FoulBoxFillAfterClelist) {
    // At this size the boxes are at least 6 pixels wide (asserted below), so the edge and centre
    // samples land in different parts of the box.
    resize(11520, 6720);
    board->show();
    for (auto* s : board->a[2]) {
        s->setVisible(true);
        s->setFilled(true);
    }
    ASSERT_GE(board->a[2][0]->QWidget::width(), 6);
    // Before clelist, a filled visible box shows red at its centre.
    EXPECT_EQ(look(*board, board->a[2][3]).centre, kRed);
    console::match().listA = true;
    // With listA set, clelist hides and unfills row 2. Box 0 is then refilled and box 1 only
    // shown, so red must come only from the new fill, not from the earlier one.
    board->clelist();
    board->a[2][0]->setVisible(true);
    board->a[2][0]->setFilled(true);
    board->a[2][1]->setVisible(true);
    const BoxLook filled = look(*board, board->a[2][0]);
    EXPECT_EQ(filled.border, kGreen);
    EXPECT_EQ(filled.centre, kRed);
    const BoxLook empty = look(*board, board->a[2][1]);
    EXPECT_EQ(empty.border, kGreen);
    EXPECT_EQ(empty.centre, kBlack);
    // Boxes 2 to 4 stay hidden and unfilled, so both sample points show the black background.
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(board->a[2][i]->visible());
        EXPECT_FALSE(board->a[2][i]->filled());
        const BoxLook hidden = look(*board, board->a[2][i]);
        EXPECT_EQ(hidden.border, kBlack);
        EXPECT_EQ(hidden.centre, kBlack);
    }
}

// Date and time.
class DateTime : public BoardTest {};

TEST_F(DateTime, RenewedEverySecond) {
    makeBoard();
    QDateTime now(QDate(2016, 3, 5), QTime(14, 7, 9));
    // The board's clock is replaced by a fixed time the test controls.
    board->clock = [&] { return now; };
    const QLocale loc = QLocale::system();
    const QString date = loc.toString(now.date(), QLocale::ShortFormat);
    // At 999 ms Timer1 has not ticked, so the fixed time is not yet shown. Its first tick at 1000
    // ms writes the short date, a space and the time.
    env.advance(999);
    EXPECT_FALSE(board->nowtimelab->caption().contains(QStringLiteral(":07:09")));
    env.advance(1);
    const QString text = board->nowtimelab->caption();
    EXPECT_TRUE(text.startsWith(date + QLatin1Char(' '))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(":07:09"))) << text.toStdString();
    // Moving the fixed time by one second shows :07:10 on the next tick.
    now = now.addSecs(1);
    env.advance(1000);
    EXPECT_TRUE(board->nowtimelab->caption().contains(QStringLiteral(":07:10")));
}

TEST_F(DateTime, MidnightShowsTheDateAlone) {
    makeBoard();
    const QLocale loc = QLocale::system();
    const std::vector<std::pair<QTime, bool>> cases = {
        {QTime(0, 0, 0), true}, {QTime(0, 0, 0, 400), true}, {QTime(0, 0, 1), false}, {QTime(23, 59, 59), false}};
    // Each case fixes the time on the same date and ticks once. Midnight, even 400 ms past it,
    // shows the date alone; one second past midnight or later adds the time after a space.
    for (const auto& [t, alone] : cases) {
        const QDateTime now(QDate(2016, 3, 6), t);
        board->clock = [now] { return now; };
        env.advance(1000);
        const QString date = loc.toString(now.date(), QLocale::ShortFormat);
        if (alone)
            EXPECT_EQ(board->nowtimelab->caption(), date);
        else
            EXPECT_TRUE(board->nowtimelab->caption().startsWith(date + QLatin1Char(' ')));
    }
}

// The long time of each locale without its zone, brackets around the zone included.
TEST(DateTimeText, LongTimeWithoutTheZone) {
    // dateTimeText uses the locale's long time format with the zone dropped, and a zone inside
    // parentheses or square brackets goes with its brackets. The end-of-line comments give each
    // format, and at midnight only the short date is returned.
    const QDateTime now(QDate(2016, 3, 5), QTime(14, 7, 9));
    const std::vector<std::pair<const char*, QString>> cases = {
        {"zh_CN", QStringLiteral("14:07:09")},     // "t HH:mm:ss"
        {"de_DE", QStringLiteral("14:07:09")},     // "HH:mm:ss t"
        {"en_US", QStringLiteral("2:07:09 PM")},   // "h:mm:ss AP t"
        {"es_ES", QStringLiteral("14:07:09")},     // "H:mm:ss (t)"
        {"hr_HR", QStringLiteral("14:07:09")},     // "HH:mm:ss (t)"
        {"zh_HK", QStringLiteral("下午2:07:09")},  // "APh:mm:ss [t]"
    };
    for (const auto& [name, time] : cases) {
        SCOPED_TRACE(name);
        const QLocale loc(QString::fromLatin1(name));
        const QString date = loc.toString(now.date(), QLocale::ShortFormat);
        EXPECT_EQ(display::dateTimeText(now, loc).toStdString(), (date + QLatin1Char(' ') + time).toStdString());
        EXPECT_EQ(display::dateTimeText(QDateTime(now.date(), QTime(0, 0)), loc).toStdString(), date.toStdString());
    }
    // With zh_CN the short date is "2016/3/5", so the whole text can be given literally.
    EXPECT_EQ(display::dateTimeText(now, QLocale(QStringLiteral("zh_CN"))), QStringLiteral("2016/3/5 14:07:09"));
}

// Right after construction, before any Timer1 tick, the caption already starts with today's short
// date in the system locale.
TEST_F(DateTime, LoadWritesTheCurrentDate) {
    makeBoard();
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_TRUE(board->nowtimelab->caption().startsWith(date));
}

}  // namespace
