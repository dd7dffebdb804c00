// Refresh of console and scoreboard.
#include "Fr1.h"

namespace console {

void Fr1::showballtile() {}
void Fr1::ballnashow() {}
void Fr1::showballset() {}
void Fr1::showfasnum() {}
void Fr1::showfasetA(int, int, const QString&) {}
void Fr1::shownum() {}
void Fr1::showfan() {}
void Fr1::showpuase() {}
void Fr1::datanum() {}
void Fr1::datanum1() {}

}  // namespace console
