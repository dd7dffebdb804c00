// The dialogs the console opens.
#include "Fr1.h"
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

// Filled in with the display-adjustment dialog.
void Fr1::openFrset() {}

}  // namespace console
