/*
 * Drives the clock-setting dialog through the match page, as the operator would. Each test opens
 * the dialog with the page's com2 button, then sets match times or types into the dialog's two
 * boxes and clicks its buttons. It then checks the boxes, the stored time, the clock labels, the
 * focus and whether the dialog still exists. A closed dialog is destroyed only when deferred
 * deletions run, so tests call settle() before asking a QPointer whether it is gone. fr(), m(),
 * sb() and env come from MatchPageTest; env.advance moves virtual time.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "console/timset.h"
#include "matchpagetest.h"

using console::timset;

namespace {

class ClockDialog : public MatchPageTest {
protected:
    // Clicks the page's com2 button and returns the dialog the page then holds in clockDialog;
    // while one exists, a second click reshows it instead of building another (see
    // SecondOpenOnlyShowsTheDialog).
    timset& open() {
        fr().com2->click();
        EXPECT_NE(fr().clockDialog, nullptr);
        return *fr().clockDialog;
    }
    // Types into a box as the operator does: the whole text selected, then the keys.
    static void type(platform::TextBox* box, const QString& keys) {
        box->focus();
        box->selectAll();
        QTest::keyClicks(box, keys);
    }
    // Minutes box first, then seconds box, so rows read as minutes and seconds.
    static QStringList boxes(const timset& d) { return {d.T1[0]->text(), d.T1[1]->text()}; }
    // A closed dialog is only scheduled for deletion; flushing DeferredDelete events destroys it
    // now, so QPointer checks and the next open() see it gone.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

}  // namespace

TEST_F(ClockDialog, CaptionPlaceAndLook) {
    timset& d = open();
    EXPECT_EQ(d.caption(), QStringLiteral("修改比赛时间"));
    EXPECT_EQ(d.border(), platform::Border::FixedToolWindow);
    EXPECT_FALSE(d.showInTaskbar());
    // Left and top are offsets from the page's own position, in the same units as the page's
    // left() and top().
    EXPECT_FLOAT_EQ(d.left(), fr().left() + 1900);
    EXPECT_FLOAT_EQ(d.top(), fr().top() + 820);
    EXPECT_FLOAT_EQ(d.width(), 4965);
    EXPECT_FLOAT_EQ(d.height(), 3225);
    EXPECT_EQ(d.Label1->caption(), QStringLiteral("比赛时间"));
    EXPECT_EQ(d.Label2->caption(), QStringLiteral(":"));
    for (auto* b : d.T1) {
        EXPECT_EQ(b->fontSpec(), (platform::Font{QStringLiteral("DS-Digital"), 50.25f, true, false}));
        EXPECT_EQ(b->foreColor(), QColor(0, 192, 0));
        EXPECT_EQ(b->backColor(), QColor(0, 0, 0));
        EXPECT_EQ(b->maxLength(), 2);
    }
    EXPECT_EQ(d.motime->caption(), QStringLiteral("默认时间"));
    EXPECT_EQ(d.newtime->caption(), QStringLiteral("获新时间"));
    EXPECT_EQ(d.OK->caption(), QStringLiteral("应用"));
    EXPECT_EQ(d.cancelcommd->caption(), QStringLiteral("取消"));
    // The default alltime of 720 gives "12" and "0": minutes and seconds, with no padding.
    EXPECT_EQ(boxes(d), (QStringList{"12", "0"}));  // filled once at creation
}

TEST_F(ClockDialog, FillsFromTheTimeLeftOrThePeriodLength) {
    struct Row {
        int alltime, delalltime;
        bool defaults;  // "默认时间" rather than "获新时间"
        QStringList shown;
    };
    // "获新时间" splits alltime: 605 gives 605 / 60 = 10 and 605 % 60 = 5, so "10" and "5", while zero
    // or negative shows "0","0". "默认时间" splits delalltime, and when its minutes are zero both
    // boxes take two digits: 45 gives "00","45" and -5 gives "00","00", but 60 gives "1","0".
    const Row rows[] = {
        {45, 720, false, {"0", "45"}}, {605, 720, false, {"10", "5"}}, {720, 720, false, {"12", "0"}},
        {-3, 720, false, {"0", "0"}},  {0, 720, false, {"0", "0"}},    {720, 45, true, {"00", "45"}},
        {45, 720, true, {"12", "0"}},  {45, -5, true, {"00", "00"}},   {45, 59, true, {"00", "59"}},
        {45, 60, true, {"1", "0"}},    {45, 6000, true, {"0", "0"}},  // 100 minutes fail the check
    };
    timset& d = open();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.alltime);
        SCOPED_TRACE(r.delalltime);
        // Both fields are 16-bit, so the int rows are narrowed on the way in.
        m().alltime = qint16(r.alltime);
        m().delalltime = qint16(r.delalltime);
        (r.defaults ? d.motime : d.newtime)->click();
        EXPECT_EQ(boxes(d), r.shown);
    }
}

TEST_F(ClockDialog, ChangeCheckResetsABoxAndMovesTheFocus) {
    struct Row {
        const char* name;
        int box;
        std::function<void(platform::TextBox*)> act;
        QStringList shown;
        int focus;  // the box that has the focus afterwards
    };
    auto keys = [](const char* k) { return [k](platform::TextBox* b) { type(b, QString::fromUtf8(k)); }; };
    // Each row starts from a fresh dialog filled from alltime 750 ("12","30"), acts on one box,
    // then checks both boxes and the focused box. A value out of range (75 in either box) or an
    // emptied box resets that box to "0" and keeps the focus there. A letter is refused outright.
    // A lone minus resets the seconds, and "-5" is kept in the seconds but not in the minutes.
    const Row rows[] = {
        {"75 minutes", 0, keys("75"), {"0", "30"}, 0},
        {"75 seconds", 1, keys("75"), {"12", "0"}, 1},
        {"59 seconds", 1, keys("59"), {"12", "59"}, 1},
        {"minutes emptied",
         0,
         [](platform::TextBox* b) {
             // Selecting all and typing nothing leaves the whole text selected, so the Backspace
             // clears the box.
             type(b, {});
             QTest::keyClick(b, Qt::Key_Backspace);
         },
         {"0", "30"},
         0},
        {"seconds emptied",
         1,
         [](platform::TextBox* b) {
             type(b, {});
             QTest::keyClick(b, Qt::Key_Delete);
         },
         {"12", "0"},
         1},
        {"a letter is not taken", 1, keys("a"), {"12", "30"}, 1},
        {"a minus sign alone is no number", 1, keys("-"), {"12", "0"}, 1},
        {"minus before the seconds stays",
         1,
         [](platform::TextBox* b) {
             type(b, QStringLiteral("5"));
             // Home moves the cursor before the typed 5, so the minus lands in front of it and
             // gives "-5".
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClicks(b, QStringLiteral("-"));
         },
         {"12", "-5"},
         1},
        {"minus before the minutes",
         0,
         [](platform::TextBox* b) {
             type(b, QStringLiteral("5"));
             QTest::keyClick(b, Qt::Key_Home);
             QTest::keyClicks(b, QStringLiteral("-"));
         },
         {"0", "30"},
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Set before open() because the boxes are filled only when the dialog is built.
        m().alltime = 750;
        timset& d = open();
        ASSERT_EQ(boxes(d), (QStringList{"12", "30"}));
        r.act(d.T1[r.box]);
        EXPECT_EQ(boxes(d), r.shown);
        EXPECT_EQ(d.focusWidget(), d.T1[r.focus]);
        // Cancel and flush so the next row's open() builds a new dialog instead of reshowing this
        // one.
        d.cancelcommd->click();
        settle();
    }
}

TEST_F(ClockDialog, ApplyStoresTheBoxes) {
    struct Row {
        const char *minutes, *seconds;
        int alltime;  // -1: nothing happens
        const char* clock;
    };
    // "应用" stores minutes * 60 + seconds: "2","-5" gives 120 - 5 = 115, shown "01:55". Below a
    // minute the clock text changes form, so 30 shows "30.0". A total of zero ("0","00" or
    // "00","0") is refused.
    const Row rows[] = {
        {"2", "-5", 115, "01:55"}, {"0", "30", 30, "30.0"},     {"0", "00", -1, nullptr},
        {"00", "0", -1, nullptr},  {"59", "59", 3599, "59:59"}, {"1", "0", 60, "01:00"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.minutes) + ":" + r.seconds);
        // Starting with Timer9 stopped and the focus in Text1 lets the checks below see apply
        // restart Timer9 and move the focus to the page's OK button.
        m().alltime = 500;
        fr().btime();
        fr().Timer9.setEnabled(false);
        fr().Text1->focus();
        timset& d = open();
        // Becomes null once the dialog is destroyed, which shows whether apply closed it.
        QPointer<timset> alive(&d);
        d.T1[0]->setText(QString::fromUtf8(r.minutes));
        d.T1[1]->setText(QString::fromUtf8(r.seconds));
        d.OK->click();
        settle();
        // A refused total leaves alltime at 500, the dialog open and still the page's dialog, and
        // Timer9 stopped; it is then cancelled so the next row starts fresh.
        if (r.alltime < 0) {
            EXPECT_EQ(m().alltime, 500);
            ASSERT_FALSE(alive.isNull());
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(fr().clockDialog, &d);
            EXPECT_FALSE(fr().Timer9.enabled());
            d.cancelcommd->click();
            settle();
            continue;
        }
        // An accepted total is stored and shown on both clock labels, and the dialog is destroyed
        // and dropped by the page.
        EXPECT_EQ(m().alltime, r.alltime);
        EXPECT_EQ(fr().timelab->caption(), QString::fromUtf8(r.clock));
        EXPECT_EQ(sb().timelab->caption(), QString::fromUtf8(r.clock));
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(fr().clockDialog, nullptr);
        EXPECT_TRUE(fr().Timer9.enabled());
        EXPECT_EQ(fr().focusWidget(), fr().OK);
        EXPECT_EQ(fr().sun, 1);
    }
}

// The game clock runs on while the dialog is open; "应用" takes the boxes as they are then.
TEST_F(ClockDialog, ClockRunsWhileOpen) {
    // After OK_Click the clock runs: five seconds of virtual time take alltime from 720 to 715.
    fr().OK_Click();
    timset& d = open();
    env.advance(5000);
    EXPECT_EQ(m().alltime, 715);
    // The boxes keep the value they were filled with at creation; only "获新时间" refreshes them, here
    // to 715 = 11 min 55 s.
    EXPECT_EQ(boxes(d), (QStringList{"12", "0"}));
    d.newtime->click();
    EXPECT_EQ(boxes(d), (QStringList{"11", "55"}));
    type(d.T1[0], QStringLiteral("5"));
    type(d.T1[1], QStringLiteral("0"));
    // Two more seconds pass before apply, yet alltime becomes exactly 5 * 60 = 300 and the clock
    // keeps running: one second later it is 299, shown "04:59".
    env.advance(2000);
    d.OK->click();
    EXPECT_EQ(m().alltime, 300);
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    env.advance(1000);
    EXPECT_EQ(m().alltime, 299);
    EXPECT_EQ(fr().timelab->caption(), QStringLiteral("04:59"));
}

// A hidden dialog is shown again as it was: the typed "5" survives, and the new alltime of 100 is
// not read.
TEST_F(ClockDialog, SecondOpenOnlyShowsTheDialog) {
    timset& d = open();
    type(d.T1[0], QStringLiteral("5"));
    d.hide();
    m().alltime = 100;
    fr().com2->click();
    EXPECT_EQ(fr().clockDialog, &d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(boxes(d), (QStringList{"5", "0"}));
}

TEST_F(ClockDialog, CancelAndCloseBoxChangeNothing) {
    // Way 0 clicks cancel and way 1 closes the window; both must destroy the dialog once deletions
    // are flushed, leave alltime at 700 and Timer9 stopped, and move the focus to the page's OK
    // button.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        m().alltime = 700;
        fr().Text1->focus();
        timset& d = open();
        QPointer<timset> alive(&d);
        type(d.T1[0], QStringLiteral("3"));
        if (way == 0) {
            d.cancelcommd->click();
        } else {
            d.close();
        }
        settle();
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(fr().clockDialog, nullptr);
        EXPECT_EQ(m().alltime, 700);
        EXPECT_FALSE(fr().Timer9.enabled());
        EXPECT_EQ(fr().focusWidget(), fr().OK);
    }
    // The next "修改" builds a new dialog, filled afresh.
    m().alltime = 125;
    // 125 s splits into 2 min 5 s, showing the new dialog read the current alltime.
    EXPECT_EQ(boxes(open()), (QStringList{"2", "5"}));
}

// A closed dialog is gone at once, though Qt destroys it only when the event loop is back: a
// "修改" in between opens a new one.
TEST_F(ClockDialog, ReopenedRightAfterClosingIsANewDialog) {
    timset& d = open();
    QPointer<timset> old(&d);
    type(d.T1[0], QStringLiteral("3"));
    // Cancel only schedules deletion, so the old dialog object still exists right after it.
    d.cancelcommd->click();
    ASSERT_FALSE(old.isNull());
    m().alltime = 125;
    // The page has already dropped its pointer, so com2 builds a new dialog instead of reshowing
    // the one awaiting deletion.
    timset& again = open();
    EXPECT_NE(&again, old.data());
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(boxes(again), (QStringList{"2", "5"}));
    settle();
    // Flushing destroys only the old dialog; the page keeps pointing at the new one.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(fr().clockDialog, &again);
}
