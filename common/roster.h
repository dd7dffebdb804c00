#pragma once
// The texts of a roster slot that the files and the windows share.
#include <QString>

namespace common {

// The value of a roster line: the number and the name trimmed of blanks, then the two counts
// in plain decimal, all separated by "|". Each file gives the order of its two counts.
QString rosterLine(const QString& no, const QString& name, qint64 first, qint64 second);

// A jersey number as the scoreboard, the player picker and the player list show it: "0" in
// front of a value below 10 or of a text that is no number.
QString shirtText(const QString& no);

}  // namespace common
