// Top-level windows: modal loops, sizes and places from the window system, the first show, input mapping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/testseam.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "support/testenv.h"
#include "support/casename.h"

using namespace platform;

namespace {

// Input as the window system delivers it: through the window, where modality applies.
void windowKey(QWidget* w, Qt::Key k) { QTest::keyClick(w->windowHandle(), k); }
void windowClick(QWidget* target) {
    QWidget* top = target->window();
    const QPoint at = target->mapTo(top, target->rect().center());
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

struct Console {
    Console() {
        w.setKeyPreview(true);
        w.onKeyDown = [this](int& code, int) {
            if (code == key::F5) ++keys;
        };
        button.setGeometryTwips(300, 300, 1200, 600);
        button.onClick = [this] { ++clicks; };
        w.moveTwips(0, 0, 6000, 4000);
        w.show();
    }
    Window w;
    PushButton button{&w, "OK"};
    int keys = 0, clicks = 0;
};

TEST(Modal, OtherWindowsTakeNoKeyAndNoClickWhileTimersTick) {
    TestEnv env;
    Console console;
    Window board;
    int boardDowns = 0;
    board.onMouseDown = [&](const MouseArgs&) { ++boardDowns; };
    board.moveTwips(6000, 0, 3000, 3000);
    board.show();
    int ticks = 0;
    Timer t(1000, [&] { ++ticks; });
    t.setEnabled(true);

    // The same input reaches both windows while no dialog is up.
    windowKey(&console.w, Qt::Key_F5);
    windowClick(&console.button);
    QTest::mousePress(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseRelease(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    ASSERT_EQ(console.keys, 1);
    ASSERT_EQ(console.clicks, 1);
    ASSERT_EQ(boardDowns, 1);

    Window dlg;
    int dialogKeys = 0;
    dlg.setKeyPreview(true);
    dlg.onKeyDown = [&](int&, int) { ++dialogKeys; };
    bool ran = false;
    TestSeam::modal = [&](Window& w) {
        ran = true;
        EXPECT_TRUE(w.isModalOpen());
        windowKey(&console.w, Qt::Key_F5);
        windowClick(&console.button);
        QTest::mousePress(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(board.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        windowKey(&w, Qt::Key_Space);  // the dialog itself takes keys
        env.advance(3000);
    };
    dlg.showModal();
    EXPECT_TRUE(ran);
    EXPECT_EQ(console.keys, 1);
    EXPECT_EQ(console.clicks, 1);
    EXPECT_EQ(boardDowns, 1);
    EXPECT_EQ(dialogKeys, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.isModalOpen());

    // Closed, it blocks nothing; shown again modeless, it blocks nothing either.
    TestSeam::modal = {};
    dlg.showModeless();
    windowKey(&console.w, Qt::Key_F5);
    windowClick(&console.button);
    EXPECT_EQ(console.keys, 2);
    EXPECT_EQ(console.clicks, 2);
}

TEST(Modal, HookThatDestroysTheWindow) {
    TestEnv env;
    auto* dlg = new Window;
    QPointer<Window> watch(dlg);
    TestSeam::modal = [](Window& w) { delete &w; };
    dlg->showModal();
    EXPECT_TRUE(watch.isNull());
}

// The real nested loop, ended from a timer tick in each of the ways a handler may end it.
struct EndCase {
    const char* what;
    std::function<void(Window*&)> end;  // sets the pointer to null when it destroys the window
    bool destroyed;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

class NestedLoop : public ::testing::TestWithParam<EndCase> {};

TEST_P(NestedLoop, EndsSafely) {
    TestEnv env;
    platform::TestSeam::modal = {};
    platform::setTimerEngine(nullptr);  // real ticks in the real loop
    auto* dlg = new Window;
    QPointer<Window> watch(dlg);
    int closedRuns = 0;
    dlg->onClosed = [&] {
        ++closedRuns;
        if (std::string(GetParam().what) == "destroyed by its close handler") delete dlg;
    };
    auto* close = new PushButton(dlg, "关闭");
    close->onClick = [&] { delete dlg; };
    Window* handle = dlg;
    Timer tick(30);
    int ticks = 0;
    tick.onTick = [&] {
        if (++ticks == 2) GetParam().end(handle);
    };
    tick.setEnabled(true);
    bool stuck = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        stuck = true;
        if (watch) watch->hide();
    });
    guard.start(5000);
    dlg->showModal();
    tick.setEnabled(false);
    EXPECT_FALSE(stuck);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(watch.isNull(), GetParam().destroyed);
    if (watch) {
        EXPECT_FALSE(watch->isVisible());
        EXPECT_FALSE(watch->isModalOpen());
        delete watch.data();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modal, NestedLoop,
    ::testing::Values(EndCase{"hidden by a tick", [](Window*& w) { w->hide(); }, false},
                      EndCase{"closed by a tick", [](Window*& w) { w->requestClose(); }, false},
                      EndCase{"closed by the window system", [](Window*& w) { w->close(); }, false},
                      EndCase{"destroyed by a tick",
                              [](Window*& w) {
                                  delete w;
                                  w = nullptr;
                              },
                              true},
                      EndCase{"destroyed by its close handler", [](Window*& w) { w->requestClose(); }, true},
                      EndCase{"destroyed by its button's click",
                              [](Window*& w) { w->findChild<PushButton*>()->click(); }, true}),
    [](const auto& info) { return casename::words(info.param.what); });

TEST(Modal, NestedDialogsEachEndTheirOwnLoop) {
    TestEnv env;
    Window outer, inner;
    std::vector<std::string> log;
    TestSeam::modal = [&](Window& w) {
        if (&w == &outer) {
            log.push_back("outer open");
            inner.showModal();
            EXPECT_TRUE(outer.isModalOpen());
            log.push_back("outer back");
        } else {
            log.push_back("inner open");
            w.hide();
        }
    };
    outer.showModal();
    EXPECT_EQ(log, (std::vector<std::string>{"outer open", "inner open", "outer back"}));
    EXPECT_FALSE(outer.isVisible());
    EXPECT_FALSE(inner.isVisible());
}

// Sizes: the program's own, the window system's, and late answers to the program's.
TEST(WindowSize, FirstShowRunsResizeOnce) {
    TestEnv env;
    Window w;
    int runs = 0;
    w.onResize = [&] { ++runs; };
    w.show();
    EXPECT_EQ(runs, 1);
    w.hide();
    w.show();
    w.setBorder(Border::None);  // re-shows the window
    EXPECT_EQ(runs, 1);
}

TEST(WindowSize, SizeFromTheWindowSystemIsTakenAndRunsResize) {
    TestEnv env;
    Window w;
    w.setBorder(Border::None);
    w.moveTwips(150, 300, 6000, 4500);
    w.show();
    int runs = 0;
    w.onResize = [&] { ++runs; };
    // What the window system hands the window when a window manager or xdotool sizes it.
    QResizeEvent given(QSize(500, 320), w.size());
    QApplication::sendEvent(&w, &given);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(w.width(), 500 * twipsPerPixelX());
    EXPECT_FLOAT_EQ(w.height(), 320 * twipsPerPixelY());
    EXPECT_FLOAT_EQ(w.left(), 150);
    QApplication::sendEvent(&w, &given);  // the same size again changes nothing
    EXPECT_EQ(runs, 1);
}

TEST(WindowSize, LateAnswersToTheProgramsSizesAreNotTakenForNewOnes) {
    TestEnv env;
    Window w;
    w.setBorder(Border::None);
    w.show();
    int runs = 0;
    w.onResize = [&] { ++runs; };
    w.moveTwips(0, 0, 6000, 4500);  // 400 x 300
    w.moveTwips(0, 0, 6000, 6000);  // 400 x 400
    EXPECT_EQ(runs, 2);
    auto answer = [&](QSize s) {
        QResizeEvent e(s, w.size());
        QApplication::sendEvent(&w, &e);
    };
    answer(QSize(400, 300));  // the window system confirms the first size after the second was asked
    answer(QSize(400, 400));
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(w.height(), 6000);
    answer(QSize(400, 300));  // now a size of its own
    EXPECT_EQ(runs, 3);
    EXPECT_FLOAT_EQ(w.height(), 300 * twipsPerPixelY());
}

// Places of a frameless window: the window system's own, and late answers to the program's
// (a window manager confirms each place asked, the older ones after newer ones were asked).
// A place the window system gives on its own (a window manager pulling the window onto a
// monitor) is where the window is shown, never the program's place for it.
TEST(WindowPlace, APlaceOfTheWindowSystemsOwnLeavesTheProgramsPlace) {
    TestEnv env;
    Window w;
    w.setBorder(Border::None);
    w.moveTwips(30300, 750, 6000, 4500);
    w.show();
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    EXPECT_FLOAT_EQ(w.shownLeft(), 30300);
    static_cast<QWidget&>(w).move(40, 70);  // as the window system moves it, past the program
    ASSERT_EQ(w.pos(), QPoint(40, 70));
    EXPECT_FLOAT_EQ(w.left(), 30300);
    EXPECT_FLOAT_EQ(w.top(), 750);
    EXPECT_FLOAT_EQ(w.width(), 6000);
    EXPECT_FLOAT_EQ(w.shownLeft(), 40 * tx);
    EXPECT_FLOAT_EQ(w.shownTop(), 70 * ty);
    // The program's own move takes it wherever asked, its old place included.
    w.moveTwips(30300, 750);
    EXPECT_EQ(w.pos(), QPoint(2020, 50));
    EXPECT_FLOAT_EQ(w.shownLeft(), 30300);
}

TEST(WindowPlace, LateAnswersToTheProgramsPlacesAreNotTakenForNewOnes) {
    TestEnv env;
    Window w;
    w.setBorder(Border::None);
    w.moveTwips(0, 0, 6000, 4500);
    w.show();
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    auto answer = [&](QPoint p) {
        QMoveEvent e(p, w.pos());
        QApplication::sendEvent(&w, &e);
    };
    w.moveTwips(100 * tx, 100 * ty, 6000, 4500);
    w.moveTwips(200 * tx, 100 * ty, 6000, 4500);
    w.moveTwips(300 * tx, 200 * ty, 6000, 4500);
    answer(QPoint(100, 100));  // the first place, confirmed after the third was asked
    EXPECT_FLOAT_EQ(w.left(), 300 * tx);
    EXPECT_FLOAT_EQ(w.top(), 200 * ty);
    answer(QPoint(200, 100));
    answer(QPoint(300, 200));
    EXPECT_FLOAT_EQ(w.left(), 300 * tx);
    EXPECT_FLOAT_EQ(w.top(), 200 * ty);
    answer(QPoint(100, 100));  // now a place of the window system's own: the program's stays
    EXPECT_FLOAT_EQ(w.left(), 300 * tx);
    EXPECT_FLOAT_EQ(w.top(), 200 * ty);
}

// One mapping of mouse buttons for windows and controls: the middle button included.
TEST(Input, WindowAndControlReportTheSameButtons) {
    TestEnv env;
    Window w;
    Frame f(&w);
    f.setGeometryTwips(0, 0, 3000, 3000);
    std::vector<int> window, control;
    w.onMouseMove = [&](const MouseArgs& a) { window.push_back(a.button); };
    w.onMouseDown = [&](const MouseArgs& a) { window.push_back(a.button); };
    f.onMouseMove = [&](const MouseArgs& a) { control.push_back(a.button); };
    f.onMouseDown = [&](const MouseArgs& a) { control.push_back(a.button); };
    const std::vector<std::pair<Qt::MouseButtons, int>> held = {
        {Qt::MiddleButton, MiddleButton},
        {Qt::LeftButton | Qt::MiddleButton, LeftButton | MiddleButton},
        {Qt::RightButton, RightButton}};
    std::vector<int> expected;
    for (const auto& [buttons, mask] : held) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        QApplication::sendEvent(&f, &move);
        expected.push_back(mask);
    }
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QApplication::sendEvent(&f, &press);
    expected.push_back(MiddleButton);
    EXPECT_EQ(window, expected);
    EXPECT_EQ(control, expected);
}

TEST(Input, KeyPreviewOfAWindowConsumesBeforeTheControl) {
    TestEnv env;
    Window w;
    w.setKeyPreview(true);
    TextBox box(&w);
    w.show();
    box.focus();
    std::vector<std::string> log;
    w.onKeyDown = [&](int& code, int) {
        log.push_back("window " + std::to_string(code));
        if (code == 'A') code = 0;
    };
    box.onKeyDown = [&](int& code, int) { log.push_back("box " + std::to_string(code)); };
    QTest::keyClick(&box, Qt::Key_A);
    QTest::keyClick(&box, Qt::Key_B);
    EXPECT_EQ(log, (std::vector<std::string>{"window 65", "window 66", "box 66"}));
    EXPECT_EQ(box.text(), "b");
}

// Desktop preparation, before the application object: no scale factor, X11 under Wayland.
struct DesktopCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> set;  // nullptr value: unset
    const char* platform;                                  // expected QT_QPA_PLATFORM, nullptr: unset
};
void PrintTo(const DesktopCase& c, std::ostream* os) { *os << c.what; }

class Desktop : public ::testing::TestWithParam<DesktopCase> {};

TEST_P(Desktop, Prepared) {
    const char* names[] = {
        "QT_QPA_PLATFORM", "WAYLAND_DISPLAY",         "XDG_SESSION_TYPE",          "DISPLAY",
        "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR"};
    std::vector<std::pair<QByteArray, bool>> saved;
    for (const char* n : names) saved.emplace_back(qgetenv(n), qEnvironmentVariableIsSet(n));
    for (const char* n : names) qunsetenv(n);
    for (const auto& [n, v] : GetParam().set) {
        if (v) qputenv(n, v);
    }
    prepareDesktop();
    const QByteArray platformAfter = qgetenv("QT_QPA_PLATFORM");
    const bool platformSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray scaling = qgetenv("QT_ENABLE_HIGHDPI_SCALING");
    const bool factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
                        qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS") ||
                        qEnvironmentVariableIsSet("QT_AUTO_SCREEN_SCALE_FACTOR");
    for (size_t i = 0; i < std::size(names); ++i) {
        if (saved[i].second)
            qputenv(names[i], saved[i].first);
        else
            qunsetenv(names[i]);
    }
    EXPECT_EQ(scaling, "0");
    EXPECT_FALSE(factor);
    if (GetParam().platform)
        EXPECT_EQ(platformAfter, QByteArray(GetParam().platform));
    else
        EXPECT_FALSE(platformSet) << platformAfter.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Screen, Desktop,
    ::testing::Values(
        DesktopCase{"X11 with a scale factor",
                    {{"DISPLAY", ":1"}, {"QT_SCALE_FACTOR", "2"}, {"QT_SCREEN_SCALE_FACTORS", "2"}},
                    nullptr},
        DesktopCase{"Wayland session with XWayland", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, "xcb"},
        DesktopCase{"Wayland chosen by the user",
                    {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "wayland;xcb"}},
                    "xcb"},
        DesktopCase{"Wayland without an X server", {{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
        DesktopCase{"offscreen under Wayland",
                    {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "w"}, {"QT_QPA_PLATFORM", "offscreen"}},
                    "offscreen"},
        DesktopCase{
            "auto scale factor", {{"QT_AUTO_SCREEN_SCALE_FACTOR", "1"}, {"QT_ENABLE_HIGHDPI_SCALING", "1"}}, nullptr}),
    [](const auto& info) { return casename::words(info.param.what); });

}  // namespace
