#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/casename.h"
#include "support/testenv.h"

using platform::Timer;

namespace {

// The real engine, as the program runs; time read from the same monotonic clock.
class RealTimers : public ::testing::Test {
protected:
    RealTimers() {
        platform::setTimerEngine(nullptr);
        clock.start();
    }
    double ms() const { return clock.nsecsElapsed() / 1e6; }
    // Runs the event loop until done() holds or limitMs have passed.
    void runUntil(const std::function<bool()>& done, double limitMs) {
        const double end = ms() + limitMs;
        while (!done() && ms() < end) {
            QEventLoop loop;
            QTimer::singleShot(5, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    void runFor(double lengthMs) {
        const double end = ms() + lengthMs;
        runUntil([&] { return ms() >= end; }, lengthMs);
    }
    // Holds the thread without serving any event.
    void hold(double lengthMs) {
        const double end = ms() + lengthMs;
        while (ms() < end) QThread::usleep(200);
    }
    QElapsedTimer clock;
};

}  // namespace

TEST(ManualTimers, DueTicksFireInTimeOrderTiesInCreationOrder) {
    TestEnv env;
    std::vector<std::string> log;
    Timer a(300, [&] { log.push_back("a"); });
    Timer b(200, [&] { log.push_back("b"); });
    Timer c(300, [&] { log.push_back("c"); });
    a.setEnabled(true);
    b.setEnabled(true);
    c.setEnabled(true);
    env.advance(600);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c", "b", "a", "b", "c"}));
}

TEST(ManualTimers, OneShotSwitchesItselfOff) {
    TestEnv env;
    int ticks = 0;
    Timer t(1000);
    t.onTick = [&] {
        t.setEnabled(false);
        ++ticks;
    };
    t.setEnabled(true);
    env.advance(5000);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t.enabled());
}

TEST(ManualTimers, SwitchingOnAgainStartsAFullInterval) {
    TestEnv env;
    std::vector<double> at;
    Timer t(1000, [&] { at.push_back(env.clock.nowMs()); });
    t.setEnabled(true);
    env.advance(700);
    t.setEnabled(false);
    t.setEnabled(true);  // restarts at 700
    env.advance(1000);
    EXPECT_EQ(at, (std::vector<double>{1700}));
    t.setEnabled(true);  // on while on changes nothing
    env.advance(1000);
    EXPECT_EQ(at, (std::vector<double>{1700, 2700}));
}

TEST(ManualTimers, StartAfterAndElapsedKeepAPartOfAnInterval) {
    TestEnv env;
    std::vector<double> at;
    Timer t(1000, [&] { at.push_back(env.clock.nowMs()); });
    t.setEnabled(true);
    env.advance(400);
    EXPECT_DOUBLE_EQ(t.elapsedMs(), 400);
    const double run = t.elapsedMs();
    t.setEnabled(false);
    env.advance(5000);
    t.startAfter(1000 - run);
    env.advance(1600);
    EXPECT_EQ(at, (std::vector<double>{6000, 7000}));
}

TEST(ManualTimers, TickThatRestartsTimerGetsAFreshInterval) {
    TestEnv env;
    std::vector<double> at;
    Timer t(500);
    t.onTick = [&] {
        at.push_back(env.clock.nowMs());
        t.setInterval(300);
    };
    t.setEnabled(true);
    env.advance(1200);
    EXPECT_EQ(at, (std::vector<double>{500, 800, 1100}));
}

// A tick that runs a nested loop (a modal box) is not entered again from that loop; the
// deadlines that come up meanwhile are dropped and the next tick keeps to the interval's grid.
// Other timers tick on inside the loop.
TEST(ManualTimers, TickIsNotEnteredAgainFromItsOwnNestedLoop) {
    TestEnv env;
    std::vector<double> at, other;
    int depth = 0, deepest = 0;
    Timer t(1000);
    t.onTick = [&] {
        at.push_back(env.clock.nowMs());
        deepest = std::max(deepest, ++depth);
        if (at.size() == 1) env.advance(2500);  // the box stays open for 2.5 s
        --depth;
    };
    Timer o(600, [&] { other.push_back(env.clock.nowMs()); });
    t.setEnabled(true);
    o.setEnabled(true);
    env.advance(5500);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(at, (std::vector<double>{1000, 4000, 5000}));
    EXPECT_EQ(other, (std::vector<double>{600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400}));
    EXPECT_TRUE(t.enabled());
}

TEST(ManualTimers, TimerDestroyedInsideItsOwnNestedLoop) {
    TestEnv env;
    auto t = std::make_unique<Timer>(1000);
    int ticks = 0;
    Timer killer(1500, [&] { t.reset(); });
    t->onTick = [&] {
        ++ticks;
        env.advance(1000);  // the killer fires in here
    };
    t->setEnabled(true);
    killer.setEnabled(true);
    env.advance(4000);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(t, nullptr);
}

// A pause keeps the part of the interval already run and resume() runs the rest, so the ticks
// after a resume come exactly as many milliseconds late as the pause lasted. Every case uses a
// 1000 ms timer from 0 and lists the ticks it sees.
struct PauseCase {
    const char* name;
    std::function<void(Timer&, TestEnv&)> steps;
    std::vector<double> ticks;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class Pauses : public ::testing::TestWithParam<PauseCase> {};

TEST_P(Pauses, KeepThePartOfTheIntervalAlreadyRun) {
    TestEnv env;
    std::vector<double> at;
    Timer t(1000, [&] { at.push_back(env.clock.nowMs()); });
    GetParam().steps(t, env);
    EXPECT_EQ(at, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Timer, Pauses,
                         ::testing::Values(PauseCase{"resume runs the rest of the paused interval",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.setEnabled(true);
                                                         env.advance(400);
                                                         t.pause();
                                                         EXPECT_FALSE(t.enabled());
                                                         env.advance(5000);
                                                         t.resume();
                                                         EXPECT_TRUE(t.enabled());
                                                         env.advance(1700);
                                                     },
                                                     {6000, 7000}},
                                           PauseCase{"a pause while off keeps what the first kept",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.setEnabled(true);
                                                         env.advance(300);
                                                         t.pause();
                                                         env.advance(1000);
                                                         t.pause();
                                                         env.advance(1000);
                                                         t.resume();
                                                         env.advance(1800);
                                                     },
                                                     {3000, 4000}},
                                           PauseCase{"resume while running changes nothing",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.setEnabled(true);
                                                         env.advance(400);
                                                         t.resume();
                                                         env.advance(1700);
                                                     },
                                                     {1000, 2000}},
                                           PauseCase{"switching off forgets the pause",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.setEnabled(true);
                                                         env.advance(400);
                                                         t.pause();
                                                         t.setEnabled(false);
                                                         t.resume();
                                                         env.advance(2100);
                                                     },
                                                     {1400, 2400}},
                                           PauseCase{"forgetPause forgets it and leaves the timer off",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.setEnabled(true);
                                                         env.advance(400);
                                                         t.pause();
                                                         t.forgetPause();
                                                         EXPECT_FALSE(t.enabled());
                                                         t.resume();
                                                         env.advance(2100);
                                                     },
                                                     {1400, 2400}},
                                           // Paused with its tick due but not yet run (the thread was busy): that tick
                                           // comes on resume, not a whole interval later.
                                           PauseCase{"a tick due at the pause comes at once on resume",
                                                     [](Timer& t, TestEnv& env) {
                                                         t.startAfter(0);
                                                         t.pause();
                                                         env.advance(3000);
                                                         t.resume();
                                                         env.advance(1500);
                                                     },
                                                     {3000, 4000}}),
                         [](const auto& info) { return casename::words(info.param.name); });

// Over a few seconds the tick count follows the monotonic clock: no tick is early, none is lost
// and the period does not creep.
TEST_F(RealTimers, PeriodicTimerKeepsItsPeriodWithoutDrift) {
    int ticks = 0;
    Timer t(20, [&] { ++ticks; });
    const double start = ms();
    t.setEnabled(true);
    runFor(3000);
    const double expected = (ms() - start) / 20;
    EXPECT_NEAR(ticks, expected, 3 + expected * 0.02);
}

// Ticks that fall due while another handler holds the thread come late, not never.
TEST_F(RealTimers, TicksDelayedByABusyThreadAreNotLost) {
    int ticks = 0;
    Timer t(20, [&] { ++ticks; });
    int holds = 0;
    Timer busy(700, [&] {
        if (++holds <= 3) hold(250);  // the last ends well before the count is taken
    });
    const double start = ms();
    t.setEnabled(true);
    busy.setEnabled(true);
    runFor(3000);
    const double expected = (ms() - start) / 20;
    EXPECT_NEAR(ticks, expected, 3 + expected * 0.02);
}

TEST_F(RealTimers, StoppedAndRestartedTimerStartsAFullInterval) {
    std::vector<double> at;
    Timer t(300, [&] { at.push_back(ms()); });
    t.setEnabled(true);
    hold(150);
    t.setEnabled(false);
    t.setEnabled(true);
    const double restart = ms();
    runUntil([&] { return at.size() >= 2; }, 5000);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_GE(at[0] - restart, 299.0);  // not at the first start's deadline, 150 ms from here
    EXPECT_GE(at[1] - restart, 599.0);

    t.setEnabled(false);
    runFor(700);
    EXPECT_EQ(at.size(), 2u);
}

// A tick that runs a nested loop (a modal box) for a second is not entered again from it, while
// other timers tick on in that loop; afterwards no burst of held-back ticks follows.
TEST_F(RealTimers, TickRunningANestedLoopIsNotEnteredAgain) {
    std::vector<double> at;
    int depth = 0, deepest = 0, otherInside = 0;
    double runEnd = 0;
    Timer t(100);
    t.onTick = [&] {
        at.push_back(ms());
        deepest = std::max(deepest, ++depth);
        if (at.size() == 1) {
            QEventLoop box;
            QTimer::singleShot(1000, Qt::PreciseTimer, &box, &QEventLoop::quit);
            box.exec();
            runEnd = ms();
        }
        --depth;
    };
    Timer other(100, [&] { otherInside += depth; });
    t.setEnabled(true);
    other.setEnabled(true);
    runUntil([&] { return runEnd > 0 && ms() >= runEnd + 500; }, 10000);
    ASSERT_GT(runEnd, 0);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(otherInside, 5);
    int soonAfter = 0;
    for (double a : at) soonAfter += a >= runEnd && a < runEnd + 100;
    EXPECT_LE(soonAfter, 2);
    EXPECT_GE(at.size(), 4u);  // it goes on ticking
}
