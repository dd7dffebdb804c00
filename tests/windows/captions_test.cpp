// Every window as the operator sees it: each caption of its labels is whole, inside its label
// with a pixel to spare, and no control the window paints above the label hides any of it.
// Run under the C locale and under a Chinese desktop's (CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>

#include "console/consoletest.h"
#include "console/fontshow.h"
#include "console/timset.h"
#include "display/frset.h"
#include "platform/testseam.h"
#include "support/ink.h"
#include "teams/balladd.h"
#include "teams/userframe.h"

namespace {

// Checks the labels of a window that lie in `scope` (a page, a panel or the window itself). A
// label on another page may lie wholly behind the page in front; no other label is skipped.
void expectCaptionsWhole(platform::Window& w, QWidget& scope, const std::vector<QWidget*>& pages = {}) {
    int checked = 0;
    for (platform::Label* l : scope.findChildren<platform::Label*>()) {
        if (!l->isVisibleTo(&w) || l->caption().trimmed().isEmpty()) continue;
        SCOPED_TRACE(testing::Message() << '"' << l->caption().toStdString() << "\" in " << l->fontName().toStdString()
                                        << " " << l->fontSize() << " pt" << (l->fontBold() ? " bold" : "")
                                        << (l->autoSize() ? ", autosizing" : ""));
        const Hidden hidden = hiddenInk(*l);
        if (hidden.behind && std::find(pages.begin(), pages.end(), hidden.behind) != pages.end()) continue;
        const Ink free = expectInkInside(*l);
        if (free.box.isEmpty()) continue;
        EXPECT_EQ(hidden.covered, 0) << "under a control at " << hidden.box.x() << "," << hidden.box.y() << " "
                                     << hidden.box.width() << "x" << hidden.box.height() << " of the label";
        EXPECT_EQ(hidden.outside, 0) << "beyond its container at " << hidden.box.x() << "," << hidden.box.y();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The match as the window shots show it, or with team names as long as a name box takes.
void fillMatch(console::Fr1& fr, bool longNames) {
    auto& m = console::match();
    m.allname = QStringLiteral("2026 城市篮球联赛");
    m.ballname1 = longNames ? QStringLiteral("北京首钢篮球俱乐部青年队Abc12345") : QStringLiteral("篮球社团A队");
    m.ballname2 = longNames ? QStringLiteral("上海大鲨鱼篮球俱乐部二队Wxyz678") : QStringLiteral("篮球社团B队");
    m.ballxao1 = QStringLiteral("王教练");
    m.ballxao2 = QStringLiteral("李教练");
    m.numa1 = 58;
    m.numb1 = 61;
    for (int i = 0; i < 12; ++i) {
        m.playnoA[i] = QString::number(4 + i);
        m.playnameA[i] = QStringLiteral("球员甲%1").arg(i + 1);
        m.playnoB[i] = QString::number(10 + i);
        m.playnameB[i] = QStringLiteral("球员乙%1").arg(i + 1);
    }
    m.listA = m.listB = true;
    fr.showballset();
}

struct WindowCase {
    const char* name;
    bool longNames;
    // Opens the window and runs the check on it while it is open.
    std::function<void(console::Fr1&, TestEnv&, const std::function<void(platform::Window&, QWidget&)>&)> open;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

void page(console::Fr1& fr, int index, const std::function<void(platform::Window&, QWidget&)>& check) {
    fr.Tab1->select(index);
    check(fr, fr);
}

const WindowCase kWindows[] = {
    {"settings_page", false, [](auto& fr, auto&, const auto& check) { page(fr, 0, check); }},
    {"match_page", false, [](auto& fr, auto&, const auto& check) { page(fr, 1, check); }},
    {"match_page_long_team_names", true, [](auto& fr, auto&, const auto& check) { page(fr, 1, check); }},
    {"match_page_clock_in_tenths", false,
     [](auto& fr, auto&, const auto& check) {
         fr.Tab1->select(1);
         fr.timelab->setCaption(QStringLiteral("59.9"));
         fr.lab24->setCaption(QStringLiteral("8"));
         check(fr, fr);
     }},
    {"about_page", false, [](auto& fr, auto&, const auto& check) { page(fr, 2, check); }},
    {"key_page", false, [](auto& fr, auto&, const auto& check) { page(fr, 3, check); }},
    {"exit_question", false,
     [](auto& fr, auto&, const auto& check) {
         fr.comd2_Click(3);
         check(fr, *fr.Fer6);
     }},
    {"reset_question", false,
     [](auto& fr, auto&, const auto& check) {
         fr.comd2_Click(2);
         check(fr, *fr.Fer6);
     }},
    {"clock_dialog", false,
     [](auto& fr, auto&, const auto& check) {
         fr.com2->click();
         ASSERT_NE(fr.clockDialog, nullptr);
         check(*fr.clockDialog, *fr.clockDialog);
     }},
    {"adjustment_dialog", false,
     [](auto& fr, auto&, const auto& check) {
         fr.openFrset();
         display::frset* a = fr.board().frsetIfAny();
         ASSERT_NE(a, nullptr);
         check(*a, *a);
     }},
    {"player_list", false,
     [](auto& fr, auto&, const auto& check) {
         bool seen = false;
         platform::TestSeam::modal = [&](platform::Window& w) {
             if (dynamic_cast<teams::userframe*>(&w)) {
                 seen = true;
                 check(w, w);
             }
         };
         auto& m = console::match();
         m.listA = true;
         m.listB = false;
         fr.openUserframe();
         platform::TestSeam::modal = {};
         EXPECT_TRUE(seen);
     }},
    {"team_manager", false,
     [](auto& fr, auto& env, const auto& check) {
         bool seen = false;
         platform::TestSeam::modal = [&](platform::Window& w) {
             if (dynamic_cast<teams::balladd*>(&w)) {
                 seen = true;
                 env.advance(1000);  // its first tick fills the team count
                 check(w, w);
             }
         };
         console::match().teamside = 1;
         fr.openBalladd();
         platform::TestSeam::modal = {};
         EXPECT_TRUE(seen);
     }},
    {"font_notice", false,
     [](auto&, auto&, const auto& check) {
         console::fontshow notice;
         check(notice, notice);
     }},
};

class Captions : public ConsoleTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Captions, WholeAndUncovered) {
    console::Fr1& fr = make();
    fillMatch(fr, GetParam().longNames);
    env.advance(1000);
    const std::vector<QWidget*> pages{fr.F1, fr.F2, fr.F3, fr.F7};
    GetParam().open(fr, env, [&](platform::Window& w, QWidget& scope) {
        expectCaptionsWhole(w, scope, &w == &fr ? pages : std::vector<QWidget*>{});
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, Captions, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
