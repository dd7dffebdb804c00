#include "faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "screen.h"
#include "testseam.h"

namespace platform {

namespace {
QHash<QString, QString> g_forced;

// The stand-ins, best first. The Hei face with a bold cut of its own comes first: its bold
// suits an LED panel better than one drawn by thickening the regular strokes.
const QHash<QString, QStringList>& standIns() {
    static const QHash<QString, QStringList> s = {
        {QStringLiteral("黑体"),
         {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")}},
        {QStringLiteral("宋体"),
         {QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"), QStringLiteral("WenQuanYi Zen Hei")}},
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

// Qt draws glyphs from 64 pixels up as plain outlines, without its synthetic bold; from a
// little below that size a bold the face has no cut for is drawn here.
constexpr int kOwnBoldPixels = 48;
bool ownBold(const QFont& qf, const Font& f) {
    return f.bold && !hasBoldCut(qf.family()) && QFontInfo(qf).pixelSize() >= kOwnBoldPixels;
}
// The widening of a synthetic bold: the strength FreeType gives it, an em over 24.
double boldStroke(const QFont& qf) { return QFontInfo(qf).pixelSize() / 24.0; }
// The underline of a face from its baseline: the face's thickness on whole rows (a row at
// least, never thicker than the face's), its top where the face centres it.
struct Underline {
    double top;
    int thickness;
};
Underline underline(const QFontMetricsF& fm) {
    const int thickness = std::max(1, int(fm.lineWidth()));
    return {fm.underlinePos() - thickness / 2.0, thickness};
}
// The regular outlines of a caption from the left end of its baseline.
QPainterPath outlines(const QString& text, const QFont& qf) {
    QFont regular = qf;
    regular.setBold(false);
    regular.setUnderline(false);
    QPainterPath path;
    path.addText(QPointF(0, 0), regular, text);
    return path;
}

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

// The Chinese faces the program names have a line box one em high, about 0.86 em of it above
// the baseline. Their stand-ins are measured with it, so that the layout keeps the proportions
// it was made for whichever stand-in is installed (the Noto faces' own line box is 1.45 em).
bool lineBoxOfNamedFace(const QString& name) {
    return (name == QStringLiteral("黑体") || name == QStringLiteral("宋体")) && isStandIn(name);
}

LineBox lineBoxOf(const QFont& qf, bool emBox) {
    if (emBox) {
        const double em = QFontInfo(qf).pixelSize();
        return LineBox{0.859375 * em, em, true};
    }
    const QFontMetricsF fm(qf);
    return LineBox{fm.ascent(), fm.height()};
}

// Measured at the size drawn, in the family it is drawn in (so a change of the family behind
// a name is measured anew).
PxLayout pixelLayout(const QString& text, const Font& font) {
    static QHash<QString, PxLayout> cache;
    const QFont qf = qtFont(font);
    const bool emBox = lineBoxOfNamedFace(font.name);
    const QString key = qf.family() + QChar(1) + QChar(font.bold ? 'b' : '-') + QChar(font.underline ? 'u' : '-') +
                        QChar(emBox ? 'e' : '-') + QString::number(double(font.size), 'g', 9) + QChar(1) + text;
    if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    if (cache.size() > 8192) cache.clear();  // captions that change every second
    QFontMetricsF fm(qf);
    const LineBox line = lineBoxOf(qf, emBox);
    const double ascent = line.ascent, height = line.height;
    QRectF box(0, 0, fm.horizontalAdvance(text), height);
    QRectF ink;
    const bool widened = ownBold(qf, font);
    QRectF marks;
    if (!text.trimmed().isEmpty()) {
        if (widened) {
            const double w = boldStroke(qf) / 2;
            marks = outlines(text, qf).boundingRect().adjusted(-w, -w, w, w);
        } else {
            marks = glyphBoxes(text, qf);
        }
    }
    if (font.underline && !marks.isEmpty()) {
        // The underline runs under the whole advance: the face's own band (so layouts stay as
        // they were), and the whole rows it is drawn on, half a row up or down with the
        // rounding of the baseline.
        const Underline u = underline(fm);
        marks |= QRectF(0, fm.underlinePos() - fm.lineWidth() / 2, box.width(), fm.lineWidth() * 1.5);
        marks |= QRectF(0, std::ceil(u.top - 1e-3) - 0.5, box.width(), u.thickness + 1.0);
    }
    if (!marks.isEmpty()) {
        // A pixel for the antialiased rim and a glyph placed on the nearest whole pixel, and the
        // part of a synthetic bold stroke that lies outside the outline's metrics.
        const bool synthetic = font.bold && !widened && !hasBoldCut(qf.family());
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

LineBox lineBox(const Font& font) { return lineBoxOf(qtFont(font), lineBoxOfNamedFace(font.name)); }

namespace {
// The lines of a paragraph broken where the next would run beyond the width, as the words and
// the Chinese characters allow. A blank at a break ends the line before it.
QStringList wrapped(const QString& para, const Font& font, double width) {
    if (para.isEmpty()) return {QString()};
    const QFont qf = qtFont(font);
    double room = width;
    QStringList lines;
    for (int attempt = 0; attempt < 4; ++attempt) {
        lines.clear();
        QTextLayout layout(para, qf);
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(std::max(1.0, room));
        layout.endLayout();
        double over = 0;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            QString t = para.mid(l.textStart(), l.textLength());
            while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
            over = std::max(over, pixelLayout(t, font).extent.width() - width);
            lines << t;
        }
        // The ink and its margin may reach past the advance the lines were broken by.
        if (over <= 0) break;
        room -= std::ceil(over);
    }
    return lines;
}
}  // namespace

std::vector<PlacedLine> placeCaption(const QString& text, const Font& font, const QSize& box, Align align, bool wrap) {
    QStringList lines;
    for (QString para : text.split(QLatin1Char('\n'))) {
        if (para.endsWith(QLatin1Char('\r'))) para.chop(1);
        if (wrap)
            lines << wrapped(para, font, box.width());
        else
            lines << para;
    }
    const LineBox line = lineBox(font);
    std::vector<PlacedLine> placed;
    double down = 0;  // how far the ink of a line reaches above the top of the box
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const PxLayout l = pixelLayout(lines[i], font);
        const double top = double(i) * line.height;  // of the line box
        // Drawn narrower, the glyphs no longer stand on whole pixels: a pixel more on each side.
        const double room = box.width() - 2.0;
        const double narrowing = l.extent.width() > box.width() && room > 0 ? room / l.extent.width() : 1.0;
        const double wide = l.extent.width() * narrowing;
        const double spare = narrowing < 1.0 ? 1.0 : 0.0;
        double x = l.origin.x() * narrowing;
        if (align == Align::Center)
            x += (box.width() - wide) / 2;
        else if (align == Align::Right)
            x += box.width() - wide - spare;
        else
            x += spare;
        placed.push_back(PlacedLine{lines[i], QPointF(x, top + line.ascent), narrowing});
        // The extent's top stands where the caption's ink and its margin begin.
        down = std::max(down, -(top + line.ascent - l.origin.y()));
    }
    for (PlacedLine& p : placed) p.origin.ry() += down;
    return placed;
}

TextLayout layoutText(const QString& text, const Font& font) {
    const PxLayout p = pixelLayout(text, font);
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    auto twips = [&](const QRectF& r) { return QRectF(r.x() * tx, r.y() * ty, r.width() * tx, r.height() * ty); };
    return TextLayout{QSizeF(p.extent.width() * tx, p.extent.height() * ty), twips(p.ink),
                      QPointF(p.origin.x() * tx, p.origin.y() * ty)};
}

void drawCaption(QPainter& p, const QPointF& at, const QString& text, const Font& font) {
    QFont qf = qtFont(font);
    qf.setUnderline(false);  // drawn below, on whole rows
    p.setFont(qf);
    const QColor c = p.pen().color();
    if (!ownBold(qf, font)) {
        p.drawText(at, text);
    } else {
        const QPainterPath path = outlines(text, qf).translated(at);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, c);
        p.strokePath(path, QPen(c, boldStroke(qf), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.restore();
    }
    if (!font.underline) return;
    // The glyphs stand on the nearest whole pixel row; the underline keeps the face's distance
    // from there, on whole rows, so it never blurs over two rows into the glyphs above it.
    const QFontMetricsF fm(qf);
    const double y = p.deviceTransform().map(at).y();
    const Underline u = underline(fm);
    const double top = std::ceil(std::floor(y + 0.5) + u.top - 1e-3) - y;
    const double left = std::floor(at.x()), right = std::floor(at.x() + fm.horizontalAdvance(text));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(left, at.y() + top, right - left, u.thickness), c);
    p.restore();
}

void drawLine(QPainter& p, const PlacedLine& line, const Font& font) {
    if (line.narrowing >= 1.0) {
        drawCaption(p, line.origin, line.text, font);
        return;
    }
    p.save();
    p.translate(line.origin);
    p.scale(line.narrowing, 1.0);
    drawCaption(p, QPointF(0, 0), line.text, font);
    p.restore();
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
