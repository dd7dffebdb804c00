/*
 * Runs window timers over an exchangeable engine. A Timer keeps its own due time and asks its
 * engine to arm or disarm it, and the engine calls fire when that time comes. The real engine
 * backs each armed timer with a single-shot Qt timer; the manual one fires timers only when a test
 * advances its clock. fire moves the due time on by one interval from the previous one and re-arms
 * before running the tick.
 */
#include "timer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <unordered_map>

namespace platform {

namespace {

// Counts the timers made, giving each one a serial that orders ties in the manual engine.
quint64 g_serial = 0;

class RealTimerEngine : public TimerEngine {
public:
    RealTimerEngine() { clock_.start(); }
    qint64 nowUs() const override { return clock_.nsecsElapsed() / 1000; }
    void arm(Timer* t) override {
        QTimer*& q = timers_[t];
        if (!q) {
            q = new QTimer;
            q->setSingleShot(true);
            q->setTimerType(Qt::PreciseTimer);
            QObject::connect(q, &QTimer::timeout, q, [this, t] { due(t); });
        }
        schedule(t, q);
    }
    void disarm(Timer* t) override {
        auto it = timers_.find(t);
        if (it == timers_.end()) return;
        it->second->stop();
        // Deletion is deferred because disarm may run inside this QTimer's own timeout, through
        // due and fire.
        it->second->deleteLater();
        timers_.erase(it);
    }

private:
    void schedule(Timer* t, QTimer* q) {
        const qint64 left = t->dueUs() - nowUs();
        // The wait is rounded up to whole milliseconds: 1500 µs left waits 2 ms, and a due time
        // already past waits 0.
        q->start(int(std::max<qint64>(0, (left + 999) / 1000)));
    }
    void due(Timer* t) {
        auto it = timers_.find(t);
        if (it == timers_.end()) return;
        // A precise timer may wake a little early: wait for the exact due time.
        if (nowUs() < t->dueUs()) {
            schedule(t, it->second);
            return;
        }
        t->fire();
    }
    QElapsedTimer clock_;
    std::unordered_map<Timer*, QTimer*> timers_;
};

TimerEngine* g_engine = nullptr;

TimerEngine& realEngine() {
    static RealTimerEngine* e = new RealTimerEngine;  // lives for the process
    return *e;
}

}  // namespace

TimerEngine& timerEngine() { return g_engine ? *g_engine : realEngine(); }
void setTimerEngine(TimerEngine* e) { g_engine = e; }

Timer::Timer(int intervalMs, std::function<void()> tick)
    : onTick(std::move(tick)), engine_(&timerEngine()), interval_(intervalMs), serial_(++g_serial) {}

Timer::~Timer() {
    // Tells a fire that is still running that the timer is gone.
    if (running_) *running_ = nullptr;
    if (enabled_) engine_->disarm(this);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_) {
        // The timer is marked off first, or setEnabled(true) would return at once. With an
        // interval of 0, the timer ends up off.
        enabled_ = false;
        engine_->disarm(this);
        setEnabled(true);
    }
}

void Timer::setEnabled(bool on) {
    keptMs_ = 0;
    if (on == enabled_) return;
    if (on) {
        startAfter(interval_);
    } else {
        enabled_ = false;
        engine_->disarm(this);
    }
}

void Timer::startAfter(double firstMs) {
    keptMs_ = 0;
    // An interval of 0 or less does not switch the timer on.
    if (interval_ <= 0) return;
    if (enabled_) engine_->disarm(this);
    enabled_ = true;
    due_ = engine_->nowUs() + qint64(firstMs * 1000.0 + 0.5);
    engine_->arm(this);
}

double Timer::elapsedMs() const {
    if (!enabled_) return 0;
    const double left = (due_ - engine_->nowUs()) / 1000.0;
    // With an interval of 1000 and the due time 400 ms away, this gives 600; a late tick gives the
    // full 1000.
    return std::clamp(interval_ - left, 0.0, double(interval_));
}

void Timer::pause() {
    if (!enabled_) return;
    // Read before switching off: once off, elapsedMs returns 0, and setEnabled clears keptMs_.
    const double run = elapsedMs();
    setEnabled(false);
    keptMs_ = run;
}

void Timer::resume() {
    if (enabled_) return;
    // With 600 ms kept of 1000, the first tick comes after 400 ms.
    startAfter(std::max(0.0, interval_ - keptMs_));
}

void Timer::fire() {
    if (!enabled_) return;
    if (running_) {
        // Due again while its own tick still runs (a nested loop): held until that tick returns.
        held_ = true;
        engine_->disarm(this);
        return;
    }
    // The next due time counts from the previous one, not from now, so a late wake does not shift
    // the grid.
    due_ += qint64(interval_) * 1000;
    engine_->arm(this);  // the tick may switch the timer off or restart it
    if (!onTick) return;
    // The callable is copied so it survives if the tick destroys this timer; the destructor then
    // clears self.
    const auto tick = onTick;  // the tick may destroy the timer with the window that owns it
    Timer* self = this;
    running_ = &self;
    tick();
    if (!self) return;
    running_ = nullptr;
    if (!held_) return;
    held_ = false;
    if (!enabled_) return;
    // The deadlines held back are dropped, with no burst afterwards; the next stays on the grid.
    const qint64 now = engine_->nowUs(), step = qint64(interval_) * 1000;
    // With an interval of 100 ms, due at 1000 and now at 1350, four steps give 1400, the first
    // deadline still ahead.
    if (due_ <= now) due_ += ((now - due_) / step + 1) * step;
    engine_->arm(this);
}

void ManualTimerEngine::arm(Timer* t) {
    if (std::find(armed_.begin(), armed_.end(), t) == armed_.end()) armed_.push_back(t);
}

void ManualTimerEngine::disarm(Timer* t) { armed_.erase(std::remove(armed_.begin(), armed_.end(), t), armed_.end()); }

void ManualTimerEngine::advance(double ms) {
    const qint64 target = now_ + qint64(ms * 1000.0 + 0.5);
    for (;;) {
        Timer* next = nullptr;
        for (Timer* t : armed_) {
            // Picks the earliest due time not beyond the target, ties by serial. fire re-arms with
            // a later due time, so the loop picks again until nothing is due.
            if (t->dueUs() > target) continue;
            if (!next || t->dueUs() < next->dueUs() || (t->dueUs() == next->dueUs() && t->serial() < next->serial()))
                next = t;
        }
        if (!next) break;
        // The clock never goes back when a timer was due before now_.
        now_ = std::max(now_, next->dueUs());
        next->fire();
    }
    now_ = target;
}

}  // namespace platform
