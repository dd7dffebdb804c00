// Cue sounds.
#include "Fr1.h"

namespace console {

void Fr1::buildSounds() {}
void Fr1::stratoff() {}
void Fr1::fansound() {}
void Fr1::jinfa() {}
void Fr1::allovers() {}
void Fr1::pausesoundset() {}
void Fr1::sound24set() {}
void Fr1::offsound_Click(int) {}

}  // namespace console
