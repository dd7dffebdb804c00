/*
 * Draws a key cap into an image when the widget is made and again on each resize, then paints that
 * stored image on every paint event. The static draw fills a dark rounded skirt with an outline,
 * lays a lighter gradient face inset more at the bottom than the top, and centres the key text on
 * the face. The text size fits both the face height and the text length.
 */
#include "console/keycap.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/faces.h"

namespace console {

KeyCap::KeyCap(QWidget* parent, const QString& key, float widthTwips, float heightTwips)
    : ControlOf(parent), key_(key) {
    transparent_ = true;
    setGeometryTwips(0, 0, widthTwips, heightTwips);
    image_ = draw(key_, QWidget::width(), QWidget::height());
}

QImage KeyCap::draw(const QString& key, int w, int h) {
    // The image needs at least one pixel each way, so a widget laid out at zero size still gets a
    // valid image to paint.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel outline on whole pixels instead of blurring it
    // across two.
    const QRectF outer(0.5, 0.5, img.width() - 1.0, img.height() - 1.0);
    const qreal r = std::min(img.width(), img.height()) * 0.18;

    // The cap's skirt, then its lighter top face, as a key seen from above.
    QPainterPath skirt;
    skirt.addRoundedRect(outer, r, r);
    p.fillPath(skirt, QColor(0x5A, 0x5A, 0x64));
    p.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
    p.drawPath(skirt);

    // The face is inset 1.5 at the top but 4.5 at the bottom, so more skirt shows below it.
    const QRectF face = outer.adjusted(2.5, 1.5, -2.5, -4.5);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, QColor(0xFA, 0xFA, 0xFC));
    g.setColorAt(1, QColor(0xD2, 0xD4, 0xDC));
    QPainterPath top;
    top.addRoundedRect(face, r * 0.8, r * 0.8);
    p.fillPath(top, g);

    QFont f = platform::qtFont(platform::Font{QStringLiteral("Tahoma"), 9.0f, true, false});
    // Example: a 30 x 26 widget gives a face of 24 x 19; for "F12" the size is min(9.5, 24 / 3 *
    // 0.9 = 7.2), truncated to 7 px. It is never below 6.
    f.setPixelSize(
        std::max(6, int(std::min(face.height() * 0.5, face.width() / std::max<qsizetype>(1, key.size()) * 0.9))));
    p.setFont(f);
    p.setPen(QColor(0x20, 0x20, 0x28));
    p.drawText(face, Qt::AlignCenter, key);
    return img;
}

// The image is made for one size, so it is redrawn whenever the widget's size changes.
void KeyCap::resizeEvent(QResizeEvent*) { image_ = draw(key_, QWidget::width(), QWidget::height()); }

void KeyCap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

}  // namespace console
