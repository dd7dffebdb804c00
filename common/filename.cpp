/*
 * Rejects "." and "..", control characters below 32 and reserved punctuation, checking each
 * character in turn.
 */
#include "filename.h"

namespace common {

bool fileNameAllowed(const QString& name) {
    // These pass the character test, so they are refused first.
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    static const QString refused = QStringLiteral("\\/:*?\"<>|");
    for (QChar c : name)
        if (c.unicode() < 32 || refused.contains(c)) return false;
    return true;
}

}  // namespace common
