// Stored state: the match-state file and the settings file.
#include "Fr1.h"

namespace console {

// Filled in with the match-state file.
void Fr1::alldataload() {}
void Fr1::alldatasave() {}
// Filled in with the settings file.
void Fr1::systemset() {}

}  // namespace console
