// The dialogs the console opens.
#include "Fr1.h"

namespace console {

// Filled in with the team dialogs.
void Fr1::openUserframe() {}
void Fr1::openBalladd() {}

// Filled in with the display-adjustment dialog.
void Fr1::openFrset() {}

}  // namespace console
