// Console menu, the buttons that open the dialogs, and the confirmation panel.
#include <QCoreApplication>

#include "Fr1.h"
#include "common/filewriter.h"
#include "console/matchpage.h"
#include "platform/colours.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/testseam.h"

namespace console {

using namespace page;
using namespace platform::colour;

namespace {
const QString BoardOff = QStringLiteral("关闭显示屏");
const QString BoardOn = QStringLiteral("打开显示屏");
}  // namespace

void Fr1::buildMenu() {
    // The menu column at the right edge, beside the pages and the tab strip.
    rightframe = frame(this, QString(), 7380, 0, 1410, 4605);
    rightframe->setBorder(false);
    comd2[0] = new platform::PushButton(rightframe, BoardOff);
    // The running clock locks these three (clock.cpp).
    const char* captions[4] = {"", "屏幕调整", "比赛复位", "退出系统"};
    for (int i = 1; i <= 3; ++i) comd2[i] = new platform::PushButton(rightframe, QString::fromUtf8(captions[i]));
    outdatacommd = new platform::PushButton(rightframe, QStringLiteral("导出数据"));
    platform::PushButton* column[5] = {comd2[0], comd2[1], comd2[2], outdatacommd, comd2[3]};
    for (int r = 0; r < 5; ++r) column[r]->setGeometryTwips(90, 420 + 540 * r, 1230, 450);
    for (int i = 0; i <= 3; ++i) comd2[i]->onClick = [this, i] { comd2_Click(i); };
    outdatacommd->onClick = [this] { outdatacommd_Click(); };

    // The confirmation panel; fer6show places it.
    Fer6 = frame(this, QString(), 1800, 1170, 3735, 1875);
    Fer6->setBackColor(Yellow);
    labtxt = new platform::Label(Fer6, QStringLiteral("是否清空所有数据？"));
    labtxt->setFontSpec(platform::Font{QStringLiteral("宋体"), 15.75f, true, false});
    labtxt->moveTwips(540, 600);
    onok = new platform::PushButton(Fer6, QStringLiteral("确定"));
    onok->setGeometryTwips(960, 1350, 885, 345);
    NOcommd = new platform::PushButton(Fer6, QStringLiteral("取消"));
    NOcommd->setGeometryTwips(2190, 1350, 885, 345);
    onok->onClick = [this] { onok_Click(); };
    NOcommd->onClick = [this] { NOcommd_Click(); };
    Fer6->setVisible(false);

    // Match page: the two sides' buttons at the outer ends of the top row, the team names between
    // them and the swap button; "修改" under the clock.
    if (F2) {
        const float subLeft[2] = {30, 6555}, listLeft[2] = {750, 5715};
        for (int s = 0; s < 2; ++s) {
            a1[s] = button(F2, QStringLiteral("⑤换人"), subLeft[s], 90, 690, 405);
            setballcommda[s] = button(F2, QStringLiteral("球员信息"), listLeft[s], 90, 810, 405);
            a1[s]->onClick = [this, s] { a1_Click(s); };
            setballcommda[s]->onClick = [this, s] { setballcommda_Click(s); };
        }
        com2 = button(F2, QStringLiteral("修改"), 4245, 1320, 600, 285);
        com2->onClick = [this] { com2_Click(); };
    }

    onQueryClose = [this](bool& cancel) { closeRequest(cancel); };
}

void Fr1::fer6show() {
    if (!Fer6) return;
    Fer6->setGeometryTwips(1800, 1170, 3735, 1875);
    Fer6->setVisible(true);
    Fer6->zorder(0);
}

// The panel is not modal: the clock and the tab strip bring pages to the front while it shows,
// and its answer must stay where the operator clicks.
bool Fr1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::ZOrderChange && Fer6 && o != Fer6 && Fer6->visible()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w->parentWidget() == this) Fer6->raise();
    }
    return platform::Window::eventFilter(o, e);
}

void Fr1::comd2_Click(int index) {
    switch (index) {
        case 0:
            if (comd2[0] && comd2[0]->caption() == BoardOff) {
                comd2[0]->setCaption(BoardOn);
                scoreboard->hide();
            } else if (comd2[0]) {
                comd2[0]->setCaption(BoardOff);
                scoreboard->show();
            }
            break;
        case 1: openFrset(); break;
        case 2:
            fer6show();
            putCaption(labtxt, QStringLiteral("是否清空所有数据？"));
            break;
        case 3:
            quitask = true;
            putCaption(labtxt, QStringLiteral("是否真的要退出？"));
            fer6show();
            break;
        default: return;
    }
    focusTo(OK);
}

void Fr1::closeRequest(bool& cancel) {
    // Only "确定" on the exit question ends the program, also while the clock runs.
    comd2_Click(3);
    cancel = true;
}

void Fr1::NOcommd_Click() {
    putShown(Fer6, false);
    quitask = false;
    openfile.clear();
    focusTo(OK);
}

void Fr1::onok_Click() {
    if (!openfile.isEmpty()) {
        platform::shellOpen(platform::programDir() + openfile);
        openfile.clear();
        putShown(Fer6, false);
        focusTo(OK);
        return;
    }
    if (quitask) {
        systemset();
        // Also while the autosave is off (the adjustment dialog's test): the match is never lost.
        alldatasave();
        scoreboard->hide();
        // The files in hand get the writer's patience to reach the disk; a disk that has not
        // answered by then keeps the old files (every write is atomic) and the program ends.
        common::fileWriter().flush(common::kWriterPatience);
        if (platform::TestSeam::endProgram) {
            platform::TestSeam::endProgram();
        } else {
            QCoreApplication::exit(0);
        }
        return;
    }
    matchReset();
}

void Fr1::matchReset() {
    auto& m = match();
    visblelab();

    if (Co1) Co1->setText(periodText(1));
    if (numlab) numlab->setText(periodText(1));

    m.alltime = m.delalltime;
    btime();
    if (timelab) timelab->setForeColor(Yellow);
    board().timelab->setForeColor(Red);

    m.numa1 = m.numb1 = 0;
    for (platform::Label* d : denumlab) putCaption(d, QStringLiteral("0"));
    datanum();

    m.allfan1 = m.allfan2 = 0;
    showfan();

    m.time24 = 24;
    putCaption(lab24, QStringLiteral("24"));
    putCaption(board().lab24, QStringLiteral("24"));

    m.puasea = m.puaseb = 0;
    showpuase();

    for (int i = 0; i < 12; ++i) {
        m.playfoulA[i] = m.playfoulB[i] = 0;
        m.playpointA[i] = m.playpointB[i] = 0;
    }

    showBothRosters();

    putShown(Fer6, false);
    focusTo(OK);
}

// ---- the buttons that open the team dialogs ----

void Fr1::commd1_Click() {
    auto& m = match();
    m.listA = true;
    m.listB = false;
    openUserframe();
    focusTo(OK);
}

void Fr1::commd2_Click() {
    auto& m = match();
    m.listB = true;
    m.listA = false;
    openUserframe();
    focusTo(OK);
}

void Fr1::setballcommda_Click(int index) {
    if (index == 0)
        commd1_Click();
    else if (index == 1)
        commd2_Click();
    else
        return;
    focusTo(OK);
}

void Fr1::a1_Click(int index) {
    auto& m = match();
    if (index == 0) {
        m.subA = true;
        commd1_Click();
    } else if (index == 1) {
        m.subB = true;
        commd2_Click();
    } else {
        return;
    }
    focusTo(OK);
}

void Fr1::onballA1_Click() {
    match().teamside = 1;
    openBalladd();
}

void Fr1::onballB2_Click() {
    match().teamside = 2;
    openBalladd();
}

}  // namespace console
