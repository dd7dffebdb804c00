// Console pages.
#include "Fr1.h"

namespace console {

// Filled in with the console pages.
void Fr1::ontabkey() {}

}  // namespace console
