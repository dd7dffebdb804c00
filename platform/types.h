#pragma once
#include <QColor>
#include <QString>

namespace platform {

// A face as the program names it; faces.cpp maps it onto an installed one.
struct Font {
    QString name = QStringLiteral("宋体");
    float size = 9.0f;  // points
    bool bold = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Modifier mask handed to key and mouse handlers.
enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };
// Mouse buttons handed to mouse handlers.
enum MouseButtonMask { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

struct MouseArgs {
    int button = 0;  // the button that changed (down/up) or the buttons held (move)
    int shift = 0;
    float x = 0;  // twips, in the receiving control's coordinates
    float y = 0;
    float screenX = 0;  // twips, the pointer on the screen
    float screenY = 0;
};

// Key codes handed to key handlers (the classic desktop virtual-key numbers).
namespace key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Escape = 27, Space = 32, Left = 37,
              Up = 38, Right = 39, Down = 40, Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117,
              F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace key

enum class Align { Left, Right, Center };

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

}  // namespace platform
