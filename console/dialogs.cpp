// The dialogs the console opens.
#include "Fr1.h"
#include "display/frset.h"

namespace console {

// Filled in with the team dialogs.
void Fr1::openUserframe() {}
void Fr1::openBalladd() {}

// Modeless; a dialog that a drag of the scoreboard made hidden is only shown.
void Fr1::openFrset() {
    if (!scoreboard) return;
    display::frset& d = scoreboard->frsetDialog();
    d.showModeless();
    d.raise();
    d.activateWindow();
}

}  // namespace console
