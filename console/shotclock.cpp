// Shot clock: the six buttons, its run state, its ticks, expiry and the switch-off below the game clock.
#include "Fr1.h"
#include "console/matchpage.h"
#include "platform/colours.h"
#include "platform/services.h"

namespace console {

using namespace page;
using namespace platform::colour;

void Fr1::buildShotClock() {
    // The controls go on F2 when it exists; otherwise they go straight onto the console window.
    QWidget* pg = F2 ? static_cast<QWidget*>(F2) : static_cast<QWidget*>(this);
    F8 = frame(pg, QString(), 2340, 2280, 2595, 885);
    F8->setBorder(false);
    F8->zorder(1);  // its empty top band lies over the score frames and their last-basket labels

    struct Design {
        const char* caption;
        float l, t, w, h;
        QColor back, fore;
    };
    // Start (2) and pause (5) occupy almost the same spot; pause24 and start24 keep exactly one of
    // them shown.
    const Design designs[6] = {
        {"14秒 A", 0, 90, 825, 345, Green, Black},   {"24秒 D", 1740, 90, 825, 345, Red, White},
        {"开始 S", 1005, 480, 645, 405, Red, White}, {"+w", 630, 570, 405, 285, Yellow, Black},
        {"-X", 1590, 570, 405, 285, Yellow, Black},  {"暂停 S", 1000, 510, 645, 375, Green, Black}};
    for (int i = 0; i < 6; ++i) {
        const Design& s = designs[i];
        auto* b = button(F8, QString::fromUtf8(s.caption), s.l, s.t, s.w, s.h, s.back);
        b->setForeColor(s.fore);
        // Each button passes its index to in14_Click, which maps 0..5 to 14 s, 24 s, start, raise,
        // lower and pause.
        b->onClick = [this, i] { in14_Click(i); };
        in14[i] = b;
    }
    in14[2]->zorder(0);  // at start-up both show, the start button in front

    // The console's shot clock in its black frame beside the buttons.
    lab24frame = frame(pg, QString(), 4965, 2370, 1215, 495);
    lab24frame->setBorder(false);
    lab24frame->setBackColor(Black);
    lab24 = new platform::Label(lab24frame, QStringLiteral("24"));
    lab24->setAutoSize(false);
    lab24->setGeometryTwips(0, 0, 1215, 495);
    lab24->setAlignment(platform::Align::Center);
    lab24->setFontSpec(platform::Font{QStringLiteral("DS-Digital"), 18, true, false});
    lab24->setForeColor(Red);

    // Timer7 counts the shot clock down once a second. Timer8 is started by on24set when the count
    // reaches zero, and it resets and pauses the clock one tick later.
    Timer7.setInterval(1000);
    Timer7.onTick = [this] { Timer7_Timer(); };
    Timer8.setInterval(1000);
    Timer8.onTick = [this] { Timer8_Timer(); };
}

void Fr1::Ch24_Click() { focusTo(OK); }

namespace {
void setBoth(Fr1& f, const QString& text) {
    putCaption(f.lab24, text);
    putCaption(f.scoreboard->lab24, text);
}
void colourBoth(Fr1& f, const QColor& c) {
    if (f.lab24) f.lab24->setForeColor(c);
    f.scoreboard->lab24->setForeColor(c);
}
// The pause action: the running second's rest is kept for the next start.
void pause24(Fr1& f) {
    // Ch24 can be changed only while the shot clock is paused; start24 disables it again. Red
    // marks a stopped clock and green a running one.
    putEnabled(f.Ch24, true);
    f.Timer7.pause();
    putShown(f.in14[2], true);
    putShown(f.in14[5], false);
    colourBoth(f, Red);
}
void start24(Fr1& f) {
    putEnabled(f.Ch24, false);
    f.Timer7.resume();
    putShown(f.in14[5], true);
    putShown(f.in14[2], false);
    colourBoth(f, Green);
}
// A reset counts from a fresh second: a running clock's current second starts over and a
// paused one forgets what its last pause kept.
void freshSecond(Fr1& f) {
    // Drops whatever remainder the last pause kept. Toggling an enabled timer off and on restarts
    // its current second.
    f.Timer7.forgetPause();
    if (f.Timer7.enabled()) {
        f.Timer7.setEnabled(false);
        f.Timer7.setEnabled(true);
    }
}
}  // namespace

void Fr1::in14_Click(int index) {
    if (index < 0 || index > 5) return;
    auto& m = match();
    // While Ch24 is unchecked, every button is refused with a message; while the game clock is at
    // zero, every button only moves focus.
    if (!checked(Ch24)) {
        platform::messageBox(this, QStringLiteral("24秒功能未启用！若需要启动该功能，设置 - 勾上启用24秒功能选项！"),
                             platform::Buttons::Ok, platform::Icon::Information, QStringLiteral("提示"));
        return;
    }
    if (m.alltime == 0) {
        focusTo(OK);
        return;
    }
    switch (index) {
        case 0:
            m.time24 = 14;
            // A 14-second reset needs at least 14 seconds on the game clock. With 10 left, the
            // shot clock is switched off instead, and on24notshow puts time24 back to 24.
            if (m.alltime >= 14) {
                freshSecond(*this);
                on24set();
            } else {
                on24notshow();
                focusTo(OK);
                return;
            }
            break;
        case 1:
            m.time24 = 24;
            if (m.alltime < 24) {
                focusTo(OK);
                on24notshow();
                return;
            }
            // Unlike case 0, a 24-second reset also stops a running clock. The kept partial second
            // is dropped, so the next start counts a whole second.
            pause24(*this);
            Timer7.forgetPause();
            on24set();
            break;
        case 2:
            // Start is refused while the console's OK button still reads 开始.
            if (!OK || OK->caption() == QStringLiteral("开始")) {
                focusTo(OK);
                return;
            }
            // If fewer game seconds remain than the shot clock shows, for example 18 against 24,
            // the shot clock is switched off instead of started.
            if (m.alltime < m.time24) {
                on24notshow();
                focusTo(OK);
                return;
            }
            start24(*this);
            break;
        case 3:
            // Raise and lower change only the console label; the scoreboard's label catches up on
            // the next on24set. Lowering stops at 0.
            raise16(m.time24, 1);
            putCaption(lab24, QString::number(m.time24));
            break;
        case 4:
            if (m.time24 > 0) {
                --m.time24;
                putCaption(lab24, QString::number(m.time24));
            }
            break;
        case 5: pause24(*this); break;
        default: break;
    }
    focusTo(OK);
}

void Fr1::Timer7_Timer() {
    auto& m = match();
    // off24, set by on24notshow, stops counting until on24show clears it.
    if (off24) return;
    if (m.alltime < m.time24) {
        on24notshow();
        return;
    }
    if (!checked(Ch24)) return;
    // time24 never goes below 0; on24set then handles the zero.
    if (m.time24 > 0) --m.time24;
    on24set();
}

void Fr1::on24set() {
    auto& m = match();
    setBoth(*this, QString::number(m.time24));
    // At zero, both labels turn red, Timer8 and Timer10 start, Timer7 stops and the horn sounds.
    // time24 is already set back to 24 for the next count.
    if (m.time24 != 0) return;
    colourBoth(*this, Red);
    Timer8.setEnabled(true);
    Timer10.setEnabled(true);
    Timer7.setEnabled(false);
    sound24set();
    m.time24 = 24;
    off24 = false;
}

void Fr1::Timer8_Timer() {
    match().time24 = 24;
    on24set();
    colourBoth(*this, Green);
    // The pause goes through in14_Click, so that function's checks on Ch24 and on the game clock
    // apply here too.
    in14_Click(5);
    Timer8.setEnabled(false);
}

void Fr1::on24notshow() {
    // Disables all six buttons and their frame, shows 0 on the console and blanks the scoreboard's
    // label. The call to in14_Click(5) then pauses the count.
    for (auto* b : in14) putEnabled(b, false);
    putCaption(lab24, QStringLiteral("0"));
    putCaption(scoreboard->lab24, QString());
    putEnabled(F8, false);
    off24 = true;
    in14_Click(5);
    Timer7.forgetPause();
    match().time24 = 24;
}

void Fr1::on24show() {
    for (auto* b : in14) putEnabled(b, true);
    setBoth(*this, QStringLiteral("24"));
    off24 = false;
    putEnabled(F8, true);
}

}  // namespace console
