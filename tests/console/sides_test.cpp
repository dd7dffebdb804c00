/*
 * Checks the console's side swap, ballxaohun, against a match filled in SetUp. Team names,
 * coaches, scores, the counters numa1 to allfan2, the rosters with their fouls and points, and the
 * possession arrow must all cross to the other side, while the referees stay. Each test reads the
 * match record through m(), the console through fr() and the scoreboard through sb(), so one
 * action is checked in the data and on both windows.
 */
#include <QTest>

#include "matchpagetest.h"

namespace {

class Sides : public MatchPageTest {
protected:
    // Team A gets three players and team B two, so after a swap side A has only two rows and its
    // third row hides. The scores differ (56 against 48) so a swapped score cannot pass by chance.
    void SetUp() override {
        MatchPageTest::SetUp();
        m().ballname1 = QStringLiteral("红队");
        m().ballname2 = QStringLiteral("蓝队");
        m().ballxao1 = QStringLiteral("张");
        m().ballxao2 = QStringLiteral("王");
        m().ballzai1 = QStringLiteral("李");
        m().ballzai2 = QStringLiteral("赵");
        roster(0, {"07", "12", "3"}, {"甲", "乙", "丙"});
        roster(1, {"5", "9"}, {"丁", "戊"});
        m().numa1 = 56;
        m().numb1 = 48;
        m().puasea = 5;
        m().puaseb = 2;
        m().allfan1 = 4;
        m().allfan2 = 1;
        m().playfoulA[2] = 3;
        m().playpointA[0] = 20;
    }
};

TEST_F(Sides, SwapMovesEverythingOfTheTeamsAndTurnsTheArrow) {
    fr().leftlab_Click();
    fr().ballxaohun();
    EXPECT_EQ(m().ballname1, QStringLiteral("蓝队"));
    EXPECT_EQ(sb().ballnamelab[0]->caption(), QStringLiteral("蓝队"));
    EXPECT_EQ(sb().dlabname[0]->caption(), QStringLiteral("主教练:王"));
    EXPECT_EQ(sb().datalab[0]->caption(), "48");
    EXPECT_EQ(fr().txtdata[1]->text(), "56");
    EXPECT_EQ(sb().lab[2]->caption(), "2");
    EXPECT_EQ(sb().lab[3]->caption(), "5");
    EXPECT_EQ(sb().lab[4]->caption(), "1");
    EXPECT_EQ(sb().alab[0]->caption(), "05");
    EXPECT_EQ(sb().na[1]->caption(), QStringLiteral("戊"));
    EXPECT_FALSE(sb().alab[2]->visible());
    // Team A's "07" is stored on side B as "7", yet its label still reads "07". Labels show two
    // digits, as B's "5" shows as "05" on side A.
    EXPECT_EQ(sb().blab[0]->caption(), "07");  // "07" crossed as 7
    EXPECT_EQ(m().playnoB[0], "7");
    EXPECT_EQ(sb().nlabb[0]->caption(), "20");
    // playfoulA[2] was 3, so the third player's three filled foul boxes now sit on side B and none
    // remain on side A.
    EXPECT_EQ(filledBoxes(1, 2), 3);  // fouls move with the player
    EXPECT_EQ(filledBoxes(0, 2), 0);
    EXPECT_TRUE(sb().vslab[2]->visible());
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_EQ(fr().rightlab->backColor(), kRed);
    EXPECT_EQ(fr().rightlab->foreColor(), kWhite);
    EXPECT_EQ(fr().leftlab->backColor(), kWhite);
    EXPECT_EQ(fr().leftlab->foreColor(), kBlack);
    // The referees stay.
    EXPECT_EQ(sb().dlabname[2]->caption(), QStringLiteral("主裁判:李"));
    EXPECT_EQ(m().ballzai1, QStringLiteral("李"));
    EXPECT_FALSE(m().listA);
    EXPECT_FALSE(m().listB);
}

TEST_F(Sides, TwoSwapsRestoreAllButTheNumberForm) {
    // A copy of the whole match record taken before either swap. After the two swaps only
    // playnoA[0] may differ, "07" having become "7" on its way across and back.
    const auto before = m();
    fr().rightlab_Click();
    fr().ballxaohun();
    fr().ballxaohun();
    EXPECT_EQ(m().playnoA[0], "7");
    auto expected = before;
    expected.playnoA[0] = "7";
    EXPECT_EQ(m().playnoA, expected.playnoA);
    EXPECT_EQ(m().playnoB, expected.playnoB);
    EXPECT_EQ(m().playnameA, expected.playnameA);
    EXPECT_EQ(m().playfoulA, expected.playfoulA);
    EXPECT_EQ(m().playpointA, expected.playpointA);
    EXPECT_EQ(m().ballname1, expected.ballname1);
    EXPECT_EQ(m().ballxao2, expected.ballxao2);
    EXPECT_EQ(m().numa1, 56);
    EXPECT_EQ(m().puaseb, 2);
    EXPECT_EQ(m().allfan1, 4);
    EXPECT_TRUE(sb().vslab[2]->visible());
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_EQ(sb().alab[0]->caption(), "07");
}

TEST_F(Sides, LastBasketLabelsMoveButValuesStay) {
    // With both haomach1 values at 0, the two addcomd1_Click presses set the last-basket values.
    // After the swap lastA and lastB read 2 and 3 while denumlab[0] and [1] read "3" and "2", so
    // the labels trade places without the two values being exchanged.
    fr().haomach1[0]->setValue(0);
    fr().haomach1[1]->setValue(0);
    fr().addcomd1_Click(1);
    fr().addcomd1_Click(5);
    fr().ballxaohun();
    EXPECT_EQ(fr().denumlab[0]->caption(), "3");
    EXPECT_EQ(fr().denumlab[1]->caption(), "2");
    EXPECT_EQ(fr().lastA, 2);
    EXPECT_EQ(fr().lastB, 3);
}

TEST_F(Sides, NoArrowStaysNone) {
    const QColor fore = fr().leftlab->foreColor(), back = fr().leftlab->backColor();
    fr().ballxaohun();
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_FALSE(sb().vslab[2]->visible());
    EXPECT_EQ(fr().leftlab->foreColor(), fore);
    EXPECT_EQ(fr().leftlab->backColor(), back);
}

TEST_F(Sides, ArrowFollowsTheScoreboardWhileItIsHidden) {
    fr().leftlab_Click();
    sb().hide();
    fr().ballxaohun();
    EXPECT_TRUE(sb().vslab[2]->visible());
}

TEST_F(Sides, HidingTheArrowTurnsBothConsoleArrowsBlackOnWhite) {
    fr().rightlab_Click();
    fr().visblelab();
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_FALSE(sb().vslab[2]->visible());
    for (auto* l : {fr().leftlab, fr().rightlab}) {
        EXPECT_EQ(l->foreColor(), kBlack);
        EXPECT_EQ(l->backColor(), kWhite);
    }
}

TEST_F(Sides, SwapClearsAFlagLeftSetByADialog) {
    m().listB = true;
    fr().ballxaohun();
    EXPECT_FALSE(m().listA);
    EXPECT_FALSE(m().listB);
    EXPECT_EQ(sb().blab[0]->caption(), "07");
}

TEST_F(Sides, NumberThatIsNoNumberCrossesAsItIs) {
    // Three numbers that are not plain integers: empty, a letter and a decimal. Empty and "A"
    // cross unchanged; "4.5" rounds half to even and crosses as "4".
    m().playnoA[3] = QString();
    m().playnameA[3] = QStringLiteral("无号");
    m().playnoA[4] = QStringLiteral("A");
    m().playnameA[4] = QStringLiteral("字母");
    m().playnoA[5] = QStringLiteral("4.5");
    m().playnameA[5] = QStringLiteral("小数");
    fr().ballxaohun();
    EXPECT_EQ(m().playnoB[3], "");
    EXPECT_EQ(m().playnoB[4], "A");
    EXPECT_EQ(m().playnoB[5], "4");  // half to even
    EXPECT_EQ(m().playnameB[3], QStringLiteral("无号"));
}

TEST_F(Sides, ArrowTurnsOnALeftClickOverIt) {
    // Only a press and release of the left button over the label counts. The release at x=400
    // falls outside leftlab and the right-button click is ignored, so vslab[2] stays on until the
    // final left click moves the arrow to vslab[1].
    QTest::mouseClick(fr().rightlab, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(sb().vslab[2]->visible());
    // A press dragged off the arrow, or another button, is no click.
    QTest::mousePress(fr().leftlab, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(fr().leftlab, Qt::LeftButton, {}, QPoint(400, 10));
    QTest::mouseClick(fr().leftlab, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_TRUE(sb().vslab[2]->visible());
    QTest::mouseClick(fr().leftlab, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(sb().vslab[1]->visible());
    EXPECT_EQ(fr().leftlab->backColor(), kRed);
}

TEST_F(Sides, SwapButtonRunsTheSwap) {
    EXPECT_EQ(fr().ballxaohuncommd->caption(), QStringLiteral("交换场地  P"));
    fr().ballxaohuncommd->click();
    EXPECT_EQ(m().numa1, 48);
}

}  // namespace
