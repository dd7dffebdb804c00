/*
 * Builds the "|"-separated roster line and the padded jersey text from a slot's number and name.
 */
#include "common/roster.h"

#include "common/blanks.h"
#include "common/numbers.h"

namespace common {

QString rosterLine(const QString& no, const QString& name, qint64 first, qint64 second) {
    return trimBlanks(no) + u'|' + trimBlanks(name) + u'|' + QString::number(first) + u'|' + QString::number(second);
}

QString shirtText(const QString& no) {
    const auto v = readNumber(no);
    // The text itself is padded, not the number: "7" gives "07", "x" gives "0x".
    if (!v || *v < 10) return QStringLiteral("0") + no;
    return no;
}

}  // namespace common
