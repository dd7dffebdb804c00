// Console state and start-up.
#include "Fr1.h"

namespace console {

Fr1::Fr1() {
    setCaption(QStringLiteral("2016Trevasco"));
    setBackColor(QColor(0xDF, 0xED, 0xF7));
    moveTwips(7950, 1000, 8790, 4935);
    scoreboard = std::make_unique<display::main>(this);
    buildClock();
    buildSounds();
    buildScoring();
    buildShotClock();
    buildSides();
    show();
}

Fr1::~Fr1() = default;

void Fr1::setSizeText(const QString&) {}
bool Fr1::dragAllowed() const { return false; }

}  // namespace console
