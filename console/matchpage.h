#pragma once
// Small helpers shared by the match page's source files.
#include <QString>
#include <QtGlobal>

#include "platform/controls.h"
#include "platform/window.h"

namespace console::page {

// Counters are 16-bit: an increase that would pass the top is not made.
inline void raise16(qint16& v, int by) {
    if (int(v) + by <= 32767) v = qint16(v + by);
}
// Decrements stop at 0.
inline void lower0(qint16& v) {
    if (v > 0) --v;
}

// Every write is skipped when its control is missing.
inline void putCaption(platform::Label* l, const QString& t) {
    if (l) l->setCaption(t);
}
inline void putText(platform::TextBox* b, const QString& t) {
    if (b) b->setText(t);
}
inline void putShown(platform::Control* c, bool on) {
    if (c) c->setVisible(on);
}
inline void putEnabled(platform::Control* c, bool on) {
    if (c) c->setEnabled(on);
}
inline void colours(platform::Control* c, const QColor& fore, const QColor& back) {
    if (!c) return;
    c->setForeColor(fore);
    c->setBackColor(back);
}
inline bool shown(const platform::Control* c) { return c && c->visible(); }
inline bool checked(const platform::CheckBox* c) { return c && c->value() == 1; }

inline void focusTo(platform::Control* c) {
    if (c) c->focus();
}

using platform::button;

inline platform::Frame* frame(QWidget* parent, const QString& cap, float l, float t, float w, float h) {
    auto* f = new platform::Frame(parent, cap);
    f->setGeometryTwips(l, t, w, h);
    // A frame takes the colour of what it stands on unless told otherwise.
    if (auto* c = dynamic_cast<platform::Control*>(parent))
        f->setBackColor(c->backColor());
    else if (auto* w = dynamic_cast<platform::Window*>(parent))
        f->setBackColor(w->backColor());
    return f;
}

}  // namespace console::page
