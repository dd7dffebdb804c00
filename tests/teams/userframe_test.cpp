/*
 * Tests the player list dialog, opened through TeamsTest::playerList. It fills its rows from a
 * side's slots and opens at a set place beside the console. Its marks colour the rows, and a save
 * stores marked rows first into that side's slot arrays, trimming texts and parsing numbers.
 * Cancel and the close box store nothing. Substitution mode locks everything but the marks, and
 * each close ends it. Further tests cover the clear buttons' questions, what each box accepts, and
 * the clock and a side swap while the dialog is open.
 */
#include <QFocusEvent>
#include <QTest>

#include "support/casename.h"
#include "support/typing.h"
#include "teamstest.h"

namespace {

using teams::userframe;
using PlayerList = TeamsTest;

// A marked row shows silver behind its name and count boxes and red name text.
const QColor kSilver(192, 192, 192), kRed(255, 0, 0);

// Sends a focus-out so the box's leaving handler runs, as when the operator tabs away.
void leave(platform::TextBox* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(box, &out);
}

TEST_F(PlayerList, OpensBesideTheConsoleWithTheSidesNamedSlots) {
    m().ballname2 = QStringLiteral("客队");
    m().ballxao2 = QStringLiteral("王教练");
    // Slot 1 has no name and is passed over; slot 3 has a name without a number.
    fillSlots(1, {"7", "8", "12", "", "9", "10", "11"}, {"甲", " ", "丙", "丁", "戊", "己", "庚"}, {3, 0, 11, 0, -2},
              {1, 0, 5});
    playerList(1, false, [&](userframe& d) {
        EXPECT_EQ(d.caption(), QStringLiteral("队员列表"));
        EXPECT_FLOAT_EQ(d.left(), fr().left() + 2400);
        EXPECT_FLOAT_EQ(d.top(), fr().top() + 150);
        EXPECT_FLOAT_EQ(d.width(), 3615);
        EXPECT_FLOAT_EQ(d.height(), 4530);
        EXPECT_EQ(d.T1->text(), QStringLiteral("客队"));
        EXPECT_EQ(d.T2->text(), QStringLiteral("王教练"));
        // Slot 1's blank name passes it over, so the rows close up. A one-digit number shows with
        // two digits ("7" as "07", "9" as "09"), the name-only slot shows "0", and row 6 is the
        // first empty row.
        EXPECT_EQ(column(d.ntxt1, 7), QStringList({"07", "12", "0", "09", "10", "11", ""}));
        EXPECT_EQ(column(d.Tex, 7), QStringList({"甲", "丙", "丁", "戊", "己", "庚", ""}));
        EXPECT_EQ(column(d.ntxt2, 7), QStringList({"3", "11", "0", "-2", "0", "0", ""}));
        EXPECT_EQ(column(d.ntxt3, 7), QStringList({"1", "5", "0", "0", "0", "0", ""}));
        // The test expects rows 0 to 4 to open marked, each with the marked colours, and rows 5 on
        // to open unmarked.
        for (int i = 0; i < 12; ++i) {
            const bool marked = i < 5;
            EXPECT_EQ(d.Ch1[i]->value(), marked ? 1 : 0) << i;
            EXPECT_EQ(d.Tex[i]->backColor() == kSilver, marked) << i;
            EXPECT_EQ(d.ntxt3[i]->backColor() == kSilver, marked) << i;
            EXPECT_EQ(d.Tex[i]->foreColor() == kRed, marked) << i;
        }
        EXPECT_EQ(d.asavecommd->caption(), QStringLiteral("保存"));
        EXPECT_TRUE(d.T1->enabled() && d.allclecommd->enabled() && !d.Tex[0]->locked());
        d.cancelcommd->click();
    });
}

// Unmarking row 0 removes its colours. Marking the empty row 7 colours its number and points boxes
// as well.
TEST_F(PlayerList, MarkClickSetsAndClearsTheRowColours) {
    fillSlots(0, {"4"}, {"甲"});
    playerList(0, false, [&](userframe& d) {
        d.Ch1[0]->setValue(0);
        EXPECT_NE(d.Tex[0]->backColor(), kSilver);
        EXPECT_NE(d.Tex[0]->foreColor(), kRed);
        d.Ch1[7]->setValue(1);
        EXPECT_EQ(d.ntxt1[7]->backColor(), kSilver);
        EXPECT_EQ(d.ntxt2[7]->backColor(), kSilver);
        EXPECT_EQ(d.Tex[7]->foreColor(), kRed);
        d.cancelcommd->click();
    });
}

// Row texts and marks typed into the list, then saved; what side A's slots hold afterwards.
struct SaveCase {
    const char* what;
    std::vector<std::array<const char*, 4>> rows;  // number, name, points, fouls
    std::vector<int> marked;
    QStringList no, name;
    QList<int> points, fouls;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.what; }
class PlayerListSave : public TeamsTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(PlayerListSave, StoresMarkedRowsFirst) {
    const SaveCase& c = GetParam();
    fillSlots(0, {"99"}, {"旧"}, {5}, {5});
    playerList(0, false, [&](userframe& d) {
        for (int i = 0; i < 12; ++i) {
            d.Ch1[i]->setValue(0);
            const bool has = i < int(c.rows.size());
            d.ntxt1[i]->setText(has ? QString::fromUtf8(c.rows[i][0]) : QString());
            d.Tex[i]->setText(has ? QString::fromUtf8(c.rows[i][1]) : QString());
            d.ntxt2[i]->setText(has ? QString::fromUtf8(c.rows[i][2]) : QString());
            d.ntxt3[i]->setText(has ? QString::fromUtf8(c.rows[i][3]) : QString());
        }
        for (int i : c.marked) d.Ch1[i]->setValue(1);
        d.asavecommd->click();
    });
    const int n = int(c.no.size());
    EXPECT_EQ(asList(m().playnoA, n + 1), QStringList(c.no) << "") << c.what;
    EXPECT_EQ(asList(m().playnameA, n + 1), QStringList(c.name) << "") << c.what;
    EXPECT_EQ(asList(m().playpointA, n + 1), QList<int>(c.points) << 0) << c.what;
    EXPECT_EQ(asList(m().playfoulA, n + 1), QList<int>(c.fouls) << 0) << c.what;
}

// Marked rows come first in row order, then unmarked ones, so row 0 ends up in slot 7. A row with
// an empty number and name is skipped. Counts: ".6" gives 0 in a marked row and 1 in an unmarked
// row, ".5" unmarked gives 0, and "2." gives 2. The numbers "07", "7" and "7." are all stored as
// "7". "." stores an empty number but keeps the name, and "-", "x" or "" as a count give 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerListSave,
    ::testing::Values(
        SaveCase{"seven marked rows take slots 0..6",
                 {{"1", "a", "0", "0"},
                  {"2", "b", "0", "0"},
                  {"3", "c", "0", "0"},
                  {"4", "d", "0", "0"},
                  {"5", "e", "0", "0"},
                  {"6", "f", "0", "0"},
                  {"7", "g", "0", "0"},
                  {"8", "h", "0", "0"}},
                 {1, 2, 3, 4, 5, 6, 7},
                 {"2", "3", "4", "5", "6", "7", "8", "1"},
                 {"b", "c", "d", "e", "f", "g", "h", "a"},
                 {0, 0, 0, 0, 0, 0, 0, 0},
                 {0, 0, 0, 0, 0, 0, 0, 0}},
        SaveCase{"no marked row keeps row order",
                 {{"1", "a", "0", "0"}, {"", "", "0", "0"}, {"3", "c", "0", "0"}},
                 {},
                 {"1", "3"},
                 {"a", "c"},
                 {0, 0},
                 {0, 0}},
        SaveCase{"a marked row without a name is unmarked and not stored",
                 {{"1", "  ", "4", "4"}, {"2", "b", "1", "1"}, {"3", "c", "2", "2"}},
                 {0, 2},
                 {"3", "2"},
                 {"c", "b"},
                 {2, 1},
                 {2, 1}},
        SaveCase{".6 rounds down when marked and to nearest when not; 2. is 2",
                 {{"1", "a", ".6", "2."}, {"2", "b", ".6", "2."}, {"3", "c", ".5", "1"}},
                 {0},
                 {"1", "2", "3"},
                 {"a", "b", "c"},
                 {0, 1, 0},
                 {2, 2, 1}},
        SaveCase{"07 and 7 are both 7, 12 stays, duplicates both stored",
                 {{"07", "a", "0", "0"}, {"7", "b", "0", "0"}, {"12", "c", "0", "0"}, {"7.", "d", "0", "0"}},
                 {0, 1, 2, 3},
                 {"7", "7", "12", "7"},
                 {"a", "b", "c", "d"},
                 {0, 0, 0, 0},
                 {0, 0, 0, 0}},
        SaveCase{"a number that is no number keeps the name with an empty number; counts no number give 0",
                 {{".", "a", "-", ""}, {"5", " b ", "x", "3"}},
                 {},
                 {"", "5"},
                 {"a", "b"},
                 {0, 0},
                 {0, 3}}),
    [](const ::testing::TestParamInfo<SaveCase>& i) { return casename::words(i.param.what); });

// A slot with a name but no number opens showing "0" and is saved with the number "0".
TEST_F(PlayerList, NameOnlySlotOpensWithZeroAndSavesAsZero) {
    fillSlots(0, {"", "5"}, {"甲", "乙"});
    playerList(0, false, [&](userframe& d) {
        EXPECT_EQ(d.ntxt1[0]->text(), "0");
        d.asavecommd->click();
    });
    EXPECT_EQ(asList(m().playnoA, 3), QStringList({"0", "5", ""}));
}

// The number-only slot 0 is not shown, so "乙" sits in row 0, and after the save slot 0 holds it.
TEST_F(PlayerList, NumberWithoutNameIsNotShownAndGoneAfterSave) {
    fillSlots(0, {"4", "5"}, {"", "乙"});
    playerList(0, false, [&](userframe& d) {
        EXPECT_EQ(d.Tex[0]->text(), QStringLiteral("乙"));
        d.asavecommd->click();
    });
    EXPECT_EQ(asList(m().playnoA, 2), QStringList({"5", ""}));
    EXPECT_EQ(asList(m().playnameA, 2), QStringList({"乙", ""}));
}

// The numbers are stored without the leading zero, as the save cases show, and the next opening
// shows them as "07" and "12" again.
TEST_F(PlayerList, SavedNumbersShowWithZeroAtTheNextOpening) {
    playerList(0, false, [&](userframe& d) {
        d.ntxt1[0]->setText("07");
        d.Tex[0]->setText("a");
        d.ntxt1[1]->setText("12");
        d.Tex[1]->setText("b");
        d.asavecommd->click();
    });
    playerList(0, false, [&](userframe& d) {
        EXPECT_EQ(column(d.ntxt1, 2), QStringList({"07", "12"}));
        d.cancelcommd->click();
    });
}

TEST_F(PlayerList, SaveTrimsNamesRedrawsTheSideAndArmsTheFocusReturn) {
    // Timer9 is switched off first, so its being on afterwards shows that the save turned it on.
    fr().Timer9.setEnabled(false);
    playerList(0, false, [&](userframe& d) {
        d.T1->setText("   ");
        d.T2->setText(QStringLiteral(" 李 "));
        d.ntxt1[0]->setText(" 8");
        d.Tex[0]->setText(QStringLiteral("  张三 "));
        d.asavecommd->click();
        EXPECT_FALSE(d.isVisible());
    });
    // A team name of only blanks is stored empty. The coach and player names are trimmed, and the
    // scoreboard's row 0 shows the saved player at once.
    EXPECT_EQ(m().ballname1, "");
    EXPECT_EQ(m().ballxao1, QStringLiteral("李"));
    EXPECT_EQ(m().playnameA[0], QStringLiteral("张三"));
    EXPECT_EQ(fr().board().alab[0]->caption(), "08");
    EXPECT_EQ(fr().board().na[0]->caption(), QStringLiteral("张三"));
    EXPECT_TRUE(fr().Timer9.enabled());
}

// Only the side whose list was opened is stored; side A's name and counts stay as they were.
TEST_F(PlayerList, SideBEditLeavesSideA) {
    fillSlots(0, {"1"}, {"甲"}, {9}, {2});
    m().ballname1 = "A";
    playerList(1, false, [&](userframe& d) {
        d.T1->setText("B");
        d.ntxt1[0]->setText("3");
        d.Tex[0]->setText("x");
        d.asavecommd->click();
    });
    EXPECT_EQ(m().ballname1, "A");
    EXPECT_EQ(m().playnameA[0], QStringLiteral("甲"));
    EXPECT_EQ(m().playpointA[0], 9);
    EXPECT_EQ(m().ballname2, "B");
    EXPECT_EQ(m().playnoB[0], "3");
}

TEST_F(PlayerList, CancelAndCloseBoxWriteNothing) {
    fillSlots(0, {"4", "5"}, {"甲", "乙"}, {2, 3}, {1, 1});
    m().ballname1 = "A";
    // A copy of the whole match state, taken before both attempts.
    const auto before = m();
    fr().Timer9.setEnabled(false);
    for (bool closeBox : {false, true}) {
        playerList(0, false, [&](userframe& d) {
            d.T1->setText("changed");
            d.Tex[0]->setText("x");
            d.ntxt2[1]->setText("9");
            d.Ch1[0]->setValue(0);
            if (closeBox)
                d.close();
            else
                d.cancelcommd->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(m().ballname1, before.ballname1);
        EXPECT_EQ(m().playnameA, before.playnameA);
        EXPECT_EQ(m().playpointA, before.playpointA);
        // Only a save turns Timer9 on, so it stays off after cancel and after the close box.
        EXPECT_FALSE(fr().Timer9.enabled());
    }
    // The reopened list still shows the stored names, and row 0 is marked again.
    playerList(0, false, [&](userframe& d) {
        EXPECT_EQ(column(d.Tex, 2), QStringList({"甲", "乙"}));
        EXPECT_EQ(d.Ch1[0]->value(), 1);
        d.cancelcommd->click();
    });
}

TEST_F(PlayerList, SubstitutionModeChangesOnlyTheMarks) {
    m().ballname2 = QStringLiteral(" 客队");
    QStringList no, names;
    QList<int> pts, fl;
    for (int i = 0; i < 7; ++i) {
        no << QString::number(i + 4);
        names << QStringLiteral("p%1").arg(i);
        pts << i * 2;
        fl << i % 5;
    }
    // Seven players, p0 to p6, open with rows 0 to 4 marked. Points are i*2 and fouls i%5.
    fillSlots(1, no, names, pts, fl);
    playerList(1, true, [&](userframe& d) {
        EXPECT_EQ(d.asavecommd->caption(), QStringLiteral("换人"));
        EXPECT_FALSE(d.T1->enabled());
        EXPECT_FALSE(d.T2->enabled());
        EXPECT_FALSE(d.allclecommd->enabled());
        EXPECT_FALSE(d.cleanumcommd->enabled());
        for (int i = 0; i < 12; ++i) {
            EXPECT_TRUE(d.ntxt1[i]->locked() && d.ntxt1[i]->enabled()) << i;
            EXPECT_TRUE(d.Tex[i]->locked() && d.Tex[i]->enabled()) << i;
            EXPECT_FALSE(d.ntxt2[i]->enabled()) << i;
            EXPECT_FALSE(d.ntxt3[i]->enabled()) << i;
            EXPECT_TRUE(d.Ch1[i]->enabled()) << i;
        }
        EXPECT_TRUE(d.cancelcommd->enabled());
        // Typing into a locked box changes nothing.
        QTest::keyClicks(d.Tex[0], "zz");
        EXPECT_EQ(d.Tex[0]->text(), "p0");
        // p1 goes off court, p6 comes on.
        d.Ch1[1]->setValue(0);
        d.Ch1[6]->setValue(1);
        d.asavecommd->click();
    });
    // Marked p0, p2, p3, p4 and p6 come first, then the unmarked p1 and p5 in row order. Each
    // count moves with its player, so p6 brings 12 points and 1 foul into slot 4. The team name "
    // 客队" is stored trimmed.
    EXPECT_EQ(asList(m().playnameB, 8), QStringList({"p0", "p2", "p3", "p4", "p6", "p1", "p5", ""}));
    EXPECT_EQ(asList(m().playpointB, 7), QList<int>({0, 4, 6, 8, 12, 2, 10}));
    EXPECT_EQ(asList(m().playfoulB, 7), QList<int>({0, 2, 3, 4, 1, 1, 0}));
    EXPECT_EQ(asList(m().playnoB, 7), QStringList({"4", "6", "7", "8", "10", "5", "9"}));
    EXPECT_EQ(m().ballname2, QStringLiteral("客队"));
    EXPECT_FALSE(m().subA || m().subB);
}

TEST_F(PlayerList, EveryCloseEndsSubstitutionMode) {
    fillSlots(0, {"4"}, {"甲"});
    playerList(0, true, [&](userframe& d) {
        EXPECT_TRUE(d.substitution());
        d.close();
        EXPECT_FALSE(d.isVisible());
        // The flag is already off inside the hook, so the close itself clears it.
        EXPECT_FALSE(m().subA);  // at the close itself
    });
    EXPECT_FALSE(m().subA);
    playerList(0, false, [&](userframe& d) {
        EXPECT_FALSE(d.substitution());
        EXPECT_EQ(d.asavecommd->caption(), QStringLiteral("保存"));
        EXPECT_TRUE(d.ntxt2[0]->enabled());
        d.cancelcommd->click();
    });
    // Side B's substitution ends on cancel in the same way, leaving both flags off.
    m().subB = true;
    playerList(1, true, [&](userframe& d) { d.cancelcommd->click(); });
    EXPECT_FALSE(m().subA || m().subB);
}

TEST_F(PlayerList, ClearButtonsAskFirst) {
    fillSlots(0, {"4", "5"}, {"甲", "乙"}, {2, 3}, {1, 4});
    playerList(0, false, [&](userframe& d) {
        // With No as the answer, neither clear button changes any box.
        env.answer = [](const platform::MessageRecord&) { return platform::Answer::No; };
        d.cleanumcommd->click();
        d.allclecommd->click();
        EXPECT_EQ(column(d.ntxt2, 2), QStringList({"2", "3"}));
        EXPECT_EQ(column(d.Tex, 2), QStringList({"甲", "乙"}));
        env.answer = {};
        // With the default answer the clears go through. The first one zeroes points and fouls in
        // every row, including the empty row 2, and keeps the names.
        d.cleanumcommd->click();
        EXPECT_EQ(column(d.ntxt2, 3), QStringList({"0", "0", "0"}));
        EXPECT_EQ(column(d.ntxt3, 3), QStringList({"0", "0", "0"}));
        EXPECT_EQ(column(d.Tex, 2), QStringList({"甲", "乙"}));
        // Clearing everything empties numbers and names, sets fouls to "0", and unmarks row 0,
        // which removes its colours.
        d.allclecommd->click();
        EXPECT_EQ(column(d.ntxt1, 12), QStringList(12, QString()));
        EXPECT_EQ(column(d.Tex, 12), QStringList(12, QString()));
        EXPECT_EQ(column(d.ntxt3, 12), QStringList(12, "0"));
        EXPECT_EQ(d.Ch1[0]->value(), 0);
        EXPECT_NE(d.Tex[0]->backColor(), kSilver);
        d.cancelcommd->click();
    });
    EXPECT_EQ(m().playnameA[0], QStringLiteral("甲"));  // nothing stored before a save
    // Four questions in all: two answered No and two answered by default. The first two texts tell
    // the two buttons' questions apart.
    ASSERT_EQ(env.messages.size(), 4u);
    EXPECT_EQ(env.messages[0].text, QStringLiteral("是否清空数据（含 得分 与 犯规次数）"));
    EXPECT_EQ(env.messages[1].text, QStringLiteral("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）"));
    for (const auto& r : env.messages) {
        EXPECT_EQ(r.title, QStringLiteral("温馨提示"));
        EXPECT_EQ(r.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(r.icon, platform::Icon::None);
    }
}

TEST_F(PlayerList, KeysAndFocus) {
    playerList(0, false, [&](userframe& d) {
        // The number box drops letters, and the points box keeps only "-.", not "x".
        QTest::keyClicks(d.ntxt1[0], "a7");
        EXPECT_EQ(d.ntxt1[0]->text(), "7");
        QTest::keyClicks(d.ntxt2[0], "x-.");
        EXPECT_EQ(d.ntxt2[0]->text(), "-.");
        QTest::keyClicks(d.ntxt3[0], "123");
        EXPECT_EQ(d.ntxt3[0]->text(), "12");  // two characters at most
        // Name boxes drop the bar, whether typed or pasted: the bar separates the fields of an AB
        // line in a team file.
        QTest::keyClicks(d.Tex[0], "Li|Lei");
        EXPECT_EQ(d.Tex[0]->text(), "LiLei");
        d.Tex[1]->setText("a|b|");  // pasted
        EXPECT_EQ(d.Tex[1]->text(), "ab");
        d.T1->setText("");
        QTest::keyClicks(d.T1, "A|B");
        EXPECT_EQ(d.T1->text(), "A|B");  // the team name takes any key

        // Leaving an empty or blank count box fills in "0". The number box is left empty.
        d.ntxt2[3]->setText("  ");
        leave(d.ntxt2[3]);
        EXPECT_EQ(d.ntxt2[3]->text(), "0");
        d.ntxt3[4]->setText("");
        leave(d.ntxt3[4]);
        EXPECT_EQ(d.ntxt3[4]->text(), "0");
        d.ntxt1[5]->setText("");
        leave(d.ntxt1[5]);
        EXPECT_EQ(d.ntxt1[5]->text(), "");  // only the count boxes
        d.cancelcommd->click();
    });
}

// The number, points and fouls boxes refuse what the digit filter does not keep, whichever way
// it comes and whatever it replaces; the name boxes take it.
TEST_F(PlayerList, NumberBoxesRefuseWhatTheDigitFilterDoesNotKeep) {
    playerList(0, false, [&](userframe& d) {
        for (int i = 0; i < 12; ++i)
            for (auto* box : {d.ntxt1[i], d.ntxt2[i], d.ntxt3[i]}) {
                SCOPED_TRACE(i);
                // Each box starts with "07". The helper returns the refused inputs that got in
                // anyway, so an empty join means the box refused them all.
                EXPECT_EQ(refusedInputsThatGotIn(box, QStringLiteral("07")).join("; ").toStdString(), "");
            }
        // The name box takes every one of the refused inputs.
        EXPECT_EQ(refusedInputsThatGotIn(d.Tex[0], QStringLiteral("07")).size(), std::size(kRefusedInputs));
        d.cancelcommd->click();
    });
}

TEST_F(PlayerList, ClockKeepsCountingWhileOpen) {
    fr().OK_Click();
    const qint16 before = m().alltime;
    playerList(0, false, [&](userframe& d) {
        // While the dialog is open, each second of test time lowers alltime by one: 3000 ms gives
        // before - 3.
        env.advance(3000);
        EXPECT_EQ(m().alltime, before - 3);
        d.cancelcommd->click();
    });
}

TEST_F(PlayerList, SwapWhileOpenLeavesNoSideToStore) {
    // The period-3 set-up can swap the sides while the list is open; both flags are then off.
    fillSlots(0, {"4"}, {"甲"});
    fillSlots(1, {"5"}, {"乙"});
    playerList(0, false, [&](userframe& d) {
        // With both listA and listB off, the save stores to neither side, so both sides keep their
        // slot 0.
        m().listA = m().listB = false;
        d.Tex[0]->setText("x");
        d.asavecommd->click();
    });
    EXPECT_EQ(m().playnameA[0], QStringLiteral("甲"));
    EXPECT_EQ(m().playnameB[0], QStringLiteral("乙"));
}

}  // namespace
