/*
 * Tests how the console's refresh routines carry match data to the scoreboard and the console
 * boxes. They cover shirt-number formatting, the packing of roster slots into rows, the
 * listA/listB flags that choose which side showballset rewrites, the foul boxes, number captions,
 * the period label and the coach and referee prefixes. Most tests set fields on m(), call one
 * console routine and read scoreboard captions or visibility.
 */
#include "matchpagetest.h"
#include "support/casename.h"

namespace {

using Refresh = MatchPageTest;

// stored is the roster text; shown is the caption the scoreboard must show for it.
struct ShirtCase {
    const char* stored;
    const char* shown;
};
class ShirtForms : public MatchPageTest, public ::testing::WithParamInterface<ShirtCase> {};

// The stored text is kept whole, and a "0" is put in front when it is a small number or not a
// number: "7" becomes "07", "07" becomes "007", " 5" becomes "0 5" and "A" becomes "0A", while
// "10" and "12" stay as they are.
TEST_P(ShirtForms, ScoreboardShowsZeroBeforeSmallOrNonNumbers) {
    roster(0, {QString::fromUtf8(GetParam().stored)}, {QStringLiteral("甲")});
    EXPECT_EQ(sb().alab[0]->caption(), QString::fromUtf8(GetParam().shown));
    EXPECT_TRUE(sb().alab[0]->visible());
}
INSTANTIATE_TEST_SUITE_P(Numbers, ShirtForms,
                         ::testing::Values(ShirtCase{"7", "07"}, ShirtCase{"10", "10"}, ShirtCase{"07", "007"},
                                           ShirtCase{"A", "0A"}, ShirtCase{"12", "12"}, ShirtCase{" 5", "0 5"}),
                         [](const auto& info) {
                             return "stored_" + casename::value(info.param.stored) + "_shown_" +
                                    casename::value(info.param.shown);
                         });

TEST_F(Refresh, HalfFilledSlotsAreSkippedWithoutGaps) {
    // Slot 1 has no name (blank), slot 3 no number: slots 0, 2, 4 fill rows 0, 1, 2.
    roster(0, {"4", "5", "6", "", "8"}, {"甲", "  ", "丙", "丁", "戊"});
    // Row k shows the k-th usable slot, and each filled row shows all five foul boxes.
    const QStringList shown = {"04", "06", "08"};
    const QStringList names = {"甲", "丙", "戊"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sb().alab[k]->caption(), shown[k]) << k;
        EXPECT_EQ(sb().na[k]->caption(), names[k]) << k;
        EXPECT_TRUE(sb().na[k]->visible() && sb().nlaba[k]->visible()) << k;
        EXPECT_EQ(visibleBoxes(0, k), 5) << k;
    }
    // Rows after the last usable slot are hidden along with their foul boxes.
    for (int k = 3; k < 12; ++k) {
        EXPECT_FALSE(sb().alab[k]->visible()) << k;
        EXPECT_FALSE(sb().na[k]->visible()) << k;
        EXPECT_EQ(visibleBoxes(0, k), 0) << k;
    }
}

// With both flags set, each side is packed from row 0 on its own. Two A players fill rows 0 and 1
// and hide row 2, while one B player fills only row 0; both team names reach the scoreboard and
// the console name boxes.
TEST_F(Refresh, BothFlagsFillEachSideFromRowZero) {
    m().playnoA = {"4", "5"};
    m().playnameA = {"甲", "乙"};
    m().playnoB = {"9"};
    m().playnameB = {"丙"};
    m().ballname1 = QStringLiteral("红队");
    m().ballname2 = QStringLiteral("蓝队");
    m().listA = m().listB = true;
    fr().showballset();
    EXPECT_EQ(sb().alab[0]->caption(), "04");
    EXPECT_EQ(sb().alab[1]->caption(), "05");
    EXPECT_FALSE(sb().alab[2]->visible());
    EXPECT_EQ(sb().blab[0]->caption(), "09");
    EXPECT_TRUE(sb().blab[0]->visible());
    EXPECT_FALSE(sb().blab[1]->visible());
    EXPECT_EQ(sb().ballnamelab[0]->caption(), QStringLiteral("红队"));
    EXPECT_EQ(sb().ballnamelab[1]->caption(), QStringLiteral("蓝队"));
    EXPECT_EQ(fr().t1[4]->text(), QStringLiteral("红队"));
    EXPECT_EQ(fr().t1[5]->text(), QStringLiteral("蓝队"));
}

// With both flags clear, only the title is written, to balltile and Text1. The team name, coach
// and the roster set up earlier stay as they were.
TEST_F(Refresh, NoFlagRefreshesOnlyTheTitle) {
    players(0, 3);
    m().ballname1 = QStringLiteral("新名字");
    m().ballxao1 = QStringLiteral("教练");
    m().playnameA[0] = QStringLiteral("换人");
    m().allname = QStringLiteral("联赛");
    fr().showballset();
    EXPECT_EQ(sb().balltile->caption(), QStringLiteral("联赛"));
    EXPECT_EQ(fr().Text1->text(), QStringLiteral("联赛"));
    EXPECT_NE(sb().ballnamelab[0]->caption(), QStringLiteral("新名字"));
    EXPECT_NE(fr().t1[0]->text(), QStringLiteral("教练"));
    EXPECT_EQ(sb().na[0]->caption(), QStringLiteral("队员1"));
    EXPECT_TRUE(sb().alab[2]->visible());
}

// A flagged side 1 writes its team name to t1[5] and its coach to t1[1] as well as to the
// scoreboard.
TEST_F(Refresh, FlaggedSideWritesNameAndCoach) {
    m().ballname2 = QStringLiteral("客队");
    m().ballxao2 = QStringLiteral("王");
    refresh(1);
    EXPECT_EQ(fr().t1[5]->text(), QStringLiteral("客队"));
    EXPECT_EQ(fr().t1[1]->text(), QStringLiteral("王"));
    EXPECT_EQ(sb().ballnamelab[1]->caption(), QStringLiteral("客队"));
    EXPECT_EQ(sb().dlabname[1]->caption(), QStringLiteral("主教练:王"));
}

// Twelve slots fill all twelve rows, and an empty roster hides them all again.
TEST_F(Refresh, TwelveSlotsFillEveryRow) {
    players(1, 12);
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(sb().blab[k]->visible()) << k;
    players(1, 0);
    for (int k = 0; k < 12; ++k) EXPECT_FALSE(sb().blab[k]->visible()) << k;
}

class FoulCounts : public MatchPageTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Every row shows five boxes, and the fill count is the foul count clamped to 0..5: 9 fills 5 and
// -2 fills 0.
TEST_P(FoulCounts, RowShowsFiveBoxesFilledUpToFive) {
    const auto [fouls, filled] = GetParam();
    for (int side = 0; side < 2; ++side) {
        auto& f = side == 0 ? m().playfoulA : m().playfoulB;
        for (int i = 0; i < 12; ++i) f[i] = qint16(fouls);
        players(side, 12);
        for (int row = 0; row < 12; ++row) {
            EXPECT_EQ(visibleBoxes(side, row), 5) << side << " " << row;
            EXPECT_EQ(filledBoxes(side, row), filled) << side << " " << row;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Fouls, FoulCounts,
                         ::testing::Values(std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 3}, std::pair{5, 5},
                                           std::pair{9, 5}, std::pair{-2, 0}),
                         [](const auto& info) {
                             return "fouls_" + casename::value(info.param.first) + "_filled_" +
                                    casename::value(info.param.second);
                         });

// A count of 1 first clears the earlier fills, so 4 followed by 1 leaves one box filled. A count
// of 0 clears nothing, so the one fill stays.
TEST_F(Refresh, OneFoulEmptiesBoxesFilledBefore) {
    players(0, 1);
    fr().showfasetA(0, 4, QStringLiteral("AA"));
    EXPECT_EQ(filledBoxes(0, 0), 4);
    fr().showfasetA(0, 1, QStringLiteral("AA"));
    EXPECT_EQ(filledBoxes(0, 0), 1);
    // Other counts only add fills.
    fr().showfasetA(0, 0, QStringLiteral("AA"));
    EXPECT_EQ(filledBoxes(0, 0), 1);
}

TEST_F(Refresh, FoulBoxesIgnoreUnknownSideAndRow) {
    // Row 0 of side 0 stays empty after calls with the side text "CC" and with rows 12 and -1,
    // which lie outside the 12 rows.
    players(0, 1);
    fr().showfasetA(0, 3, QStringLiteral("CC"));
    fr().showfasetA(12, 3, QStringLiteral("AA"));
    fr().showfasetA(-1, 3, QStringLiteral("BB"));
    EXPECT_EQ(filledBoxes(0, 0), 0);
}

// Counts are written as plain numbers with no padding, so 0 stays "0", 12 stays "12", and a
// negative count keeps its sign ("-1").
TEST_F(Refresh, CountsAreWrittenWithoutBlanks) {
    m().numa1 = 0;
    m().numb1 = 12;
    m().allfan1 = -1;
    m().allfan2 = 5;
    m().puasea = 0;
    m().puaseb = 3;
    m().playpointA[7] = 21;  // slot 7 is not in use: its points are still written by slot
    fr().datanum();
    fr().showfan();
    fr().showpuase();
    EXPECT_EQ(fr().txtdata[0]->text(), "0");
    EXPECT_EQ(fr().txtdata[1]->text(), "12");
    EXPECT_EQ(sb().datalab[0]->caption(), "0");
    EXPECT_EQ(sb().datalab[1]->caption(), "12");
    EXPECT_EQ(sb().nlaba[7]->caption(), "21");
    EXPECT_EQ(fr().flab1[0]->caption(), "-1");
    EXPECT_EQ(sb().lab[4]->caption(), "-1");
    EXPECT_EQ(sb().lab[5]->caption(), "5");
    EXPECT_EQ(fr().plab[1]->caption(), "3");
    EXPECT_EQ(sb().lab[2]->caption(), "0");
    EXPECT_EQ(sb().lab[3]->caption(), "3");
}

// datanum1 refreshes the team scores only; player points on the scoreboard keep their previous
// "0".
TEST_F(Refresh, ScoresOnlyLeavesPlayerPoints) {
    m().numa1 = 7;
    m().playpointA[0] = 9;
    fr().datanum1();
    EXPECT_EQ(fr().txtdata[0]->text(), "7");
    EXPECT_EQ(sb().datalab[0]->caption(), "7");
    EXPECT_EQ(sb().nlaba[0]->caption(), "0");
}

// A period outside 1..4 leaves the label showing the last valid period.
TEST_F(Refresh, PeriodOutsideOneToFourLeavesLabel) {
    fr().sun = 3;
    fr().shownum();
    EXPECT_EQ(sb().lab[6]->caption(), QStringLiteral("[第三节]"));
    for (qint16 bad : {qint16(0), qint16(5), qint16(-1)}) {
        fr().sun = bad;
        fr().shownum();
        EXPECT_EQ(sb().lab[6]->caption(), QStringLiteral("[第三节]")) << bad;
    }
}

// The prefixes appear even when a name is empty, as with dlabname[1], which shows the bare prefix.
TEST_F(Refresh, CoachesAndRefereesCarryTheirPrefixes) {
    m().ballxao1 = QStringLiteral("张");
    m().ballzai1 = QStringLiteral("李");
    m().ballzai2 = QStringLiteral("赵");
    m().ballname2 = QStringLiteral("乙队");
    fr().ballnashow();
    EXPECT_EQ(sb().dlabname[0]->caption(), QStringLiteral("主教练:张"));
    EXPECT_EQ(sb().dlabname[1]->caption(), QStringLiteral("主教练:"));
    EXPECT_EQ(sb().dlabname[2]->caption(), QStringLiteral("主裁判:李"));
    EXPECT_EQ(sb().dlabname[3]->caption(), QStringLiteral("副裁判:赵"));
    EXPECT_EQ(sb().ballnamelab[1]->caption(), QStringLiteral("乙队"));
}

}  // namespace
