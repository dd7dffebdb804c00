#pragma once
// The one translation of Qt's key and mouse events into what the handlers of windows and
// controls receive.
#include <QMouseEvent>
#include <functional>

#include "types.h"

class QKeyEvent;

namespace platform {

using KeyHandler = std::function<void(int& keyCode, int shift)>;
using KeyPressHandler = std::function<void(int& keyAscii)>;
using MouseHandler = std::function<void(const MouseArgs&)>;

// Key code of a Qt key event in the numbers key handlers use.
int keyCodeOf(const QKeyEvent* e);
int shiftOf(Qt::KeyboardModifiers m);

// The button that changed (press, release) or the buttons held (move); pos in pixels.
MouseArgs mouseArgs(const QMouseEvent* e, QPointF pos);

// A window dragged by a point of one of its parts: the point pressed stays under the pointer.
// The window follows the pointer's place on the screen. The point a move reports relative to
// its part is no use here: the window system reports it from where the window stood when the
// pointer moved, which lags behind the places asked for while the pointer moves quickly.
class DragAnchor {
public:
    // At a press: the press point as the window keeps it (in the part's twips, perhaps
    // rounded) and the window's left and top on the screen.
    void press(const MouseArgs& a, float grabX, float grabY, float windowLeft, float windowTop);
    // The window's left and top that put the press point under the pointer of a move.
    float left(const MouseArgs& a) const { return a.screenX - offsetX_; }
    float top(const MouseArgs& a) const { return a.screenY - offsetY_; }

private:
    float offsetX_ = 0, offsetY_ = 0;  // the press point in the window's own twips
};
// Runs the handler of a press, release or move; the handlers are copied first, so one may
// destroy its owner.
void runMouseHandlers(const QMouseEvent* e, QPointF pos, const MouseHandler& down, const MouseHandler& move,
                      const MouseHandler& up);
// Key-down (with key-press) or key-up handlers; true when one of them consumed the key.
bool runKeyHandlers(const QKeyEvent* e, bool down, const KeyHandler& onDown, const KeyHandler& onUp,
                    const KeyPressHandler& onPress);

}  // namespace platform
