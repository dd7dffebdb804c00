#include "pushbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

// The face as the program paints it. Its control takes the mouse, the keys and the focus; the
// face follows the control's focus (its focus proxy) and stands for the button to accessibility,
// whose press action clicks it.
class PushButton::Face : public QAbstractButton {
public:
    explicit Face(PushButton* owner) : QAbstractButton(owner), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(owner);
        QObject::connect(this, &QAbstractButton::clicked, owner, [owner] { owner->click(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const PushButton& b = *owner_;
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, b.pressed_ ? b.back_.darker(115) : b.back_);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(qtFont(b.font_));
        p.setPen(b.enabled_ ? b.fore_ : QColor(0xA0, 0xA0, 0xA0));
        p.drawText(r, Qt::AlignCenter, b.caption_);
        if (b.hasFocus()) {
            QPen dot(QColor(0x40, 0x40, 0x40));
            dot.setStyle(Qt::DotLine);
            p.setPen(dot);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }

private:
    PushButton* owner_;
};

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
    face_ = new Face(this);
    face_->setText(plainButtonText(caption_));
    lookChanged();
    applyGeometry();
}
void PushButton::setCaption(const QString& c) {
    caption_ = c;
    face_->setText(plainButtonText(c));
    face_->update();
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
void PushButton::lookChanged() {
    ControlOf::lookChanged();
    if (face_) face_->update();
}
void PushButton::applyGeometry() {
    ControlOf::applyGeometry();
    if (face_) face_->setGeometry(rect());
}
void PushButton::mousePressEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);
    ControlOf::mousePressEvent(e);
    if (self && e->button() == Qt::LeftButton) {
        pressed_ = true;
        face_->setDown(true);
        setFocus(Qt::MouseFocusReason);
    }
}
void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);  // a mouse-up handler may close the window the button is on
    ControlOf::mouseReleaseEvent(e);
    if (!self || e->button() != Qt::LeftButton) return;
    const bool was = pressed_;
    pressed_ = false;
    face_->setDown(false);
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
