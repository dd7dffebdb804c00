// The display-adjustment dialog: its look, creation, the five buttons, closing and dragging it.
#include <QLineEdit>
#include <QTest>

#include "adjusttest.h"

namespace {

using display::frset;

// Fixture for the display-adjustment dialog; going by the expected values below, boxes
// T1[0]..T1[3] hold left, top, width and height in twips, and T1[4] and T1[5] hold the width and
// height in pixels.
class Frset : public AdjustTest {
protected:
    // Every expected number converts at 15 twips per pixel. For example, 11520 twips is 768 px,
    // and 9315 is 621.
    void SetUp() override {
        ASSERT_FLOAT_EQ(platform::twipsPerPixelX(), 15);
        ASSERT_FLOAT_EQ(platform::twipsPerPixelY(), 15);
    }
    // Gives the six box texts in order T1[0]..T1[5], so one comparison covers the whole dialog.
    QStringList boxes() {
        QStringList s;
        for (auto* t : dialog().T1) s << t->text();
        return s;
    }
    // Writes straight into a box with setText rather than key clicks. The typing tests near the
    // end use QTest key clicks instead.
    void type(int box, const QString& text) { dialog().T1[box]->setText(text); }
    // Runs the pending deferred deletions first. It then requires both that the guarded dialog is
    // destroyed and that the board no longer holds one.
    bool gone(const QPointer<frset>& d) {
        flushDeletes();
        return d.isNull() && board->frsetIfAny() == nullptr;
    }
};

// True when the control's rectangle lies within 0..w and 0..h; touching an edge still counts as
// inside.
bool inside(const platform::Control* c, float w, float h) {
    return c->left() >= 0 && c->top() >= 0 && c->left() + c->width() <= w && c->top() + c->height() <= h;
}
// True when the two rectangles are separated along at least one axis; since the comparisons use
// <=, sharing an edge counts as apart.
bool apart(const platform::Control* a, const platform::Control* b) {
    return a->left() + a->width() <= b->left() || b->left() + b->width() <= a->left() ||
           a->top() + a->height() <= b->top() || b->top() + b->height() <= a->top();
}

// Checks the dialog's fixed look: caption, no border, not in the taskbar, on top, hidden when
// created, and a layout in which no part leaves the dialog or overlaps another.
TEST_F(Frset, LooksAsDesigned) {
    frset& d = dialog();
    EXPECT_EQ(d.caption(), QStringLiteral("显示屏调整"));
    EXPECT_EQ(d.border(), platform::Border::None);
    EXPECT_FALSE(d.showInTaskbar());
    EXPECT_EQ(d.backColor(), QColor(152, 39, 201));
    EXPECT_FLOAT_EQ(d.width(), 5775);
    EXPECT_FLOAT_EQ(d.height(), 4005);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(d.isVisible());

    EXPECT_EQ(d.Sh1->borderColor(), QColor(255, 255, 255));
    EXPECT_EQ(d.Sh1->borderWidth(), 2);
    EXPECT_FALSE(d.Sh1->filled());
    // The frame starts one pixel in and ends flush with the dialog: 15 + 5760 = 5775 and 15 + 3990
    // = 4005.
    EXPECT_FLOAT_EQ(d.Sh1->left(), 15);
    EXPECT_FLOAT_EQ(d.Sh1->top(), 15);
    EXPECT_FLOAT_EQ(d.Sh1->width(), 5760);
    EXPECT_FLOAT_EQ(d.Sh1->height(), 3990);

    EXPECT_EQ(d.OK->caption(), QStringLiteral("设定"));
    EXPECT_EQ(d.shicommd->caption(), QStringLiteral("测试效果"));
    EXPECT_EQ(d.ononecommd->caption(), QStringLiteral("初始参数"));
    EXPECT_EQ(d.savccommd->caption(), QStringLiteral("保存"));
    EXPECT_EQ(d.outcommd->caption(), QStringLiteral("取消"));
    EXPECT_EQ(d.headlab->caption(), QStringLiteral("窗体位置大小 "));
    EXPECT_EQ(d.ledlab->caption(), QStringLiteral("LED屏像素大小"));
    EXPECT_EQ(d.pixlab->caption(), QStringLiteral("长：         像素  宽：         像素"));
    const QStringList sides = {"左 ", "上 ", "右", "下"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(d.sidelab[i]->caption(), sides[i]);
    for (auto* l : {d.headlab, d.ledlab, d.pixlab, d.sidelab[0], d.sidelab[1], d.sidelab[2], d.sidelab[3]})
        EXPECT_EQ(l->foreColor(), QColor(255, 255, 255));
    for (auto* l : d.rule) EXPECT_EQ(l->borderColor(), QColor(255, 255, 255));

    // The four twips boxes use size 18, a frame and a limit of 6. The two pixel boxes use 10.5, no
    // frame and maxLength 0; TwipsBoxesTakeSixCharactersTyped shows that 0 puts no limit on
    // typing.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        auto* t = d.T1[i];
        const bool twips = i < 4;
        EXPECT_EQ(t->fontSpec(), (platform::Font{QStringLiteral("宋体"), twips ? 18.0f : 10.5f, twips, false}));
        EXPECT_EQ(int(t->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
        EXPECT_EQ(t->hasFrame(), twips);
        EXPECT_EQ(t->maxLength(), twips ? 6 : 0);
        EXPECT_TRUE(inside(t, d.width(), d.height()));
    }

    // The cross around "测试效果", which has a box's size.
    auto* c = d.shicommd;
    // The strict < and > checks require a visible gap between the test button and each box of the
    // cross, not mere contact.
    EXPECT_FLOAT_EQ(c->width(), d.T1[0]->width());
    EXPECT_FLOAT_EQ(c->height(), d.T1[0]->height());
    EXPECT_LT(d.T1[0]->left() + d.T1[0]->width(), c->left());
    EXPECT_FLOAT_EQ(d.T1[0]->top(), c->top());
    EXPECT_LT(d.T1[1]->top() + d.T1[1]->height(), c->top());
    EXPECT_FLOAT_EQ(d.T1[1]->left(), c->left());
    EXPECT_GT(d.T1[2]->left(), c->left() + c->width());
    EXPECT_FLOAT_EQ(d.T1[2]->top(), c->top());
    EXPECT_GT(d.T1[3]->top(), c->top() + c->height());
    EXPECT_FLOAT_EQ(d.T1[3]->left(), c->left());

    // The pixel boxes lie in the blanks of their label, after "长：" and after "宽：".
    const platform::Font pf = d.pixlab->fontSpec();
    // Extents are measured in the label's own font, so each pixel box must fall inside a run of
    // blanks of the caption as drawn.
    auto extent = [&](const char* s) { return float(platform::measureText(QString::fromUtf8(s), pf).width()); };
    const float x = d.pixlab->left();
    EXPECT_GE(d.T1[4]->left(), x + extent("长："));
    EXPECT_LE(d.T1[4]->left() + d.T1[4]->width(), x + extent("长：         "));
    EXPECT_GE(d.T1[5]->left(), x + extent("长：         像素  宽："));
    EXPECT_LE(d.T1[5]->left() + d.T1[5]->width(), x + extent("长：         像素  宽：         "));
    EXPECT_FLOAT_EQ(d.T1[4]->top(), d.pixlab->top());

    // Collects every button, label and box so that each pair can be checked once, with i < j.
    std::vector<platform::Control*> parts{d.OK,       d.shicommd, d.ononecommd, d.savccommd,
                                          d.outcommd, d.headlab,  d.ledlab,     d.pixlab};
    for (auto* t : d.T1) parts.push_back(t);
    for (auto* l : d.sidelab) parts.push_back(l);
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(inside(parts[i], d.width(), d.height())) << i;
        for (size_t j = i + 1; j < parts.size(); ++j) {
            // Only T1[4] and T1[5] may overlap pixlab, because they are drawn over its blank runs.
            if (parts[j] == d.T1[4] || parts[j] == d.T1[5]) continue;  // inside the pixel label by design
            EXPECT_TRUE(apart(parts[i], parts[j])) << i << " overlaps " << j;
        }
    }
}

// With a console at 7950, 4000 that is 8790 wide, the dialog sits at 7950 + (8790 + 5775) / 2 =
// 15232.5 and 1770 twips above the console's top, at 2230.
TEST_F(Frset, PlacedBesideTheConsole) {
    link.geometry = QRectF(7950, 4000, 8790, 4935);
    frset& d = dialog();
    EXPECT_FLOAT_EQ(d.left(), 7950 + (8790 + 5775) / 2.0f);
    EXPECT_FLOAT_EQ(d.top(), 4000 - 1770);
}

// One placement of the board, the six texts expected in the boxes, and the whole-twips capture
// expected in oldleft..oldheight.
struct Capture {
    const char* what;
    float left, top, width, height;
    QStringList texts;  // T1(0)..T1(5)
    qint32 oldleft, oldtop, oldwidth, oldheight;
};

// Creation copies the board's geometry into the boxes and into the old* capture, and it saves
// nothing. Half twips round to even: 7754.5 gives 7754, 7755.5 gives 7756, -120.5 gives -120 and
// 0.5 gives 0. The pixel boxes round down: 11525 / 15 = 768.3 gives 768.
TEST_F(Frset, CreationCapturesTheScoreboard) {
    const std::vector<Capture> cases = {
        {"design place",
         7755,
         4590,
         9315,
         6810,
         {"7755", "4590", "9315", "6810", "621", "454"},
         7755,
         4590,
         9315,
         6810},
        {"5 twips beyond 768 px", 0, 0, 11525, 6724, {"0", "0", "11525", "6724", "768", "448"}, 0, 0, 11525, 6724},
        {"halves to even",
         7754.5f,
         -120.5f,
         11520,
         6720,
         {"7754", "-120", "11520", "6720", "768", "448"},
         7754,
         -120,
         11520,
         6720},
        {"odd halves", 7755.5f, 0.5f, 11520, 6720, {"7756", "0", "11520", "6720", "768", "448"}, 7756, 0, 11520, 6720},
        {"second screen",
         40000,
         33000,
         11520,
         6720,
         {"40000", "33000", "11520", "6720", "768", "448"},
         40000,
         33000,
         11520,
         6720},
        {"beyond six characters",
         1234567,
         -100000,
         11520,
         6720,
         {"1234567", "-100000", "11520", "6720", "768", "448"},
         1234567,
         -100000,
         11520,
         6720},
    };
    // Each case ends by closing the dialog and flushing deletions, so the next case's dialog()
    // creates a fresh dialog with a fresh capture.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.left, c.top, c.width, c.height);
        frset& d = dialog();
        EXPECT_EQ(boxes(), c.texts);
        EXPECT_EQ(d.oldleft, c.oldleft);
        EXPECT_EQ(d.oldtop, c.oldtop);
        EXPECT_EQ(d.oldwidth, c.oldwidth);
        EXPECT_EQ(d.oldheight, c.oldheight);
        EXPECT_TRUE(link.saved.empty());
        EXPECT_TRUE(link.autosaveCalls.empty());
        d.closeDialog();
        flushDeletes();
    }
}

// While a dialog exists, dialog() returns that same object, and its typed text and capture survive
// a later move of the board. 取消 then returns the board to the capture, 7755, and not to 0.
TEST_F(Frset, CreatedOncePerLife) {
    place(7755, 4590, 11520, 6720);
    QPointer<frset> first = &dialog();
    type(0, "100");
    place(0, 0, 11520, 6720);  // moved meanwhile: the open dialog keeps its capture
    EXPECT_EQ(&dialog(), first.data());
    EXPECT_EQ(dialog().T1[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(dialog().oldleft, 7755);

    dialog().outcommd->click();
    EXPECT_TRUE(gone(first));
    EXPECT_FLOAT_EQ(board->left(), 7755);
    place(300, 450, 11520, 6720);
    EXPECT_EQ(dialog().oldleft, 300);  // a fresh dialog, a fresh capture
    EXPECT_EQ(dialog().T1[1]->text(), QStringLiteral("450"));
}

// The texts typed into the two pixel boxes, and the width and height boxes expected after 设定.
struct SetCase {
    const char* what;
    QString w, h;            // pixel boxes
    QString twipsW, twipsH;  // the width and height boxes afterwards
};

// 设定 turns the pixel boxes into twips at 15 per pixel, rounding down: "-0.5" becomes -1 and so
// "-15", and " 448.5 " becomes 448 and so "6720". A box holding no number, such as "" or "12a",
// leaves its twips box at the value from creation.
TEST_F(Frset, SetTakesThePixelBoxes) {
    const std::vector<SetCase> cases = {
        {"768 x 448", "768", "448", "11520", "6720"},  {"fractions round down", "768.9", " 448.5 ", "11520", "6720"},
        {"negative", "-3", "-0.5", "-45", "-15"},      {"no number leaves its box", "", "12a", "9315", "6810"},
        {"one good box", "1920", "", "28800", "6810"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(7755, 4590, 9315, 6810);
        frset& d = dialog();
        type(4, c.w);
        type(5, c.h);
        d.OK->click();
        EXPECT_EQ(d.T1[2]->text(), c.twipsW);
        EXPECT_EQ(d.T1[3]->text(), c.twipsH);
        EXPECT_EQ(geometry(), (SavedGeometry{7755, 4590, 9315, 6810}));  // nothing moves yet
        EXPECT_TRUE(link.saved.empty());
        d.closeDialog();
        flushDeletes();
    }
}

// 初始参数 rewrites only the four twips boxes. It leaves the typed "1" in box 4, moves nothing and
// saves nothing.
TEST_F(Frset, InitialParametersFitTheCorner) {
    place(7755, 4590, 11520, 6720);  // the layout makes F22 the window's size
    frset& d = dialog();
    type(4, "1");
    d.ononecommd->click();
    EXPECT_EQ(boxes(), (QStringList{"15", "0", "11520", "6720", "1", "448"}));
    EXPECT_EQ(geometry(), (SavedGeometry{7755, 4590, 11520, 6720}));

    // From the frame wherever it is.
    board->F22->moveTwips(30, 45);
    // After moveTwips(30, 45), left and top drop by 30 and 45 (15 to -15, 0 to -45). Width and
    // height grow by twice those amounts (11520 to 11580, 6720 to 6810).
    d.ononecommd->click();
    EXPECT_EQ(boxes().mid(0, 4), (QStringList{"-15", "-45", "11580", "6810"}));
    EXPECT_TRUE(link.saved.empty());
}

// Four typed twips texts, the geometry expected after 测试效果, the number of saves, and the pixel
// boxes expected afterwards.
struct TestCase {
    const char* what;
    QStringList typed;  // T1(0)..T1(3)
    SavedGeometry after;
    int saves;  // one layout pass, and so one save, per changed size
    QString pixW, pixH;
};

// 测试效果 applies all four boxes at once. It rounds down (-120.5 gives -121) and keeps the current
// value for any box holding no number. It refuses a negative width but still shows that width in
// pixels, -15 / 15 = -1, while it accepts zero. The pixel boxes follow the typed size: 12000 / 15
// = 800 and 7200 / 15 = 480.
TEST_F(Frset, TestAppliesTheFourBoxes) {
    const std::vector<TestCase> cases = {
        {"position alone", {"100", "-120", "11520", "6720"}, {100, -120, 11520, 6720}, 0, "768", "448"},
        {"width", {"7755", "4590", "12000", "6720"}, {7755, 4590, 12000, 6720}, 1, "800", "448"},
        {"width and height", {"7755", "4590", "12000", "7200"}, {7755, 4590, 12000, 7200}, 2, "800", "480"},
        {"rounded down", {"100.7", "-120.5", "11525.9", "6720.2"}, {100, -121, 11525, 6720}, 1, "768", "448"},
        {"empty width", {"0", "0", "", "7200"}, {0, 0, 11520, 7200}, 1, "768", "480"},
        {"no numbers at all", {"x", "", "-", "."}, {7755, 4590, 11520, 6720}, 0, "768", "448"},
        {"negative size refused", {"0", "0", "-15", "6720"}, {0, 0, 11520, 6720}, 0, "-1", "448"},
        {"no size at all", {"0", "0", "0", "0"}, {0, 0, 0, 0}, 2, "0", "0"},
        {"second screen", {"40000", "33000", "11520", "6720"}, {40000, 33000, 11520, 6720}, 0, "768", "448"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        place(7755, 4590, 11520, 6720);
        // Starting with autosave on lets each case see 测试效果 turn it off.
        link.autosave = true;
        frset& d = dialog();
        for (int i = 0; i < 4; ++i) type(i, c.typed[i]);
        d.shicommd->click();
        EXPECT_EQ(geometry(), c.after);
        EXPECT_EQ(int(link.saved.size()), c.saves);
        if (c.saves) {
            EXPECT_EQ(link.saved.back(), c.after);
        }
        EXPECT_EQ(d.T1[4]->text(), c.pixW);
        EXPECT_EQ(d.T1[5]->text(), c.pixH);
        EXPECT_FALSE(link.autosave);
        EXPECT_TRUE(d.isHidden());  // nothing shows a dialog but the console's button
        EXPECT_EQ(board->frsetIfAny(), &d);
        d.closeDialog();
        flushDeletes();
    }
}

// 测试效果 re-lays the covers made by noframe only once they are visible. noframe1[0] then takes
// L1[0]'s x1 minus 20 for its width.
TEST_F(Frset, TestLaysTheCoversAgainWhenShown) {
    place(7755, 4590, 11520, 6720);
    frset& d = dialog();
    type(2, "15000");
    d.shicommd->click();
    EXPECT_FALSE(board->noframe1[0]->visible());  // hidden covers stay hidden

    board->noframe();
    const float before = board->noframe1[0]->width();
    type(2, "9000");
    d.shicommd->click();
    EXPECT_TRUE(board->noframe1[0]->visible());
    EXPECT_FLOAT_EQ(board->noframe1[0]->width(), board->L1[0]->x1() - 20);
    EXPECT_NE(board->noframe1[0]->width(), before);
}

// 保存 takes the position from the twips boxes and the size from the pixel boxes. The capture's
// 11525 x 6724 shows as 768 x 448, so the saved size is 11520 x 6720. It saves once, reports the
// size text through link, and deletes the dialog.
TEST_F(Frset, SaveAppliesThePixelSizeAndCloses) {
    place(0, 0, 11525, 6724);
    QPointer<frset> d = &dialog();
    type(0, "300");
    type(1, "-60");
    type(2, "99999");  // a twips width typed after the last test is replaced by the pixel boxes
    d->savccommd->click();
    EXPECT_EQ(geometry(), (SavedGeometry{300, -60, 11520, 6720}));
    ASSERT_FALSE(link.saved.empty());
    EXPECT_EQ(link.saved.back(), (SavedGeometry{300, -60, 11520, 6720}));
    EXPECT_EQ(link.sizeTexts.back(), QStringLiteral("长=768 宽=448"));
    EXPECT_TRUE(link.autosaveCalls.empty());  // saving leaves the autosave alone
    EXPECT_TRUE(gone(d));
}

// 保存 saves once even when only the position differs from the capture.
TEST_F(Frset, SaveWithPositionAloneStillSaves) {
    place(7755, 4590, 11520, 6720);
    dialog();
    type(0, "15");
    type(1, "0");
    dialog().savccommd->click();
    ASSERT_EQ(link.saved.size(), 1u);
    EXPECT_EQ(link.saved[0], (SavedGeometry{15, 0, 11520, 6720}));
}

// Setting 1000 px makes the board 15000 twips wide, but the width of the cover made by noframe
// stays as it was.
TEST_F(Frset, SaveDoesNotMoveTheCovers) {
    place(7755, 4590, 11520, 6720);
    board->noframe();
    const float w = board->noframe1[0]->width();
    type(4, "1000");
    dialog().savccommd->click();
    EXPECT_FLOAT_EQ(board->width(), 15000);
    EXPECT_FLOAT_EQ(board->noframe1[0]->width(), w);
}

// 取消 after 测试效果 restores the captured geometry, switches autosave off and then back on, restores
// the board's stay-on-top flag and deletes the dialog.
TEST_F(Frset, CancelAfterTestRestoresAndTurnsTheAutosaveBackOn) {
    place(7755, 4590, 11520, 6720);
    QPointer<frset> d = &dialog();
    for (int i = 0; i < 4; ++i) type(i, QStringList{"100", "200", "12000", "7200"}[i]);
    d->shicommd->click();
    ASSERT_EQ(geometry(), (SavedGeometry{100, 200, 12000, 7200}));
    link.saved.clear();

    d->outcommd->click();
    EXPECT_EQ(geometry(), (SavedGeometry{7755, 4590, 11520, 6720}));
    // Width first (saved at the old top), then height.
    EXPECT_EQ(link.saved, (std::vector<SavedGeometry>{{7755, 200, 11520, 7200}, {7755, 4590, 11520, 6720}}));
    // Autosave is first switched off and finally on again, so the board ends with autosave
    // enabled.
    EXPECT_EQ(link.autosaveCalls, (std::vector<bool>{false, true}));
    EXPECT_TRUE(link.autosave);
    EXPECT_TRUE(board->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(gone(d));
}

// When only the position was tested, 取消 moves the board back without any save, because no size
// changed.
TEST_F(Frset, CancelWithPositionAloneSavesNothing) {
    place(7755, 4590, 11520, 6720);
    dialog();
    type(0, "0");
    dialog().shicommd->click();
    dialog().outcommd->click();
    EXPECT_FLOAT_EQ(board->left(), 7755);
    EXPECT_TRUE(link.saved.empty());
}

// The capture brings the board back to the far coordinate 40000 even after 测试效果 moved it to 15.
TEST_F(Frset, SecondScreenComesBack) {
    place(40000, 0, 11520, 6720);
    frset& d = dialog();
    d.showModeless();
    EXPECT_TRUE(d.isVisible());
    type(0, "15");
    d.shicommd->click();
    ASSERT_FLOAT_EQ(board->left(), 15);
    d.outcommd->click();
    EXPECT_FLOAT_EQ(board->left(), 40000);
}

// close() from the window system counts as 取消. It touches autosave only when 测试效果 was used, and it
// always restores the board's stay-on-top flag.
TEST_F(Frset, EveryCloseEndsTheDialog) {
    // Closed by the window system: the same ending as the buttons.
    for (bool tested : {false, true}) {
        SCOPED_TRACE(tested);
        link.autosaveCalls.clear();
        QPointer<frset> d = &dialog();
        d->showModeless();
        if (tested) d->shicommd->click();
        d->close();
        EXPECT_TRUE(gone(d));
        EXPECT_EQ(link.autosaveCalls, tested ? (std::vector<bool>{false, true}) : std::vector<bool>{});
        EXPECT_TRUE(board->windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

// Key input is filtered in every box: of "a1-Z.:2~/" only the digits and '-', '.', '/' remain.
// Input methods are turned off, so they cannot enter other characters.
TEST_F(Frset, DigitFilterOnEveryBox) {
    frset& d = dialog();
    d.showModeless();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QLineEdit* e = d.T1[i];
        e->clear();
        e->setFocus();
        QTest::keyClicks(e, QStringLiteral("a1-Z.:2~/"));
        EXPECT_EQ(e->text(), QStringLiteral("1-.2/"));
        // Backspace removes the trailing '/', and Home followed by Delete removes the leading '1',
        // which leaves "-.2".
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClick(e, Qt::Key_Delete);
        EXPECT_EQ(e->text(), QStringLiteral("-.2"));
        EXPECT_FALSE(e->testAttribute(Qt::WA_InputMethodEnabled));
    }
}

// Typing stops at six characters in a twips box ("-1234567" gives "-12345"), while a pixel box
// takes all eight digits.
TEST_F(Frset, TwipsBoxesTakeSixCharactersTyped) {
    frset& d = dialog();
    d.showModeless();
    QLineEdit* e = d.T1[0];
    e->clear();
    QTest::keyClicks(e, QStringLiteral("-1234567"));
    EXPECT_EQ(e->text(), QStringLiteral("-12345"));
    QLineEdit* px = d.T1[4];
    px->clear();
    QTest::keyClicks(px, QStringLiteral("12345678"));
    EXPECT_EQ(px->text(), QStringLiteral("12345678"));
}

// The press point rounds to whole twips: 300.4 gives 300 and 600.6 gives 601. A move shifts the
// dialog by the pointer's offset from that point, and only with the left button alone.
TEST_F(Frset, DraggedByItsBackgroundWithTheLeftButton) {
    frset& d = dialog();
    d.moveTwips(3000, 2000, d.width(), d.height());
    press(&d, 300.4f, 600.6f, Qt::RightButton);  // any button keeps the point, in whole twips
    EXPECT_EQ(d.downx, 300);
    EXPECT_EQ(d.downy, 601);
    moveTo(&d, 450, 660, Qt::RightButton);
    moveTo(&d, 450, 660, Qt::LeftButton | Qt::RightButton);
    moveTo(&d, 450, 660, Qt::LeftButton | Qt::MiddleButton);
    EXPECT_FLOAT_EQ(d.left(), 3000);
    EXPECT_FLOAT_EQ(d.top(), 2000);
    // 450 - 300 = 150 gives 3000 + 150 = 3150, and 660 - 601 = 59 gives 2000 + 59 = 2059; the size
    // does not change.
    moveTo(&d, 450, 660, Qt::LeftButton);
    EXPECT_FLOAT_EQ(d.left(), 3150);
    EXPECT_FLOAT_EQ(d.top(), 2059);
    EXPECT_FLOAT_EQ(d.width(), 5775);

    // A press on a label or a box is not one on the background.
    press(d.headlab, 15, 15);
    moveTo(d.headlab, 2000, 2000);
    EXPECT_FLOAT_EQ(d.left(), 3150);
}

// However far behind the window system reports the pointer relative to the moving dialog, the
// dialog ends with the press point under the pointer.
TEST_F(Frset, AQuickDragKeepsThePressPointUnderThePointer) {
    // Each lag value starts from the same place and the same press point, so one expected position
    // covers every case.
    frset& d = dialog();
    for (int behind : {0, 1, 3, 40}) {
        SCOPED_TRACE(std::to_string(behind) + " moves behind");
        d.moveTwips(3000, 1995, d.width(), d.height());
        press(&d, 300, 600);
        quickDrag(&d, QPoint(20, 40), behind);
        EXPECT_FLOAT_EQ(d.left(), 3000 + 40 * 45);
        EXPECT_FLOAT_EQ(d.top(), 1995 + 40 * 30);
        release(&d, 300, 600);
    }
}

}  // namespace
