#pragma once
// Key and focus behaviour shared by the boxes of the team dialogs.
#include "platform/controls.h"

namespace teams {

// Number and count boxes take only the key codes 0..57: control keys, blank, the punctuation
// below "0" and the digits.
void digitFilter(platform::TextBox* box);

// A count box left empty gets "0" when it loses the focus.
void zeroWhenLeftEmpty(platform::TextBox* box);

// A player name cannot hold "|": the roster line splits at it. The box drops it whether it is
// typed or pasted.
void dropBar(platform::TextBox* box);

// A number box's text as the match state keeps it: the number rounded down, in plain digits;
// empty for a text that is no number.
QString storedNumber(const QString& text);

// A count box's text rounded down (toward minus infinity), 0 for a text that is no number.
qint64 countFloor(const QString& text);

}  // namespace teams
