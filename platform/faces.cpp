#include "faces.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

#include "screen.h"
#include "testseam.h"

namespace platform {

namespace {
QHash<QString, QString> g_forced;

QString firstInstalled(std::initializer_list<const char*> names, const QString& fallback) {
    const QStringList fams = QFontDatabase::families();
    for (const char* n : names) {
        const QString s = QString::fromUtf8(n);
        if (fams.contains(s, Qt::CaseInsensitive)) return s;
    }
    return fallback;
}
}  // namespace

void setFamilyFor(const QString& name, const QString& family) {
    if (family.isEmpty())
        g_forced.remove(name);
    else
        g_forced.insert(name, family);
}

bool isStandIn(const QString& name) { return installedFamily(name) != name; }

QString installedFamily(const QString& name) {
    if (auto f = g_forced.find(name); f != g_forced.end()) return *f;
    static QHash<QString, QString> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return *it;
    QString fam = name;
    if (!QFontDatabase::families().contains(name)) {
        if (name == QStringLiteral("黑体"))
            fam = firstInstalled({"WenQuanYi Zen Hei", "Noto Sans CJK SC", "AR PL UMing CN"}, name);
        else if (name == QStringLiteral("宋体"))
            fam = firstInstalled({"AR PL UMing CN", "AR PL UMing TW", "WenQuanYi Zen Hei"}, name);
        else if (name == QStringLiteral("Tahoma"))
            fam = firstInstalled({"DejaVu Sans", "Liberation Sans", "Noto Sans"}, name);
        else if (name == QStringLiteral("DS-Digital"))
            fam = firstInstalled({"DSEG7 Classic"}, name);
    }
    cache.insert(name, fam);
    return fam;
}

QFont qtFont(const Font& f) {
    QFont q(installedFamily(f.name));
    q.setPointSizeF(f.size > 0.5f ? f.size : 0.5f);
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setHintingPreference(QFont::PreferNoHinting);  // drawn as measured: extents scale with the size
    return q;
}

namespace {
struct PxLayout {
    QSizeF extent;
    QRectF ink;
    QPointF origin;
};

// Measured at the size drawn: the synthetic bold of a face without a bold cut widens the glyphs
// at the sizes drawn from the glyph cache, not at the large sizes drawn as outlines.
PxLayout pixelLayout(const QString& text, const Font& font) {
    static QHash<QString, PxLayout> cache;
    const QString key = font.name + QChar(1) + QChar(font.bold ? 'b' : '-') + QChar(font.underline ? 'u' : '-') +
                        QString::number(double(font.size), 'g', 9) + QChar(1) + text;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    if (cache.size() > 8192) cache.clear();  // captions that change every second
    QFontMetricsF fm(qtFont(font));
    const double ascent = fm.ascent();
    QRectF box(0, 0, fm.horizontalAdvance(text), fm.height());
    QRectF ink;
    const QRectF tight = text.trimmed().isEmpty() ? QRectF() : fm.tightBoundingRect(text);
    QRectF marks = tight;
    if (font.underline && !tight.isEmpty())  // the underline runs under the whole advance
        marks |= QRectF(0, fm.underlinePos() - fm.lineWidth() / 2, box.width(), fm.lineWidth() * 1.5);
    if (!tight.isEmpty()) {
        // A pixel for the antialiased rim, and the part of a synthetic bold stroke that lies
        // outside the outline's metrics.
        const double pad = 1.0 + (font.bold ? std::ceil((fm.ascent() + fm.descent()) / 24.0) : 0.0);
        ink = marks.translated(0, ascent).adjusted(-pad, -pad, pad, pad);
        box = box.united(ink);
    }
    PxLayout l{box.size(), ink.isEmpty() ? QRectF() : ink.translated(-box.topLeft()),
               QPointF(-box.left(), ascent - box.top())};
    cache.insert(key, l);
    return l;
}
}  // namespace

TextLayout layoutText(const QString& text, const Font& font) {
    const PxLayout p = pixelLayout(text, font);
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    auto twips = [&](const QRectF& r) { return QRectF(r.x() * tx, r.y() * ty, r.width() * tx, r.height() * ty); };
    return TextLayout{QSizeF(p.extent.width() * tx, p.extent.height() * ty), twips(p.ink),
                      QPointF(p.origin.x() * tx, p.origin.y() * ty)};
}

QRectF inkRect(const QString& text, const Font& font) {
    if (TestSeam::textMeasure) return QRectF(QPointF(0, 0), TestSeam::textMeasure(text, font));
    return layoutText(text, font).ink;
}

QSizeF measureText(const QString& text, const Font& font) {
    if (TestSeam::textMeasure) return TestSeam::textMeasure(text, font);
    return layoutText(text, font).extent;
}

}  // namespace platform
