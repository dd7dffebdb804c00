/*
 * Tests the console's four tab pages: which page lies in front after each tab choice, the colours
 * each choice applies, the about texts, the key map on F7, whether any input control is covered,
 * and the settings page's edit/save cycle and option boxes. The fixture makes the console the
 * active window before each test, so that focus() sets the application's focus widget and the
 * hasFocus() checks can hold. front() reads stacking from the order of the console's children,
 * because raising a widget moves it to the end of that list. Each test drives the console through
 * fr(), the scoreboard through sb() and match data through m().
 */
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <map>

#include "console/keycap.h"
#include "matchpagetest.h"

namespace {

// Colours are compared with exact QColor equality, so a shade that is off by one channel fails.
// DesignGreen and Purple are the start-up colours; Violet and DarkGreen appear only after a tab is
// chosen.
const QColor DarkGreen(0x00, 0x40, 0x00), DesignGreen(0x00, 0x80, 0x00), Violet(0xB6, 0x3E, 0xF7),
    Purple(0x98, 0x27, 0xC9);

class Pages : public MatchPageTest {
protected:
    void SetUp() override {
        MatchPageTest::SetUp();
        QApplication::setActiveWindow(&fr());
    }
    // The page in front: the last of the four among the console's children.
    platform::Frame* front() {
        // Qt's raise() moves a widget to the end of its parent's children, so the page with the
        // highest index is the one on top. Example: with F1 at index 3, F7 at 10 and F2 at 12, F2
        // wins. Starting at -1 means a page missing from the list (indexOf gives -1) never wins,
        // and with no page found the result is nullptr.
        const auto kids = fr().children();
        platform::Frame* best = nullptr;
        int at = -1;
        for (auto* p : fr().pages())
            if (int(kids.indexOf(p)) > at) at = int(kids.indexOf(p)), best = p;
        return best;
    }
    // This selects through the tab widget's own API rather than a mouse click; the mouse path is
    // tested separately below.
    void choose(int tab) { fr().Tab1->select(tab); }
};

TEST_F(Pages, StartsOnTheSettingsPageWithDesignColours) {
    EXPECT_EQ(fr().Tab1->selectedIndex(), 0);
    EXPECT_EQ(front(), fr().F1);
    EXPECT_EQ(fr().aF3->foreColor(), DesignGreen);
    EXPECT_EQ(fr().haomach1[1]->foreColor(), DesignGreen);
    EXPECT_EQ(fr().Shape1->borderColor(), Purple);
    EXPECT_EQ(fr().lab2->foreColor(), Purple);
    EXPECT_EQ(fr().F7->backColor(), Purple);
    EXPECT_EQ(fr().save->caption(), QStringLiteral("编辑信息"));
}

// The order matters: after tab 1 and then tab 0, the settings page shows DarkGreen, not its
// start-up DesignGreen, so the design colours hold only until the first switch. The settings tab
// takes the focus off OK, and the key-map tab gives it back to OK while its timer is off.
TEST_F(Pages, EachTabBringsItsPageAndItsColours) {
    choose(1);
    EXPECT_EQ(front(), fr().F2);
    EXPECT_TRUE(fr().OK->hasFocus());
    for (platform::Control* c : std::vector<platform::Control*>{fr().aF3, fr().aF2, fr().haomach1[0], fr().haomach1[1]})
        EXPECT_EQ(c->foreColor(), Violet);
    choose(2);
    EXPECT_EQ(front(), fr().F3);
    EXPECT_EQ(fr().Shape1->borderColor(), Violet);
    EXPECT_EQ(fr().lab2->foreColor(), Violet);
    choose(0);
    EXPECT_EQ(front(), fr().F1);
    for (platform::Control* c : std::vector<platform::Control*>{fr().aF3, fr().aF2, fr().haomach1[0], fr().haomach1[1]})
        EXPECT_EQ(c->foreColor(), DarkGreen);
    choose(3);
    EXPECT_EQ(front(), fr().F7);
    EXPECT_EQ(fr().F7->backColor(), DarkGreen);
    EXPECT_TRUE(fr().OK->hasFocus());
    EXPECT_FALSE(fr().Timer11.enabled());
}

TEST_F(Pages, AboutPageTexts) {
    QStringList texts;
    for (auto* l : fr().aboutlab) texts << l->caption();
    // contains() checks each caption whatever the order of the about labels.
    EXPECT_TRUE(texts.contains(QStringLiteral("软件版本：V1.3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("出品日期：2015年12月21日")));
    EXPECT_TRUE(texts.contains(QStringLiteral("支持系统：WinXP/Win7/win8")));
    EXPECT_FALSE(fr().lab2->caption().isEmpty());
    // The summary lies inside its box.
    EXPECT_GE(fr().lab2->left(), fr().Shape1->left());
    // Only the left, right and bottom edges of the summary are checked against its box; the top
    // edge is not.
    EXPECT_LE(fr().lab2->left() + fr().lab2->width(), fr().Shape1->left() + fr().Shape1->width());
    EXPECT_LE(fr().lab2->top() + fr().lab2->height(), fr().Shape1->top() + fr().Shape1->height());
}

TEST_F(Pages, KeyMapHasACapForEveryKeyPlacedLikeAKeyboard) {
    // There are 26 keys. A and D have a cap but an empty tooltip, and the space bar is keyed by
    // its Chinese caption, not by a key name.
    const std::map<QString, QString> tips = {
        {"W", "24秒加键"},   {"S", "24秒开始/暂停"},
        {"X", "24秒减键"},   {"1", "左边加分"},
        {"F1", "左边减分"},  {"2", "右边加分"},
        {"F2", "右边减分"},  {"J", "左进功箭头"},
        {"K", "取消箭头"},   {"L", "右进功箭头"},
        {"F5", "进功号"},    {"F6", "防守号"},
        {"F7", "全场号"},    {"F8", "急促号"},
        {"F9", "精彩号"},    {"F12", "响铃"},
        {"G", "左边暂停"},   {"H", "右边暂停"},
        {"P", "场地交换"},   {"T", "左边犯规加"},
        {"R", "左边犯规减"}, {"I", "右边犯规减"},
        {"U", "右边犯规加"}, {"A", ""},
        {"D", ""},           {"空格键", "计时开始/暂停"},
    };
    std::map<QString, console::KeyCap*> caps;
    for (auto* p : fr().keycaps) {
        // The cast checks that every entry of keycaps is a KeyCap. ASSERT stops the test at once,
        // because the lines after it would dereference null.
        auto* k = dynamic_cast<console::KeyCap*>(p);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->parentWidget(), fr().F7);
        EXPECT_FALSE(k->image().isNull());
        // Caps are keyed by key(), so a duplicate key overwrites an earlier cap and the size check
        // below then fails.
        caps[k->key()] = k;
    }
    // Equal sizes together with every tip key being found prove that the two key sets match
    // exactly, since map keys are unique.
    ASSERT_EQ(caps.size(), tips.size());
    for (const auto& [key, tip] : tips) {
        ASSERT_TRUE(caps.count(key)) << key.toStdString();
        EXPECT_EQ(caps[key]->toolTip(), tip) << key.toStdString();
        // Every cap lies on the page.
        EXPECT_GE(caps[key]->left(), 0);
        // The right and bottom edges must fit inside F7; only the left edge is checked against
        // zero.
        EXPECT_LE(caps[key]->left() + caps[key]->width(), fr().F7->width());
        EXPECT_LE(caps[key]->top() + caps[key]->height(), fr().F7->height());
    }
    // Rows from the top: function keys, digits, Q row, A row, Z row, space bar.
    const std::vector<std::vector<QString>> rows = {
        {"F1", "F2", "F5", "F6", "F7", "F8", "F9", "F12"}, {"1", "2"}, {"W", "R", "T", "U", "I", "P"},
        {"A", "S", "D", "G", "H", "J", "K", "L"},          {"X"},      {"空格键"}};
    // The six rows hold 8+2+6+8+1+1 = 26 keys, every cap once, so each cap's position is checked.
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t i = 0; i < rows[r].size(); ++i) {
            auto* k = caps[rows[r][i]];
            EXPECT_FLOAT_EQ(k->top(), caps[rows[r][0]]->top());
            if (i > 0) {
                // Being greater than the previous right edge minus one means the cap starts at or
                // after that edge. Example: a previous cap at 10 with width 30 forces this one to
                // left >= 40, so touching is allowed and overlap is not.
                EXPECT_GT(k->left(), caps[rows[r][i - 1]]->left() + caps[rows[r][i - 1]]->width() - 1);
            }
            if (r > 0) {
                // Each cap must start at or below the bottom of the first cap in the row above, so
                // the rows never overlap vertically.
                EXPECT_GT(k->top(), caps[rows[r - 1][0]]->top() + caps[rows[r - 1][0]]->height() - 1);
            }
        }
    }
    // Staggered as on a keyboard: Q row right of the digits, A row right of it, X right of A... S.
    EXPECT_LT(caps["1"]->left(), caps["W"]->left());
    EXPECT_LT(caps["A"]->left(), caps["S"]->left());
    EXPECT_GT(caps["X"]->left(), caps["A"]->left());
    EXPECT_LT(caps["X"]->left(), caps["D"]->left());
    // The space bar must be more than four X caps wide.
    EXPECT_GT(caps["空格键"]->width(), 4 * caps["X"]->width());
}

// Used only in failure messages. It walks up from w to the first PushButton or Label and returns
// its caption; failing that, it returns the class name of the first platform::Control it meets. It
// returns an empty string when nothing matches, and also when w is null, which happens when
// childAt finds no widget.
QString caption(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (auto* b = qobject_cast<platform::PushButton*>(w)) return b->caption();
        if (auto* l = qobject_cast<platform::Label*>(w)) return l->caption();
        if (dynamic_cast<platform::Control*>(w)) return w->metaObject()->className();
    }
    return {};
}

// Nothing covers a control the operator works: at the middle of each box, button, check box
// and list of the settings page and of the match page, a click reaches that control.
TEST_F(Pages, NoInputControlIsCovered) {
    for (platform::Frame* page : {fr().F1, fr().F2}) {
        // isVisibleTo(page) judges visibility relative to the page, so controls on the page that
        // is not in front are still checked. childAt returns the deepest widget at the point, so a
        // hit on a widget inside the control also counts as reaching it.
        for (QWidget* c : page->findChildren<QWidget*>()) {
            const bool input = qobject_cast<platform::TextBox*>(c) || qobject_cast<platform::PushButton*>(c) ||
                               qobject_cast<platform::CheckBox*>(c) || qobject_cast<platform::ComboBox*>(c);
            if (!input || !c->isVisibleTo(page)) continue;
            if (c == static_cast<QWidget*>(fr().in14[5])) continue;  // at start-up behind the start button at its place
            const QPoint middle = c->mapTo(page, c->rect().center());
            QWidget* hit = page->childAt(middle);
            EXPECT_TRUE(hit == c || c->isAncestorOf(hit))
                << c->metaObject()->className() << " " << caption(c).toStdString() << " at " << middle.x() << ","
                << middle.y() << " covered by " << (hit ? hit->metaObject()->className() : "nothing") << " "
                << caption(hit).toStdString();
        }
    }
}

// At creation, only Ch24 starts unchecked among the six option boxes; the referee, minutes,
// seconds and period boxes stay disabled until the edit button is clicked.
TEST_F(Pages, SettingsPageBoxesAtCreation) {
    EXPECT_TRUE(fr().t1[4]->locked());
    EXPECT_TRUE(fr().t1[0]->locked());
    EXPECT_EQ(fr().t1[4]->maxLength(), 20);
    EXPECT_EQ(fr().t1[0]->maxLength(), 10);
    EXPECT_EQ(fr().t1[2]->maxLength(), 10);
    EXPECT_EQ(fr().settxt[0]->maxLength(), 2);
    for (auto* c : std::vector<platform::Control*>{fr().t1[2], fr().t1[3], fr().Co1, fr().settxt[0], fr().settxt[1]})
        EXPECT_FALSE(c->enabled());
    const std::pair<platform::CheckBox*, const char*> boxes[] = {
        {fr().chst1, "显示名单"}, {fr().chst2, "显示裁判"},    {fr().chst3, "显示24秒"},
        {fr().chst4, "显示教练"}, {fr().Ch24, "启用24秒功能"}, {fr().movecheck, "显示屏可拖动"}};
    for (auto [box, caption] : boxes) {
        EXPECT_EQ(box->caption(), QString::fromUtf8(caption));
        EXPECT_EQ(box->value(), box == fr().Ch24 ? 0 : 1);
        EXPECT_EQ(box->parentWidget(), fr().F1);
    }
}

// The first click on save enters edit mode and the second stores the values. The referee name is
// trimmed on store ("  李四 " becomes "李四"), and the length is 10 min 30 s = 10*60+30 = 630 in
// delalltime. The alltime of the period under way is left alone.
TEST_F(Pages, EditThenSaveTakesRefereesLengthAndPeriod) {
    fr().save->click();
    EXPECT_EQ(fr().save->caption(), QStringLiteral("保存信息"));
    for (auto* c : std::vector<platform::Control*>{fr().t1[2], fr().t1[3], fr().Co1, fr().settxt[0], fr().settxt[1]})
        EXPECT_TRUE(c->enabled());
    fr().t1[2]->setText(QStringLiteral("  李四 "));
    fr().t1[3]->setText(QStringLiteral("赵六"));
    fr().settxt[0]->setText("10");
    fr().settxt[1]->setText("30");
    fr().Co1->setText(fr().periodText(2));
    m().alltime = 400;
    fr().save->click();
    EXPECT_EQ(fr().save->caption(), QStringLiteral("编辑信息"));
    EXPECT_FALSE(fr().t1[2]->enabled());
    EXPECT_EQ(m().ballzai1, QStringLiteral("李四"));
    EXPECT_EQ(sb().dlabname[2]->caption(), QStringLiteral("主裁判:李四"));
    EXPECT_EQ(sb().dlabname[3]->caption(), QStringLiteral("副裁判:赵六"));
    EXPECT_EQ(m().delalltime, 630);
    EXPECT_EQ(m().alltime, 400);  // the period under way keeps its time left
    EXPECT_EQ(fr().sun, 2);
    EXPECT_EQ(fr().numlab->text(), fr().periodText(2));
    EXPECT_EQ(sb().lab[6]->caption(), fr().periodText(2));
    EXPECT_TRUE(fr().OK->hasFocus());  // through the period list
}

// An empty minutes box leaves delalltime at 720, while the referee and the period are still taken
// from their boxes.
TEST_F(Pages, SaveWithAnEmptyMinutesBoxKeepsTheLengthOnly) {
    fr().save->click();
    fr().settxt[0]->setText(QString());
    fr().t1[2]->setText(QStringLiteral("李"));
    fr().Co1->setText(fr().periodText(3));
    fr().save->click();
    EXPECT_EQ(m().delalltime, 720);
    EXPECT_EQ(m().ballzai1, QStringLiteral("李"));
    EXPECT_EQ(fr().sun, 3);
}

// With 30 s left the clock runs for 450 ms and is then stopped, so tenths are shown. An
// enter/leave edit cycle must keep both the tenths value and the time caption unchanged.
TEST_F(Pages, SaveDuringTheLastMinuteKeepsTheTenths) {
    m().alltime = 30;
    fr().btime();
    fr().OK->click();
    env.advance(450);
    fr().OK->click();
    const QString shown = fr().timelab->caption();
    const auto tenths = fr().tenths;
    fr().save->click();
    fr().save->click();
    EXPECT_EQ(fr().tenths, tenths);
    EXPECT_EQ(fr().timelab->caption(), shown);
}

// Neither entering edit mode nor unchecking the coaches box moves the focus away; the box also
// hides both coach labels on the scoreboard.
TEST_F(Pages, EnteringEditModeAndCoachesBoxLeaveTheFocus) {
    fr().save->focus();
    fr().save->click();
    EXPECT_TRUE(fr().save->hasFocus());
    fr().chst4->focus();
    fr().chst4->setValue(0);
    EXPECT_TRUE(fr().chst4->hasFocus());
    EXPECT_FALSE(sb().dlabname[0]->visible());
    EXPECT_FALSE(sb().dlabname[1]->visible());
}

// Name and coach boxes copy their trimmed text to match data and to the scoreboard as soon as the
// text changes, and the coach text gets its prefix.
TEST_F(Pages, TeamNameAndCoachBoxesMirrorTrimmed) {
    fr().t1[4]->setText(QStringLiteral("  红队 "));
    EXPECT_EQ(m().ballname1, QStringLiteral("红队"));
    EXPECT_EQ(sb().ballnamelab[0]->caption(), QStringLiteral("红队"));
    EXPECT_EQ(fr().labaa[0]->caption(), QStringLiteral("红队"));
    fr().t1[1]->setText(QStringLiteral(" 王 "));
    EXPECT_EQ(m().ballxao2, QStringLiteral("王"));
    EXPECT_EQ(sb().dlabname[1]->caption(), QStringLiteral("主教练:王"));
    // The referees are taken over by the save only.
    fr().t1[2]->setText(QStringLiteral("李"));
    EXPECT_TRUE(m().ballzai1.isEmpty());
}

// A click on the strip sends the focus to the start/pause button, on the chosen tab as on any
// other, so the next Space runs the clock and does not act on the control that had the focus.
TEST_F(Pages, EveryClickOnTheTabStripSendsTheFocusToOK) {
    QTabBar* bar = fr().Tab1;
    ASSERT_NE(bar, nullptr);
    // Repeated tabs (0,0 and 1,1) cover clicking a tab that is already chosen, which emits no
    // change, as well as a newly chosen one.
    for (int tab : {0, 0, 1, 1, 2, 0}) {
        SCOPED_TRACE(tab);
        const bool chosen = fr().Tab1->selectedIndex() == tab;
        QApplication::setActiveWindow(&fr());  // the clock's start raised the scoreboard
        fr().chst4->focus();
        ASSERT_TRUE(fr().chst4->hasFocus());
        // A real mouse click at the tab's centre goes through the tab bar's own event path, unlike
        // select().
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(tab).center());
        EXPECT_EQ(fr().Tab1->selectedIndex(), tab);
        EXPECT_TRUE(fr().OK->hasFocus()) << (chosen ? "chosen already" : "newly chosen");
        // The key goes to the window, so it lands on whatever widget has the focus. Running the
        // clock with the check box still at 1 shows that Space reached OK and not the check box.
        QTest::keyClick(fr().windowHandle(), Qt::Key_Space);
        EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
        EXPECT_EQ(fr().chst4->value(), 1);  // "显示教练" untouched
        // Stopping the clock leaves every pass starting from the same state.
        fr().OK->click();                   // stopped again
    }
}

// Unchecking the display box also unchecks the shot-clock box and hides the shot clock, but
// checking the shot-clock box alone does not check the display box back. The referee box gives the
// focus to OK. Unchecking chst1 shows both noframe1 panels and writes chst1=0 to data/system.db.
TEST_F(Pages, OptionBoxChains) {
    enableShotClock();
    fr().chst3->setValue(0);
    EXPECT_EQ(fr().Ch24->value(), 0);
    EXPECT_FALSE(sb().lab24->visible());
    fr().Ch24->setValue(1);
    EXPECT_EQ(fr().chst3->value(), 0);  // checking the shot clock alone leaves the display box
    fr().chst3->setValue(1);
    EXPECT_TRUE(sb().lab24->visible());
    fr().chst2->setValue(0);
    EXPECT_FALSE(sb().dlabname[2]->visible());
    EXPECT_FALSE(sb().dlabname[3]->visible());
    EXPECT_TRUE(fr().OK->hasFocus());
    fr().chst1->setValue(0);
    EXPECT_TRUE(sb().noframe1[0]->visible());
    EXPECT_TRUE(sb().noframe1[1]->visible());
    EXPECT_TRUE(readFile(env.path("data/system.db")).contains("chst1=0"));
    fr().chst1->setValue(1);
    EXPECT_FALSE(sb().noframe1[0]->visible());
    EXPECT_FALSE(sb().noframe1[1]->visible());
}

}  // namespace
