// The autosave's cost on the UI thread: alldatasave run 1000 times with both rosters full, on
// this machine's disk, in a fresh program folder.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/filewriter.h"
#include "console/Fr1.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // The program folder lies on the disk the program would use, not in a memory file system.
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir folder(base + QStringLiteral("/autosave_bench-XXXXXX"));
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(home.path() + "/fonts");
    QFile font(home.path() + "/fonts/DS-DIGIB_0.ttf");
    if (font.open(QIODevice::WriteOnly)) font.close();
    QApplication app(argc, argv);
    platform::setProgramDir(folder.path());

    console::Fr1 f;
    f.Timer5.setEnabled(false);
    auto& m = console::match();
    m.allname = QStringLiteral("2026年全市中学生篮球联赛,男子组决赛");
    m.ballxao1 = QStringLiteral("张教练");
    m.ballxao2 = QStringLiteral("王教练");
    m.ballzai1 = QStringLiteral("李裁判");
    m.ballzai2 = QStringLiteral("赵裁判");
    for (int i = 0; i < 12; ++i) {
        m.playnoA[i] = QString::number(i + 4);
        m.playnameA[i] = QStringLiteral("红队队员%1号").arg(i);
        m.playfoulA[i] = qint16(i % 5);
        m.playpointA[i] = qint16(i * 3);
        m.playnoB[i] = QString::number(i + 10);
        m.playnameB[i] = QStringLiteral("蓝队队员%1号").arg(i);
        m.playfoulB[i] = qint16(4 - i % 5);
        m.playpointB[i] = qint16(i * 2);
    }
    f.alldatasave();  // the team files are written once, on the first tick

    std::vector<double> us;
    us.reserve(1000);
    QElapsedTimer t;
    for (int i = 0; i < 1000; ++i) {
        m.numa1 = qint16(i % 200);
        t.start();
        f.alldatasave();
        us.push_back(t.nsecsElapsed() / 1000.0);
    }
    std::sort(us.begin(), us.end());
    common::fileWriter().flush(std::chrono::minutes(1));
    QFile file(folder.path() + "/data/config.db");
    std::printf("alldatasave, full rosters (%lld bytes), 1000 ticks in %s\n", (long long)file.size(),
                qPrintable(folder.path()));
    std::printf("median %.1f us, 90th %.1f us, 99th %.1f us, largest %.1f us\n", us[500], us[900], us[990], us.back());
    return 0;
}
