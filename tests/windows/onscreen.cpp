// The program's windows on a real X display (a private virtual server, see CMakeLists.txt):
// which window stands above which, and what the screen shows, are the window system's to say.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "console/consoletest.h"
#include "console/fontshow.h"
#include "platform/services.h"
#include "x11probe.h"

namespace {

class OnScreen : public ConsoleTest {};

// The missing-font notice comes up with the console and the always-on-top scoreboard: the
// operator sees it, above the board, where the board covers it at their default places.
TEST_F(OnScreen, FontNoticeStandsAboveTheBoard) {
    FontFolder missing(false);
    console::Fr1& f = make();
    ASSERT_NE(f.notice, nullptr);
    console::fontshow& notice = *f.notice;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.board()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    const QRect board = f.board().frameGeometry(), shown = notice.geometry();
    ASSERT_TRUE(board.contains(shown)) << "the board no longer covers the notice here: the test would show nothing";

    // A point of the notice's own background, clear of its text and its button.
    const QPoint probe = shown.topLeft() + QPoint(4, 4);
    const long purple = 0x9827C9;
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11probe::pixel(probe.x(), probe.y()) == purple; }))
        << "the screen shows " << std::hex << x11probe::pixel(probe.x(), probe.y()) << " where the notice stands";

    const auto above = [&] {
        const auto order = x11probe::stacking();
        const auto at = [&](QWidget& w) {
            return std::find(order.begin(), order.end(), std::uint64_t(w.winId())) - order.begin();
        };
        return at(f.board()) < std::ptrdiff_t(order.size()) && at(notice) > at(f.board());
    };
    EXPECT_TRUE(above());

    // Choosing the match page with the clock stopped raises the board: the notice stays above it.
    f.Tab1->select(1);
    ASSERT_EQ(f.Tab1->selectedKey(), QStringLiteral("ball"));
    QTest::qWait(300);  // the raise reaches the window system
    EXPECT_TRUE(above()) << "the board went above the notice";
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11probe::pixel(probe.x(), probe.y()) == purple; }));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "no X display: these tests need one\n");
        return 1;
    }
    QApplication app(argc, argv);
    platform::installChineseTranslation(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
