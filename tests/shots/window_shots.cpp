// Draws every window of the program in a fixed state into PNG files, for comparing the look of
// two builds pixel for pixel: window_shots <folder>. Not part of the suite: it checks nothing.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QImage>
#include <QPixmap>

#include "console/consoletest.h"
#include "console/fontshow.h"
#include "console/timset.h"
#include "display/frset.h"
#include "display/main.h"
#include "platform/testseam.h"
#include "teams/balladd.h"
#include "teams/userframe.h"

namespace {

QString folder() { return qEnvironmentVariable("WINDOW_SHOTS"); }

// The board's date and time label shows the wall clock: a fixed text keeps two runs comparable.
// The layout places the label by its width, so it is laid out again with the fixed text.
void fixTheClock(display::main& board) {
    board.nowtimelab->setCaption(
        display::dateTimeText(QDateTime(QDate(2026, 12, 16), QTime(18, 0, 0)), QLocale::system()));
    const float w = board.width();
    board.setWidth(w + 15);
    board.setWidth(w);
}

void keep(QWidget& w, const QString& name) {
    const QString dir = folder();
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w.grab().toImage().save(dir + '/' + name + ".png");
}

class Shots : public ConsoleTest {};

TEST_F(Shots, EveryWindow) {
    if (folder().isEmpty()) GTEST_SKIP() << "WINDOW_SHOTS names no folder";
    console::Fr1& fr = make();
    auto& m = console::match();
    m.allname = QStringLiteral("2026 城市篮球联赛");
    m.ballname1 = QStringLiteral("篮球社团A队");
    m.ballname2 = QStringLiteral("篮球社团B队");
    m.numa1 = 58;
    m.numb1 = 61;
    for (int i = 0; i < 12; ++i) {
        m.playnoA[i] = QString::number(4 + i);
        m.playnameA[i] = QStringLiteral("球员甲%1").arg(i + 1);
        m.playnoB[i] = QString::number(10 + i);
        m.playnameB[i] = QStringLiteral("球员乙%1").arg(i + 1);
    }
    fr.showballset();
    fr.show();
    fr.board().show();
    env.advance(1000);
    for (int i = 0; i < fr.Tab1->count(); ++i) {
        fr.Tab1->select(i);
        keep(fr, QStringLiteral("console-tab%1").arg(i));
    }
    fr.Tab1->select(1);
    fixTheClock(fr.board());
    keep(fr.board(), QStringLiteral("board"));
    fr.board().moveTwips(0, 0, 1536 * 15, 896 * 15);
    env.advance(100);
    fixTheClock(fr.board());
    keep(fr.board(), QStringLiteral("board-1536x896"));

    fr.comd2_Click(3);
    keep(fr, QStringLiteral("console-exit-question"));
    fr.NOcommd_Click();

    fr.com2->click();
    if (fr.clockDialog) keep(*fr.clockDialog, QStringLiteral("clock-dialog"));

    fr.openFrset();
    if (display::frset* a = fr.board().frsetIfAny()) keep(*a, QStringLiteral("adjustment-dialog"));

    platform::TestSeam::modal = [&](platform::Window& w) {
        if (auto* d = dynamic_cast<teams::userframe*>(&w)) keep(*d, QStringLiteral("player-list"));
        if (auto* d = dynamic_cast<teams::balladd*>(&w)) {
            env.advance(1000);
            keep(*d, QStringLiteral("team-manager"));
        }
    };
    m.listA = true;
    m.listB = false;
    fr.openUserframe();
    m.teamside = 1;
    fr.openBalladd();
    platform::TestSeam::modal = {};

    console::fontshow notice;
    notice.show();
    keep(notice, QStringLiteral("font-notice"));
}

}  // namespace
