/*
 * Starts the console through make() and checks what a fresh start leaves behind: the order of the
 * start-up steps and window shows, which timers run, the status bar, the console's size, place and
 * tab pages, and the default match values as first displayed. It also covers the one-copy lock per
 * program folder and the missing-font notice. StartupLog gathers the steps reported through
 * platform::TestSeam::startupStep and the Show events caught by an application-wide event filter
 * into one list, so a test can compare their positions.
 */
#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QStringList>
#include <QTabBar>

#include "consoletest.h"
#include "console/app.h"
#include "console/fontshow.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/testseam.h"

using console::Fr1;

namespace {

// Records the start-up's steps and the show events of its two windows in one list.
class StartupLog : public QObject {
public:
    // The hook and the filter stay installed for the object's lifetime and are removed in the
    // destructor. A log must therefore be created before the make() it watches, and later tests
    // see neither.
    StartupLog() {
        platform::TestSeam::startupStep = [this](const char* step) { steps << QString::fromUtf8(step); };
        qApp->installEventFilter(this);
    }
    ~StartupLog() override {
        qApp->removeEventFilter(this);
        platform::TestSeam::startupStep = {};
    }
    int indexOf(const QString& s) const { return int(steps.indexOf(s)); }
    QStringList steps;

protected:
    // Returns false so every event still reaches its target; only Show events of the console and
    // the scoreboard are recorded.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show) {
            if (dynamic_cast<Fr1*>(o)) steps << "show console";
            if (dynamic_cast<display::main*>(o)) steps << "show scoreboard";
        }
        return false;
    }
};

int fontNotices() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<console::fontshow*>(w)) ++n;
    return n;
}

}  // namespace

class StartupTest : public ConsoleTest {};

TEST_F(StartupTest, ShowsConsoleThenScoreboardAfterStoredState) {
    StartupLog log;
    Fr1& f = make();
    const int stored = log.indexOf("stored");
    const int consoleShown = log.indexOf("show console");
    const int boardShown = log.indexOf("show scoreboard");
    // If the "stored" step is missing, the test stops here and prints the whole log, instead of
    // running the order checks against -1.
    ASSERT_GE(stored, 0) << log.steps.join(", ").toStdString();
    // Expected order: scoreboard, stored, refreshed, console shown, scoreboard shown, with each
    // window shown exactly once.
    EXPECT_LT(log.indexOf("scoreboard"), stored);
    EXPECT_LT(stored, log.indexOf("refreshed"));
    EXPECT_LT(log.indexOf("refreshed"), consoleShown);
    EXPECT_LT(consoleShown, boardShown) << log.steps.join(", ").toStdString();
    EXPECT_EQ(log.steps.count("show console"), 1);
    EXPECT_EQ(log.steps.count("show scoreboard"), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.board().isVisible());
}

TEST_F(StartupTest, NoTimerRunsButAutosaveAndEditFlag) {
    Fr1& f = make();
    struct Row {
        const char* name;
        platform::Timer& timer;
        int interval;
        bool on;
    };
    // Only Timer5 (1000 ms) and Timer11 (20000 ms) run after the start. Intervals are checked for
    // the stopped timers as well.
    const Row rows[] = {
        {"Timer1", f.Timer1, 1000, false},   {"Timer2", f.Timer2, 100, false}, {"Timer3", f.Timer3, 3000, false},
        {"Timer4", f.Timer4, 5000, false},   {"Timer5", f.Timer5, 1000, true}, {"Timer7", f.Timer7, 1000, false},
        {"Timer8", f.Timer8, 1000, false},   {"Timer9", f.Timer9, 500, false}, {"Timer10", f.Timer10, 2000, false},
        {"Timer11", f.Timer11, 20000, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.timer.interval(), r.interval);
        EXPECT_EQ(r.timer.enabled(), r.on);
        EXPECT_DOUBLE_EQ(r.timer.elapsedMs(), 0.0);  // switched on at the very end, nothing run yet
    }
}

TEST_F(StartupTest, StatusBarShowsVersionAndBoardSize) {
    Fr1& f = make();
    EXPECT_EQ(f.St1->panelText(1), QStringLiteral("版本 V1.3"));
    // The start puts 768 by 448 in the size panel, and setSizeText replaces that text later.
    EXPECT_EQ(f.St1->panelText(2), QStringLiteral("长=768 宽=448"));
    f.setSizeText(QStringLiteral("长=1 宽=2"));
    EXPECT_EQ(f.St1->panelText(2), QStringLiteral("长=1 宽=2"));
}

TEST_F(StartupTest, ConsoleWindowAndPages) {
    Fr1& f = make();
    EXPECT_EQ(f.caption(), QStringLiteral("2016Trevasco"));
    EXPECT_EQ(f.backColor(), QColor(0xDF, 0xED, 0xF7));
    EXPECT_TRUE(f.keyPreview());
    EXPECT_FLOAT_EQ(f.width(), 8790);
    EXPECT_FLOAT_EQ(f.height(), 4935);
    EXPECT_FLOAT_EQ(f.left(), 7950);
    // The console's bottom edge sits 600 above the screen's bottom: its top is the screen height
    // less its own 4935 height less 600.
    EXPECT_FLOAT_EQ(f.top(), platform::screenHeightTwips() - 4935 - 600);
    EXPECT_FLOAT_EQ(f.formw, 8790);
    EXPECT_FLOAT_EQ(f.formh, 4935);

    const char* keys[] = {"set", "ball", "help", "keyset"};
    const char* captions[] = {"设置", "比赛模式", "关于", "快捷键操作图"};
    ASSERT_EQ(f.Tab1->count(), 4);
    QTabBar* bar = f.Tab1;
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Tab1->key(i), QString::fromUtf8(keys[i]));
        EXPECT_EQ(bar->tabText(i), QString::fromUtf8(captions[i]));
    }
    EXPECT_EQ(f.Tab1->selectedIndex(), 0);
    EXPECT_FLOAT_EQ(f.Tab1->left(), 0);
    EXPECT_FLOAT_EQ(f.Tab1->top(), 0);

    EXPECT_FLOAT_EQ(f.F1->left(), 30);
    EXPECT_FLOAT_EQ(f.F1->top(), 330);
    EXPECT_FLOAT_EQ(f.F2->left(), 30);
    EXPECT_FLOAT_EQ(f.F2->top(), 330);
    EXPECT_FLOAT_EQ(f.F2->height(), 3885);
    // F3 and F7 share F1's exact rectangle, so only the stacking order decides which page is seen.
    for (platform::Frame* p : {f.F3, f.F7}) {
        EXPECT_FLOAT_EQ(p->left(), f.F1->left());
        EXPECT_FLOAT_EQ(p->top(), f.F1->top());
        EXPECT_FLOAT_EQ(p->width(), f.F1->width());
        EXPECT_FLOAT_EQ(p->height(), f.F1->height());
    }
    // The settings page is in front: last among the window's children in stacking order.
    const auto kids = f.children();
    // Frames later in children() are drawn above earlier ones. F1 coming after F2, F3 and F7 puts
    // it in front, and selecting tab 1 must move F2 after the others.
    const int i1 = int(kids.indexOf(f.F1));
    for (platform::Frame* p : {f.F2, f.F3, f.F7}) EXPECT_LT(int(kids.indexOf(p)), i1);

    // A tab brings its page to the front.
    f.Tab1->select(1);
    const auto after = f.children();
    for (platform::Frame* p : {f.F1, f.F3, f.F7}) EXPECT_LT(int(after.indexOf(p)), int(after.indexOf(f.F2)));
}

TEST_F(StartupTest, DefaultsAndFirstRefresh) {
    Fr1& f = make();
    const auto& m = console::match();
    // Without a stored match the new default file gives the title: the year, then "Trevasco".
    EXPECT_EQ(m.allname, QString::number(QDate::currentDate().year()) + QStringLiteral("Trevasco"));
    EXPECT_EQ(m.ballname1, QStringLiteral("篮球社团A队"));
    EXPECT_EQ(m.ballname2, QStringLiteral("篮球社团B队"));
    // An alltime of 720 seconds is what both clocks show as "12:00", and the two settxt fields
    // read 12 and 0.
    EXPECT_EQ(m.delalltime, 720);
    EXPECT_EQ(m.alltime, 720);
    EXPECT_EQ(m.time24, 24);
    EXPECT_EQ(m.numa1, 0);
    EXPECT_EQ(m.numb1, 0);
    EXPECT_EQ(f.tenths, 10);
    EXPECT_EQ(f.sun, 1);
    EXPECT_EQ(f.lastA, 1);
    EXPECT_EQ(f.lastB, 1);

    EXPECT_EQ(f.timelab->caption(), QStringLiteral("12:00"));
    EXPECT_EQ(f.board().timelab->caption(), QStringLiteral("12:00"));
    EXPECT_EQ(f.numlab->text(), QStringLiteral("[第一节]"));
    ASSERT_EQ(f.Co1->listCount(), 4);
    // The period list holds four entries, each the text periodText gives for 1 to 4, and the first
    // is selected.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(f.Co1->list(p - 1), Fr1::periodText(p));
    EXPECT_EQ(f.Co1->text(), QStringLiteral("[第一节]"));
    EXPECT_EQ(f.settxt[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(f.settxt[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(f.OK->caption(), QStringLiteral("开始"));
    EXPECT_EQ(f.OK->backColor(), QColor(0xFF, 0, 0));
    EXPECT_EQ(f.timelab->foreColor(), QColor(0xFF, 0xFF, 0));
}

// A second copy for the same program folder opens nothing and leaves the first alone.
TEST_F(StartupTest, SecondCopyEndsSilently) {
    // The first lock holds the current program folder. A start with a second lock for the same
    // folder therefore returns null, with no new window and no message.
    platform::InstanceLock first;
    ASSERT_TRUE(first.acquire(platform::programDir()));
    const int windows = int(QApplication::topLevelWidgets().size());
    platform::InstanceLock second;
    EXPECT_EQ(console::start(second), nullptr);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windows);
    EXPECT_TRUE(env.messages.empty());

    // Another folder is another program.
    QTemporaryDir other;
    // Moving the program folder to a new temporary directory lets the third start succeed, so the
    // lock is per folder.
    platform::setProgramDir(other.path());
    platform::InstanceLock third;
    auto c = console::start(third);
    EXPECT_NE(c, nullptr);
}

struct FontCase {
    const char* name;
    QStringList files;  // in the user's font folder
    bool notice;
};

class FontNoticeTest : public ConsoleTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontNoticeTest, OpensOnlyWithoutTheClockFontFile) {
    FontFolder folder(false);
    for (const QString& file : GetParam().files) folder.put(file);
    // The notice count is taken as a difference, so notices that are already open do not affect
    // the check.
    const int before = fontNotices();
    Fr1& f = make();
    EXPECT_EQ(f.notice != nullptr, GetParam().notice);
    EXPECT_EQ(fontNotices() - before, GetParam().notice ? 1 : 0);
    if (f.notice) {
        EXPECT_TRUE(f.notice->isVisible());
    }
}

// Only a file named DS-DIGIB_0.ttf suppresses the notice. A file named DS-DIGIB.TTF alone, the
// name the notice text itself gives, still leaves it open.
INSTANTIATE_TEST_SUITE_P(Files, FontNoticeTest,
                         ::testing::Values(FontCase{"present", {"DS-DIGIB_0.ttf"}, false}, FontCase{"none", {}, true},
                                           FontCase{"onlyTheNamedFile", {"DS-DIGIB.TTF"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, FontNoticeLooksAsDesignedAndEndsOnItsButtonOrCloseBox) {
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "button" : "close box");
        FontFolder folder(false);
        Fr1& f = make();
        ASSERT_NE(f.notice, nullptr);
        console::fontshow& n = *f.notice;
        EXPECT_EQ(n.caption(), QStringLiteral("缺少字体提示"));
        EXPECT_EQ(n.border(), platform::Border::FixedToolWindow);
        EXPECT_FALSE(n.showInTaskbar());
        EXPECT_EQ(n.backColor(), QColor(0x98, 0x27, 0xC9));
        EXPECT_FLOAT_EQ(n.width(), 4920);
        EXPECT_FLOAT_EQ(n.height(), 1650);
        // The notice is centred: for a screen width W, left is (W - 4920) / 2, allowing one unit
        // of rounding.
        EXPECT_NEAR(n.left(), (platform::screenWidthTwips() - 4920) / 2, 1);
        EXPECT_NEAR(n.top(), (platform::screenHeightTwips() - 1650) / 2, 1);
        EXPECT_EQ(n.Label1->caption(), QStringLiteral("    液晶字体没有成功安装，请用户手动将Trevasco的目录下 "
                                                      "DS-DIGIB.TTF 字体文件复制到 C:\\windows\\fonts\\ "));
        EXPECT_EQ(n.Label1->foreColor(), QColor(Qt::white));
        EXPECT_TRUE(n.Label1->backTransparent());
        EXPECT_FLOAT_EQ(n.Label1->left(), 210);
        EXPECT_FLOAT_EQ(n.Label1->top(), 420);
        EXPECT_FLOAT_EQ(n.Label1->width(), 4425);
        EXPECT_FLOAT_EQ(n.Label1->height(), 615);
        EXPECT_EQ(n.orlobutton1->caption(), QStringLiteral("我知道了！"));
        EXPECT_FLOAT_EQ(n.orlobutton1->left(), 1470);
        EXPECT_FLOAT_EQ(n.orlobutton1->top(), 1110);
        EXPECT_FLOAT_EQ(n.orlobutton1->width(), 1875);
        EXPECT_FLOAT_EQ(n.orlobutton1->height(), 375);
        EXPECT_EQ(n.orlobutton1->backColor(), QColor(Qt::black));

        const int before = fontNotices();
        if (byButton)
            n.orlobutton1->click();
        else
            n.close();
        // Flushing deferred deletions removes the closed notice now, so f.notice is cleared and
        // one fewer notice is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f.notice, nullptr);
        EXPECT_EQ(fontNotices(), before - 1);
        // Dropping the console lets the next pass of the loop start a fresh console with a fresh
        // notice.
        console.reset();
    }
}
