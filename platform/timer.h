#pragma once
#include <QtGlobal>
#include <functional>

namespace platform {

class Timer;

// Delivers timer ticks on the UI thread. Times are microseconds of a monotonic clock.
class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    virtual qint64 nowUs() const = 0;
    virtual void arm(Timer* t) = 0;  // t->dueUs() is set; (re)schedule it
    virtual void disarm(Timer* t) = 0;
};

// The engine that new timers use; the real one unless a test installs another.
TimerEngine& timerEngine();
void setTimerEngine(TimerEngine* e);  // nullptr restores the real engine

// A window timer: an interval and an enabled state. Switching it on starts a full interval.
// Periodic ticks are due at fixed multiples of the interval from the start, so they never drift;
// ticks that fall due while the UI thread is held up come late, none is lost. A tick never runs
// again while its own previous run is in progress (a tick that opens a modal box): the deadlines
// that come up in the box's loop are dropped, as Qt's own timers drop them.
class Timer {
public:
    explicit Timer(int intervalMs = 0, std::function<void()> tick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);  // restarts a running timer with a full interval
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);  // on while on changes nothing
    // Switch on with the first tick due after firstMs, later ticks a full interval apart.
    void startAfter(double firstMs);
    // How far the current interval has run, in ms (0 when off).
    double elapsedMs() const;
    // A pause switches the timer off and keeps the part of the current interval already run;
    // resume() switches it on with the rest of that interval, so a pause neither adds nor removes
    // time. Pausing a timer that is off keeps what it kept; resuming one that is on changes
    // nothing. setEnabled and startAfter forget what a pause kept, and so does forgetPause.
    void pause();
    void resume();
    void forgetPause() { keptMs_ = 0; }

    std::function<void()> onTick;

    // For engines.
    qint64 dueUs() const { return due_; }
    quint64 serial() const { return serial_; }
    void fire();

private:
    TimerEngine* engine_;
    int interval_;
    bool enabled_ = false;
    double keptMs_ = 0;  // what a pause kept of the interval (0: a full interval is to come)
    qint64 due_ = 0;
    quint64 serial_;
    Timer** running_ = nullptr;  // while a tick runs: cleared when the timer is destroyed in it
    bool held_ = false;          // a deadline came up while the tick ran
};

// Virtual time for tests: ticks fire only when the test advances the clock,
// in due order, ties in creation order.
class ManualTimerEngine : public TimerEngine {
public:
    qint64 nowUs() const override { return now_; }
    void arm(Timer* t) override;
    void disarm(Timer* t) override;
    void advance(double ms);
    double nowMs() const { return now_ / 1000.0; }

private:
    qint64 now_ = 0;
    std::vector<Timer*> armed_;
};

}  // namespace platform
