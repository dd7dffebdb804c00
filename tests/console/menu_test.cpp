/*
 * Tests the console's right-hand menu column and the yellow question panel that its reset and exit
 * buttons share, together with the export report, close requests and the buttons that open player
 * and clock dialogs. The Menu fixture replaces TestSeam::endProgram with a counter, so a confirmed
 * exit is counted and the test run goes on. opensWith replaces TestSeam::modal, so it can record
 * the side flags at the moment a modal dialog opens and then let the dialog return at once. Time
 * moves only through env.advance, so clock values can be checked to the second. PanelInFront sends
 * keys and tab clicks through the window system and then checks that a real click on the confirm
 * button still reaches it.
 */
#include <QDir>
#include <QFileInfo>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <optional>

#include "matchpagetest.h"
#include "console/timset.h"
#include "display/frset.h"
#include "platform/testseam.h"
#include "platform/window.h"

using console::Fr1;

namespace {

// The panel's back colour and the console clock's colour after a reset.
const QColor kYellow(0xFF, 0xFF, 0x00);

// The side flags as a dialog finds them.
struct Flags {
    bool listA, listB, subA, subB;
    qint16 teamside;
    // Defaulted equality compares all five fields, so EXPECT_EQ can check a whole row at once.
    bool operator==(const Flags&) const = default;
};

class Menu : public MatchPageTest {
protected:
    void SetUp() override {
        // Set before the console is made and cleared in TearDown, so no exit call reaches the
        // counter of a fixture that is gone.
        platform::TestSeam::endProgram = [this] { ++exits; };
        MatchPageTest::SetUp();
    }
    void TearDown() override { platform::TestSeam::endProgram = {}; }

    Flags flags() { return Flags{m().listA, m().listB, m().subA, m().subB, m().teamside}; }
    // Clicks a button that opens a modal dialog and returns the flags the dialog opened with;
    // the dialog is closed at once. Where no dialog is built yet, the flags after the click.
    Flags opensWith(platform::PushButton* b) {
        // Stays empty when the click opens no modal dialog. In that case the flags read after the
        // click are returned instead.
        std::optional<Flags> seen;
        dialogOpened = false;
        platform::TestSeam::modal = [&](platform::Window&) {
            seen = flags();
            dialogOpened = true;
        };
        b->click();
        // Cleared after the click because the hook captures seen by reference, and seen goes out
        // of scope when this helper returns.
        platform::TestSeam::modal = {};
        return seen ? *seen : flags();
    }
    bool panelShown() { return fr().Fer6->visible(); }
    void start() {
        fr().OK_Click();
        // The caption changes when the clock starts. As an ASSERT inside a helper, a failure
        // returns only from start, and the test goes on unless it checks HasFatalFailure.
        ASSERT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    }

    // Counts calls to the endProgram hook, that is, confirmed exits.
    int exits = 0;
    bool dialogOpened = false;  // the last opensWith found a dialog built
};

}  // namespace

TEST_F(Menu, ColumnHoldsTheMenuButtons) {
    const char* captions[4] = {"关闭显示屏", "屏幕调整", "比赛复位", "退出系统"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(fr().comd2[i], nullptr);
        EXPECT_EQ(fr().comd2[i]->caption(), QString::fromUtf8(captions[i]));
        EXPECT_EQ(fr().comd2[i]->parentWidget(), fr().rightframe);
        EXPECT_TRUE(fr().comd2[i]->isVisibleTo(&fr()));
    }
    EXPECT_EQ(fr().outdatacommd->caption(), QStringLiteral("导出数据"));
    EXPECT_EQ(fr().outdatacommd->parentWidget(), fr().rightframe);
    // The right frame ends exactly at the console's right edge.
    EXPECT_FLOAT_EQ(fr().rightframe->left() + fr().rightframe->width(), fr().width());
}

TEST_F(Menu, RunningClockLocksThreeMenuButtons) {
    start();
    // Only the scoreboard toggle and the export stay usable while the clock runs. A second
    // OK_Click pauses it and frees the other three buttons.
    EXPECT_TRUE(fr().comd2[0]->enabled());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(fr().comd2[i]->enabled()) << i;
    EXPECT_TRUE(fr().outdatacommd->enabled());
    fr().OK_Click();
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(fr().comd2[i]->enabled()) << i;
}

TEST_F(Menu, ScoreboardHiddenAndShownWithWhatWasWrittenMeanwhile) {
    ASSERT_TRUE(sb().isVisible());
    fr().comd2[0]->click();
    EXPECT_EQ(fr().comd2[0]->caption(), QStringLiteral("打开显示屏"));
    EXPECT_FALSE(sb().isVisible());
    EXPECT_EQ(fr().focusWidget(), fr().OK);

    // The console goes on writing into the hidden scoreboard.
    fr().addcomd1[8]->click();
    start();
    // The period starts at 720 s, so 3 s of running leaves 717 s, shown as 11:57. The hidden
    // scoreboard must already hold that value and the score from addcomd1[8] when it is shown
    // again.
    env.advance(3000);
    EXPECT_EQ(sb().datalab[0]->caption(), QStringLiteral("1"));
    EXPECT_EQ(sb().timelab->caption(), QStringLiteral("11:57"));

    fr().comd2[0]->click();
    EXPECT_EQ(fr().comd2[0]->caption(), QStringLiteral("关闭显示屏"));
    EXPECT_TRUE(sb().isVisible());
    EXPECT_EQ(sb().datalab[0]->caption(), QStringLiteral("1"));
    EXPECT_EQ(sb().timelab->caption(), QStringLiteral("11:57"));
}

TEST_F(Menu, PanelPlaceLookAndQuestions) {
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否清空所有数据？"));
    EXPECT_EQ(fr().Fer6->backColor(), kYellow);
    EXPECT_EQ(fr().labtxt->fontSpec(), (platform::Font{QStringLiteral("宋体"), 15.75f, true, false}));
    EXPECT_EQ(fr().onok->caption(), QStringLiteral("确定"));
    EXPECT_EQ(fr().NOcommd->caption(), QStringLiteral("取消"));

    fr().comd2[3]->click();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否真的要退出？"));
    // quitask marks the panel as asking about the exit. The reset button later changes only the
    // text, so confirming still exits.
    EXPECT_TRUE(fr().quitask);
    EXPECT_FLOAT_EQ(fr().Fer6->left(), 1800);
    EXPECT_FLOAT_EQ(fr().Fer6->top(), 1170);
    EXPECT_FLOAT_EQ(fr().Fer6->width(), 3735);
    EXPECT_FLOAT_EQ(fr().Fer6->height(), 1875);
    // In front of the pages and every other control of the console.
    EXPECT_EQ(fr().children().last(), fr().Fer6);
    EXPECT_EQ(fr().focusWidget(), fr().OK);

    fr().comd2[2]->click();
    EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否清空所有数据？"));
    EXPECT_TRUE(fr().quitask);  // the reset only writes its question
}

// The panel is not modal: Space on the start/pause button still runs the clock.
TEST_F(Menu, SpaceRunsTheClockWhileThePanelShows) {
    fr().comd2[2]->click();
    ASSERT_EQ(fr().focusWidget(), fr().OK);
    QTest::keyClick(fr().OK, Qt::Key_Space);
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    EXPECT_TRUE(panelShown());
    QTest::keyClick(fr().OK, Qt::Key_Space);
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("开始"));
}

TEST_F(Menu, ExitThenResetQuestionStillExits) {
    m().numa1 = 30;
    fr().comd2[3]->click();
    fr().comd2[2]->click();
    // quitask from the exit question outlives the reset question, so confirming ends the program
    // and numa1 is not cleared.
    QTest::mouseClick(fr().onok, Qt::LeftButton);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(m().numa1, 30);  // no reset
    EXPECT_FALSE(sb().isVisible());
}

TEST_F(Menu, ExportThenResetOpensTheReportAndKeepsTheExitRequest) {
    // The report is written into the data folder, so the folder must exist before the export.
    QDir().mkpath(env.path("data"));
    m().numa1 = 30;
    fr().comd2[3]->click();
    fr().outdatacommd->click();
    settle();  // the answer comes once the report is written
    const QString report = env.dir() + fr().openfile;
    ASSERT_FALSE(fr().openfile.isEmpty());
    fr().comd2[2]->click();

    // The pending report takes the first confirm: it is opened and openfile is cleared, while
    // quitask stays and nothing exits. The next confirm then exits without opening the report
    // again.
    fr().onok->click();
    EXPECT_EQ(env.opened, QStringList{report});
    EXPECT_TRUE(fr().openfile.isEmpty());
    EXPECT_TRUE(fr().quitask);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(m().numa1, 30);

    fr().comd2[2]->click();
    fr().onok->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(env.opened.size(), 1);
}

TEST_F(Menu, CancelClearsBothRequests) {
    QDir().mkpath(env.path("data"));
    m().numa1 = 30;
    fr().comd2[3]->click();
    fr().outdatacommd->click();
    settle();  // the answer comes once the report is written
    // Cancel clears both the exit request and the pending report. The following reset therefore
    // really resets and opens nothing.
    QTest::mouseClick(fr().NOcommd, Qt::LeftButton);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(fr().quitask);
    EXPECT_TRUE(fr().openfile.isEmpty());
    EXPECT_EQ(fr().focusWidget(), fr().OK);

    fr().comd2[2]->click();
    fr().onok->click();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(env.opened.isEmpty());
    EXPECT_EQ(m().numa1, 0);  // the reset ran
}

TEST_F(Menu, ResetZeroesTheCountsAndKeepsThePlayers) {
    players(0, 3);
    players(1, 2);
    m().allname = QStringLiteral("联赛");
    m().ballxao1 = QStringLiteral("张三");
    m().delalltime = 600;
    m().alltime = 83;
    fr().numlab->setText(QStringLiteral("[第三节]"));
    m().numa1 = 50;
    m().numb1 = 41;
    fr().denumlab[0]->setCaption(QStringLiteral("3"));
    fr().denumlab[1]->setCaption(QStringLiteral("2"));
    fr().lastA = 3;
    m().allfan1 = 4;
    m().allfan2 = 5;
    m().time24 = 10;
    fr().lab24->setCaption(QStringLiteral("10"));
    sb().lab24->setCaption(QStringLiteral("10"));
    m().puasea = 2;
    m().puaseb = 1;
    for (int i = 0; i < 12; ++i) {
        m().playfoulA[i] = m().playfoulB[i] = 3;
        m().playpointA[i] = m().playpointB[i] = 7;
    }
    fr().datanum();
    fr().showfan();
    fr().showpuase();
    refresh(0);
    refresh(1);
    fr().leftlab_Click();
    // With 3 fouls per player, the first box row of side A shows three filled boxes before the
    // reset.
    ASSERT_EQ(filledBoxes(0, 0), 3);

    fr().comd2[2]->click();
    fr().onok->click();

    EXPECT_FALSE(sb().vslab[1]->visible());
    EXPECT_FALSE(sb().vslab[2]->visible());
    EXPECT_EQ(fr().sun, 1);
    EXPECT_EQ(fr().Co1->text(), QStringLiteral("[第一节]"));
    EXPECT_EQ(fr().numlab->text(), QStringLiteral("[第一节]"));
    EXPECT_EQ(sb().lab[6]->caption(), QStringLiteral("[第一节]"));
    // The period length comes back from delalltime: 600 s, shown as 10:00.
    EXPECT_EQ(m().alltime, 600);
    EXPECT_EQ(fr().timelab->caption(), QStringLiteral("10:00"));
    EXPECT_EQ(sb().timelab->caption(), QStringLiteral("10:00"));
    EXPECT_EQ(fr().timelab->foreColor(), kYellow);
    EXPECT_EQ(sb().timelab->foreColor(), kRed);
    EXPECT_EQ(m().numa1, 0);
    EXPECT_EQ(m().numb1, 0);
    EXPECT_EQ(fr().txtdata[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(sb().datalab[1]->caption(), QStringLiteral("0"));
    EXPECT_EQ(fr().denumlab[0]->caption(), QStringLiteral("0"));
    EXPECT_EQ(fr().denumlab[1]->caption(), QStringLiteral("0"));
    // The counts and their displays go to zero and time24 goes back to 24. Names, the title, the
    // team person, delalltime and lastA keep their values.
    EXPECT_EQ(fr().lastA, 3);  // the last-basket value itself stays
    EXPECT_EQ(m().allfan1, 0);
    EXPECT_EQ(m().allfan2, 0);
    EXPECT_EQ(fr().flab1[1]->caption(), QStringLiteral("0"));
    EXPECT_EQ(sb().lab[4]->caption(), QStringLiteral("0"));
    EXPECT_EQ(m().time24, 24);
    EXPECT_EQ(fr().lab24->caption(), QStringLiteral("24"));
    EXPECT_EQ(sb().lab24->caption(), QStringLiteral("24"));
    EXPECT_EQ(m().puasea, 0);
    EXPECT_EQ(m().puaseb, 0);
    EXPECT_EQ(fr().plab[0]->caption(), QStringLiteral("0"));
    EXPECT_EQ(sb().lab[3]->caption(), QStringLiteral("0"));
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(m().playfoulA[i], 0);
        EXPECT_EQ(m().playfoulB[i], 0);
        EXPECT_EQ(m().playpointA[i], 0);
        EXPECT_EQ(m().playpointB[i], 0);
    }
    // The rosters keep their players, redrawn with cleared counts.
    EXPECT_EQ(m().playnameA[2], QStringLiteral("队员3"));
    EXPECT_EQ(sb().na[2]->caption(), QStringLiteral("队员3"));
    EXPECT_EQ(sb().nb[1]->caption(), QStringLiteral("队员2"));
    EXPECT_EQ(sb().nlaba[0]->caption(), QStringLiteral("0"));
    EXPECT_EQ(filledBoxes(0, 0), 0);
    EXPECT_EQ(filledBoxes(1, 1), 0);
    EXPECT_FALSE(m().listA);
    EXPECT_FALSE(m().listB);
    EXPECT_EQ(m().allname, QStringLiteral("联赛"));
    EXPECT_EQ(m().ballxao1, QStringLiteral("张三"));
    EXPECT_EQ(m().delalltime, 600);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(fr().focusWidget(), fr().OK);
    EXPECT_EQ(exits, 0);
}

// The panel was opened before the start; the reset confirmed while the clock runs gives the
// full period length, and the clock counts on from it.
TEST_F(Menu, ResetWhileTheClockRuns) {
    fr().comd2[2]->click();
    start();
    env.advance(3000);
    // 720 s minus the 3 s run gives 717. Confirming restores 720 without pausing, so 2 s later the
    // clock reads 718, shown as 11:58.
    ASSERT_EQ(m().alltime, 717);
    fr().onok->click();
    EXPECT_EQ(m().alltime, 720);
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    env.advance(2000);
    EXPECT_EQ(m().alltime, 718);
    EXPECT_EQ(fr().timelab->caption(), QStringLiteral("11:58"));
}

TEST_F(Menu, CloseRequestAsksTheExitQuestionAndIsRefused) {
    // The window system's close and the platform's close box.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        // Closes the panel left open by the previous pass, so each way must open it again itself.
        fr().NOcommd->click();
        if (way == 0) {
            // close() returning false means the request was refused. The window stays up and shows
            // the exit question instead.
            EXPECT_FALSE(fr().close());
        } else {
            fr().requestClose();
        }
        EXPECT_TRUE(fr().isVisible());
        EXPECT_TRUE(panelShown());
        EXPECT_TRUE(fr().quitask);
        EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否真的要退出？"));
        EXPECT_EQ(exits, 0);
    }
}

TEST_F(Menu, CloseRequestWhileTheClockRunsAndConfirmedExit) {
    start();
    ASSERT_FALSE(fr().comd2[3]->enabled());
    // The exit button is disabled while the clock runs, but a close request still shows the
    // question, and the clock keeps counting behind the panel.
    EXPECT_FALSE(fr().close());
    EXPECT_TRUE(fr().isVisible());
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否真的要退出？"));
    env.advance(2000);
    EXPECT_EQ(m().alltime, 718);

    fr().onok->click();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(sb().isVisible());
    // The end does not run the close request again.
    EXPECT_EQ(fr().labtxt->caption(), QStringLiteral("是否真的要退出？"));
}

TEST_F(Menu, DialogButtonsSetTheSideFlags) {
    struct Row {
        const char* name;
        std::function<platform::PushButton*(Fr1&)> button;
        Flags opened;
    };
    const Row rows[] = {
        {"commd1", [](Fr1& f) { return f.commd1; }, {true, false, false, false, 0}},
        {"commd2", [](Fr1& f) { return f.commd2; }, {false, true, false, false, 0}},
        {"setballcommda(0)", [](Fr1& f) { return f.setballcommda[0]; }, {true, false, false, false, 0}},
        {"setballcommda(1)", [](Fr1& f) { return f.setballcommda[1]; }, {false, true, false, false, 0}},
        {"a1(0)", [](Fr1& f) { return f.a1[0]; }, {true, false, true, false, 0}},
        {"a1(1)", [](Fr1& f) { return f.a1[1]; }, {false, true, false, true, 0}},
        {"onballA1", [](Fr1& f) { return f.onballA1; }, {false, false, false, false, 1}},
        {"onballB2", [](Fr1& f) { return f.onballB2; }, {false, false, false, false, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Every row starts from all flags false and teamside 0, so only what the button itself
        // sets shows in the result.
        m().listA = m().listB = m().subA = m().subB = false;
        m().teamside = 0;
        EXPECT_EQ(opensWith(r.button(fr())), r.opened);
    }
}

TEST_F(Menu, PlayerListButtonsReturnTheFocus) {
    for (platform::PushButton* b :
         {fr().commd1, fr().commd2, fr().setballcommda[0], fr().setballcommda[1], fr().a1[0], fr().a1[1]}) {
        // Focus is moved elsewhere first, so the check proves that closing the dialog returns
        // focus to OK.
        fr().Text1->focus();
        opensWith(b);
        EXPECT_EQ(fr().focusWidget(), fr().OK) << b->caption().toStdString();
    }
}

// "⑤换人" asks for the substitution mode once: the player list drops it when it closes, so
// the next "球员信息" of that side opens in the normal mode.
TEST_F(Menu, SubstitutionThenPlayerListOfSideB) {
    EXPECT_EQ(fr().a1[1]->caption(), QStringLiteral("⑤换人"));
    const Flags sub = opensWith(fr().a1[1]);
    EXPECT_EQ(sub, (Flags{false, true, false, true, 0}));
    const Flags next = opensWith(fr().commd2);
    EXPECT_TRUE(next.listB);
    EXPECT_FALSE(next.listA);
    // The flag drop happens when the dialog closes, so it can only be checked when a dialog was
    // really built; otherwise opensWith reports the flags left after the click.
    if (dialogOpened) {
        EXPECT_FALSE(next.subB);
    }
}

TEST_F(Menu, ClockDialogButtonOnlyOpensTheDialog) {
    EXPECT_EQ(fr().com2->caption(), QStringLiteral("修改"));
    const Flags before = flags();
    fr().com2->click();
    ASSERT_NE(fr().clockDialog, nullptr);
    EXPECT_TRUE(fr().clockDialog->isVisible());
    // The clock dialog is shown without a modal loop, so the side flags stay as they were.
    EXPECT_FALSE(fr().clockDialog->isModalOpen());
    EXPECT_EQ(flags(), before);
}

// The exit keeps the match also while the adjustment dialog's test has the autosave off.
TEST_F(Menu, ExitWritesTheMatchWhileTheAdjustmentTestHasTheAutosaveOff) {
    env.advance(1000);
    fr().openFrset();
    display::frset* d = sb().frsetIfAny();
    ASSERT_NE(d, nullptr);
    // The adjustment dialog's test button turns off Timer5, which drives the autosave. The 5 s
    // that follow therefore write nothing by timer.
    d->shicommd->click();
    ASSERT_FALSE(fr().Timer5.enabled());
    m().numa1 = 42;
    fr().datanum();
    env.advance(5000);  // the dialog stays open meanwhile

    fr().comd2[3]->click();
    QTest::mouseClick(fr().onok, Qt::LeftButton);
    ASSERT_EQ(exits, 1);
    // The exit itself writes the match file with the new score and also writes system.db.
    EXPECT_TRUE(readFile(env.path("data/config.db")).contains("\r\nnuma1=42\r\n"));
    EXPECT_TRUE(QFileInfo::exists(env.path("data/system.db")));
}

namespace {

// What brings another control of the console forward while the panel shows: the clock's keys
// and the tab strip, each as the window system delivers it.
struct Forward {
    const char* name;
    int question;  // the menu button that asked: 2 reset, 3 exit
    std::function<void(QWindow*, QTabBar*)> act;
};

void PrintTo(const Forward& f, std::ostream* os) { *os << f.name; }

// Sends the key through the window, so it takes the path the window system uses to deliver keys.
void key(QWindow* w, Qt::Key k) { QTest::keyClick(w, k); }
void tab(QWindow* w, QTabBar* bar, int i) {
    // Clicks the centre of tab i, with the point mapped from tab-bar coordinates into the window
    // that receives the click.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, bar->mapTo(bar->window(), bar->tabRect(i).center()));
}

// Every case but the last asks the reset question (2); the last asks the exit question (3). The
// settings case moves to tab 1 and back to tab 0.
const Forward kForward[] = {
    {"SpaceStartsTheClock", 2, [](QWindow* w, QTabBar*) { key(w, Qt::Key_Space); }},
    {"SpaceStartsAndPauses", 2,
     [](QWindow* w, QTabBar*) {
         key(w, Qt::Key_Space);
         key(w, Qt::Key_Space);
     }},
    {"EnterStartsTheClock", 2, [](QWindow* w, QTabBar*) { key(w, Qt::Key_Return); }},
    {"SettingsTab", 2,
     [](QWindow* w, QTabBar* b) {
         tab(w, b, 1);
         tab(w, b, 0);
     }},
    {"MatchTab", 2, [](QWindow* w, QTabBar* b) { tab(w, b, 1); }},
    {"AboutTab", 2, [](QWindow* w, QTabBar* b) { tab(w, b, 2); }},
    {"KeyMapTab", 2, [](QWindow* w, QTabBar* b) { tab(w, b, 3); }},
    {"ExitAskedThenSpaceAndATab", 3,
     [](QWindow* w, QTabBar* b) {
         key(w, Qt::Key_Space);
         tab(w, b, 2);
     }},
};

class PanelInFront : public Menu, public ::testing::WithParamInterface<Forward> {};

}  // namespace

TEST_P(PanelInFront, ConfirmStaysWhereItIsClicked) {
    const Forward& f = GetParam();
    QWindow* w = fr().windowHandle();
    QTabBar* bar = fr().Tab1;
    ASSERT_NE(w, nullptr);
    ASSERT_NE(bar, nullptr);
    // A stray click that opens a dialog returns at once instead of waiting for input.
    platform::TestSeam::modal = [](platform::Window&) {};  // a click that misses may open a dialog
    m().numa1 = 30;
    fr().comd2[f.question]->click();
    ASSERT_TRUE(panelShown());

    f.act(w, bar);
    EXPECT_TRUE(panelShown());
    // The confirm button's centre in console coordinates. childAt must find the button or one of
    // its children there, which shows that nothing has been raised over the panel.
    const QPoint confirm = fr().onok->mapTo(&fr(), fr().onok->rect().center());
    QWidget* hit = fr().childAt(confirm);
    EXPECT_TRUE(hit == fr().onok || fr().onok->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");

    // Clicks through the window like a user. An exit question counts one exit, and a reset
    // question clears numa1 and hides the panel.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, confirm);
    if (f.question == 3) {
        EXPECT_EQ(exits, 1);
    } else {
        EXPECT_EQ(m().numa1, 0);  // the reset ran
        EXPECT_FALSE(panelShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, PanelInFront, ::testing::ValuesIn(kForward),
                         [](const ::testing::TestParamInfo<Forward>& i) { return std::string(i.param.name); });
