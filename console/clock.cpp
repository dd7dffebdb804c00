// Game clock and periods.
//
// The clock keeps real time: whole seconds of 1000 ms, tenths of 100 ms, each timer's ticks due
// at fixed multiples of its start on the monotonic clock. A switch between the two timers starts
// the new one from the due time of the tick that switches, not from when that tick ran, and a
// pause keeps the part of the current second or tenth already run.
#include "Fr1.h"
#include "platform/colours.h"

#include <algorithm>

namespace console {

using namespace platform::colour;

namespace {

QString twoDigits(int v) { return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v); }

// Minutes rounded toward minus infinity, as the seconds below them are counted.
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Switches from one timer to the other as if the other had started at the due time of the
// tick now running, so the change loses nothing to the tick's lateness.
void handOver(platform::Timer& from, platform::Timer& to) {
    const double late = from.elapsedMs();  // in a tick: how long after its due time it runs
    to.startAfter(std::max(0.0, to.interval() - late));
    from.setEnabled(false);
}

}  // namespace

QString Fr1::periodText(int period) {
    static const char* const names[4] = {"[第一节]", "[第二节]", "[第三节]", "[第四节]"};
    return period >= 1 && period <= 4 ? QString::fromUtf8(names[period - 1]) : QString();
}

void Fr1::buildClock() {
    OK = new platform::PushButton(F2, QStringLiteral("开始"));
    OK->setGeometryTwips(2985, 3225, 1335, 600);
    OK->setForeColor(Qt::white);
    OK->setBackColor(Red);
    OK->setFontName(QStringLiteral("Tahoma"));
    OK->setFontSize(14.25f);
    OK->setFontBold(true);
    OK->setToolTip(QStringLiteral("空格键为 开始/暂停 按钮"));
    OK->onClick = [this] { OK_Click(); };

    // Between the two possession arrows of the match page's band, the period list under it.
    timelab = new platform::Label(F2, QStringLiteral("12:00"));
    timelab->setAutoSize(false);
    timelab->setGeometryTwips(2970, 840, 1275, 465);
    timelab->setAlignment(platform::Align::Center);
    timelab->setForeColor(Yellow);
    timelab->setBackTransparent(false);
    timelab->setBackColor(Qt::black);
    timelab->setFontName(QStringLiteral("DS-Digital"));
    timelab->setFontSize(18);
    timelab->setFontBold(true);

    numlab = new platform::ComboBox(F2);
    numlab->setGeometryTwips(3000, 1290, 1215, 330);
    for (int p = 1; p <= 4; ++p) numlab->addItem(periodText(p));
    numlab->onClick = [this] { numlab_Click(); };
}

QString Fr1::sstime(qint16 timess) {
    const int minutes = floorDiv(timess, 60);
    const int seconds = timess - 60 * minutes;
    const QString text = twoDigits(minutes) + QStringLiteral(":") + twoDigits(seconds);
    board().timelab->setCaption(text);
    if (timelab) timelab->setCaption(text);
    return text;
}

QString Fr1::mstime(qint16 timess) {
    const QString text = QString::number(timess) + QStringLiteral(".") + QString::number(tenths);
    board().timelab->setCaption(text);
    if (timelab) timelab->setCaption(text);
    return text;
}

void Fr1::btime() {
    // The time left was set from outside: a fresh second starts, nothing of the old one is kept.
    Timer1.forgetPause();
    Timer2.forgetPause();
    const auto& m = match();
    if (m.alltime >= 60) {
        sstime(m.alltime);
        return;
    }
    tenths = 0;
    const QString text = QString::number(m.alltime) + QStringLiteral(".0");
    board().timelab->setCaption(text);
    if (timelab) timelab->setCaption(text);
    if (Ch24 && Ch24->value() == 1 && off24 && lab24 && timelab) lab24->setCaption(timelab->caption());
    tenths = 1;
}

void Fr1::detime() {
    const qint16 len = match().delalltime;
    if (!settxt[0] || !settxt[1]) return;
    if (len < 60) {
        settxt[0]->setText(QStringLiteral("0"));
        settxt[1]->setText(len < 0 ? QStringLiteral("0") : QString::number(len));
    } else {
        settxt[0]->setText(QString::number(len / 60));
        settxt[1]->setText(QString::number(len % 60));
    }
}

void Fr1::commdhide() {
    if (offsound[3]) offsound[3]->setEnabled(false);
    for (int i : {1, 3, 2})
        if (comd2[i]) comd2[i]->setEnabled(false);
}

void Fr1::commdshow() {
    if (offsound[3]) offsound[3]->setEnabled(true);
    for (int i : {1, 3, 2})
        if (comd2[i]) comd2[i]->setEnabled(true);
}

void Fr1::OK_Click() {
    auto& m = match();
    if (m.alltime < 0 || (m.alltime == 0 && tenths == 10)) return;

    auto setClockColour = [this](const QColor& c) {
        board().timelab->setForeColor(c);
        if (timelab) timelab->setForeColor(c);
        OK->setBackColor(c);
    };
    if (OK->caption() == QStringLiteral("开始")) {
        // Each timer starts with what a pause left of its second or tenth.
        if (m.alltime > 60) {
            Timer1.resume();
        } else if (m.alltime == 60) {
            m.alltime = 59;
            tenths = 10;
            Timer2.setEnabled(true);
            Timer1.setEnabled(false);
        } else {
            Timer2.resume();
        }
        setClockColour(Green);
        OK->setCaption(QStringLiteral("暂停"));
        commdhide();
        if (Ch24 && Ch24->value() == 1) in14_Click(2);
    } else if (OK->caption() == QStringLiteral("暂停")) {
        Timer1.pause();
        Timer2.pause();
        setClockColour(Red);
        OK->setCaption(QStringLiteral("开始"));
        commdshow();
        if (Ch24 && Ch24->value() == 1) in14_Click(5);
    }

    if (!Timer10.enabled()) stratoff();

    if (Tab1) Tab1->select(1);
    if (F2) F2->zorder(0);
}

void Fr1::Timer1_Timer() {
    auto& m = match();
    m.alltime -= 1;
    if (m.alltime > 60) {
        sstime(m.alltime);
        Timer2.setEnabled(false);
        tenths = 10;
    } else if (m.alltime == 60) {
        // 01:00 is shown and the last minute runs down from here, without a held second.
        sstime(m.alltime);
        m.alltime = 59;
        tenths = 10;
        handOver(Timer1, Timer2);
    } else {
        handOver(Timer1, Timer2);
    }
    if (off24) on24show();
}

void Fr1::Timer2_Timer() {
    auto& m = match();
    if (off24 && m.alltime > m.time24) on24show();
    tenths -= 1;
    if (m.alltime == 0) {
        if (tenths == 0) {
            board().timelab->setForeColor(Red);
            board().l2setred();
            allovers();
            Timer4.setEnabled(true);
            on24show();
        }
        if (tenths == -1) {
            board().timelab->setCaption(QStringLiteral("0.0"));
            if (timelab) timelab->setCaption(QStringLiteral("0.0"));
            tenths = 10;
            Timer2.setEnabled(false);
        } else {
            mstime(0);
            if (timelab) board().timelab->setCaption(timelab->caption());
        }
    } else if (m.alltime > 59) {
        tenths = 10;
        handOver(Timer2, Timer1);
    } else {
        mstime(m.alltime);
        if (tenths == 0) {
            tenths = 10;
            m.alltime -= 1;
        }
    }
}

void Fr1::Timer4_Timer() {
    auto& m = match();
    if (sun < 4) sun += 1;
    if (sun == 3) ballxaohuncommd_Click();
    if (Co1) Co1->setText(periodText(sun));
    if (numlab && Co1) numlab->setText(Co1->text());
    m.alltime = m.delalltime;
    OK->setCaption(QStringLiteral("开始"));
    OK->setBackColor(Red);
    if (timelab) timelab->setForeColor(Yellow);
    board().timelab->setForeColor(Red);
    m.allfan1 = 0;
    m.allfan2 = 0;
    for (platform::Label* d : denumlab)
        if (d) d->setCaption(QStringLiteral("0"));
    shownum();
    showfan();
    btime();
    board().l2setwr();
    visblelab();
    commdshow();
    Timer4.setEnabled(false);
}

void Fr1::numlab_Click() {
    const QString text = numlab->text();
    for (int p = 1; p <= 4; ++p)
        if (text == periodText(p)) sun = qint16(p);
    if (Co1) Co1->setText(text);
    shownum();
    if (OK) OK->focus();
}

}  // namespace console
