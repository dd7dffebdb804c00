#include "pushbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "colours.h"

namespace platform {

namespace {
// The caption as a button text: an ampersand is no mnemonic, it makes no shortcut.
QString plainButtonText(const QString& c) {
    QString t = c;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

PushButton::PushButton(QWidget* parent, const QString& caption) : ControlOf(parent), caption_(caption) {
    setFocusPolicy(Qt::StrongFocus);
    font_ = Font{QStringLiteral("Tahoma"), 8.25f, false, false};
    setText(plainButtonText(caption_));
    // What the press action of accessibility does.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { click(); });
    lookChanged();
    applyGeometry();
}
void PushButton::setCaption(const QString& c) {
    caption_ = c;
    setText(plainButtonText(c));
    update();
}
PushButton* button(QWidget* parent, const QString& caption, float l, float t, float w, float h, const QColor& back) {
    auto* b = new PushButton(parent, caption);
    b->setGeometryTwips(l, t, w, h);
    if (back.isValid()) b->setBackColor(back);
    return b;
}
void PushButton::click() {
    if (!onClick) return;
    const auto run = onClick;  // the click may close and destroy the dialog the button is on
    run();
}
bool PushButton::event(QEvent* e) {
    // A disabled Qt button keeps the mouse events it is sent; ours passes them on to its
    // container, as any disabled widget does.
    if (!isEnabled() && (e->isPointerEvent() || e->isSinglePointEvent() || e->type() == QEvent::ContextMenu))
        return QWidget::event(e);
    return ControlOf::event(e);
}
void PushButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, pressed_ ? back_.darker(115) : back_);
    p.setPen(QColor(0x70, 0x70, 0x70));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setFont(qtFont(font_));
    p.setPen(drawnDisabled() ? colour::GrayCaption : fore_);
    p.drawText(r, Qt::AlignCenter, caption_);
    if (hasFocus()) {
        QPen dot(QColor(0x40, 0x40, 0x40));
        dot.setStyle(Qt::DotLine);
        p.setPen(dot);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}
void PushButton::mousePressEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);
    ControlOf::mousePressEvent(e);
    if (self && e->button() == Qt::LeftButton) {
        pressed_ = true;
        setDown(true);
        setFocus(Qt::MouseFocusReason);
    }
}
void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);  // a mouse-up handler may close the window the button is on
    ControlOf::mouseReleaseEvent(e);
    if (!self || e->button() != Qt::LeftButton) return;
    const bool was = pressed_;
    pressed_ = false;
    setDown(false);
    if (was && rect().contains(e->position().toPoint())) click();
}
void PushButton::keyPressEvent(QKeyEvent* e) {
    QPointer<PushButton> self(this);
    if (dispatchKey(e, true) || !self) return;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) click();
}
void PushButton::keyReleaseEvent(QKeyEvent* e) {
    QPointer<PushButton> self(this);
    if (dispatchKey(e, false) || !self) return;
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) click();
}

}  // namespace platform
