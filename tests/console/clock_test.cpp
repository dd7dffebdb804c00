#include <vector>

#include "consoletest.h"

using console::Fr1;
using console::match;

namespace {

const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);

}  // namespace

class ClockTest : public ConsoleTest {
protected:
    void SetUp() override { make(); }
    Fr1& f() { return *console; }
    // Sets the time left as the clock dialog does: a new value, then the redraw.
    void setTime(int seconds) {
        match().alltime = qint16(seconds);
        f().btime();
    }
    // Both clocks always show the same text; returns it.
    QString shown() {
        EXPECT_EQ(f().board().timelab->caption(), f().timelab->caption());
        return f().timelab->caption();
    }
    bool running() const { return console->Timer1.enabled() || console->Timer2.enabled(); }
};

TEST_F(ClockTest, MinutesAndSecondsText) {
    const std::pair<int, const char*> rows[] = {
        {720, "12:00"}, {65, "01:05"},    {60, "01:00"},     {599, "09:59"},
        {600, "10:00"}, {6000, "100:00"}, {32767, "546:07"},
    };
    for (auto [seconds, text] : rows) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(f().sstime(qint16(seconds)), QString::fromUtf8(text));
        EXPECT_EQ(shown(), QString::fromUtf8(text));
    }
}

TEST_F(ClockTest, RedrawBelowAMinuteShowsTheWholeSecond) {
    const std::pair<int, const char*> rows[] = {{59, "59.0"}, {45, "45.0"}, {9, "9.0"}, {0, "0.0"}};
    for (auto [seconds, text] : rows) {
        SCOPED_TRACE(seconds);
        setTime(seconds);
        EXPECT_EQ(shown(), QString::fromUtf8(text));
        EXPECT_EQ(f().tenths, 1);
    }
}

// With the shot clock in use but switched off, the redraw below a minute puts the game clock's
// text on the console's shot-clock label as well; in every other case that label keeps its text.
TEST_F(ClockTest, RedrawCopiesTheClockOntoTheSwitchedOffShotClock) {
    struct Row {
        int seconds, useShotClock;
        bool off24;
        const char* lab24;
    };
    const Row rows[] = {
        {45, 1, true, "45.0"}, {9, 1, true, "9.0"}, {45, 0, true, "24"}, {45, 1, false, "24"}, {90, 1, true, "24"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.seconds);
        f().lab24->setCaption(QStringLiteral("24"));
        f().Ch24->setValue(r.useShotClock);
        f().off24 = r.off24;
        setTime(r.seconds);
        EXPECT_EQ(f().lab24->caption(), QString::fromUtf8(r.lab24));
    }
}

// What the clocks show at each moment after the start, in real milliseconds.
struct Run {
    const char* name;
    int from;                                           // seconds left, set before the start
    std::vector<std::pair<double, const char*>> steps;  // advance by, then expect
};

class ClockRunTest : public ClockTest, public ::testing::WithParamInterface<Run> {};

TEST_P(ClockRunTest, ShowsRealTime) {
    setTime(GetParam().from);
    f().OK->click();
    double at = 0;
    for (auto [ms, text] : GetParam().steps) {
        env.advance(ms);
        at += ms;
        SCOPED_TRACE(at);
        EXPECT_EQ(shown(), QString::fromUtf8(text));
        EXPECT_FALSE(f().Timer1.enabled() && f().Timer2.enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ClockRunTest,
    ::testing::Values(
        Run{"from720", 720, {{999, "12:00"}, {1, "11:59"}, {1000, "11:58"}}},
        // 01:00 stands for one tenth only: the last minute starts at once.
        Run{"from61",
            61,
            {{999, "01:01"}, {1, "01:00"}, {99, "01:00"}, {1, "59.9"}, {100, "59.8"}, {800, "59.0"}, {100, "58.9"}}},
        Run{"exactly60", 60, {{0, "01:00"}, {99, "01:00"}, {1, "59.9"}, {900, "59.0"}, {100, "58.9"}}},
        // After the redraw the current second stands at .0 for one more tick.
        Run{"from45AfterRedraw", 45, {{0, "45.0"}, {100, "45.0"}, {100, "44.9"}, {100, "44.8"}}},
        Run{"lastSeconds",
            10,
            {{100, "10.0"}, {100, "9.9"}, {8900, "1.0"}, {100, "0.9"}, {800, "0.1"}, {100, "0.0"}, {100, "0.0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// No drift: from 70 s "0.0" comes exactly 70 s after the start, with the tenths at 100 ms all the way.
TEST_F(ClockTest, PeriodLastsItsLengthInRealTime) {
    setTime(70);
    f().OK->click();
    env.advance(69999);
    EXPECT_EQ(shown(), QStringLiteral("0.1"));
    env.advance(1);
    EXPECT_EQ(shown(), QStringLiteral("0.0"));
    EXPECT_EQ(f().Timer2.interval(), 100);
}

TEST_F(ClockTest, StartAndPauseColoursCaptionsAndLocks) {
    setTime(300);
    struct Row {
        const char* caption;
        QColor colour;
        bool locked;
    };
    const Row rows[] = {{"暂停", kGreen, true}, {"开始", kRed, false}, {"暂停", kGreen, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        f().Tab1->select(0);
        f().OK->click();
        EXPECT_EQ(f().OK->caption(), QString::fromUtf8(r.caption));
        EXPECT_EQ(f().OK->backColor(), r.colour);
        EXPECT_EQ(f().OK->foreColor(), QColor(Qt::white));
        EXPECT_EQ(f().timelab->foreColor(), r.colour);
        EXPECT_EQ(f().board().timelab->foreColor(), r.colour);
        EXPECT_EQ(running(), r.locked);
        for (int i : {1, 2, 3}) EXPECT_EQ(f().comd2[i]->enabled(), !r.locked) << i;
        if (f().offsound[3]) {
            EXPECT_EQ(f().offsound[3]->enabled(), !r.locked);
        }
        // Start and pause both bring the match page to the front.
        EXPECT_EQ(f().Tab1->selectedKey(), QStringLiteral("ball"));
        EXPECT_GT(f().children().indexOf(f().F2), f().children().indexOf(f().F1));
    }
}

TEST_F(ClockTest, WhistleOnlyWhileItIsNotMuted) {
    setTime(300);
    f().OK->click();
    EXPECT_EQ(env.sounds.size(), 1);
    f().Timer10.setEnabled(true);
    f().OK->click();
    EXPECT_EQ(env.sounds.size(), 1);
}

TEST_F(ClockTest, StartRefusedAtTheEndOrBelowZero) {
    const std::pair<int, int> rows[] = {{-1, 1}, {-30, 10}, {0, 10}};  // time left, tenths
    for (auto [seconds, tenths] : rows) {
        SCOPED_TRACE(seconds);
        match().alltime = qint16(seconds);
        f().tenths = qint16(tenths);
        const auto sounds = env.sounds.size();
        f().OK->click();
        EXPECT_EQ(f().OK->caption(), QStringLiteral("开始"));
        EXPECT_FALSE(running());
        EXPECT_EQ(env.sounds.size(), sounds);
        EXPECT_EQ(f().Tab1->selectedIndex(), 0);
    }
}

// A pause keeps what has run of the current second or tenth; the restart runs only the rest.
struct PauseCase {
    const char* name;
    int from;
    double runBefore;  // ms from the start to the pause
    const char* atPause;
    double restBefore;  // ms after the restart that still show atPause
    const char* next;
};

class ClockPauseTest : public ClockTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ClockPauseTest, KeepsTheFraction) {
    const PauseCase& c = GetParam();
    setTime(c.from);
    f().OK->click();
    env.advance(c.runBefore);
    f().OK->click();
    EXPECT_EQ(shown(), QString::fromUtf8(c.atPause));
    EXPECT_FALSE(running());
    env.advance(7000);
    EXPECT_EQ(shown(), QString::fromUtf8(c.atPause));
    f().OK->click();
    env.advance(c.restBefore);
    EXPECT_EQ(shown(), QString::fromUtf8(c.atPause));
    env.advance(1);
    EXPECT_EQ(shown(), QString::fromUtf8(c.next));
}

INSTANTIATE_TEST_SUITE_P(Pauses, ClockPauseTest,
                         ::testing::Values(PauseCase{"seconds", 100, 1300, "01:39", 699, "01:38"},
                                           PauseCase{"tenths", 50, 4840, "45.3", 59, "45.2"},
                                           PauseCase{"onATick", 100, 2000, "01:38", 999, "01:37"},
                                           PauseCase{"justAfterTheLastMinuteBegan", 61, 1030, "01:00", 69, "59.9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockTest, RedrawAfterAPauseStartsAFreshSecond) {
    setTime(100);
    f().OK->click();
    env.advance(1300);
    f().OK->click();
    setTime(200);  // the clock dialog
    f().OK->click();
    env.advance(999);
    EXPECT_EQ(shown(), QStringLiteral("03:20"));
    env.advance(1);
    EXPECT_EQ(shown(), QStringLiteral("03:19"));
}

// The clock dialog raises the time left above a minute while the tenths run.
TEST_F(ClockTest, TenthsGiveWayToSecondsWhenTimeIsRaised) {
    setTime(30);
    f().OK->click();
    env.advance(250);
    setTime(90);
    EXPECT_EQ(shown(), QStringLiteral("01:30"));
    env.advance(50);  // the next tenths tick hands over without a redraw
    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_FALSE(f().Timer2.enabled());
    EXPECT_EQ(shown(), QStringLiteral("01:30"));
    env.advance(1000);
    EXPECT_EQ(shown(), QStringLiteral("01:29"));
    f().OK->click();
    EXPECT_FALSE(running());
}

class PeriodEndTest : public ClockTest {
protected:
    // Runs the clock from 1 s to the horn; returns with the clock at "0.0" and the horn sounding.
    void runToHorn() {
        match().delalltime = 300;
        setTime(1);
        f().OK->click();
        env.advance(1100);  // "1.0" once more, then 0.9 .. 0.1, then 0.0
    }
};

TEST_F(PeriodEndTest, ZeroStopsTheClockAndMarksTheEnd) {
    match().allfan1 = 4;
    match().allfan2 = 5;
    runToHorn();
    EXPECT_EQ(shown(), QStringLiteral("0.0"));
    EXPECT_EQ(f().board().timelab->foreColor(), kRed);
    EXPECT_EQ(f().timelab->foreColor(), kGreen);
    ASSERT_NE(f().board().L2[1], nullptr);
    EXPECT_EQ(f().board().L2[1]->borderColor(), kRed);
    EXPECT_TRUE(f().Timer4.enabled());
    EXPECT_TRUE(env.sounds.size() >= 2);  // whistle, then horn

    env.advance(100);  // the final tick
    EXPECT_EQ(shown(), QStringLiteral("0.0"));
    EXPECT_EQ(f().tenths, 10);
    EXPECT_FALSE(running());
    EXPECT_EQ(f().OK->caption(), QStringLiteral("暂停"));
    for (int i : {1, 2, 3}) EXPECT_FALSE(f().comd2[i]->enabled());

    // The button does nothing until the next period is set up.
    const auto sounds = env.sounds.size();
    f().OK->click();
    EXPECT_EQ(f().OK->caption(), QStringLiteral("暂停"));
    EXPECT_EQ(env.sounds.size(), sounds);

    env.advance(4899);
    EXPECT_EQ(f().sun, 1);
    env.advance(1);  // five seconds after the horn
    EXPECT_EQ(f().sun, 2);
    EXPECT_EQ(f().numlab->text(), QStringLiteral("[第二节]"));
    EXPECT_EQ(f().Co1->text(), QStringLiteral("[第二节]"));
    EXPECT_EQ(match().alltime, 300);
    EXPECT_EQ(shown(), QStringLiteral("05:00"));
    EXPECT_EQ(f().OK->caption(), QStringLiteral("开始"));
    EXPECT_EQ(f().OK->backColor(), kRed);
    EXPECT_EQ(f().timelab->foreColor(), kYellow);
    EXPECT_EQ(f().board().timelab->foreColor(), kRed);
    EXPECT_EQ(f().board().L2[1]->borderColor(), kGreen);
    EXPECT_EQ(match().allfan1, 0);
    EXPECT_EQ(match().allfan2, 0);
    for (auto* d : f().denumlab)
        if (d) {
            EXPECT_EQ(d->caption(), QStringLiteral("0"));
        }
    for (int i : {1, 2, 3}) EXPECT_TRUE(f().comd2[i]->enabled());
    EXPECT_FALSE(f().Timer4.enabled());
    EXPECT_FALSE(running());

    // The new period starts as any other.
    f().OK->click();
    env.advance(1000);
    EXPECT_EQ(shown(), QStringLiteral("04:59"));
}

TEST_F(PeriodEndTest, PauseBetweenHornAndFinalTickStillSetsUpTheNextPeriod) {
    runToHorn();
    f().OK->click();
    EXPECT_FALSE(running());
    EXPECT_EQ(f().OK->caption(), QStringLiteral("开始"));
    EXPECT_EQ(f().tenths, 0);  // stopped on the horn's tick, so the button still starts it
    f().OK->click();
    env.advance(100);  // the final tick runs after all
    EXPECT_EQ(shown(), QStringLiteral("0.0"));
    EXPECT_EQ(f().tenths, 10);
    EXPECT_FALSE(running());
    EXPECT_EQ(f().OK->caption(), QStringLiteral("暂停"));
    env.advance(4900);
    EXPECT_EQ(f().sun, 2);
    EXPECT_EQ(shown(), QStringLiteral("05:00"));
}

struct NextPeriod {
    int from, to;
    bool swapped;
};

class NextPeriodTest : public ClockTest, public ::testing::WithParamInterface<NextPeriod> {};

TEST_P(NextPeriodTest, RisesToFourAndSwapsSidesAfterTheSecond) {
    const NextPeriod& c = GetParam();
    f().numlab->setText(Fr1::periodText(c.from));
    const QString a = match().ballname1, b = match().ballname2;
    match().numa1 = 7;
    match().puasea = 2;
    f().Timer4.setEnabled(true);
    env.advance(5000);
    EXPECT_EQ(f().sun, c.to);
    EXPECT_EQ(f().numlab->text(), Fr1::periodText(c.to));
    EXPECT_EQ(f().Co1->text(), Fr1::periodText(c.to));
    EXPECT_EQ(match().ballname1, c.swapped ? b : a);
    EXPECT_EQ(match().ballname2, c.swapped ? a : b);
    EXPECT_EQ(match().alltime, match().delalltime);
    EXPECT_EQ(match().puasea + match().puaseb, 2);  // time-outs untouched (they may have changed sides)
    EXPECT_EQ(match().numa1 + match().numb1, 7);
}

INSTANTIATE_TEST_SUITE_P(Periods, NextPeriodTest,
                         ::testing::Values(NextPeriod{1, 2, false}, NextPeriod{2, 3, true}, NextPeriod{3, 4, false},
                                           NextPeriod{4, 4, false}),
                         [](const auto& info) { return "period" + std::to_string(info.param.from); });

TEST_F(ClockTest, PeriodListSetsOnlyThePeriod) {
    setTime(300);
    f().OK->click();
    env.advance(1500);
    match().allfan1 = 3;
    for (int p : {3, 1, 4, 2}) {
        SCOPED_TRACE(p);
        f().numlab->setText(Fr1::periodText(p));
        EXPECT_EQ(f().sun, p);
        EXPECT_EQ(f().Co1->text(), Fr1::periodText(p));
        EXPECT_EQ(f().board().lab[6]->caption(), Fr1::periodText(p));
        EXPECT_EQ(f().focusWidget(), f().OK);
    }
    EXPECT_TRUE(f().Timer1.enabled());
    EXPECT_EQ(match().alltime, 299);
    EXPECT_EQ(match().allfan1, 3);
    f().numlab->setText(QStringLiteral("[第五节]"));  // no such item
    EXPECT_EQ(f().sun, 2);
}

TEST_F(ClockTest, PeriodLengthIntoTheSettingsBoxes) {
    const std::tuple<int, const char*, const char*> rows[] = {
        {720, "12", "0"}, {95, "1", "35"}, {60, "1", "0"}, {59, "0", "59"},
        {45, "0", "45"},  {0, "0", "0"},   {-5, "0", "0"},
    };
    for (auto [length, minutes, seconds] : rows) {
        SCOPED_TRACE(length);
        match().delalltime = qint16(length);
        f().detime();
        EXPECT_EQ(f().settxt[0]->text(), QString::fromUtf8(minutes));
        EXPECT_EQ(f().settxt[1]->text(), QString::fromUtf8(seconds));
    }
}
