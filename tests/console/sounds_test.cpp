/*
 * Drives the console's cue buttons and timed sounds and compares the files that played, read
 * through played(), with the expected list. Calling played() also discards what had played so far.
 * Each cue set steps through its own numbered files and wraps after the fourth, the bell always
 * plays one file, and the whistle stays silent for two seconds after a time-out or the shot-clock
 * horn.
 */
#include "matchpagetest.h"

namespace {

using Sounds = MatchPageTest;

struct PressCase {
    std::vector<int> presses;
    QStringList files;
};
class CueSets : public MatchPageTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(CueSets, EachSetStepsThroughItsFourFiles) {
    // Each set keeps its own position. In 0,0,1,0 the press of set 1 does not reset set 0, which
    // goes on to nbajin03; a fifth press of set 0 wraps back to nbajin01.
    for (int i : GetParam().presses) fr().offsound_Click(i);
    QStringList expected;
    for (const QString& f : GetParam().files) expected << sound(f + ".wav");
    EXPECT_EQ(played(), expected);
}
INSTANTIATE_TEST_SUITE_P(
    Presses, CueSets,
    ::testing::Values(PressCase{{0, 0, 0, 0, 0}, {"nbajin01", "nbajin02", "nbajin03", "nbajin04", "nbajin01"}},
                      PressCase{{0, 0, 1, 0}, {"nbajin01", "nbajin02", "nbafan01", "nbajin03"}},
                      PressCase{{2, 4, 5, 2, 4, 5},
                                {"nbaall01", "nbalast01", "nbajz01", "nbaall02", "nbalast02", "nbajz02"}},
                      PressCase{{3, 3}, {"puase", "puase"}}),
    [](const auto& info) {
        // Names the case after its presses, e.g. buttons_0_0_1_0.
        std::string name = "buttons";
        for (const int i : info.param.presses) name += "_" + std::to_string(i);
        return name;
    });

TEST_F(Sounds, ThePressedSetButtonIsMarkedRed) {
    const QColor bellFore = fr().offsound[3]->foreColor(), bellBack = fr().offsound[3]->backColor();
    // After 0,0,1 only button 1, the last set pressed, is red with light grey text; the other set
    // buttons are white with black text.
    for (int i : {0, 0, 1}) fr().offsound_Click(i);
    for (int j : {0, 1, 2, 4, 5}) {
        const bool pressed = j == 1;
        EXPECT_EQ(fr().offsound[j]->backColor(), pressed ? kRed : kWhite) << j;
        EXPECT_EQ(fr().offsound[j]->foreColor(), pressed ? kLightGrey : kBlack) << j;
    }
    EXPECT_EQ(fr().offsound[3]->foreColor(), bellFore);
    EXPECT_EQ(fr().offsound[3]->backColor(), bellBack);
    // The bell leaves every mark as it was.
    fr().offsound_Click(3);
    EXPECT_EQ(fr().offsound[1]->backColor(), kRed);
    EXPECT_EQ(fr().offsound[0]->backColor(), kWhite);
}

TEST_F(Sounds, ButtonsStandInOneRowWithTheirCaptions) {
    const char* captions[6] = {"进攻号F5", "防守号F6", "全场号F7", "响铃F12", "急促号F8", "精彩号F9"};
    // Index 3, the bell, stands rightmost at 6330, after buttons 4 and 5, so the order in the row
    // is not the index order.
    const float lefts[6] = {30, 1050, 2070, 6330, 4350, 5340};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fr().offsound[i]->caption(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(fr().offsound[i]->left(), lefts[i]);
        EXPECT_EQ(fr().offsound[i]->top(), 4230);
        EXPECT_EQ(fr().offsound[i]->parentWidget(), &fr());
    }
    EXPECT_FALSE(fr().spacekey->enabled());
}

TEST_F(Sounds, OnePointCuesAlternateAcrossSides) {
    fr().haomach1[0]->setValue(0);
    fr().haomach1[1]->setValue(0);
    played();
    fr().addcomd1_Click(0);
    fr().addcomd1_Click(3);
    // Three one-point presses, the second on addcomd1_Click(3) and the third three seconds later,
    // play 01, 02, 01. The two files alternate whichever of the two buttons is pressed.
    env.advance(3000);
    fr().addcomd1_Click(0);
    EXPECT_EQ(played(), (QStringList{sound("nbajinfa01.wav"), sound("nbajinfa02.wav"), sound("nbajinfa01.wav")}));
}

TEST_F(Sounds, BellRingsWhileTheClockRuns) {
    fr().OK_Click();
    ASSERT_FALSE(fr().offsound[3]->enabled());
    played();
    fr().offsound_Click(3);
    EXPECT_EQ(played(), QStringList{sound("puase.wav")});
}

TEST_F(Sounds, TimeOutMutesTheWhistleForTwoSeconds) {
    fr().OK_Click();  // start
    EXPECT_EQ(played(), QStringList{sound("2.wav")});
    fr().puascommd_Click(1);  // pauses without whistle, then the bell
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("开始"));
    EXPECT_EQ(played(), QStringList{sound("puase.wav")});
    // At 1999 ms the mute still holds, so the restart is silent. One more millisecond stops
    // Timer10, and the next OK_Click plays the whistle again.
    env.advance(1999);
    fr().OK_Click();  // restart within the mute
    EXPECT_TRUE(played().isEmpty());
    env.advance(1);
    EXPECT_FALSE(fr().Timer10.enabled());
    fr().OK_Click();
    EXPECT_EQ(played(), QStringList{sound("2.wav")});
}

TEST_F(Sounds, ShotClockHornMutesTheWhistle) {
    enableShotClock();
    m().time24 = 1;
    fr().OK_Click();
    played();
    env.advance(1000);  // shot clock reaches 0
    EXPECT_EQ(played(), QStringList{sound("24s.wav")});
    // The horn sounded at 1000 ms. A pause 1500 ms after it is silent, while one 2000 ms after it
    // plays the whistle.
    env.advance(1500);
    fr().OK_Click();  // pause within 2 s of the horn
    EXPECT_TRUE(played().isEmpty());
    env.advance(500);
    fr().OK_Click();
    EXPECT_EQ(played(), QStringList{sound("2.wav")});
}

TEST_F(Sounds, FixedCuesPlayTheirFiles) {
    fr().fansound();
    fr().allovers();
    fr().sound24set();
    fr().stratoff();
    EXPECT_EQ(played(), (QStringList{sound("comm.wav"), sound("yes.wav"), sound("24s.wav"), sound("2.wav")}));
}

}  // namespace
