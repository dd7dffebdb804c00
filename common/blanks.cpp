/*
 * Trims only spaces and tabs from both ends; a slot counts as filled when its number and name both
 * stay non-empty.
 */
#include "common/blanks.h"

namespace common {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString& text) {
    // e never passes b, so an all-blank text yields an empty string.
    qsizetype b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    return text.mid(b, e - b);
}

bool isFilledSlot(const QString& no, const QString& name) {
    return !trimBlanks(no).isEmpty() && !trimBlanks(name).isEmpty();
}

}  // namespace common
