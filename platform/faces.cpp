#include "faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "screen.h"
#include "testseam.h"

namespace platform {

namespace {
QHash<QString, QString> g_forced;

// The stand-ins, best first. The CJK faces with a bold cut come first: Qt's synthetic bold is
// not drawn on glyphs larger than its glyph cache holds, so a face without one shows regular
// weight on a large panel.
const QHash<QString, QStringList>& standIns() {
    static const QHash<QString, QStringList> s = {
        {QStringLiteral("黑体"), {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                                  QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                                  QStringLiteral("AR PL UMing TW"), QStringLiteral("WenQuanYi Zen Hei")}},
        {QStringLiteral("Tahoma"),
         {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans")}},
        {QStringLiteral("DS-Digital"), {QStringLiteral("DSEG7 Classic")}},
    };
    return s;
}
}  // namespace

QString listedFamily(const QString& name) {
    // Listing the families fills Qt's database; only then does it know the names a face has in
    // other languages (it lists each family by its name in the desktop's language).
    const QStringList fams = QFontDatabase::families();
    for (const QString& f : fams)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    if (!QFontDatabase::hasFamily(name)) return {};
    return QFontInfo(QFont(name)).family();
}

QString firstListed(const QStringList& names) {
    for (const QString& n : names)
        if (QString f = listedFamily(n); !f.isEmpty()) return f;
    return {};
}

void setFamilyFor(const QString& name, const QString& family) {
    if (family.isEmpty())
        g_forced.remove(name);
    else
        g_forced.insert(name, family);
}

namespace {
struct Resolved {
    QString family;
    bool real = false;  // an installed face goes by the name itself
};
Resolved resolve(const QString& name) {
    static QHash<QString, Resolved> cache;
    if (auto it = cache.constFind(name); it != cache.constEnd()) return *it;
    Resolved r;
    r.family = listedFamily(name);
    r.real = !r.family.isEmpty();
    if (!r.real) r.family = firstListed(standIns().value(name));
    if (r.family.isEmpty()) r.family = name;  // Qt's own fallback draws it
    cache.insert(name, r);
    return r;
}
}  // namespace

bool isStandIn(const QString& name) {
    if (auto f = g_forced.constFind(name); f != g_forced.constEnd()) return *f != name;
    return !resolve(name).real;
}

QString installedFamily(const QString& name) {
    if (auto f = g_forced.constFind(name); f != g_forced.constEnd()) return *f;
    return resolve(name).family;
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

// The boxes of the glyphs at the places the caption's line puts them, relative to the left end
// of its baseline. Glyphs from fallback faces count with their own metrics; the box of the
// whole caption from the font's metrics counts each glyph at its own rounded advance and can
// miss the last pixel of a caption that mixes full and half widths.
QRectF glyphBoxes(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
            const QRectF g = raw.boundingRect(glyphs[i]);
            if (g.width() > 0 && g.height() > 0) ink |= g.translated(at[i]);
        }
    }
    return ink.translated(0, -line.ascent());
}

// Whether a family has a bold cut of its own; without one Qt thickens the regular strokes.
bool hasBoldCut(const QString& family) {
    static QHash<QString, bool> cache;
    if (auto it = cache.constFind(family); it != cache.constEnd()) return *it;
    bool bold = false;
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold) bold = true;
    cache.insert(family, bold);
    return bold;
}

// Measured at the size drawn, in the family it is drawn in (so a change of the family behind
// a name is measured anew).
PxLayout pixelLayout(const QString& text, const Font& font) {
    static QHash<QString, PxLayout> cache;
    const QFont qf = qtFont(font);
    const QString key = qf.family() + QChar(1) + QChar(font.bold ? 'b' : '-') + QChar(font.underline ? 'u' : '-') +
                        QString::number(double(font.size), 'g', 9) + QChar(1) + text;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    if (cache.size() > 8192) cache.clear();  // captions that change every second
    QFontMetricsF fm(qf);
    const double ascent = fm.ascent();
    QRectF box(0, 0, fm.horizontalAdvance(text), fm.height());
    QRectF ink;
    QRectF marks = text.trimmed().isEmpty() ? QRectF() : glyphBoxes(text, qf);
    if (font.underline && !marks.isEmpty())  // the underline runs under the whole advance
        marks |= QRectF(0, fm.underlinePos() - fm.lineWidth() / 2, box.width(), fm.lineWidth() * 1.5);
    if (!marks.isEmpty()) {
        // A pixel for the antialiased rim and a glyph placed on the nearest whole pixel, and the
        // part of a synthetic bold stroke that lies outside the outline's metrics.
        const bool synthetic = font.bold && !hasBoldCut(qf.family());
        const double pad = 1.0 + (synthetic ? std::ceil((fm.ascent() + fm.descent()) / 24.0) : 0.0);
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
