// Clock-setting dialog: the time left in the period set by hand.
#include "console/timset.h"

#include <cmath>
#include <optional>

#include "Fr1.h"
#include "common/numbers.h"
#include "console/matchpage.h"
#include "platform/colours.h"

namespace console {

using namespace platform::colour;

namespace {
// Two typed characters per box, enough for minutes and seconds of 0..59.
constexpr int kBoxLength = 2;

std::optional<int> boxValue(const platform::TextBox* box) {
    const auto v = common::readNumber(box->text());
    if (!v) return std::nullopt;
    // The value is clamped to ±1e6 before rounding, so the int conversion stays in range whatever
    // was typed.
    return int(common::roundDown(std::max(-1.0e6, std::min(1.0e6, *v))));
}
}  // namespace

timset::timset(Fr1& console) : platform::Window(&console), console_(console) {
    setCaption(QStringLiteral("修改比赛时间"));
    setBorder(platform::Border::FixedToolWindow);
    setShowInTaskbar(false);
    setMinButton(false);
    setMaxButton(false);
    setBackColor(ConsoleBack);
    // The dialog is placed at a fixed offset from the console's top-left corner, in twips.
    moveTwips(console.left() + 1900, console.top() + 820, 4965, 3225);

    Frame1 = new platform::Frame(this);
    Frame1->setGeometryTwips(0, 0, 4965, 2625);
    Frame1->setBorder(false);
    Frame1->setBackColor(ConsoleBack);

    Label1 = new platform::Label(Frame1, QStringLiteral("比赛时间"));
    Label1->setFontSpec(platform::Font{QStringLiteral("宋体"), 18, true, false});
    Label1->setForeColor(Red);
    Label1->moveTwips((4965 - Label1->width()) / 2, 90);
    Line1 = new platform::Line(Frame1);
    Line1->setBorderColor(DarkGrey);
    Line1->setPoints(240, 570, 4725, 570);

    const float boxLeft[2] = {420, 2910};
    for (int i = 0; i < 2; ++i) {
        auto* b = new platform::TextBox(Frame1, QStringLiteral("00"));
        b->setGeometryTwips(boxLeft[i], 690, 1635, 1200);
        b->setMaxLength(kBoxLength);
        b->setAlignment(platform::Align::Center);
        b->setFontSpec(platform::Font{QStringLiteral("DS-Digital"), 50.25f, true, false});
        b->setForeColor(DigitGreen);
        b->setBackColor(Qt::black);
        b->setDigitFilter(true);
        T1[i] = b;
    }
    Label2 = new platform::Label(Frame1, QStringLiteral(":"));
    Label2->setFontSpec(platform::Font{QStringLiteral("宋体"), 80.25f, true, false});
    Label2->setForeColor(Green);
    // The colon is centred horizontally between the minutes box's right edge (420 + 1635 = 2055)
    // and the seconds box's left edge (2910), and vertically on the boxes.
    Label2->moveTwips((2055 + 2910 - Label2->width()) / 2, 690 + (1200 - Label2->height()) / 2);

    motime = page::button(Frame1, QStringLiteral("默认时间"), 420, 2025, 1635, 435);
    newtime = page::button(Frame1, QStringLiteral("获新时间"), 2910, 2025, 1635, 435);
    OK = page::button(this, QStringLiteral("应用"), 945, 2715, 1275, 405);
    cancelcommd = page::button(this, QStringLiteral("取消"), 2745, 2715, 1275, 405);
    motime->onClick = [this] { motime_Click(); };
    newtime->onClick = [this] { newtime_Click(); };
    OK->onClick = [this] { OK_Click(); };
    cancelcommd->onClick = [this] { cancelcommd_Click(); };

    for (int i = 0; i < 2; ++i) T1[i]->onChange = [this, i] { T1_Change(i); };

    // Every close, whichever way, ends the dialog and gives Space back to the game clock.
    onClosed = [this] {
        end();
        page::focusTo(console_.OK);
    };

    // The boxes start out showing the time currently left.
    cltime();
}

void timset::fill(int t, const QString& zero) {
    // A text set here may be longer than what typing allows; the change check judges it whole.
    auto put = [](platform::TextBox* box, const QString& text) {
        box->setMaxLength(0);
        box->setText(text);
        box->setMaxLength(kBoxLength);
    };
    // Under a minute, the minutes box gets `zero`, and a negative time shows `zero` in both boxes.
    // For example, 45 s with "0" gives "0" and "45".
    if (t < 60) {
        put(T1[0], zero);
        put(T1[1], t < 0 ? zero : QString::number(t));
        return;
    }
    // For example, 754 s gives 12 minutes and 754 − 720 = 34 seconds.
    const int minutes = t / 60;
    put(T1[0], QString::number(minutes));
    put(T1[1], QString::number(t - 60 * minutes));
}

void timset::cltime() { fill(match().alltime, QStringLiteral("0")); }

// Shows the default period length from delalltime; "00" is used only when that is under a minute.
void timset::motime_Click() { fill(match().delalltime, QStringLiteral("00")); }

void timset::newtime_Click() { cltime(); }

void timset::T1_Change(int) {
    const auto minutes = boxValue(T1[0]);
    // Minutes that are not a number or lie outside 0..59 are reset to 0 and take focus; the
    // seconds are then not checked in this call.
    if (!minutes || *minutes > 59 || *minutes < 0) {
        T1[0]->setText(QStringLiteral("0"));
        T1[0]->focus();
        return;
    }
    // A negative number of seconds is let through: it counts back from the minutes.
    const auto seconds = boxValue(T1[1]);
    if (!seconds || *seconds > 59) {
        T1[1]->setText(QStringLiteral("0"));
        T1[1]->focus();
    }
}

void timset::OK_Click() {
    const auto minutes = boxValue(T1[0]);
    const auto seconds = boxValue(T1[1]);
    // Nothing is applied while either box lacks a number, or when both are 0, so a zero time can't
    // be set here.
    if (!minutes || !seconds) return;
    if (*minutes == 0 && *seconds == 0) return;
    // For example, 12 and 34 store 754, and 5 and -10 store 290.
    match().alltime = qint16(*seconds + 60 * *minutes);
    hide();
    // Hides the dialog first, then has the console refresh through btime and enables its Timer9
    // before closing.
    console_.btime();
    console_.Timer9.setEnabled(true);
    requestClose();
}

void timset::cancelcommd_Click() { requestClose(); }

// ---- the console's "修改" ----

void Fr1::com2_Click() {
    if (clockDialog && !clockDialog->ended()) {
        // Open already: shown as it is, its boxes keep their values.
        clockDialog->show();
        clockDialog->raise();
        return;
    }
    // A new dialog is created each time the previous one has ended; its constructor fills the
    // boxes from the current time.
    clockDialog = new timset(*this);
    clockDialog->showModeless();
}

}  // namespace console
