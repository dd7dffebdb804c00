#pragma once
#include <QString>

namespace common {

// Whether a text can stand as (part of) one file name inside its folder on every desktop the
// program runs on: none of \ / : * ? " < > | or a control character, and not "." or "..".
// An empty text passes; callers that need a name test for it.
bool fileNameAllowed(const QString& name);

}  // namespace common
