#include "ink.h"

#include <QPainter>

#include "platform/controls.h"
#include "platform/faces.h"
#include "platform/screen.h"

namespace {
Ink scan(const QImage& img, QPoint offset) {
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (const int a = qAlpha(row[x])) {
                ink.box |= QRect(x - offset.x(), y - offset.y(), 1, 1);
                ink.sum += a;
            }
    }
    return ink;
}
}  // namespace

Ink paintedInk(platform::Label& l) {
    QImage img(l.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    l.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return scan(img, QPoint());
}

Ink unclippedInk(const platform::Label& l) {
    const platform::Font f = l.fontSpec();
    const QPointF o = platform::layoutText(l.caption(), f).origin;
    const QPointF origin(o.x() / platform::twipsPerPixelX(), o.y() / platform::twipsPerPixelY());
    const int margin = 8 + l.QWidget::height() / 4;  // far more than a stroke can stray
    QImage img(l.QWidget::width() + 2 * margin, l.QWidget::height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::white);
    platform::drawCaption(p, origin + QPointF(margin, margin), l.caption(), f);
    p.end();
    return scan(img, QPoint(margin, margin));
}
