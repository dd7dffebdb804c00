// The dialogs the console opens.
#include "Fr1.h"
#include "display/frset.h"
#include "teams/balladd.h"
#include "teams/userframe.h"

namespace console {

teams::SideFlags Fr1::sideFlags() {
    auto& m = match();
    return {m.listA, m.listB, m.subA, m.subB, m.teamside};
}

teams::SideFields Fr1::side(int s) {
    auto& m = match();
    if (s == 2) return {m.ballname2, m.ballxao2, m.playnoB, m.playnameB, m.playfoulB, m.playpointB};
    return {m.ballname1, m.ballxao1, m.playnoA, m.playnameA, m.playfoulA, m.playpointA};
}

void Fr1::armFocusReturn() { Timer9.setEnabled(true); }

// The team dialogs are modal: these return when the dialog has closed, the console's timers
// ticking all the while. Each dialog lives only while it is open.
void Fr1::openUserframe() {
    teams::userframe dialog(*this);
    dialog.showModal();
    dialog.closed();  // however it was closed
}

void Fr1::openBalladd() {
    teams::balladd dialog(*this);
    dialog.showModal();
    dialog.closed();  // however it was closed
}

// Modeless; a dialog that a drag of the scoreboard made hidden is only shown.
void Fr1::openFrset() {
    display::frset& d = board().frsetDialog();
    d.showModeless();
    d.raise();
    d.activateWindow();
}

}  // namespace console
