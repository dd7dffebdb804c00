// Sides and possession.
#include "Fr1.h"

namespace console {

void Fr1::buildSides() {}
void Fr1::ballxaohun() {}
void Fr1::visblelab() {}
void Fr1::ballxaohuncommd_Click() {}

}  // namespace console
