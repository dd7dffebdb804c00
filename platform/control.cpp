/*
 * Implements the part of every control that does not depend on its Qt widget. The property setters
 * store colours, font and enabled state and then call lookChanged, which subclasses override to
 * push that state onto their widget through applyLook. Geometry is kept in twips by TwipsGeometry
 * and set on the widget in pixels. Events reach the handler callbacks through preview, which a
 * Sight::First control runs before its Qt widget sees the event, or through keep, for whatever
 * that widget leaves unaccepted.
 */
#include "control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "colours.h"
#include "input.h"

namespace platform {

Control::Control(QWidget* self) : TwipsGeometry(1200, 375), self_(self) {}

void Control::applyGeometry() {
    const QRect r = pixelEdges();
    // Width and height clamp at zero, so edges set the wrong way round give an empty widget.
    self_->setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

void Control::setEnabled(bool on) {
    const bool change = on != enabled_;
    enabled_ = on;
    self_->setEnabled(on);
    self_->update();
    // The look is rebuilt only on a real change, since it depends on the enabled state.
    if (!change) return;
    // Whether it takes input shows on it and on every control it holds.
    lookChanged();
    // findChildren searches recursively, so controls inside nested frames are recoloured too.
    for (QWidget* w : self_->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<Control*>(w)) c->lookChanged();
}

bool Control::drawnDisabled() const {
    if (!enabled_) return true;
    // A control held by a disabled container (a frame) takes no input either and looks so. A
    // window held disabled for a moment (a dialog while it opens) keeps its controls' look.
    for (const QWidget* w = self_->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (w->testAttribute(Qt::WA_ForceDisabled)) return true;
    return false;
}

void Control::setForeColor(const QColor& c) {
    fore_ = c;
    lookChanged();
}
void Control::setBackColor(const QColor& c) {
    back_ = c;
    lookChanged();
}
void Control::setBackTransparent(bool t) {
    transparent_ = t;
    lookChanged();
}
void Control::setFontSpec(const Font& f) {
    font_ = f;
    lookChanged();
}
void Control::setFontName(const QString& n) {
    font_.name = n;
    lookChanged();
}
void Control::setFontSize(float pt) {
    font_.size = pt;
    lookChanged();
}
void Control::setFontBold(bool b) {
    font_.bold = b;
    lookChanged();
}
void Control::setFontUnderline(bool u) {
    font_.underline = u;
    lookChanged();
}

void Control::lookChanged() {
    self_->setFont(qtFont(font_));
    self_->update();
}

void Control::applyLook(QWidget* w) const {
    w->setFont(qtFont(font_));
    QPalette p = w->palette();
    // A control that is disabled only because its window is keeps fore_ in the disabled role.
    const QColor disabledText = drawnDisabled() ? colour::GrayText : fore_;
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, fore_);
        p.setColor(QPalette::Inactive, role, fore_);
        p.setColor(QPalette::Disabled, role, disabledText);
    }
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back_);
    w->setPalette(p);
}

void Control::focus() {
    // A control without a focus policy of its own can still take the focus through its proxy.
    if (self_->focusPolicy() == Qt::NoFocus && self_->focusProxy() == nullptr) return;
    self_->setFocus(Qt::OtherFocusReason);
}

void Control::zorder(int position) {
    if (position == 0)
        self_->raise();
    else
        self_->lower();
}

void Control::paintBackground(QPainter& p) {
    if (!transparent_) p.fillRect(self_->rect(), back_);
}

bool Control::dispatchKey(QKeyEvent* e, bool down) { return runKeyHandlers(e, down, onKeyDown, onKeyUp, onKeyPress); }

void Control::dispatchMouse(QMouseEvent* e) {
    // StatusBar's offset is (0,-1): a press at widget y=5 reaches the handlers as y=4, the same
    // point measured from the control's place.
    runMouseHandlers(e, e->position() + QPointF(widgetOffset()), onMouseDown, onMouseMove, onMouseUp);
}

void Control::gotFocus() {
    if (onGotFocus) onGotFocus();
}
void Control::lostFocus() {
    if (onLostFocus) onLostFocus();
}

bool Control::preview(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        // Mouse events are never consumed here, so the Qt widget still gets them.
        case QEvent::MouseMove: dispatchMouse(static_cast<QMouseEvent*>(e)); return false;
        case QEvent::KeyPress: return dispatchKey(static_cast<QKeyEvent*>(e), true);
        case QEvent::KeyRelease: return dispatchKey(static_cast<QKeyEvent*>(e), false);
        case QEvent::FocusIn: gotFocus(); return false;
        case QEvent::FocusOut: lostFocus(); return false;
        default: return false;
    }
}

void Control::keep(QMouseEvent* e) {
    if (e->isAccepted()) return;
    // Accepting the event stops it from going on to the parent widget.
    e->accept();
    dispatchMouse(e);
}
void Control::keep(QKeyEvent* e, bool down) {
    // Only a consumed key is accepted; any other key goes on to the parent.
    if (!e->isAccepted() && dispatchKey(e, down)) e->accept();
}

}  // namespace platform
