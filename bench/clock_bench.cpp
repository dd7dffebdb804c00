// Runs the game clock on the real timers through a 70 s period that crosses into tenths and
// prints how far each shown second and tenth lies from real time, and the drift at "0.0".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bench/clocktext.h"
#include "console/Fr1.h"
#include "platform/screen.h"

namespace {

struct Shown {
    QString text;
    double atMs;  // after the start click
};

void report(const char* what, std::vector<double> dev) {
    if (dev.empty()) return;
    for (double& d : dev) d = std::fabs(d);
    std::sort(dev.begin(), dev.end());
    std::printf("%-8s %4zu shown, deviation from real time: median %.3f ms, largest %.3f ms\n", what, dev.size(),
                dev[dev.size() / 2], dev.back());
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home, folder;
    // A font folder with the clock font's file, so the font notice stays away.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + "/fonts");
    QFile font(home.path() + "/fonts/DS-DIGIB_0.ttf");
    if (font.open(QIODevice::WriteOnly)) font.close();
    QApplication app(argc, argv);
    platform::setProgramDir(folder.path());

    const int periodS = 70;
    console::Fr1 f;
    console::match().alltime = periodS;
    f.btime();

    QElapsedTimer clock;
    std::vector<Shown> shown;
    QString last = f.timelab->caption();
    auto watch = [&](platform::Timer& t) {
        auto tick = t.onTick;
        t.onTick = [&, tick] {
            tick();
            const QString now = f.timelab->caption();
            if (now == last) return;
            last = now;
            shown.push_back({now, clock.nsecsElapsed() / 1e6});
            if (now == QStringLiteral("0.0")) QCoreApplication::exit(0);  // quit() would ask the windows to close first
        };
    };
    watch(f.Timer1);
    watch(f.Timer2);

    clock.start();
    f.OK->click();
    app.exec();

    std::vector<double> seconds, tenths, all;
    for (const Shown& s : shown) {
        const double due = periodS * 1000.0 - leftMs(s.text);
        const double dev = s.atMs - due;
        (s.text.contains(':') ? seconds : tenths).push_back(dev);
        all.push_back(dev);
    }
    std::printf("game clock, %d s period on the real timers\n", periodS);
    report("seconds", seconds);
    report("tenths", tenths);
    report("all", all);
    if (!shown.empty() && shown.back().text == QStringLiteral("0.0"))
        std::printf("drift at \"0.0\": %+.3f ms (shown %.3f ms after the start, due %d ms)\n",
                    shown.back().atMs - periodS * 1000.0, shown.back().atMs, periodS * 1000);
    else
        std::printf("the clock never reached \"0.0\"\n");
    return 0;
}
