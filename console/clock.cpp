// Game clock and periods.
#include "Fr1.h"

namespace console {

void Fr1::buildClock() {}
QString Fr1::sstime(qint16) { return {}; }
QString Fr1::mstime(qint16) { return {}; }
void Fr1::btime() {}
void Fr1::detime() {}
void Fr1::commdhide() {}
void Fr1::commdshow() {}
void Fr1::OK_Click() {}
void Fr1::numlab_Click() {}

}  // namespace console
