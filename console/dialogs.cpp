// The dialogs the console opens.
#include "Fr1.h"
#include "display/frset.h"
#include "teams/balladd.h"
#include "teams/userframe.h"

namespace console {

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
