/*
 * Checks the console's shot clock, with the fixture switching the feature on: the six in14
 * buttons, how the shot clock follows the game clock, expiry, and switching itself off when the
 * game clock has less left. Most tests advance time with env.advance and read the shot clock from
 * the console label lab24 and the board label; Timer7 enabled means it is counting. The last test
 * runs on the program's own timers instead, with a message box held open.
 */
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "matchpagetest.h"

namespace {

class ShotClock : public MatchPageTest {
protected:
    void SetUp() override {
        MatchPageTest::SetUp();
        enableShotClock();
    }
    // The two labels can differ: +w changes only the console one, and while switched off the board
    // shows nothing and the console 0.
    QString console24() { return fr().lab24->caption(); }
    QString board24() { return sb().lab24->caption(); }
    bool running() { return fr().Timer7.enabled(); }
    void startGame() {
        fr().OK_Click();
        ASSERT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    }
    // True when all six in14 buttons share the given enabled state.
    bool allButtons(bool enabled) {
        for (auto* b : fr().in14)
            if (b->enabled() != enabled) return false;
        return true;
    }
};

// The index order used throughout: 0 resets to 14, 1 to 24, 2 starts, 3 adds, 4 takes away, 5
// pauses; start and pause both begin visible.
TEST_F(ShotClock, ButtonsHaveTheirCaptionsAndPlaces) {
    const char* captions[6] = {"14秒 A", "24秒 D", "开始 S", "+w", "-X", "暂停 S"};
    const float places[6][2] = {{0, 90}, {1740, 90}, {1005, 480}, {630, 570}, {1590, 570}, {1000, 510}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fr().in14[i]->caption(), QString::fromUtf8(captions[i])) << i;
        EXPECT_EQ(fr().in14[i]->left(), places[i][0]) << i;
        EXPECT_EQ(fr().in14[i]->top(), places[i][1]) << i;
        EXPECT_EQ(fr().in14[i]->parentWidget(), fr().F8) << i;
    }
    EXPECT_TRUE(fr().in14[2]->visible());
    EXPECT_TRUE(fr().in14[5]->visible());
}

// Without the fixture the feature starts off (Ch24 clear): each of the six buttons only shows the
// information box, leaving time24 at 24 and Timer7 stopped.
TEST(ShotClockOff, EveryButtonAsksToEnableTheFeature) {
    TestEnv env;
    FontFolder fonts{true};
    console::resetMatch();
    console::Fr1 f;
    ASSERT_EQ(f.Ch24->value(), 0);
    for (int i = 0; i < 6; ++i) {
        env.messages.clear();
        f.in14_Click(i);
        ASSERT_EQ(env.messages.size(), 1u) << i;
        EXPECT_EQ(env.messages[0].title, QStringLiteral("提示"));
        EXPECT_EQ(env.messages[0].text,
                  QStringLiteral("24秒功能未启用！若需要启动该功能，设置 - 勾上启用24秒功能选项！"));
        EXPECT_EQ(env.messages[0].icon, platform::Icon::Information);
    }
    EXPECT_EQ(console::match().time24, 24);
    EXPECT_FALSE(f.Timer7.enabled());
}

// The shot clock's start button alone does nothing; it runs once the game clock starts, hiding
// start, showing pause, locking Ch24 and turning green, and pausing the game stops it in red.
TEST_F(ShotClock, StartNeedsTheGameClock) {
    fr().in14_Click(2);
    EXPECT_FALSE(running());
    startGame();
    EXPECT_TRUE(running());
    EXPECT_FALSE(fr().in14[2]->visible());
    EXPECT_TRUE(fr().in14[5]->visible());
    EXPECT_FALSE(fr().Ch24->enabled());
    EXPECT_EQ(fr().lab24->foreColor(), kGreen);
    EXPECT_EQ(sb().lab24->foreColor(), kGreen);
    fr().OK_Click();  // pause
    EXPECT_FALSE(running());
    EXPECT_TRUE(fr().in14[2]->visible());
    EXPECT_FALSE(fr().in14[5]->visible());
    EXPECT_TRUE(fr().Ch24->enabled());
    EXPECT_EQ(sb().lab24->foreColor(), kRed);
}

// 7 s from 24 leaves 17; 14 keeps counting from the new value, while 24 both resets and stops.
TEST_F(ShotClock, ResetsWhileRunning) {
    startGame();
    env.advance(7000);
    ASSERT_EQ(board24(), "17");
    fr().in14_Click(0);
    EXPECT_EQ(console24(), "14");
    EXPECT_EQ(board24(), "14");
    EXPECT_TRUE(running());
    env.advance(1000);
    EXPECT_EQ(board24(), "13");
    fr().in14_Click(1);
    EXPECT_EQ(board24(), "24");
    EXPECT_FALSE(running());
    EXPECT_EQ(sb().lab24->foreColor(), kRed);
}

// After 24 s it shows a red 0, plays 24s.wav and stops; one second later it is back at 24 and
// ready to start, while the game clock runs on, 25 s below 720.
TEST_F(ShotClock, ExpiryShowsRedZeroThenPausesAtTwentyFour) {
    startGame();
    played();
    env.advance(23000);
    EXPECT_EQ(board24(), "1");
    env.advance(1000);
    EXPECT_EQ(console24(), "0");
    EXPECT_EQ(board24(), "0");
    EXPECT_EQ(sb().lab24->foreColor(), kRed);
    EXPECT_EQ(fr().lab24->foreColor(), kRed);
    EXPECT_EQ(played(), QStringList{sound("24s.wav")});
    EXPECT_TRUE(fr().Timer10.enabled());
    EXPECT_FALSE(running());
    EXPECT_TRUE(fr().in14[5]->visible());
    EXPECT_FALSE(fr().Ch24->enabled());
    env.advance(1000);
    EXPECT_EQ(board24(), "24");
    EXPECT_EQ(console24(), "24");
    EXPECT_EQ(sb().lab24->foreColor(), kRed);
    EXPECT_FALSE(running());
    EXPECT_TRUE(fr().in14[2]->visible());
    EXPECT_FALSE(fr().in14[5]->visible());
    EXPECT_TRUE(fr().Ch24->enabled());
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));  // the game clock runs on
    EXPECT_EQ(m().alltime, 720 - 25);
}

// 20 s on the game clock is below 24, so the feature switches itself off: console 0, board blank,
// every button and F8 disabled, and so it stays as time passes. Once alltime is raised to 100 the
// next 100 ms brings it back at 24, stopped.
TEST_F(ShotClock, SwitchOffBelowTheGameClockAndBackOn) {
    m().alltime = 20;
    fr().btime();
    startGame();  // the start is refused: 20 s left is below 24
    EXPECT_TRUE(fr().off24);
    fr().in14_Click(1);
    EXPECT_EQ(console24(), "0");
    EXPECT_EQ(board24(), "");
    EXPECT_TRUE(allButtons(false));
    EXPECT_FALSE(fr().F8->enabled());
    env.advance(3000);
    EXPECT_TRUE(allButtons(false));
    EXPECT_EQ(board24(), "");
    // The clock-setting dialog raises the running clock above the shot clock.
    m().alltime = 100;
    env.advance(100);
    EXPECT_FALSE(fr().off24);
    EXPECT_TRUE(allButtons(true));
    EXPECT_TRUE(fr().F8->enabled());
    EXPECT_EQ(console24(), "24");
    EXPECT_EQ(board24(), "24");
    EXPECT_FALSE(running());
}

// Lowered below the running shot clock, the game clock switches it off at the next tick and time24
// goes back to 24.
TEST_F(ShotClock, RunningShotClockAboveGameClockSwitchesOffAtItsTick) {
    m().alltime = 30;
    fr().btime();
    startGame();
    m().time24 = 10;
    m().alltime = 9;  // the clock-setting dialog lowers it
    env.advance(1000);
    EXPECT_TRUE(fr().off24);
    EXPECT_EQ(board24(), "");
    EXPECT_EQ(console24(), "0");
    EXPECT_FALSE(running());
    EXPECT_EQ(m().time24, 24);
}

// +w raises time24 and the console label only; the board keeps 24 even after a 24 reset, and at
// 32767 time24 does not rise further.
TEST_F(ShotClock, PlusWWritesOnlyTheConsoleLabel) {
    fr().in14_Click(3);
    EXPECT_EQ(console24(), "25");
    EXPECT_EQ(board24(), "24");
    fr().in14_Click(1);
    EXPECT_EQ(board24(), "24");
    m().time24 = 32767;
    fr().in14_Click(3);
    EXPECT_EQ(m().time24, 32767);
}

// Thirty takes from 24 stop at 0; starting then expires at the first tick.
TEST_F(ShotClock, MinusXToZeroThenStartExpiresAtFirstTick) {
    for (int i = 0; i < 30; ++i) fr().in14_Click(4);
    EXPECT_EQ(m().time24, 0);
    EXPECT_EQ(console24(), "0");
    startGame();
    played();
    EXPECT_TRUE(running());
    env.advance(1000);
    EXPECT_EQ(board24(), "0");
    EXPECT_EQ(played(), QStringList{sound("24s.wav")});
    EXPECT_FALSE(running());
}

// Pausing at 1600 ms keeps the 600 ms already run of that second, so after the restart 400 ms more
// complete it: 23 at 399 ms, 22 at 400.
TEST_F(ShotClock, PauseKeepsThePartOfTheSecondAlreadyRun) {
    startGame();
    env.advance(1600);
    ASSERT_EQ(board24(), "23");
    fr().OK_Click();  // pause after 600 ms of the second
    env.advance(5000);
    startGame();
    env.advance(399);
    EXPECT_EQ(board24(), "23");
    env.advance(1);
    EXPECT_EQ(board24(), "22");
}

// With the game clock at 0 the buttons change nothing and show no message.
TEST_F(ShotClock, GameClockAtZeroRefusesEveryButton) {
    m().alltime = 0;
    fr().in14_Click(3);
    fr().in14_Click(0);
    EXPECT_EQ(m().time24, 24);
    EXPECT_TRUE(env.messages.empty());
}

// A 14 s reset with only 10 s on the game clock switches the feature off instead.
TEST_F(ShotClock, FourteenWithLessOnTheGameClockSwitchesOff) {
    m().alltime = 10;
    fr().in14_Click(0);
    EXPECT_TRUE(fr().off24);
    EXPECT_EQ(m().time24, 24);
    EXPECT_EQ(board24(), "");
}

// The feature switched off in the second after expiry: the tick that ends that second asks
// once, however long the operator leaves the box open, on the timers the program runs on.
TEST(ShotClockExpiry, FeatureSwitchedOffAfterExpiryAsksOnceWhileTheBoxStaysOpen) {
    TestEnv env;
    FontFolder fonts{true};
    console::resetMatch();
    platform::setTimerEngine(nullptr);
    QElapsedTimer clock;
    clock.start();
    bool open = false;
    qint64 closedAt = -1;
    // The first box spins a nested event loop for 2.5 s, so timers keep firing while it is open;
    // any further box would be recorded and answered at once, which the single-message check below
    // would catch.
    env.answer = [&](const platform::MessageRecord&) {
        if (!open) {  // the operator reads the first box for 2.5 s; later ones are answered at once
            open = true;
            QEventLoop box;
            QTimer::singleShot(2500, &box, &QEventLoop::quit);
            box.exec();
            open = false;
            closedAt = clock.elapsed();
        }
        return platform::Answer::Ok;
    };
    console::Fr1 f;
    f.Ch24->setValue(1);
    f.OK_Click();
    ASSERT_TRUE(f.Timer7.enabled());
    console::match().time24 = 0;
    // time24 at 0 makes this call the expiry, and Timer8 must be running after it.
    f.on24set();  // expiry: the second after it has begun
    ASSERT_TRUE(f.Timer8.enabled());
    f.chst3->setValue(0);  // "显示24秒" cleared in that second
    ASSERT_EQ(f.Ch24->value(), 0);

    // Waits in 10 ms steps until 1.5 s after the box closed, so any later tick could still ask
    // again, giving up after 15 s if no box ever appears.
    while ((closedAt < 0 || clock.elapsed() < closedAt + 1500) && clock.elapsed() < 15000) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    ASSERT_GE(closedAt, 0);
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].text, QStringLiteral("24秒功能未启用！若需要启动该功能，设置 - 勾上启用24秒功能选项！"));
    // Afterwards Timer8 has stopped and the console label is back at 24, as after a normal expiry.
    EXPECT_FALSE(f.Timer8.enabled());
    EXPECT_EQ(f.lab24->caption(), QStringLiteral("24"));
    EXPECT_EQ(f.OK->caption(), QStringLiteral("暂停"));  // the game clock ran on behind the box
    EXPECT_LT(console::match().alltime, 720);
}

}  // namespace
