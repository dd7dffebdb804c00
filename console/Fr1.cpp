#include "Fr1.h"

namespace console {

Fr1::Fr1() {
    setCaption(QStringLiteral("2016Trevasco"));
    setBackColor(QColor(0xDF, 0xED, 0xF7));
    moveTwips(7950, 1000, 8790, 4935);
    show();
}

}  // namespace console
