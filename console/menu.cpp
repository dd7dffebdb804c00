// Console menu and confirmation panel.
#include "Fr1.h"

namespace console {

// Filled in with the console menu.
void Fr1::fer6show() {}

}  // namespace console
