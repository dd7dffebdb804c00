// Hotkeys, focus and the console window: single keys act as clicks on the console's buttons,
// the focus goes back to the start/pause button so that Space always means start/pause, and
// the console is dragged by its background and keeps its size.
#include <QLineEdit>

#include "Fr1.h"
#include "console/matchpage.h"
#include "platform/screen.h"

namespace console {

using namespace page;

namespace {

// The rows of groups A to C are suspended while a text box has the focus; the rows of
// group A also need the shot clock in use.
enum class Group { A, B, C, D, E };

struct Hotkey {
    int code;
    Group group;
    void (*action)(Fr1&);
    bool consumed;
};

void shotStartOrPause(Fr1& f) {
    if (shown(f.in14[2]))
        f.in14_Click(2);
    else if (shown(f.in14[5]))
        f.in14_Click(5);
}

const Hotkey kTable[] = {
    {'W', Group::A, [](Fr1& f) { f.in14_Click(3); }, false},
    {'A', Group::A, [](Fr1& f) { f.in14_Click(0); }, false},
    {'S', Group::A, shotStartOrPause, false},
    {'D', Group::A, [](Fr1& f) { f.in14_Click(1); }, false},
    {'X', Group::A, [](Fr1& f) { f.in14_Click(4); }, false},
    {'1', Group::B, [](Fr1& f) { f.addcomd1_Click(8); }, false},
    {platform::key::F1, Group::B, [](Fr1& f) { f.addcomd1_Click(7); }, false},
    {'2', Group::B, [](Fr1& f) { f.addcomd1_Click(9); }, false},
    {platform::key::F2, Group::B, [](Fr1& f) { f.addcomd1_Click(6); }, false},
    {'J', Group::C,
     [](Fr1& f) {
         f.leftlab_Click();
         focusTo(f.OK);
     },
     true},
    {'K', Group::C,
     [](Fr1& f) {
         f.visblelab();
         focusTo(f.OK);
     },
     true},
    {'L', Group::C,
     [](Fr1& f) {
         f.rightlab_Click();
         focusTo(f.OK);
     },
     true},
    {platform::key::F5, Group::D, [](Fr1& f) { f.offsound_Click(0); }, false},
    {platform::key::F6, Group::D, [](Fr1& f) { f.offsound_Click(1); }, false},
    {platform::key::F7, Group::D, [](Fr1& f) { f.offsound_Click(2); }, false},
    {platform::key::F8, Group::D, [](Fr1& f) { f.offsound_Click(4); }, false},
    {platform::key::F9, Group::D, [](Fr1& f) { f.offsound_Click(5); }, false},
    {platform::key::F12, Group::D, [](Fr1& f) { f.offsound_Click(3); }, false},
    {'G', Group::E, [](Fr1& f) { f.puascommd_Click(0); }, false},
    {'H', Group::E, [](Fr1& f) { f.puascommd_Click(1); }, false},
    {'P', Group::E, [](Fr1& f) { f.ballxaohuncommd_Click(); }, false},
    {'T', Group::E, [](Fr1& f) { f.set00_Click(0); }, false},
    {'R', Group::E, [](Fr1& f) { f.set00_Click(1); }, false},
    {'I', Group::E, [](Fr1& f) { f.set00_Click(2); }, false},
    {'U', Group::E, [](Fr1& f) { f.set00_Click(3); }, false},
};

}  // namespace

void Fr1::buildHotkeys() {
    onKeyDown = [this](int& code, int shift) { Form_KeyDown(code, shift); };
    onResize = [this] { Form_Resize(); };
    Timer9.setInterval(500);
    Timer9.onTick = [this] { Timer9_Timer(); };

    // Text-edit guard: a text box with the focus suspends the hotkeys that would collide with
    // typing.
    std::vector<platform::TextBox*> boxes{settxt[0], settxt[1], Text1};
    for (auto* b : t1) boxes.push_back(b);
    for (auto* b : boxes) {
        if (!b) continue;
        b->onGotFocus = [this] { Timer11.setEnabled(true); };
        b->onLostFocus = [this] { Timer11.setEnabled(false); };
    }
    if (Text1) Text1->onChange = [this] { Text1_Change(); };

    for (auto* box : settxt)
        if (box) box->setDigitFilter(true);

    // Inputs that only hand the focus back.
    onMouseUp = [this](const platform::MouseArgs& a) {
        if (a.button == platform::LeftButton) focusToOK();
    };
    for (platform::Control* c :
         {static_cast<platform::Control*>(F1), static_cast<platform::Control*>(F2), static_cast<platform::Control*>(F3),
          static_cast<platform::Control*>(F8), static_cast<platform::Control*>(rightframe)}) {
        if (!c) continue;
        c->onMouseUp = [this](const platform::MouseArgs& a) {
            if (a.button == platform::LeftButton) focusToOK();
        };
    }
    if (Tab1) Tab1->onGotFocus = [this] { focusToOK(); };

    // Drag sources: the background, the menu frame, the status bar and the tab strip.
    onMouseDown = [this](const platform::MouseArgs& a) { dragDown(a); };
    onMouseMove = [this](const platform::MouseArgs& a) { dragMove(a); };
    dragSource(rightframe);
    dragSource(St1);
    dragSource(Tab1);
}

void Fr1::focusToOK() { focusTo(OK); }

void Fr1::dragSource(platform::Control* source) {
    if (!source) return;
    source->onMouseDown = [this](const platform::MouseArgs& a) { dragDown(a); };
    source->onMouseMove = [this](const platform::MouseArgs& a) { dragMove(a); };
}

void Fr1::dragDown(const platform::MouseArgs& a) {
    dragx = a.x;
    dragy = a.y;
    // The window system may have moved the console by its title bar: start from where it is.
    dragAnchor.press(a, dragx, dragy, shownLeft(), shownTop());
}

void Fr1::dragMove(const platform::MouseArgs& a) {
    if (a.button != platform::LeftButton) return;  // the left button alone
    moveTwips(dragAnchor.left(a), dragAnchor.top(a), width(), height());
}

void Fr1::Form_Resize() {
    if (isMinimized()) return;             // a minimised window cannot be sized
    if (formw <= 0 || formh <= 0) return;  // not yet taken at start-up
    if (width() != formw) setWidth(formw);
    if (height() != formh) setHeight(formh);
}

void Fr1::Form_KeyDown(int& keyCode, int) {
    const bool editing = Timer11.enabled();
    const bool shotClock = checked(Ch24) && !off24;
    for (const Hotkey& h : kTable) {
        if (h.code != keyCode) continue;
        if (editing && (h.group == Group::A || h.group == Group::B || h.group == Group::C)) return;
        if (h.group == Group::A && !shotClock) return;
        h.action(*this);
        if (h.consumed) keyCode = 0;
        return;
    }
}

void Fr1::Timer9_Timer() {
    focusTo(OK);
    Timer9.setEnabled(false);
}

void Fr1::Text1_Change() {
    const QString text = Text1->text();
    putCaption(board().balltile, text);
    match().allname = text;
    Timer11.setEnabled(true);
}

}  // namespace console
