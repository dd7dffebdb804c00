// The game clock on the real timers with the autosave off and then on: how far each shown
// second and tenth lies from real time, side by side. Arguments: the period in seconds (70),
// then the milliseconds every sync of a file takes more than the disk's own (0), a stand-in
// for a slow disk: "autosave_clock_bench 70 2000". On a slow disk a third run has the autosave
// on and exports the match report halfway through the period: the export must not hold the
// clock while the writer waits for the disk.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "common/atomicfile.h"
#include "common/filewriter.h"
#include "bench/clocktext.h"
#include "console/Fr1.h"
#include "platform/screen.h"

namespace {

struct Figures {
    double median = 0, p99 = 0, largest = 0, drift = 0;
    size_t shown = 0, saves = 0;
    double saveLargest = 0;    // the longest autosave tick, on the UI thread
    double exportClick = -1;   // the export's click on the UI thread, ms
    double exportAnswer = -1;  // from the click to the shown answer, ms
};

Figures run(int periodS, bool autosave, bool exportMidway, const QString& base) {
    QTemporaryDir folder(base + QStringLiteral("/autosave_clock_bench-XXXXXX"));
    platform::setProgramDir(folder.path());
    console::resetMatch();
    console::Fr1 f;
    f.Timer5.setEnabled(autosave);
    size_t saves = 0;
    double saveLargest = 0;
    auto save = f.Timer5.onTick;
    f.Timer5.onTick = [&, save] {
        QElapsedTimer t;
        t.start();
        save();
        saveLargest = std::max(saveLargest, t.nsecsElapsed() / 1e6);
        ++saves;
    };
    console::match().alltime = qint16(periodS);
    f.btime();

    QElapsedTimer clock;
    std::vector<double> dev;
    QString last = f.timelab->caption();
    double end = -1;
    double exportClick = -1, exportAnswer = -1, clickedAt = -1;
    if (exportMidway) {
        QTimer::singleShot(periodS * 500, [&] {
            QElapsedTimer t;
            t.start();
            clickedAt = clock.nsecsElapsed() / 1e6;
            f.outdatacommd->click();
            exportClick = t.nsecsElapsed() / 1e6;
        });
    }
    auto watch = [&](platform::Timer& t) {
        auto tick = t.onTick;
        t.onTick = [&, tick] {
            tick();
            if (clickedAt >= 0 && exportAnswer < 0 && f.Fer6->visible())
                exportAnswer = clock.nsecsElapsed() / 1e6 - clickedAt;
            const QString now = f.timelab->caption();
            if (now == last) return;
            last = now;
            const double at = clock.nsecsElapsed() / 1e6;
            dev.push_back(std::fabs(at - (periodS * 1000.0 - leftMs(now))));
            if (now == QStringLiteral("0.0")) {
                end = at;
                QCoreApplication::exit(0);
            }
        };
    };
    watch(f.Timer1);
    watch(f.Timer2);
    clock.start();
    f.OK->click();
    QCoreApplication::exec();

    Figures r;
    std::sort(dev.begin(), dev.end());
    r.shown = dev.size();
    if (!dev.empty()) {
        r.median = dev[dev.size() / 2];
        r.p99 = dev[dev.size() * 99 / 100];
        r.largest = dev.back();
    }
    r.drift = end - periodS * 1000.0;
    r.saves = saves;
    r.saveLargest = saveLargest;
    r.exportClick = exportClick;
    r.exportAnswer = exportAnswer;
    common::fileWriter().flush(std::chrono::minutes(1));  // before the folder goes
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + "/fonts");
    QFile font(home.path() + "/fonts/DS-DIGIB_0.ttf");
    if (font.open(QIODevice::WriteOnly)) font.close();
    QApplication app(argc, argv);
    const int periodS = argc > 1 ? std::max(2, atoi(argv[1])) : 70;
    const int syncMs = argc > 2 ? std::max(0, atoi(argv[2])) : 0;
    const QString base = QDir::currentPath();
    if (syncMs > 0)
        common::setSyncHook(
            [syncMs](const QString&) { std::this_thread::sleep_for(std::chrono::milliseconds(syncMs)); });

    const Figures off = run(periodS, false, false, base);
    const Figures on = run(periodS, true, false, base);
    std::vector<std::pair<const char*, Figures>> rows{{"off", off}, {"on", on}};
    if (syncMs > 0) rows.push_back({"on+export", run(periodS, true, true, base)});
    std::printf(
        "game clock, %d s period on the real timers, every sync %d ms slower; deviation of each shown text "
        "from real time\n",
        periodS, syncMs);
    std::printf("%-10s %8s %12s %12s %12s %14s %6s %16s\n", "autosave", "shown", "median ms", "99th ms", "largest ms",
                "drift at 0.0", "saves", "longest save ms");
    for (const auto& [name, r] : rows)
        std::printf("%-10s %8zu %12.3f %12.3f %12.3f %+14.3f %6zu %16.3f\n", name, r.shown, r.median, r.p99, r.largest,
                    r.drift, r.saves, r.saveLargest);
    std::printf("%-10s %8s %+12.3f %+12.3f %+12.3f\n", "on - off", "", on.median - off.median, on.p99 - off.p99,
                on.largest - off.largest);
    if (rows.size() > 2) {
        const Figures& ex = rows.back().second;
        std::printf("%-10s %8s %+12.3f %+12.3f %+12.3f\n", "export-on", "", ex.median - on.median, ex.p99 - on.p99,
                    ex.largest - on.largest);
        std::printf("export halfway: the click took %.3f ms on the UI thread; ", ex.exportClick);
        if (ex.exportAnswer >= 0)
            std::printf("its answer showed %.0f ms after it\n", ex.exportAnswer);
        else
            std::printf("its answer did not show within the period\n");
    }
    return 0;
}
