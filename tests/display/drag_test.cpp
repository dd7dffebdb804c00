// Dragging the scoreboard: the four sources, the two gates of a move, the dialog's boxes
// following, and what a release saves.
#include "adjusttest.h"

namespace {

using display::frset;

class Drag : public AdjustTest {
protected:
    void SetUp() override {
        ASSERT_FLOAT_EQ(platform::twipsPerPixelX(), 15);
        place(7755, 4590, 11520, 6720);  // after the first pass F22 fills the window
    }
};

struct Source {
    const char* what;
    std::function<QWidget*(display::main&)> get;
    bool releaseSaves;
};

const std::vector<Source> kSources = {
    {"window background", [](display::main& m) -> QWidget* { return &m; }, true},
    {"drawing area F22", [](display::main& m) -> QWidget* { return m.F22; }, true},
    {"header band F33", [](display::main& m) -> QWidget* { return m.F33; }, false},
    {"title", [](display::main& m) -> QWidget* { return m.balltile; }, false},
};

TEST_F(Drag, EverySourceMovesTheWindowUnderThePointer) {
    for (const auto& s : kSources) {
        SCOPED_TRACE(s.what);
        place(7755, 4590, 11520, 6720);
        QWidget* w = s.get(*board);
        press(w, 90, 60);
        EXPECT_FLOAT_EQ(board->grabx, 90);
        EXPECT_FLOAT_EQ(board->graby, 60);
        // The source moves with the window: each report is relative to where it now is.
        moveTo(w, 240, 30);  // +150, -30
        moveTo(w, 90 - 300, 60 + 450);
        EXPECT_EQ(geometry(), (SavedGeometry{7755 + 150 - 300, 4590 - 30 + 450, 11520, 6720}));
        EXPECT_EQ(board->frsetDialog().T1[0]->text(), QStringLiteral("7605"));
        EXPECT_EQ(board->frsetDialog().T1[1]->text(), QStringLiteral("5010"));
        EXPECT_TRUE(link.saved.empty());  // moving runs no layout and so saves nothing
        release(w, 90, 60);
        if (s.releaseSaves) {
            EXPECT_EQ(link.saved, (std::vector<SavedGeometry>{{7605, 5010, 11520, 6720}}));
        } else {
            EXPECT_TRUE(link.saved.empty());
        }
        board->frsetDialog().closeDialog();
        flushDeletes();
    }
}

// However far behind the window system reports the pointer relative to the moving window, the
// board ends with the press point under the pointer, shows that place and saves it.
TEST_F(Drag, AQuickDragKeepsThePressPointUnderThePointer) {
    for (const auto& s : kSources) {
        for (int behind : {0, 1, 3, 40}) {
            SCOPED_TRACE(std::string(s.what) + ", reported " + std::to_string(behind) + " moves behind");
            place(7755, 4590, 11520, 6720);
            QWidget* w = s.get(*board);
            press(w, 90, 60);
            quickDrag(w, QPoint(6, 4), behind);
            EXPECT_EQ(geometry(), (SavedGeometry{7755 + 40 * 45, 4590 + 40 * 30, 11520, 6720}));
            EXPECT_EQ(board->frsetDialog().T1[0]->text(), QStringLiteral("9555"));
            EXPECT_EQ(board->frsetDialog().T1[1]->text(), QStringLiteral("5790"));
            release(w, 90, 60);
            if (s.releaseSaves) {
                EXPECT_EQ(link.saved, (std::vector<SavedGeometry>{{9555, 5790, 11520, 6720}}));
            }
            board->frsetDialog().closeDialog();
            flushDeletes();
        }
    }
}

TEST_F(Drag, OtherElementsStartNothing) {
    board->noframe();
    for (QWidget* w : std::initializer_list<QWidget*>{board->datalab[0], board->timelab, board->ballnamelab[0],
                                                      board->vslab[0], board->na[0], board->noframe1[0]}) {
        press(w, 30, 30);
        moveTo(w, 600, 600);
        release(w, 600, 600);
    }
    EXPECT_EQ(geometry(), (SavedGeometry{7755, 4590, 11520, 6720}));
    EXPECT_EQ(board->frsetIfAny(), nullptr);
    EXPECT_TRUE(link.saved.empty());
    EXPECT_FLOAT_EQ(board->grabx, 0);
}

TEST_F(Drag, AReleaseOnTheBackgroundSavesWhateverTheButton) {
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        link.saved.clear();
        press(board->F22, 30, 30, b);
        release(board->F22, 30, 30, b);
        EXPECT_EQ(link.saved.size(), 1u) << int(b);
        press(board.get(), 30, 30, b);
        release(board.get(), 30, 30, b);
        EXPECT_EQ(link.saved.size(), 2u) << int(b);
    }
}

struct Gate {
    const char* what;
    bool allowed;
    Qt::MouseButtons held;
};

TEST_F(Drag, AMoveNeedsTheBoxAndTheLeftButtonAlone) {
    const std::vector<Gate> cases = {
        {"dragging not allowed", false, Qt::LeftButton},
        {"right button", true, Qt::RightButton},
        {"left and right", true, Qt::LeftButton | Qt::RightButton},
        {"left and middle", true, Qt::LeftButton | Qt::MiddleButton},
        {"no button", true, Qt::NoButton},
    };
    for (const auto& c : cases) {
        for (const auto& s : kSources) {
            SCOPED_TRACE(std::string(c.what) + " on " + s.what);
            link.allowed = c.allowed;
            link.saved.clear();
            QWidget* w = s.get(*board);
            press(w, 30, 30);
            moveTo(w, 630, 330, c.held);
            EXPECT_EQ(geometry(), (SavedGeometry{7755, 4590, 11520, 6720}));
            EXPECT_EQ(board->frsetIfAny(), nullptr);  // no move step, no dialog
            release(w, 630, 330);
            EXPECT_EQ(link.saved.size(), s.releaseSaves ? 1u : 0u);  // the release saves all the same
        }
    }
}

TEST_F(Drag, TheFirstMoveStepCreatesTheDialogHidden) {
    press(board->F22, 0, 0);
    moveTo(board->F22, 150, 300);  // to 7905, 4890
    frset* d = board->frsetIfAny();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isHidden());
    // Its capture is the geometry right after that first step.
    EXPECT_EQ(d->oldleft, 7905);
    EXPECT_EQ(d->oldtop, 4890);
    EXPECT_EQ(d->oldwidth, 11520);
    EXPECT_EQ(d->oldheight, 6720);
    moveTo(board->F22, 15, 15);  // to 7920, 4905
    release(board->F22, 15, 15);
    EXPECT_EQ(board->frsetIfAny(), d);
    EXPECT_TRUE(d->isHidden());

    // Shown later, as the console's button does: the boxes hold the dragged position and
    // "取消" goes back to the first step's place, not to the place before the drag.
    d->showModeless();
    EXPECT_EQ(d->T1[0]->text(), QStringLiteral("7920"));
    EXPECT_EQ(d->T1[1]->text(), QStringLiteral("4905"));
    EXPECT_EQ(d->T1[2]->text(), QStringLiteral("11520"));
    d->outcommd->click();
    EXPECT_EQ(geometry(), (SavedGeometry{7905, 4890, 11520, 6720}));
}

TEST_F(Drag, TheBoxesFollowWhileTheDialogIsShown) {
    frset& d = dialog();
    d.showModeless();
    d.T1[2]->setText(QStringLiteral("12000"));  // what the operator typed elsewhere stays
    press(board->balltile, 60, 60);
    moveTo(board->balltile, 60 - 7755 - 120, 60);  // left of the screen's edge
    EXPECT_EQ(d.T1[0]->text(), QStringLiteral("-120"));
    EXPECT_EQ(d.T1[1]->text(), QStringLiteral("4590"));
    EXPECT_EQ(d.T1[2]->text(), QStringLiteral("12000"));
    EXPECT_EQ(board->frsetIfAny(), &d);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Drag, FarPositionsAndTheGrabKeptBetweenDrags) {
    press(board->F22, 45, 30);
    moveTo(board->F22, 45 + 40005 - 7755, 30 + 33000 - 4590);  // to 2667, 2200 px
    EXPECT_FLOAT_EQ(board->left(), 40005);
    EXPECT_FLOAT_EQ(board->top(), 33000);
    EXPECT_EQ(dialog().T1[0]->text(), QStringLiteral("40005"));
    release(board->F22, 0, 0);
    EXPECT_EQ(link.saved.back(), (SavedGeometry{40005, 33000, 11520, 6720}));

    // A move with no press of its own uses the last press point.
    moveTo(board.get(), 45 + 15, 30);
    EXPECT_FLOAT_EQ(board->left(), 40020);
    EXPECT_FLOAT_EQ(board->grabx, 45);
}

// A window manager pulled the board off its place (its monitor was not there): a click keeps
// the operator's place, and a drag takes the board from where it is shown, under the pointer.
TEST_F(Drag, APulledBoardKeepsItsPlaceAndIsDraggedFromWhereItStands) {
    for (const auto& s : kSources) {
        SCOPED_TRACE(s.what);
        place(30300, 750, 11520, 6720);
        board->show();
        static_cast<QWidget*>(board.get())->move(1000, 50);  // the window manager's pull
        ASSERT_EQ(board->pos(), QPoint(1000, 50));
        link.saved.clear();  // the first show's layout saves
        QWidget* w = s.get(*board);
        press(w, 90, 60);
        release(w, 90, 60);
        EXPECT_EQ(geometry(), (SavedGeometry{30300, 750, 11520, 6720}));
        if (s.releaseSaves) {
            EXPECT_EQ(link.saved, (std::vector<SavedGeometry>{{30300, 750, 11520, 6720}}));
        }
        press(w, 90, 60);
        moveTo(w, 90 + 150, 60 + 30);
        EXPECT_EQ(geometry(), (SavedGeometry{1000 * 15 + 150, 50 * 15 + 30, 11520, 6720}));
        EXPECT_EQ(board->pos(), QPoint(1010, 52));
        board->frsetDialog().closeDialog();
        flushDeletes();
    }
}

TEST_F(Drag, NeverResizesNorLaysOut) {
    board->nowtimelab->setCaption(QStringLiteral("2016/3/5 14:07:09"));  // a pass would fit it anew
    const float size = board->nowtimelab->fontSize();
    const float f22 = board->F22->width();
    board->F22->setWidth(f22 - 15);  // a pass would give it the window's width again
    press(board->F22, 0, 0);
    for (int i = 1; i <= 20; ++i) moveTo(board->F22, float(i * 45), float(i * 30));
    EXPECT_FLOAT_EQ(board->width(), 11520);
    EXPECT_FLOAT_EQ(board->height(), 6720);
    EXPECT_FLOAT_EQ(board->F22->width(), f22 - 15);
    EXPECT_FLOAT_EQ(board->nowtimelab->fontSize(), size);
    EXPECT_TRUE(link.saved.empty());
}

}  // namespace
