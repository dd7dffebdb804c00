// Shot clock.
#include "Fr1.h"

namespace console {

void Fr1::buildShotClock() {}
void Fr1::in14_Click(int) {}
void Fr1::on24set() {}
void Fr1::on24notshow() {}
void Fr1::on24show() {}

}  // namespace console
