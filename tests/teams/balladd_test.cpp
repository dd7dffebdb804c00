/*
 * Exercises the team manager dialog (balladd) against team files in the test environment's config
 * folder. Each test seeds files with putTeam or writeFile, opens the manager for side 1 or 2
 * through manager(), and drives its buttons and boxes inside the callback. It then checks the
 * files on disk, the recorded message boxes and the match state reached through m() and fr(). Time
 * only moves when a test calls env.advance, so steps timed by the manager run at known points.
 * When env.answer is empty, every question is answered so that the action goes ahead, as the
 * delete, clear and discard tests show.
 */
#include <QDir>
#include <QFocusEvent>
#include <QListWidget>
#include <QTest>

#include <cerrno>

#include "common/storedfile.h"
#include "support/casename.h"
#include "support/typing.h"
#include "teamstest.h"

namespace {

using teams::balladd;

// These names serve both as ballname12 values and as file names; a team's file is its name plus
// ".ini", which is how fileRow looks them up.
const QString kRed = QStringLiteral("红队");
const QString kBlue = QStringLiteral("蓝队");

// Fixture whose library() seeds two team files. Tests that need an empty config folder simply do
// not call it.
class TeamManager : public TeamsTest {
protected:
    // Three players of the red team; the blue team has two.
    void library() {
        // A team file is CRLF-separated lines: a ballname12 line, a ballxao12 line, then one AB
        // line per player as number|name|count|count. The third and fourth fields load into ntxt2
        // and ntxt3. Red's numbers 07, 8 and 12 show that the number text keeps a leading zero on
        // load.
        putTeam(kRed,
                QStringLiteral("ballname12=红队\r\nballxao12=张\r\nAB=07|甲|5|1\r\nAB=8|乙|0|2\r\nAB=12|丙|3|0\r\n"));
        putTeam(kBlue, QStringLiteral("ballname12=蓝队\r\nballxao12=王\r\nAB=4|丁|0|0\r\nAB=5|戊|1|1\r\n"));
    }
};

// The tests expect this to be true exactly when Com1 holds a choice. That includes a chosen team
// whose file has been removed.
bool applyEnabled(const balladd& d) { return d.asavecommd->enabled() && d.savelist->enabled(); }

// Enters a team in add mode and saves it.
void addTeam(balladd& d, const QString& name, const QString& coach, const QList<QStringList>& rows) {
    // The add click empties and unlocks the form, so the texts set below land in a blank form.
    d.adbutton->click();
    d.T1->setText(name);
    d.T2->setText(coach);
    for (int i = 0; i < rows.size(); ++i) {
        d.ntxt1[i]->setText(rows[i].value(0));
        d.Tex[i]->setText(rows[i].value(1));
        // value(2, "0") gives "0" only when the row is too short. For example, {"1","a"} saves as
        // 1|a|0|0, while {"", "", "", ""} passes empty counts through.
        d.ntxt2[i]->setText(rows[i].value(2, "0"));
        d.ntxt3[i]->setText(rows[i].value(3, "0"));
    }
    // The save either writes the file and leaves add mode, or shows one message and stays in add
    // mode. Callers tell which from env.messages.
    d.savebutton->click();
}

// Returns the first File1 row whose text matches exactly, or -1. Tests use -1 to assert that a
// file has left the list.
int fileRow(const balladd& d, const QString& file) {
    for (int i = 0; i < d.File1->listCount(); ++i)
        if (d.File1->list(i) == file) return i;
    return -1;
}

// A real click on an entry of the file list.
void clickEntry(const balladd& d, int row) {
    // A press and release at the centre of the item's rectangle in the viewport, unlike
    // setListIndex. The tests rely on it reaching the manager even when the row is already
    // current.
    QListWidget* list = d.File1;
    // An ASSERT in this void helper returns only from the helper; the calling test goes on after a
    // missing row.
    ASSERT_NE(list->item(row), nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

// The 999 then 1 split pins the delay exactly: disabled and unchosen up to 999 ms, enabled with
// red chosen and loaded at 1000 ms.
TEST_F(TeamManager, OpensDisabledAndChoosesTheSidesTeamAfterOneSecond) {
    library();
    m().ballname1 = kRed;
    // Calls that pass false as the last argument check the first second themselves. The tests
    // without it already find the choice made when their callback starts.
    manager(
        1,
        [&](balladd& d) {
            EXPECT_EQ(d.caption(), QStringLiteral("球队管理"));
            EXPECT_FALSE(d.isEnabled());
            EXPECT_FLOAT_EQ(d.left(), fr().left() + 2400);
            EXPECT_FLOAT_EQ(d.top(), fr().top() + 150);
            EXPECT_FLOAT_EQ(d.width(), 7290);
            EXPECT_FLOAT_EQ(d.height(), 4875);
            EXPECT_EQ(d.Com1->listIndex(), -1);
            EXPECT_FALSE(applyEnabled(d));
            EXPECT_FALSE(d.T1->enabled() || d.F1->enabled() || d.savebutton->enabled() || d.setbutton->enabled() ||
                         d.delbutton->enabled());
            EXPECT_TRUE(d.adbutton->enabled() && d.updata->enabled() && d.cancelcommd->enabled());
            // Before any load all twelve ntxt2 boxes are empty, not "0"; a load or the add click
            // writes "0" into them.
            EXPECT_EQ(column(d.ntxt2), QStringList(12, QString()));
            env.advance(999);
            EXPECT_FALSE(d.isEnabled());
            env.advance(1);
            EXPECT_TRUE(d.isEnabled());
            EXPECT_EQ(d.caption(), QStringLiteral("球队管理>>左边球队设置"));
            EXPECT_EQ(d.Com1->text(), kRed);
            // Com1 lists every library team even when only one is chosen.
            EXPECT_EQ(d.Com1->listCount(), 2);
            EXPECT_EQ(d.T1->text(), kRed);
            EXPECT_EQ(d.T2->text(), QStringLiteral("张"));
            // Row 3 is empty because red has three AB lines, yet its ntxt2 shows "0", since the
            // load fills every row.
            EXPECT_EQ(column(d.ntxt1, 4), QStringList({"07", "8", "12", ""}));
            EXPECT_EQ(column(d.ntxt2, 4), QStringList({"5", "0", "3", "0"}));
            EXPECT_TRUE(applyEnabled(d));
            // Timer1 is off once the choice has been made, so the step does not repeat.
            EXPECT_FALSE(d.Timer1.enabled());
            d.cancelcommd->click();
        },
        false);
}

// A name with no file and an empty name both leave Com1 unchosen. The list still shows the two
// library teams and the form stays empty.
TEST_F(TeamManager, SideWithoutAFileOrNameGetsNoChoice) {
    library();
    for (const QString& name : {QStringLiteral("无档队"), QString()}) {
        m().ballname2 = name;
        manager(2, [&](balladd& d) {
            EXPECT_EQ(d.caption(), QStringLiteral("球队管理>>右边球队设置"));
            EXPECT_EQ(d.Com1->listIndex(), -1);
            EXPECT_EQ(d.Com1->listCount(), 2);
            EXPECT_FALSE(applyEnabled(d));
            EXPECT_EQ(d.T1->text(), "");
            d.cancelcommd->click();
        });
    }
}

// The count label is empty at first and filled at 500 ms. It counts the list as last loaded, so a
// file added on disk shows only after updata plus another 500 ms.
TEST_F(TeamManager, CountLabelFollowsTheFileList) {
    library();
    manager(
        1,
        [&](balladd& d) {
            EXPECT_EQ(d.lab1[4]->caption(), "");
            env.advance(500);
            EXPECT_EQ(d.lab1[4]->caption(), QStringLiteral("      共：2 队"));
            env.advance(500);
            putTeam("新", "ballname12=新\r\n");
            env.advance(500);
            // This is the third step of 500 ms, so the count is still the old one even though the
            // file already exists.
            EXPECT_EQ(d.lab1[4]->caption(), QStringLiteral("      共：2 队"));  // until the list is refreshed
            d.updata->click();
            EXPECT_EQ(d.lab1[4]->caption(), QStringLiteral("      共：2 队"));
            env.advance(500);
            EXPECT_EQ(d.lab1[4]->caption(), QStringLiteral("      共：3 队"));
            d.cancelcommd->click();
        },
        false);
}

// While adding, everything that could change the choice or the list is locked. A good save then
// shows the add message followed by the save message, returns to browse, and reloads the still
// chosen blue team.
TEST_F(TeamManager, AddShowsTwoMessagesAndKeepsTheChoice) {
    library();
    m().ballname1 = kBlue;
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        EXPECT_TRUE(d.savebutton->enabled() && d.T1->enabled() && d.F1->enabled());
        EXPECT_FALSE(d.adbutton->enabled() || d.delbutton->enabled() || d.File1->enabled() || d.Com1->enabled());
        EXPECT_EQ(d.setbutton->caption(), QStringLiteral("取消保存"));
        EXPECT_EQ(d.T1->text(), "");
        EXPECT_EQ(column(d.ntxt2, 2), QStringList({"0", "0"}));
        // The file is named from the trimmed text, as fileRow shows, but the ballname12 line keeps
        // the spaces as typed.
        d.T1->setText(QStringLiteral(" 新队 "));
        d.ntxt1[0]->setText("9");
        d.Tex[0]->setText(QStringLiteral("己"));
        d.savebutton->click();
        EXPECT_EQ(texts(), QStringList({QStringLiteral("添加球队 新队 成功！"), QStringLiteral("球队信息保存成功！")}));
        for (const auto& r : env.messages) {
            EXPECT_EQ(r.title, QStringLiteral("提示"));
            EXPECT_EQ(r.icon, platform::Icon::Information);
            EXPECT_EQ(r.buttons, platform::Buttons::Ok);
        }
        // GE 0 only proves the file is listed; its row depends on list order.
        EXPECT_GE(fileRow(d, QStringLiteral("新队.ini")), 0);
        EXPECT_EQ(d.Com1->listCount(), 3);
        EXPECT_EQ(d.Com1->text(), kBlue);
        EXPECT_EQ(d.T1->text(), kBlue);
        EXPECT_EQ(column(d.Tex, 3), QStringList({"丁", "戊", ""}));
        EXPECT_EQ(d.setbutton->caption(), QStringLiteral("编辑球队"));
        EXPECT_FALSE(d.setbutton->enabled() || d.savebutton->enabled() || d.T1->enabled());
        EXPECT_TRUE(d.adbutton->enabled() && d.File1->enabled() && d.Com1->enabled());
        d.cancelcommd->click();
    });
    // Only row 0 was filled, so one AB line is written, with the unset counts as 0 and an empty
    // ballxao12.
    EXPECT_EQ(readTeam(QStringLiteral("新队")), QStringLiteral("ballname12= 新队 \r\nballxao12=\r\nAB=9|己|0|0\r\n"));
}

// With nothing chosen before the add, the form goes back to empty after the save and the apply
// buttons stay off. The file is still written.
TEST_F(TeamManager, AddWithoutChoiceLeavesTheFormEmpty) {
    manager(1, [&](balladd& d) {
        addTeam(d, "T", "c", {{"1", "a"}});
        EXPECT_EQ(d.Com1->listIndex(), -1);
        EXPECT_EQ(d.T1->text(), "");
        EXPECT_EQ(d.Tex[0]->text(), "");
        EXPECT_FALSE(applyEnabled(d));
        d.cancelcommd->click();
    });
    EXPECT_TRUE(hasTeam("T"));
}

// Adding under a name already in the library overwrites that file instead of making a second one,
// so config still holds two files.
TEST_F(TeamManager, AddUnderAnExistingNameReplacesItsFile) {
    library();
    manager(1, [&](balladd& d) {
        addTeam(d, kRed, QStringLiteral("新教练"), {{"1", "a"}});
        d.cancelcommd->click();
    });
    EXPECT_EQ(readTeam(kRed), QStringLiteral("ballname12=红队\r\nballxao12=新教练\r\nAB=1|a|0|0\r\n"));
    EXPECT_EQ(QDir(env.path("config")).entryList(QDir::Files).size(), 2);
}

// What datasave makes of the boxes: rows 0, 3 and 7 filled; trimming; counts rounded down.
TEST_F(TeamManager, SaveWritesFilledRowsWithTheirCounts) {
    manager(1, [&](balladd& d) {
        // Traced: " 7"/" 甲 " become 7|甲, "2." becomes 2 and "-1" stays -1. Row 1 is dropped for
        // its blank name and row 2 for its empty number. Row 3 keeps 07 and ".9" becomes 0. Row
        // 7's "-" and "" become 0. The coach text " c " is written untrimmed.
        addTeam(d, "T", " c ",
                {{" 7", " 甲 ", "2.", "-1"},
                 {"5", "  ", "1", "1"},
                 {"", "乙", "1", "1"},
                 {"07", "丙", ".9", "3"},
                 {},
                 {},
                 {},
                 {"12", "丁", "-", ""}});
        d.cancelcommd->click();
    });
    EXPECT_EQ(readTeam("T"),
              QStringLiteral("ballname12=T\r\nballxao12= c \r\nAB=7|甲|2|-1\r\nAB=07|丙|0|3\r\nAB=12|丁|0|0\r\n"));
}

// Empty rows are skipped on save, so rows 0, 3 and 7 come back as rows 0 to 2 when the team is
// picked. The {"4","b"} row's default counts load as 0.
TEST_F(TeamManager, SavedRowsReadBackPackedFromRowZero) {
    manager(1, [&](balladd& d) {
        addTeam(d, "T", "", {{"1", "a", "3", "1"}, {}, {}, {"4", "b"}, {}, {}, {}, {"8", "c", "2", "2"}});
        // Setting Com1's text picks a team and loads its file immediately; most tests pick this
        // way.
        d.Com1->setText("T");
        EXPECT_EQ(column(d.ntxt1), QStringList({"1", "4", "8", "", "", "", "", "", "", "", "", ""}));
        EXPECT_EQ(column(d.ntxt2), QStringList({"3", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
        d.cancelcommd->click();
    });
}

TEST_F(TeamManager, PickFillsTheFormAsTheFileSays) {
    // There is no lowercase ballname12 line; the BALLNAME12 line does not count, so T1 keeps its
    // text. The AB lines traced: 9|x fills row 0 with 0 counts. The bare AB= fills row 1 with
    // empty texts and 0s. 5|y|1|2|extra fills row 2, with the fifth field ignored. The ten
    // generated lines, AB=10 to AB=19, start at row 3, so row 11 gets 18 and AB=19, the thirteenth
    // AB line, is dropped.
    QString lines = "ballxao12=C\r\nAB=9|x\r\nAB=\r\nBALLNAME12=caps\r\nAB=5|y|1|2|extra\r\n";
    for (int i = 0; i < 10; ++i) lines += QStringLiteral("AB=%1|p%1|0|0\r\n").arg(i + 10);
    putTeam("F", lines);
    // An empty file clears every row to empty names and "0" counts but leaves T1 and T2 as they
    // were.
    putTeam("E", "");
    manager(1, [&](balladd& d) {
        d.T1->setText("kept");
        d.Com1->setText("F");
        EXPECT_EQ(d.T1->text(), "kept");  // no name line: the box keeps its text
        EXPECT_EQ(d.T2->text(), "C");
        EXPECT_EQ(column(d.ntxt1, 4), QStringList({"9", "", "5", "10"}));
        EXPECT_EQ(column(d.Tex, 4), QStringList({"x", "", "y", "p10"}));
        EXPECT_EQ(column(d.ntxt2, 3), QStringList({"0", "0", "1"}));
        EXPECT_EQ(column(d.ntxt3, 3), QStringList({"0", "0", "2"}));
        EXPECT_EQ(d.Tex[11]->text(), "p18");  // the thirteenth line fills no row
        d.Com1->setText("E");
        EXPECT_EQ(d.T1->text(), "kept");
        EXPECT_EQ(d.T2->text(), "C");
        EXPECT_EQ(column(d.Tex), QStringList(12, QString()));
        EXPECT_EQ(column(d.ntxt3), QStringList(12, "0"));
        d.cancelcommd->click();
    });
}

// Fields split on | only, so commas in the name, coach and player survive the round trip. The
// all-empty row is dropped and the 9 row moves up to row 1.
TEST_F(TeamManager, RoundTripThroughTheFileAndThePick) {
    manager(1, [&](balladd& d) {
        addTeam(d, QStringLiteral("红,蓝"), QStringLiteral("张, 李"),
                {{"07", QStringLiteral("王,五"), "3", "1"}, {"", "", "", ""}, {"9", QStringLiteral("赵"), "0", "4"}});
        d.Com1->setText(QStringLiteral("红,蓝"));
        EXPECT_EQ(d.T1->text(), QStringLiteral("红,蓝"));
        EXPECT_EQ(d.T2->text(), QStringLiteral("张, 李"));
        EXPECT_EQ(column(d.ntxt1, 3), QStringList({"07", "9", ""}));
        EXPECT_EQ(column(d.Tex, 3), QStringList({"王,五", "赵", ""}));
        EXPECT_EQ(column(d.ntxt2, 3), QStringList({"3", "0", "0"}));
        EXPECT_EQ(column(d.ntxt3, 3), QStringList({"1", "4", "0"}));
        EXPECT_TRUE(applyEnabled(d));
        d.cancelcommd->click();
    });
    // GB18030 on disk.
    EXPECT_TRUE(readFile(teamFile(QStringLiteral("红,蓝"))).contains(common::toAnsi(QStringLiteral("王,五"))));
}

// A name that is blank after trimming is refused with one message. Add mode and the typed rows
// stay, and config stays empty.
TEST_F(TeamManager, EmptyNameIsRefusedAndTheModeGoesOn) {
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        d.T1->setText("   ");
        d.Tex[0]->setText("a");
        d.savebutton->click();
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("球队名称不能为空！"));
        EXPECT_EQ(env.messages[0].icon, platform::Icon::Information);
        EXPECT_TRUE(d.savebutton->enabled() && d.T1->enabled());
        EXPECT_EQ(d.Tex[0]->text(), "a");
        d.cancelcommd->click();
    });
    EXPECT_TRUE(QDir(env.path("config")).entryList(QDir::Files).isEmpty());
}

// Derives from TeamsTest directly, so it has no library() and config starts empty.
class UnsafeTeamNames : public TeamsTest, public ::testing::WithParamInterface<const char*> {};
// Each name here gets the same refusal before any file is made. The checks cover config, the
// environment root and data, the places a path-like name such as ../x or data/x could reach.
TEST_P(UnsafeTeamNames, AreRefusedBeforeAnythingIsWritten) {
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        d.T1->setText(QString::fromUtf8(GetParam()));
        d.Tex[0]->setText("a");
        d.ntxt1[0]->setText("1");
        d.savebutton->click();
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("球队名称不能包含 \\ / : * ? \" < > | 等字符！"));
        EXPECT_EQ(env.messages[0].title, QStringLiteral("提示"));
        EXPECT_EQ(env.messages[0].icon, platform::Icon::Information);
        EXPECT_EQ(env.messages[0].buttons, platform::Buttons::Ok);
        EXPECT_TRUE(d.savebutton->enabled() && d.T1->enabled());
        EXPECT_TRUE(d.addmode);
        d.cancelcommd->click();
    });
    QStringList all;
    QDir top(env.dir());
    for (const QString& e : top.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) all << e;
    EXPECT_TRUE(QDir(env.path("config")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(env.path("x.ini")));
    EXPECT_FALSE(QFileInfo::exists(env.path("data/x.ini")));
}
// gtest accepts only letters, digits and underscores in case names, which these raw strings are
// not, so each is passed through casename::value.
INSTANTIATE_TEST_SUITE_P(Names, UnsafeTeamNames,
                         ::testing::Values("../x", "..", " . ", "data/x", "a\\b", "a:b", "a*", "a?", "a\"b", "<a>",
                                           "a|b"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return casename::value(i.param); });

// Saving red under a new name writes the new file, removes the old one and moves the Com1 choice
// to the new name. Only the save message shows, not the add one.
TEST_F(TeamManager, RenameLeavesOnlyTheNewFileAndTheChoiceFollows) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        // Selecting an entry loads its team and unlocks edit and delete.
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        EXPECT_TRUE(d.setbutton->enabled() && d.delbutton->enabled());
        d.setbutton->click();
        // oldname is the name the edit started from, here the chosen red team.
        EXPECT_EQ(d.oldname, kRed);
        EXPECT_TRUE(d.editcurrent);
        EXPECT_FALSE(d.File1->enabled() || d.Com1->enabled() || d.adbutton->enabled());
        d.T1->setText(QStringLiteral("火队"));
        d.Tex[0]->setText(QStringLiteral("甲甲"));
        d.savebutton->click();
        EXPECT_EQ(texts(), QStringList({QStringLiteral("球队信息保存成功！")}));
        EXPECT_EQ(d.Com1->text(), QStringLiteral("火队"));
        EXPECT_EQ(d.T1->text(), QStringLiteral("火队"));
        EXPECT_EQ(d.Tex[0]->text(), QStringLiteral("甲甲"));
        EXPECT_EQ(fileRow(d, kRed + ".ini"), -1);
        EXPECT_TRUE(applyEnabled(d));
        d.cancelcommd->click();
    });
    EXPECT_FALSE(hasTeam(kRed));
    EXPECT_TRUE(readTeam(QStringLiteral("火队"))
                    .startsWith(QStringLiteral("ballname12=火队\r\nballxao12=张\r\nAB=07|甲甲|5|1")));
}

// A folder standing where the new file would go makes the write fail. The error message shows, and
// the edit mode stays with its cancel caption and oldname still red, so a second name then saves
// and red is removed.
TEST_F(TeamManager, RenameThatCannotBeWrittenKeepsTheOldFileAndTheMode) {
    library();
    QDir().mkpath(teamFile(QStringLiteral("坏")));  // a folder where the new file should go
    const QByteArray old = readFile(teamFile(kRed));
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        d.setbutton->click();
        d.T1->setText(QStringLiteral("坏"));
        d.savebutton->click();
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("球队信息保存失败！"));
        EXPECT_EQ(env.messages[0].icon, platform::Icon::Error);
        EXPECT_EQ(env.messages[0].title, QStringLiteral("提示"));
        EXPECT_TRUE(d.savebutton->enabled() && d.T1->enabled());
        EXPECT_EQ(d.setbutton->caption(), QStringLiteral("取消保存"));
        // The operator picks another name and the save goes through.
        d.T1->setText(QStringLiteral("好"));
        d.savebutton->click();
        EXPECT_EQ(env.messages.back().text, QStringLiteral("球队信息保存成功！"));
        d.cancelcommd->click();
    });
    EXPECT_FALSE(hasTeam(kRed));
    EXPECT_TRUE(hasTeam(QStringLiteral("好")));
    // This only checks that red's file held bytes before the run.
    EXPECT_NE(old, QByteArray());
}

// The same blocking folder, this time for an add: one failure message, and add mode keeps the
// typed row for another try.
TEST_F(TeamManager, AddThatCannotBeWrittenSaysSo) {
    QDir().mkpath(teamFile("X"));
    manager(1, [&](balladd& d) {
        addTeam(d, "X", "", {{"1", "a"}});
        EXPECT_EQ(texts(), QStringList({QStringLiteral("球队信息保存失败！")}));
        EXPECT_TRUE(d.addmode && d.savebutton->enabled());
        EXPECT_EQ(d.Tex[0]->text(), "a");
        d.cancelcommd->click();
    });
}

// oldname is taken as written, a relative path here. The rename still writes plain.ini and leaves
// data/keep.ini with its bytes.
TEST_F(TeamManager, RenameNeverRemovesAFileOutsideTheLibrary) {
    // The old name comes from the file's own first line, which may name a path.
    putTeam("odd", "ballname12=../data/keep\r\nAB=1|a|0|0\r\n");
    writeFile(env.path("data/keep.ini"), "stays");
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, "odd.ini"));
        d.setbutton->click();
        EXPECT_EQ(d.oldname, "../data/keep");
        d.T1->setText("plain");
        d.savebutton->click();
        EXPECT_EQ(env.messages.back().text, QStringLiteral("球队信息保存成功！"));
        d.cancelcommd->click();
    });
    EXPECT_EQ(readFile(env.path("data/keep.ini")), "stays");
    EXPECT_TRUE(hasTeam("plain"));
}

// Answering No to the discard question stays in edit mode with the typed name, so the following
// save renames blue to the new name.
TEST_F(TeamManager, CancelEditAnsweredNoKeepsEditingTheOldName) {
    library();
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kBlue + ".ini"));
        d.setbutton->click();
        d.T1->setText(QStringLiteral("绿队"));
        // env.answer supplies the reply for each question recorded after it is set. It is cleared
        // at once so later messages get the default reply.
        env.answer = [](const platform::MessageRecord&) { return platform::Answer::No; };
        d.setbutton->click();
        env.answer = {};
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("是否要对 绿队 球队放弃保存呢？"));
        EXPECT_EQ(env.messages[0].buttons, platform::Buttons::YesNo);
        // The discard question has no icon, unlike the informational and error messages elsewhere.
        EXPECT_EQ(env.messages[0].icon, platform::Icon::None);
        EXPECT_TRUE(d.savebutton->enabled() && d.T1->enabled());
        d.savebutton->click();
        d.cancelcommd->click();
    });
    EXPECT_FALSE(hasTeam(kBlue));
    EXPECT_TRUE(hasTeam(QStringLiteral("绿队")));
    EXPECT_TRUE(hasTeam(kRed));
}

// With the default answer the discard goes ahead: the form empties, browse mode returns and blue's
// bytes on disk are unchanged. A later add works as usual.
TEST_F(TeamManager, CancelEditAnsweredYesWritesNothing) {
    library();
    const QByteArray blue = readFile(teamFile(kBlue));
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kBlue + ".ini"));
        d.setbutton->click();
        d.T1->setText(QStringLiteral("绿队"));
        d.setbutton->click();
        EXPECT_EQ(d.setbutton->caption(), QStringLiteral("编辑球队"));
        EXPECT_FALSE(d.setbutton->enabled() || d.savebutton->enabled() || d.T1->enabled());
        EXPECT_TRUE(d.adbutton->enabled() && d.File1->enabled());
        EXPECT_EQ(d.T1->text(), "");
        EXPECT_EQ(column(d.ntxt2, 2), QStringList({"0", "0"}));
        addTeam(d, QStringLiteral("紫队"), "", {{"1", "a"}});
        d.cancelcommd->click();
    });
    EXPECT_EQ(readFile(teamFile(kBlue)), blue);
    EXPECT_TRUE(hasTeam(kRed));
    EXPECT_TRUE(hasTeam(QStringLiteral("紫队")));
    EXPECT_FALSE(hasTeam(QStringLiteral("绿队")));
}

// With T1 empty the cancel leaves add mode without asking anything.
TEST_F(TeamManager, CancelSaveWithEmptyNameAsksNothing) {
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        d.setbutton->click();
        EXPECT_TRUE(env.messages.empty());
        EXPECT_TRUE(d.adbutton->enabled());
        EXPECT_FALSE(d.addmode);
        d.cancelcommd->click();
    });
}

// In browse mode updata reloads the chosen team's file over the typed text. In add mode it reloads
// only the lists, so the form keeps Q and q while Com1 gains the extra team and keeps red.
TEST_F(TeamManager, RefreshKeepsTheFormWhileEditingAndReloadsItInBrowse) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        d.T2->setText("scribble");
        d.updata->click();
        EXPECT_EQ(d.T2->text(), QStringLiteral("张"));  // browse: the chosen team's file again
        d.adbutton->click();
        d.T1->setText("Q");
        d.Tex[0]->setText("q");
        putTeam("extra", "ballname12=extra\r\n");
        d.updata->click();
        EXPECT_EQ(d.T1->text(), "Q");
        EXPECT_EQ(d.Tex[0]->text(), "q");
        EXPECT_EQ(d.Com1->listCount(), 3);
        EXPECT_EQ(d.Com1->text(), kRed);
        d.cancelcommd->click();
    });
}

// Deleting the chosen team asks first, reports success, clears the choice and the form, and drops
// the file from both lists.
TEST_F(TeamManager, DeleteTheChosenTeam) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        d.delbutton->click();
        ASSERT_EQ(env.messages.size(), 2u);
        EXPECT_EQ(env.messages[0].text, QStringLiteral("是否要删除 红队.ini 球队？"));
        EXPECT_EQ(env.messages[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(env.messages[1].text, QStringLiteral("删除成功!"));
        EXPECT_EQ(env.messages[1].icon, platform::Icon::Information);
        EXPECT_EQ(d.Com1->listIndex(), -1);
        EXPECT_EQ(d.Com1->listCount(), 1);
        EXPECT_FALSE(applyEnabled(d));
        EXPECT_FALSE(d.delbutton->enabled());
        EXPECT_EQ(d.T1->text(), "");
        EXPECT_EQ(d.File1->listCount(), 1);
        d.cancelcommd->click();
    });
    EXPECT_FALSE(hasTeam(kRed));
}

// Deleting a team other than the chosen one brings back red's T1 and T2 but leaves the rows empty;
// the apply buttons stay on.
TEST_F(TeamManager, DeleteAnotherTeamKeepsTheChoiceOverAnEmptyGrid) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kBlue + ".ini"));
        EXPECT_EQ(d.T1->text(), kBlue);
        d.delbutton->click();
        EXPECT_EQ(d.Com1->text(), kRed);
        EXPECT_EQ(d.T1->text(), kRed);
        EXPECT_EQ(d.T2->text(), QStringLiteral("张"));
        EXPECT_EQ(column(d.Tex, 3), QStringList(3, QString()));
        EXPECT_TRUE(applyEnabled(d));
        d.cancelcommd->click();
    });
    EXPECT_FALSE(hasTeam(kBlue));
    EXPECT_TRUE(hasTeam(kRed));
}

// The No answer keeps blue. A file already gone from disk is not asked about, so the count of
// messages stays at one.
TEST_F(TeamManager, DeleteAnsweredNoOrOfAVanishedFileRemovesNothing) {
    library();
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kBlue + ".ini"));
        env.answer = [](const platform::MessageRecord&) { return platform::Answer::No; };
        d.delbutton->click();
        env.answer = {};
        EXPECT_EQ(texts().size(), 1);
        QFile::remove(teamFile(kRed));
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        d.delbutton->click();
        EXPECT_EQ(texts().size(), 1);  // nothing asked for a file that is gone
        d.cancelcommd->click();
    });
    EXPECT_TRUE(hasTeam(kBlue));
}

// Apply works from the stored file. Numbers become integers, so 07 becomes 7 and 3. becomes 3. The
// blank-named row is dropped and names and coach are trimmed. All twelve counts are zeroed,
// whatever fillSlots put there. The board still shows 07 as written and hides slots past the
// third.
TEST_F(TeamManager, ApplyStoresNumbersAndNamesAndClearsTheCounts) {
    putTeam("T", "ballname12= T \r\nballxao12= 教练 \r\nAB=07|甲|9|9\r\nAB=5|  |1|1\r\nAB=8|乙\r\nAB=3.|丙|0|0\r\n");
    // Side index 0 fills the A arrays with different values, so the apply must overwrite them.
    fillSlots(0, {"1", "2", "3", "4", "5"}, {"a", "b", "c", "d", "e"}, {10, 11, 12, 13, 14}, {1, 2, 3, 4, 5});
    m().ballname1 = "T";
    // Timer9 is turned off first so the test can see the apply turn it back on.
    fr().Timer9.setEnabled(false);
    manager(1, [&](balladd& d) {
        ASSERT_TRUE(applyEnabled(d));
        d.asavecommd->click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(asList(m().playnoA, 5), QStringList({"7", "8", "3", "", ""}));
    EXPECT_EQ(asList(m().playnameA, 5),
              QStringList({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), "", ""}));
    EXPECT_EQ(asList(m().playpointA), QList<int>(12, 0));
    EXPECT_EQ(asList(m().playfoulA), QList<int>(12, 0));
    EXPECT_EQ(m().ballname1, "T");
    EXPECT_EQ(m().ballxao1, QStringLiteral("教练"));
    EXPECT_TRUE(m().listA);
    EXPECT_FALSE(m().listB);
    EXPECT_TRUE(fr().Timer9.enabled());
    EXPECT_EQ(fr().board().alab[0]->caption(), "07");
    EXPECT_EQ(fr().board().na[2]->caption(), QStringLiteral("丙"));
    EXPECT_FALSE(fr().board().na[3]->visible());
}

// savelist keeps the counts slot by slot: x, y and z take slots 0 to 2 with their earlier counts,
// slots 3 and 4 keep theirs while their names empty, and slot 5 stays 0. The side flags flip to B
// and teamside becomes 2.
TEST_F(TeamManager, ApplyKeepingCountsKeepsThemSlotBySlot) {
    putTeam(kBlue, "ballname12=蓝队\r\nballxao12=\r\nAB=4|x|0|0\r\nAB=5|y|0|0\r\nAB=6|z|0|0\r\n");
    fillSlots(1, {"1", "2", "3", "4", "5"}, {"a", "b", "c", "d", "e"}, {10, 11, 12, 13, 14}, {1, 2, 3, 4, 5});
    m().ballname2 = kBlue;
    m().listA = true;
    manager(2, [&](balladd& d) { d.savelist->click(); });
    EXPECT_EQ(asList(m().playnameB, 6), QStringList({"x", "y", "z", "", "", ""}));
    EXPECT_EQ(asList(m().playpointB, 6), QList<int>({10, 11, 12, 13, 14, 0}));
    EXPECT_EQ(asList(m().playfoulB, 6), QList<int>({1, 2, 3, 4, 5, 0}));
    EXPECT_TRUE(m().listB);
    EXPECT_FALSE(m().listA);
    EXPECT_EQ(m().teamside, 2);
}

TEST_F(TeamManager, ApplyUsesTheFileAsStoredNotTheForm) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        // The typed name never reaches the file, so the apply still yields the stored name.
        d.Tex[0]->setText("typed over");
        d.asavecommd->click();
    });
    EXPECT_EQ(m().playnameA[0], QStringLiteral("甲"));
}

// Both apply buttons refuse while adding, with the same error each. The manager stays open,
// keepdata stays false and the A names are untouched.
TEST_F(TeamManager, ApplyWhileEditingIsRefused) {
    library();
    m().ballname1 = kRed;
    const auto before = m().playnameA;
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        for (auto* b : {d.asavecommd, d.savelist}) {
            ASSERT_TRUE(b->enabled());
            b->click();
        }
        ASSERT_EQ(env.messages.size(), 2u);
        for (const auto& r : env.messages) {
            EXPECT_EQ(r.text, QStringLiteral("球队正在编辑中,请保存好后再重试！"));
            EXPECT_EQ(r.icon, platform::Icon::Error);
        }
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.keepdata);
        d.cancelcommd->click();
    });
    EXPECT_EQ(m().playnameA, before);
}

// Timer5 is off while the manager is open and back on at the close, whichever of the four ways
// closes it. Only the apply brings Timer9 back, and the close with an unsaved add neither asks nor
// writes.
TEST_F(TeamManager, AutosaveRestsWhileOpenAndRunsAgainAfterEveryClose) {
    library();
    m().ballname1 = kRed;
    fr().Timer9.setEnabled(false);
    const std::vector<std::function<void(balladd&)>> closes = {
        [](balladd& d) { d.cancelcommd->click(); },
        [](balladd& d) { d.close(); },
        [](balladd& d) {
            d.adbutton->click();
            d.T1->setText("unsaved");
            d.close();
        },
        [](balladd& d) { d.asavecommd->click(); },
    };
    // The same manager() is reopened for each close in turn; k tags every failure with the case.
    for (size_t k = 0; k < closes.size(); ++k) {
        manager(1, [&](balladd& d) {
            EXPECT_FALSE(fr().Timer5.enabled()) << k;
            closes[k](d);
            EXPECT_FALSE(d.isVisible()) << k;
            EXPECT_TRUE(fr().Timer5.enabled()) << k;  // at the close itself
        });
        EXPECT_TRUE(fr().Timer5.enabled()) << k;
        EXPECT_EQ(fr().Timer9.enabled(), k == 3) << k;  // only the apply returns the focus
        EXPECT_TRUE(env.messages.empty()) << k;
    }
    EXPECT_FALSE(hasTeam("unsaved"));
}

// After fr().OK_Click, alltime falls by one per simulated second: two advanced here plus the
// manager's first, so three in all.
TEST_F(TeamManager, ClockKeepsCountingWhileOpen) {
    fr().OK_Click();
    const qint16 before = m().alltime;
    manager(1, [&](balladd& d) {
        env.advance(2000);
        EXPECT_EQ(m().alltime, before - 3);  // with the manager's first second
        d.cancelcommd->click();
    });
}

// cleanumcommd resets only the counts to "0", while allclecommd empties every row but not T1 or
// T2. Each asks first and the default answer lets it proceed. The tail checks the per-box filters.
TEST_F(TeamManager, ClearButtonsAskAndKeepTheNames) {
    manager(1, [&](balladd& d) {
        d.adbutton->click();
        d.T1->setText("T");
        d.T2->setText("C");
        d.ntxt1[0]->setText("1");
        d.Tex[0]->setText("a");
        d.ntxt2[0]->setText("5");
        d.cleanumcommd->click();
        EXPECT_EQ(d.ntxt2[0]->text(), "0");
        EXPECT_EQ(d.Tex[0]->text(), "a");
        d.allclecommd->click();
        EXPECT_EQ(d.Tex[0]->text(), "");
        EXPECT_EQ(d.T1->text(), "T");
        EXPECT_EQ(d.T2->text(), "C");
        ASSERT_EQ(env.messages.size(), 2u);
        EXPECT_EQ(env.messages[0].title, QStringLiteral("温馨提示"));
        EXPECT_EQ(env.messages[1].text, QStringLiteral("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）"));
        // keyClicks types key by key, so the filters see each character: the letter is refused and
        // the digit kept.
        QTest::keyClicks(d.ntxt1[1], "b2");
        EXPECT_EQ(d.ntxt1[1]->text(), "2");
        // | separates fields in the file, and the name box refuses it as typed.
        QTest::keyClicks(d.Tex[1], "x|y");
        EXPECT_EQ(d.Tex[1]->text(), "xy");
        d.ntxt3[2]->setText(" ");
        // A synthetic FocusOut runs the box's leave handling without moving real focus; a blank
        // count becomes "0".
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(d.ntxt3[2], &out);
        EXPECT_EQ(d.ntxt3[2]->text(), "0");
        d.cancelcommd->click();
    });
}

// The grid's number, points and fouls boxes refuse what the digit filter does not keep,
// whichever way it comes and whatever it replaces.
TEST_F(TeamManager, NumberBoxesRefuseWhatTheDigitFilterDoesNotKeep) {
    // Runs the check for all 36 number boxes, starting from the text 07. An empty join means no
    // refused input got through.
    manager(1, [&](balladd& d) {
        d.adbutton->click();  // the grid takes input while a team is entered
        for (int i = 0; i < 12; ++i)
            for (auto* box : {d.ntxt1[i], d.ntxt2[i], d.ntxt3[i]}) {
                SCOPED_TRACE(i);
                EXPECT_EQ(refusedInputsThatGotIn(box, QStringLiteral("07")).join("; ").toStdString(), "");
            }
        d.cancelcommd->click();
    });
}

// Picking a team whose file has gone empties the rows and sets the counts to "0" but keeps T1 and
// T2. The choice still enables the apply buttons.
TEST_F(TeamManager, MissingTeamFileLoadsNothing) {
    library();
    m().ballname1 = kRed;
    manager(1, [&](balladd& d) {
        QFile::remove(teamFile(kBlue));
        d.Com1->setText(kBlue);
        EXPECT_EQ(d.T1->text(), kRed);  // T1 and T2 keep their texts
        EXPECT_EQ(column(d.Tex, 2), QStringList(2, QString()));
        EXPECT_EQ(column(d.ntxt2, 2), QStringList(2, "0"));
        EXPECT_TRUE(applyEnabled(d));
        d.cancelcommd->click();
    });
}

// Every click on an entry shows its team, also on the entry that is chosen already: after
// another team was picked in the team box, an edit then works on the team the form shows.
TEST_F(TeamManager, EveryClickOnAFileEntryShowsItsTeam) {
    library();
    manager(1, [&](balladd& d) {
        const int red = fileRow(d, kRed + ".ini"), blue = fileRow(d, kBlue + ".ini");
        ASSERT_GE(red, 0);
        ASSERT_GE(blue, 0);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            clickEntry(d, red);  // chosen already in the second round
            EXPECT_EQ(d.File1->listIndex(), red);
            EXPECT_EQ(d.T1->text(), kRed);
            EXPECT_EQ(column(d.Tex, 3), QStringList({"甲", "乙", "丙"}));
            EXPECT_TRUE(d.setbutton->enabled());
            // Picking blue in Com1 changes the form without moving File1's current row, so the
            // next round clicks a row that is already current.
            d.Com1->setText(kBlue);
            EXPECT_EQ(d.T1->text(), kBlue);
        }
        clickEntry(d, red);
        // The edit takes the team shown after the last click, red.
        d.setbutton->click();  // edit the red team: the form shows it
        EXPECT_EQ(d.oldname, kRed);
        d.cancelcommd->click();
    });
    EXPECT_TRUE(hasTeam(kRed));
    EXPECT_TRUE(hasTeam(kBlue));
}

// The team box takes a name from each entry and the pick opens name + ".ini": a file whose
// ending is written otherwise is no team.
TEST_F(TeamManager, ListsOnlyTheFilesThePickCanOpen) {
    // Only names ending exactly in lowercase .ini are listed, since the pick opens name + ".ini".
    // Caps.INI, Mixed.Ini and notes.txt are left out of both lists and of the count.
    library();
    putTeam("Caps", QStringLiteral("ballname12=Caps\r\n"));
    QFile::rename(teamFile("Caps"), env.path("config/Caps.INI"));
    writeFile(env.path("config/Mixed.Ini"), "ballname12=Mixed\r\n");
    writeFile(env.path("config/notes.txt"), "x");
    manager(1, [&](balladd& d) {
        QStringList files;
        for (int i = 0; i < d.File1->listCount(); ++i) files << d.File1->list(i);
        files.sort();
        QStringList expected{kRed + ".ini", kBlue + ".ini"};
        expected.sort();
        EXPECT_EQ(files, expected);
        EXPECT_EQ(d.Com1->listCount(), 2);
        EXPECT_EQ(d.lab1[4]->caption(), QStringLiteral("      共：2 队"));
        d.cancelcommd->click();
    });
}

// ---- a team file that cannot be read ----

// Reading the red team's file fails with EIO for the whole run; setting it aside fails as well
// when `renameFails`.
class UnreadableTeam : public TeamManager {
protected:
    void failRed(bool renameFails) {
        // Matches on the file name alone, so red fails wherever its path points. It returns EIO
        // for red and 0 for every other path.
        const auto red = [](const QString& p) { return QFileInfo(p).fileName() == kRed + ".ini" ? EIO : 0; };
        common::setReadFault(red);
        if (renameFails) common::setSetAsideFault(red);
    }
    // Both faults are cleared on destruction so later tests start without them.
    ~UnreadableTeam() override {
        common::setReadFault({});
        common::setSetAsideFault({});
    }
    // Set-aside copies are matched by the prefix plus a wildcard; the exact suffix is not fixed by
    // these tests.
    QStringList setAside() const { return QDir(env.path("config")).entryList({kRed + ".ini.unread-*"}); }
};

// The file stays in place: no save writes over it, no rename removes it; other teams save.
TEST_F(UnreadableTeam, FileLeftInPlaceIsNeverSavedOverNorRemoved) {
    // With the set-aside also failing, red stays in place. A save under its own name fails like a
    // refused write, while a rename writes 火队 and leaves red's bytes as they were, with no copy
    // made.
    library();
    const QByteArray red = readFile(teamFile(kRed));
    failRed(true);
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        EXPECT_TRUE(column(d.Tex, 3).join("").isEmpty());  // nothing read
        // Edited under its name: the save fails, as one the disk refuses.
        d.T1->setText(kRed);
        d.setbutton->click();
        EXPECT_EQ(d.oldname, kRed);
        d.Tex[0]->setText(QStringLiteral("新"));
        d.savebutton->click();
        EXPECT_EQ(texts(), QStringList({QStringLiteral("球队信息保存失败！")}));
        // Renamed from its name: the new file is written, the old one stays.
        d.T1->setText(QStringLiteral("火队"));
        d.savebutton->click();
        EXPECT_EQ(texts().back(), QStringLiteral("球队信息保存成功！"));
        d.cancelcommd->click();
    });
    EXPECT_EQ(readFile(teamFile(kRed)), red);
    EXPECT_TRUE(hasTeam(QStringLiteral("火队")));
    EXPECT_TRUE(setAside().isEmpty());
}

// Set aside, the bytes stay beside the library and the name is free for a new save.
TEST_F(UnreadableTeam, FileSetAsideKeepsItsBytesAndFreesTheName) {
    // With the set-aside allowed, red leaves the list once updata has run. A new red is then
    // added, and the one copy beside it keeps the original bytes.
    library();
    const QByteArray red = readFile(teamFile(kRed));
    failRed(false);
    manager(1, [&](balladd& d) {
        d.File1->setListIndex(fileRow(d, kRed + ".ini"));
        d.updata->click();
        EXPECT_EQ(fileRow(d, kRed + ".ini"), -1);
        addTeam(d, kRed, "", {{"1", "a"}});
        EXPECT_EQ(texts().back(), QStringLiteral("球队信息保存成功！"));
        d.cancelcommd->click();
    });
    ASSERT_EQ(setAside().size(), 1);
    EXPECT_EQ(readFile(env.path("config/" + setAside()[0])), red);
    EXPECT_TRUE(readTeam(kRed).contains(QStringLiteral("AB=1|a|0|0")));
}

}  // namespace
