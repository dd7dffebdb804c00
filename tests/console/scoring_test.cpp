/*
 * Drives the console's scoring controls on the match page and checks the match counts, the console
 * and scoreboard labels, and the sounds they produce. A basket or foul button changes the team
 * total and, when numbered scoring is on and the side has players, opens that side's picker; the
 * operator's pick then credits the player, closes the picker and plays the sound. Keyed buttons
 * change a score by one without a picker, correction buttons step a counter within 0 and 32767,
 * and time-out buttons stop the clock. Parameterised suites cover the foul boxes, keyed scores and
 * corrections.
 */
#include "matchpagetest.h"

namespace {

using Scoring = MatchPageTest;

// With five left slots filled, +2 raises the total, shows 2 as the last basket, opens the picker
// listing only filled slots as "number name", locks the button and moves in14[0] from 90 down to
// 230. No sound plays until the pick, which adds 2 to slot 3, plays comm.wav, closes and clears
// the picker and moves in14[0] back.
TEST_F(Scoring, BasketOpensPickerAndPickCreditsPlayer) {
    players(0, 5);
    played();
    fr().addcomd1_Click(1);  // "+2"
    EXPECT_EQ(m().numa1, 2);
    EXPECT_EQ(fr().denumlab[0]->caption(), "2");
    EXPECT_EQ(fr().lastA, 2);
    EXPECT_EQ(fr().Fanframe->caption(), QStringLiteral("号码-得分"));
    EXPECT_TRUE(fr().Fanframe->visible());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(fr().OA1[i]->visible(), i < 5) << i;
    EXPECT_EQ(fr().OA1[0]->caption(), QStringLiteral("04 队员1"));
    EXPECT_EQ(fr().OA1[4]->caption(), QStringLiteral("08 队员5"));
    EXPECT_EQ(fr().in14[0]->top(), 230);
    EXPECT_FALSE(fr().addcomd1[1]->enabled());
    EXPECT_EQ(sb().datalab[0]->caption(), "2");
    EXPECT_TRUE(played().isEmpty());

    fr().OA1[3]->setValue(true);  // the operator's pick
    EXPECT_EQ(m().playpointA[3], 2);
    EXPECT_EQ(sb().nlaba[3]->caption(), "2");
    EXPECT_EQ(played(), QStringList{sound("comm.wav")});
    EXPECT_FALSE(fr().Fanframe->visible());
    EXPECT_FALSE(fr().OA1[3]->value());
    EXPECT_EQ(fr().in14[0]->top(), 90);
    // The pick adds points only; the player's fouls stay 0.
    EXPECT_EQ(m().playfoulA[3], 0);
}

// The lock is timed from the first click: clicks at 0 and 1000 ms are still locked at 2999 ms and
// all six unlock together at 3000 ms, after which Timer3 stops; the second click does not extend
// it.
TEST_F(Scoring, BasketButtonsUnlockTogetherAfterThreeSeconds) {
    fr().addcomd1_Click(1);
    env.advance(1000);
    fr().addcomd1_Click(5);
    env.advance(1999);
    EXPECT_FALSE(fr().addcomd1[1]->enabled());
    EXPECT_FALSE(fr().addcomd1[5]->enabled());
    env.advance(1);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(fr().addcomd1[i]->enabled()) << i;
    EXPECT_FALSE(fr().Timer3.enabled());
}

// Index 3 is the right-hand +1, whose sound plays at the click, so the pick that credits the point
// plays nothing more; the right picker moves in14[1] the same way.
TEST_F(Scoring, OnePointPickAddsNoFurtherSound) {
    players(1, 3);
    played();
    fr().addcomd1_Click(3);
    EXPECT_EQ(played(), QStringList{sound("nbajinfa01.wav")});
    EXPECT_EQ(fr().Fanframe1->caption(), QStringLiteral("号码-得分"));
    EXPECT_EQ(fr().in14[1]->top(), 230);
    fr().OA2[2]->setValue(true);
    EXPECT_EQ(m().playpointB[2], 1);
    EXPECT_TRUE(played().isEmpty());
    EXPECT_EQ(fr().in14[1]->top(), 90);
}

// With numbered scoring off on the left, the basket raises the total and locks its button but
// opens no picker, plays nothing and leaves in14[0] in place.
TEST_F(Scoring, ScoringByNumberOffShowsNoPicker) {
    players(0, 5);
    fr().haomach1[0]->setValue(0);
    played();
    fr().addcomd1_Click(2);
    EXPECT_EQ(m().numa1, 3);
    EXPECT_FALSE(fr().Fanframe->visible());
    EXPECT_TRUE(played().isEmpty());
    EXPECT_FALSE(fr().addcomd1[2]->enabled());
    EXPECT_EQ(fr().in14[0]->top(), 90);
}

// No filled slot means no picker, yet in14[0] still moves down; the cancel, fancommdw_Click(0),
// returns it without undoing the score.
TEST_F(Scoring, EmptyRosterBasketRaisesScoreOnly) {
    fr().addcomd1_Click(1);
    EXPECT_EQ(m().numa1, 2);
    EXPECT_FALSE(fr().Fanframe->visible());
    EXPECT_EQ(fr().in14[0]->top(), 230);  // until the next pick or cancel on that side
    fr().fancommdw_Click(0);
    EXPECT_EQ(fr().in14[0]->top(), 90);
    EXPECT_EQ(m().numa1, 2);
}

// The pick credits the latest basket's value, so after +2 then +3 it adds 3 while the total holds
// 5.
TEST_F(Scoring, TwoBasketsBeforeThePickCreditTheLast) {
    players(0, 5);
    fr().addcomd1_Click(1);
    fr().addcomd1_Click(2);
    EXPECT_EQ(m().numa1, 5);
    fr().OA1[0]->setValue(true);
    EXPECT_EQ(m().playpointA[0], 3);
}

// Cancelling keeps the team total and credits nobody.
TEST_F(Scoring, CancelKeepsTheScore) {
    players(0, 2);
    fr().addcomd1_Click(2);
    fr().fancommdw_Click(0);
    EXPECT_FALSE(fr().Fanframe->visible());
    EXPECT_EQ(m().numa1, 3);
    EXPECT_EQ(m().playpointA[0], 0);
}

class FifthFoul : public MatchPageTest, public ::testing::WithParamInterface<int> {};

// Whatever the player had before (4, 5 or 6), one more foul leaves all five boxes filled while the
// count keeps rising; team fouls go from 2 to 3 on console and board.
TEST_P(FifthFoul, BoxesStayFullAndCountsGoOn) {
    const int before = GetParam();
    m().playfoulB[1] = qint16(before);
    players(1, 3);
    m().allfan2 = 2;
    played();
    fr().a2_Click(1);
    EXPECT_EQ(fr().Fanframe1->caption(), QStringLiteral("号码-犯规"));
    ASSERT_TRUE(fr().Fanframe1->visible());
    fr().OA2[1]->setValue(true);
    EXPECT_EQ(m().playfoulB[1], before + 1);
    EXPECT_EQ(filledBoxes(1, 1), 5);
    EXPECT_EQ(m().allfan2, 3);
    EXPECT_EQ(fr().flab1[1]->caption(), "3");
    EXPECT_EQ(sb().lab[5]->caption(), "3");
    EXPECT_EQ(played(), QStringList{sound("comm.wav")});
    EXPECT_FALSE(fr().Fanframe1->visible());
}
INSTANTIATE_TEST_SUITE_P(Fouls, FifthFoul, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return "fouls_before_" + std::to_string(info.param); });

// Each foul by the second left player fills one more of that player's boxes and none of the first
// player's, and each counts as a team foul.
TEST_F(Scoring, FoulFillsTheNextBox) {
    players(0, 2);
    fr().a2_Click(0);
    fr().OA1[1]->setValue(true);
    EXPECT_EQ(filledBoxes(0, 1), 1);
    EXPECT_EQ(filledBoxes(0, 0), 0);
    fr().a2_Click(0);
    fr().OA1[1]->setValue(true);
    EXPECT_EQ(filledBoxes(0, 1), 2);
    EXPECT_EQ(m().allfan1, 2);
}

// With no players the foul goes straight to the team count without a picker.
TEST_F(Scoring, FoulWithEmptyRosterCountsTeamFoul) {
    fr().a2_Click(0);
    EXPECT_FALSE(fr().Fanframe->visible());
    EXPECT_EQ(m().allfan1, 1);
    EXPECT_EQ(fr().flab1[0]->caption(), "1");
    fr().a2_Click(1);
    EXPECT_EQ(m().allfan2, 1);
}

// index is the keyed button pressed; partner is the other key of the same side, whose colours it
// resets.
struct KeyedCase {
    int index;
    int partner;
    qint16 a0, b0;  // scores before
    qint16 a1, b1;  // after
};
class KeyedScore : public MatchPageTest, public ::testing::WithParamInterface<KeyedCase> {};

// Keys 7 and 8 take one from or add one to the left score, 6 and 9 do so for the right; a take at
// 0 and an add at 32767 leave it unchanged. The pressed key turns red with light-grey text, its
// partner back to white on black, with no lock, picker or sound, and lastA and lastB read 1.
TEST_P(KeyedScore, ChangesOnePointAndMarksItself) {
    const KeyedCase c = GetParam();
    m().numa1 = c.a0;
    m().numb1 = c.b0;
    played();
    fr().addcomd1_Click(c.index);
    EXPECT_EQ(m().numa1, c.a1);
    EXPECT_EQ(m().numb1, c.b1);
    EXPECT_EQ(fr().addcomd1[c.index]->backColor(), kRed);
    EXPECT_EQ(fr().addcomd1[c.index]->foreColor(), kLightGrey);
    EXPECT_EQ(fr().addcomd1[c.partner]->backColor(), kWhite);
    EXPECT_EQ(fr().addcomd1[c.partner]->foreColor(), kBlack);
    EXPECT_TRUE(fr().addcomd1[c.index]->enabled());
    EXPECT_FALSE(fr().Fanframe->visible() || fr().Fanframe1->visible());
    EXPECT_TRUE(played().isEmpty());
    EXPECT_EQ(fr().lastA, 1);
    EXPECT_EQ(fr().lastB, 1);
}
INSTANTIATE_TEST_SUITE_P(Keys, KeyedScore,
                         ::testing::Values(KeyedCase{7, 8, 0, 0, 0, 0}, KeyedCase{7, 8, 4, 0, 3, 0},
                                           KeyedCase{8, 7, 0, 0, 1, 0}, KeyedCase{6, 9, 0, 0, 0, 0},
                                           KeyedCase{6, 9, 0, 2, 0, 1}, KeyedCase{9, 6, 0, 0, 0, 1},
                                           KeyedCase{8, 7, 32767, 0, 32767, 0}),
                         [](const auto& info) {
                             return "key" + std::to_string(info.param.index) + "_score_" +
                                    std::to_string(info.param.a0) + "_" + std::to_string(info.param.b0);
                         });

// Marks are kept per side: 9 then 7 leaves both red, while 8, the left partner of 7, stays white.
TEST_F(Scoring, KeyedMarkLeavesOtherSide) {
    fr().addcomd1_Click(9);
    fr().addcomd1_Click(7);
    EXPECT_EQ(fr().addcomd1[9]->backColor(), kRed);
    EXPECT_EQ(fr().addcomd1[7]->backColor(), kRed);
    EXPECT_EQ(fr().addcomd1[8]->backColor(), kWhite);
}

// A +2 that would pass 32767 leaves the total at 32766 but still records and shows 2 as the last
// basket; a +1 then reaches 32767 exactly.
TEST_F(Scoring, BasketStopsAtTheSixteenBitTop) {
    fr().haomach1[0]->setValue(0);
    m().numa1 = 32766;
    fr().addcomd1_Click(1);
    EXPECT_EQ(m().numa1, 32766);
    EXPECT_EQ(fr().lastA, 2);
    EXPECT_EQ(fr().denumlab[0]->caption(), "2");
    fr().addcomd1_Click(0);
    EXPECT_EQ(m().numa1, 32767);
}

// A time-out while the clock runs adds a right-side time-out on console and board, lights only the
// right marker, stops the clock (OK back to its start caption) and plays only puase.wav.
TEST_F(Scoring, TimeOutWhileRunningPausesWithoutWhistle) {
    fr().OK_Click();
    played();
    fr().puascommd_Click(1);
    EXPECT_EQ(m().puaseb, 1);
    EXPECT_EQ(fr().plab[1]->caption(), "1");
    EXPECT_EQ(sb().lab[3]->caption(), "1");
    EXPECT_TRUE(sb().vslab[2]->visible());
    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("开始"));
    EXPECT_EQ(played(), QStringList{sound("puase.wav")});
}

// From a stopped clock the time-out counts and plays its sound, and Timer10 stays off.
TEST_F(Scoring, TimeOutWhileStoppedKeepsClockStopped) {
    played();
    fr().puascommd_Click(0);
    EXPECT_EQ(m().puasea, 1);
    EXPECT_TRUE(sb().vslab[1]->visible());
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("开始"));
    EXPECT_FALSE(fr().Timer10.enabled());
    EXPECT_EQ(played(), QStringList{sound("puase.wav")});
}

struct CorrectionCase {
    int index;
    qint16 before;
    qint16 after;
};
class Corrections : public MatchPageTest, public ::testing::WithParamInterface<CorrectionCase> {};

// Index 0 adds a left team foul, 1 and 2 take one from the left and right team fouls, 3 adds a
// right one, 4 and 5 take a time-out from left and right; no counter goes below 0 or past 32767,
// and the matching console label shows the result.
TEST_P(Corrections, ChangeOneCounterWithinItsBounds) {
    const auto c = GetParam();
    qint16* fields[6] = {&m().allfan1, &m().allfan1, &m().allfan2, &m().allfan2, &m().puasea, &m().puaseb};
    *fields[c.index] = c.before;
    fr().set00_Click(c.index);
    EXPECT_EQ(*fields[c.index], c.after);
    platform::Label* shown[6] = {fr().flab1[0], fr().flab1[0], fr().flab1[1],
                                 fr().flab1[1], fr().plab[0],  fr().plab[1]};
    EXPECT_EQ(shown[c.index]->caption(), QString::number(c.after));
}
INSTANTIATE_TEST_SUITE_P(Set00, Corrections,
                         ::testing::Values(CorrectionCase{0, 0, 1}, CorrectionCase{0, 32767, 32767},
                                           CorrectionCase{1, 2, 1}, CorrectionCase{1, 0, 0}, CorrectionCase{2, 0, 0},
                                           CorrectionCase{2, 3, 2}, CorrectionCase{3, 4, 5}, CorrectionCase{4, 0, 0},
                                           CorrectionCase{4, 2, 1}, CorrectionCase{5, 0, 0}, CorrectionCase{5, 1, 0}),
                         [](const auto& info) {
                             return "counter" + std::to_string(info.param.index) + "_from_" +
                                    std::to_string(info.param.before);
                         });

// Captions are compared as exact strings, down to the leading space of " +3" and the full-width
// signs; numbered scoring starts switched on and aF3 sits on frame F2.
TEST_F(Scoring, CaptionsAreExact) {
    const char* captions[10] = {"+1", "+2", " +3", "+1", "+2", "+3", "－(F2)键", "－(F1)键", "+   (1)键", "+   (2)键"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fr().addcomd1[i]->caption(), QString::fromUtf8(captions[i])) << i;
    const char* corrections[6] = {"＋T", "－R", "－I", "＋U", "－", "－"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fr().set00[i]->caption(), QString::fromUtf8(corrections[i])) << i;
    EXPECT_EQ(fr().puascommd[0]->caption(), QStringLiteral("暂停G"));
    EXPECT_EQ(fr().puascommd[1]->caption(), QStringLiteral("暂停H"));
    EXPECT_EQ(fr().a2[0]->caption(), QStringLiteral("④犯规"));
    EXPECT_EQ(fr().aF3->caption(), QStringLiteral("-------------------得分"));
    EXPECT_EQ(fr().aF2->caption(), QStringLiteral("--------------------得分"));
    EXPECT_EQ(fr().haomach1[1]->caption(), QStringLiteral("启用号码打分"));
    EXPECT_EQ(fr().haomach1[0]->value(), 1);
    EXPECT_EQ(fr().aF3->parentWidget(), fr().F2);
}

}  // namespace
