/*
 * Translates Qt key and mouse events into the key codes, shift flags, button flags and twip
 * positions the program's handlers take, and runs those handlers. keyCodeOf and shiftOf feed
 * runKeyHandlers, which calls the key-down or key-up handler first and the key-press handler after
 * it. mouseArgs feeds runMouseHandlers and gives the screen positions DragAnchor works from.
 * Handlers are copied before they run, and a key handler that sets its code to zero ends the
 * dispatch.
 */
#include "input.h"

#include <QKeyEvent>
#include <cmath>

#include "screen.h"

namespace platform {

int shiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftKey;
    if (m & Qt::ControlModifier) s |= CtrlKey;
    if (m & Qt::AltModifier) s |= AltKey;
    return s;
}

int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    // Letters and main-row digits give their upper-case character code, while keypad digits give
    // 96 plus the digit, so the two digit rows keep different codes.
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return 96 + (k - Qt::Key_0);
        return '0' + (k - Qt::Key_0);
    }
    // Function keys count up from key::F1 in Qt's order, so F5 gives key::F1 + 4.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
    // With Shift the main row's digit keys report their symbols; the key is still the digit's.
    if (!(e->modifiers() & Qt::KeypadModifier)) {
        static const int shifted[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,   Qt::Key_At,          Qt::Key_NumberSign,
                                        Qt::Key_Dollar,     Qt::Key_Percent,  Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                        Qt::Key_Asterisk,   Qt::Key_ParenLeft};
        // The index is the digit whose key carries the symbol, so Qt::Key_NumberSign at index 3
        // returns '3'.
        for (int d = 0; d < 10; ++d)
            if (k == shifted[d]) return '0' + d;
    }
    switch (k) {
        case Qt::Key_Space: return key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Control: return key::Control;
        case Qt::Key_Alt: return key::Menu;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Plus:
        case Qt::Key_Equal: return 187;
        case Qt::Key_Period: return 190;
        case Qt::Key_Comma: return 188;
        // Any other key gives 0, and runKeyHandlers then calls no key-down or key-up handler for
        // it.
        default: return 0;
    }
}

namespace {
int buttonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return LeftButton;
        case Qt::RightButton: return RightButton;
        case Qt::MiddleButton: return MiddleButton;
        default: return 0;
    }
}
int buttonsOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= LeftButton;
    if (b & Qt::RightButton) r |= RightButton;
    if (b & Qt::MiddleButton) r |= MiddleButton;
    return r;
}
}  // namespace

MouseArgs mouseArgs(const QMouseEvent* e, QPointF pos) {
    MouseArgs a;
    a.shift = shiftOf(e->modifiers());
    a.x = float(pos.x()) * twipsPerPixelX();
    // The position in the widget and the position from the primary screen's top-left are both
    // converted from pixels to twips.
    a.y = float(pos.y()) * twipsPerPixelY();
    const QPoint origin = desktopOrigin();
    a.screenX = float(e->globalPosition().x() - origin.x()) * twipsPerPixelX();
    a.screenY = float(e->globalPosition().y() - origin.y()) * twipsPerPixelY();
    a.button = e->type() == QEvent::MouseMove ? buttonsOf(e->buttons()) : buttonOf(e->button());
    return a;
}

void DragAnchor::press(const MouseArgs& a, float grabX, float grabY, float windowLeft, float windowTop) {
    // The part's corner on the screen, at a whole pixel as every widget stands (Qt hands a
    // widget the pointer's screen place rounded, the point relative to it perhaps not).
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    // screenX - x is the part's corner on the screen. Snapping it to whole pixels, at 15 twips per
    // pixel, turns 1507 into round(100.47) * 15 = 1500.
    const float cornerX = std::round((a.screenX - a.x) / tx) * tx;
    const float cornerY = std::round((a.screenY - a.y) / ty) * ty;
    // The offset is the press point measured from the window's left and top. left() subtracts it
    // from each later screen position.
    offsetX_ = cornerX + grabX - windowLeft;
    offsetY_ = cornerY + grabY - windowTop;
}

void runMouseHandlers(const QMouseEvent* e, QPointF pos, const MouseHandler& down, const MouseHandler& move,
                      const MouseHandler& up) {
    const MouseHandler* h = nullptr;
    switch (e->type()) {
        case QEvent::MouseButtonPress: h = &down; break;
        case QEvent::MouseMove: h = &move; break;
        case QEvent::MouseButtonRelease: h = &up; break;
        default: return;
    }
    if (!*h) return;
    const MouseHandler run = *h;
    run(mouseArgs(e, pos));
}

bool runKeyHandlers(const QKeyEvent* e, bool down, const KeyHandler& onDown, const KeyHandler& onUp,
                    const KeyPressHandler& onPress) {
    int code = keyCodeOf(e);
    const int shift = shiftOf(e->modifiers());
    const QString text = e->text();
    // Copies: a handler may close and destroy the window or control it belongs to.
    const KeyPressHandler press = down ? onPress : KeyPressHandler();
    // Only a mapped code reaches the down or up handler. A handler that zeroes the code consumes
    // the key, and no key press is raised.
    if (const KeyHandler h = down ? onDown : onUp; h && code) {
        h(code, shift);
        if (code == 0) return true;
    }
    // Delete types no character on the desktop the program came from: it raises no key press.
    if (press && !text.isEmpty() && text.at(0).unicode() != 127) {
        int ascii = text.at(0).unicode();
        press(ascii);
        // A key-press handler that sets ascii to 0 consumes the key in the same way.
        if (ascii == 0) return true;
    }
    return false;
}

}  // namespace platform
