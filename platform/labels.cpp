#include "labels.h"

#include <QPainter>
#include <cmath>

#include "screen.h"

namespace platform {

Label::Label(QWidget* parent, const QString& caption) : ControlOf(parent), caption_(caption) {
    transparent_ = true;
    ControlOf::lookChanged();
    remeasure();
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    remeasure();
    update();
}

void Label::setAutoSize(bool a) {
    autoSize_ = a;
    remeasure();
}

void Label::setAlignment(Align a) {
    align_ = a;
    update();
}

void Label::setWordWrap(bool w) {
    wrap_ = w;
    update();
}

void Label::setGeometryTwips(float l, float t, float w, float h) {
    if (autoSize_) {
        w = width_;
        h = height_;
    }
    ControlOf::setGeometryTwips(l, t, w, h);
}

void Label::lookChanged() {
    ControlOf::lookChanged();
    remeasure();
}

void Label::remeasure() {
    if (autoSize_) {
        const QSizeF s = measureText(caption_, font_);
        width_ = float(s.width());
        height_ = float(s.height());
    }
    applyGeometry();
}

namespace {
// How far the ink of an autosizing label's caption, with its margin, reaches above the line box
// of the face the program names, in pixels. Only a Chinese stand-in is measured in another
// face's line box; every other face's extent begins at its own line box or its ink.
double overshoot(const QString& caption, const Font& font) {
    const LineBox line = lineBox(font);
    if (!line.named) return 0;
    return layoutText(caption, font).origin.y() / twipsPerPixelY() - line.ascent;
}
}  // namespace

void Label::applyGeometry() {
    if (!autoSize_) {
        lift_ = 0;
        ControlOf::applyGeometry();
        return;
    }
    // The line box's top at the label's top, as the face the program names places it (so a
    // control below the line box covers nothing of it): the widget stands higher by the ink
    // above it, on whole pixels, and never narrower or lower than the extent, so no stroke is
    // cut by rounding.
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const double over = std::max(0.0, overshoot(caption_, font_));
    lift_ = int(std::ceil(over - 1e-6));
    const int w = int(std::ceil(width_ / tx - 1e-3f));
    const int h = int(std::ceil(height_ / ty + (lift_ - over) - 1e-3));
    setGeometry(QRect(pixelPlace() - QPoint(0, lift_), QSize(std::max(0, w), std::max(0, h))));
}

std::vector<PlacedLine> Label::captionLines() const {
    if (!autoSize_) return placeCaption(caption_, font_, size(), align_, wrap_);
    const QPointF o = layoutText(caption_, font_).origin;
    const double over = std::max(0.0, overshoot(caption_, font_));
    return {PlacedLine{caption_, QPointF(o.x() / twipsPerPixelX(), o.y() / twipsPerPixelY() + (lift_ - over))}};
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    p.setPen(enabled_ ? fore_ : QColor(0x80, 0x80, 0x80));
    for (const PlacedLine& l : captionLines()) drawLine(p, l, font_);
}

}  // namespace platform
