#pragma once
// The one meaning of "blank" and of a filled roster slot, for every file, window and check.
#include <QString>

namespace common {

// A blank is the space or the tab: what the key=value reader skips before an item, what a
// number may have around it and what trimming removes. Other white space (the ideographic
// space U+3000, line ends) is text.
bool isBlank(QChar c);

// The text with its leading and trailing blanks removed.
QString trimBlanks(const QString& text);

// A roster slot (or a row of a team dialog) holds a player when its jersey number and its
// name, each trimmed of blanks, are both non-empty. The files, the scoreboard rows, the player
// picker and both team dialogs all count slots by this one test.
bool isFilledSlot(const QString& no, const QString& name);

}  // namespace common
