// Scores, fouls and time-outs.
#include "Fr1.h"

namespace console {

void Fr1::buildScoring() {}

}  // namespace console
