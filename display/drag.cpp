// Dragging the scoreboard with the mouse, and the adjustment dialog it keeps up to date.
#include <cmath>

#include "display/frset.h"
#include "display/main.h"
#include "platform/screen.h"

namespace display {

void main::wireDrag() {
    // The window's background and its drawing area save the settings on every release; the
    // header band and the title move the window just the same but save nothing.
    onMouseDown = [this](const platform::MouseArgs& a) { dragDown(a); };
    onMouseMove = [this](const platform::MouseArgs& a) { dragMove(a); };
    onMouseUp = [this](const platform::MouseArgs&) { dragUp(true); };
    F22->onMouseDown = onMouseDown;
    F22->onMouseMove = onMouseMove;
    F22->onMouseUp = onMouseUp;
    F33->onMouseDown = onMouseDown;
    F33->onMouseMove = onMouseMove;
    F33->onMouseUp = [this](const platform::MouseArgs&) { dragUp(false); };
    balltile->onMouseDown = onMouseDown;
    balltile->onMouseMove = onMouseMove;
    balltile->onMouseUp = F33->onMouseUp;
}

void main::dragDown(const platform::MouseArgs& a) {
    grabx = a.x;
    graby = a.y;
    // From where the board stands: a window manager may have pulled it off its place.
    anchor_.press(a, grabx, graby, shownLeft(), shownTop());
}

void main::dragMove(const platform::MouseArgs& a) {
    if (!console_ || !console_->dragAllowed()) return;
    if (a.button != platform::LeftButton) return;
    // The press point stays under the pointer. Only the position changes: no layout pass runs.
    const float l = anchor_.left(a), t = anchor_.top(a);
    if (std::isfinite(l) && std::isfinite(t)) moveTwips(l, t, width(), height());
    frset& d = frsetDialog();
    d.T1[0]->setText(wholeText(left()));
    d.T1[1]->setText(wholeText(top()));
}

void main::dragUp(bool saves) {
    if (saves && console_) console_->systemset();
}

frset& main::frsetDialog() {
    if (!frsetIfAny()) frset_ = new frset(*this, console_);
    return *frset_;
}

frset* main::frsetIfAny() const { return frset_ && !frset_->ended() ? frset_.data() : nullptr; }

}  // namespace display
