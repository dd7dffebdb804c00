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

// The button that changed (press, release) or the buttons held (move); pos in pixels.
MouseArgs mouseArgs(const QMouseEvent* e, QPointF pos);
// Runs the handler of a press, release or move; the handlers are copied first, so one may
// destroy its owner.
void runMouseHandlers(const QMouseEvent* e, QPointF pos, const MouseHandler& down, const MouseHandler& move,
                      const MouseHandler& up);
// Key-down (with key-press) or key-up handlers; true when one of them consumed the key.
bool runKeyHandlers(const QKeyEvent* e, bool down, const KeyHandler& onDown, const KeyHandler& onUp,
                    const KeyPressHandler& onPress);

}  // namespace platform
