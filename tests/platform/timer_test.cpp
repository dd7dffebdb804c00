#include <gtest/gtest.h>

#include "support/testenv.h"

using platform::Timer;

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
