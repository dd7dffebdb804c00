#pragma once
// The program's named colours. A control's back colour is the controls' default (#ECEBE7)
// unless it is given one of these.
#include <QColor>

namespace platform::colour {

inline constexpr QColor Black(0x00, 0x00, 0x00);
inline constexpr QColor White(0xFF, 0xFF, 0xFF);
inline constexpr QColor Red(0xFF, 0x00, 0x00);
inline constexpr QColor Green(0x00, 0xFF, 0x00);
inline constexpr QColor Yellow(0xFF, 0xFF, 0x00);
inline constexpr QColor Orange(0xFF, 0x80, 0x00);
inline constexpr QColor Purple(0x98, 0x27, 0xC9);
inline constexpr QColor Violet(0xB6, 0x3E, 0xF7);
inline constexpr QColor LightBlue(0x1D, 0xCF, 0xE9);
inline constexpr QColor Silver(0xC0, 0xC0, 0xC0);
inline constexpr QColor DarkGrey(0x40, 0x40, 0x40);
inline constexpr QColor FrameGreen(0x00, 0x80, 0x00);   // captions of the score frames
inline constexpr QColor DigitGreen(0x00, 0xC0, 0x00);   // the clock-setting dialog's digits
inline constexpr QColor ConsoleBack(0xDF, 0xED, 0xF7);  // the console and the clock-setting dialog
inline constexpr QColor GrayText(0x6D, 0x6D, 0x6D);     // the desktop's text of a disabled control
inline constexpr QColor GrayCaption(0xA0, 0xA0, 0xA0);  // a disabled push button's caption

}  // namespace platform::colour
