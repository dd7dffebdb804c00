// Console state and start-up.
#include "Fr1.h"

#include <QFileInfo>

#include "console/fontshow.h"
#include "platform/colours.h"
#include "platform/screen.h"
#include "platform/testseam.h"

namespace console {

namespace {

void trace(const char* step) {
    if (platform::TestSeam::startupStep) platform::TestSeam::startupStep(step);
}

// The tab strip, the four page frames and the status bar; the build steps fill the pages.
void buildPages(Fr1& f) {
    f.Tab1 = new platform::TabStrip(&f);
    f.Tab1->setGeometryTwips(0, 0, 7380, 330);
    f.Tab1->addTab(QStringLiteral("set"), QStringLiteral("设置"));
    f.Tab1->addTab(QStringLiteral("ball"), QStringLiteral("比赛模式"));
    f.Tab1->addTab(QStringLiteral("help"), QStringLiteral("关于"));
    f.Tab1->addTab(QStringLiteral("keyset"), QStringLiteral("快捷键操作图"));
    f.Tab1->onClick = [&f] { f.Tab1_Click(); };

    // F2 is the tallest; created first it lies behind the others, its bottom strip below them.
    f.F2 = new platform::Frame(&f);
    f.F2->setGeometryTwips(30, 330, 7305, 3885);
    f.F1 = new platform::Frame(&f);
    f.F1->setGeometryTwips(30, 330, 7320, 2745);
    f.F3 = new platform::Frame(&f);
    f.F3->setGeometryTwips(30, 330, 7320, 2745);
    f.F7 = new platform::Frame(&f);
    f.F7->setGeometryTwips(30, 330, 7320, 2745);
    for (platform::Frame* p : f.pages()) {
        p->setBorder(false);
        p->setBackColor(f.backColor());
    }

    f.St1 = new platform::StatusBar(&f, 2);
    f.St1->setGeometryTwips(0, 4605, 8790, 330);
}

}  // namespace

Fr1::Fr1() {
    setCaption(QStringLiteral("2016Trevasco"));
    setBackColor(platform::colour::ConsoleBack);
    setBorder(platform::Border::FixedSingle);
    setMaxButton(false);
    setKeyPreview(true);
    moveTwips(7950, 0, 8790, 4935);

    Timer1.setInterval(1000);
    Timer2.setInterval(100);  // real tenths: the clock keeps real time
    Timer3.setInterval(3000);
    Timer4.setInterval(5000);
    Timer5.setInterval(1000);
    Timer7.setInterval(1000);
    Timer8.setInterval(1000);
    Timer9.setInterval(500);
    Timer10.setInterval(2000);
    Timer11.setInterval(20000);
    Timer1.onTick = [this] { Timer1_Timer(); };
    Timer2.onTick = [this] { Timer2_Timer(); };
    Timer4.onTick = [this] { Timer4_Timer(); };
    Timer5.onTick = [this] { alldatasave(); };

    buildPages(*this);
    buildSettingsPage();
    buildClock();
    buildSounds();
    buildScoring();
    buildShotClock();
    buildSides();
    buildMatchNames();
    buildAboutPage();
    buildKeyPage();
    buildMenu();
    buildHotkeys();

    // The start-up sequence. A step that fails is skipped; nothing waits for the operator.
    auto& m = match();

    // Outer bottom edge, frame included, 600 twips above the bottom of the screen; left stays
    // at its design place.
    placeOuterBottomAt(platform::screenHeightTwips() - 600);

    if (!QFileInfo::exists(platform::userFontDir() + QStringLiteral("/DS-DIGIB_0.ttf"))) {
        notice = new fontshow(this);
        notice->showModeless();
        trace("fontshow");
    }

    St1->setPanelText(1, QStringLiteral("版本 V%1.%2").arg(SCOREBOARD_VERSION_MAJOR).arg(SCOREBOARD_VERSION_MINOR));

    F1->zorder(0);

    m.allname = Text1->text();
    m.ballname1 = t1[4]->text();
    m.ballname2 = t1[5]->text();

    m.delalltime = 720;
    m.time24 = 24;
    m.alltime = m.delalltime;
    tenths = 10;
    jincount = fancount = allcount = lastcount = jzcount = 0;
    jinfacount = 0;
    lastA = lastB = 1;

    formw = width();
    formh = height();
    Tab1->moveTwips(0, 0);

    scoreboard = std::make_unique<display::main>(this);
    trace("scoreboard");

    for (int p = 1; p <= 4; ++p) Co1->addItem(periodText(p));
    Co1->setText(periodText(1));
    sun = 1;
    numlab->setText(periodText(1));

    m.numa1 = m.numb1 = 0;
    m.allfan1 = m.allfan2 = 0;

    F1->moveTwips(30, 330);
    F2->moveTwips(F1->left(), F1->top());
    F3->setGeometryTwips(F1->left(), F1->top(), F1->width(), F1->height());
    F7->setGeometryTwips(F1->left(), F1->top(), F1->width(), F1->height());

    alldataload();
    trace("stored");

    btime();
    showballtile();
    ballnashow();
    detime();
    datanum();
    showpuase();
    showfan();
    datanum1();
    shownum();
    showBothRosters();
    trace("refreshed");

    show();
    trace("console shown");
    // The start/pause button is first in the tab order: Space means start/pause from the start.
    if (OK) OK->focus();

    t1[2]->setText(m.ballzai1);
    t1[3]->setText(m.ballzai2);

    scoreboard->showModeless();
    trace("scoreboard shown");
    // The notice stays on top as the board does; raised after it, it stands above it.
    if (notice) notice->raise();
    // The keyboard is the console's, with or without a window manager to hand it over.
    activateWindow();

    // Ticks need the event loop, so these first run after start-up has returned.
    Timer5.setEnabled(true);
    Timer11.setEnabled(true);
}

// The scoreboard goes only here, and no event loop runs from here on: no tick or handler of
// the console, which all write to it, runs after it.
Fr1::~Fr1() {
    delete notice.data();
    scoreboard.reset();
}

void Fr1::setSizeText(const QString& text) {
    if (St1) St1->setPanelText(2, text);
}

QRectF Fr1::consoleGeometry() const { return QRectF(left(), top(), width(), height()); }

void Fr1::setAutosave(bool on) { Timer5.setEnabled(on); }

}  // namespace console
