/*
 * Measures the pixels a label's caption inks, for tests. scan turns a transparent surface into an
 * ink box and an alpha sum. captionPixels renders the label with its background switched off, and
 * unclippedInk redraws the caption lines on a surface padded by a margin, so strokes beyond the
 * label still count. hiddenInk walks up the parent chain for caption pixels outside each container
 * or under controls stacked above. The expect helpers turn these into GoogleTest expectations, so
 * they belong inside a test.
 */
#include "ink.h"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>
#include <optional>

#include "platform/controls.h"
#include "platform/faces.h"

namespace {
// The box joins every pixel with nonzero alpha, moved back by offset into the label's coordinates;
// a fully transparent image gives an empty box and sum 0.
Ink scan(const QImage& img, QPoint offset) {
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        // Reading rows as QRgb needs a 32-bit format; both surfaces handed in here are
        // ARGB32_Premultiplied.
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (const int a = qAlpha(row[x])) {
                ink.box |= QRect(x - offset.x(), y - offset.y(), 1, 1);
                ink.sum += a;
            }
    }
    return ink;
}

// The label as it paints itself, its own background left out: the caption's pixels alone.
QImage captionPixels(platform::Label& l) {
    QImage img(l.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const bool transparent = l.backTransparent();
    // The background setting is put back after rendering, so the label is left as it was found.
    if (!transparent) l.setBackTransparent(true);
    l.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    if (!transparent) l.setBackTransparent(false);
    return img;
}

// What a control paints with its children, on a transparent surface of its size.
QImage paintedBy(QWidget& w) {
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QWidget::RenderFlags flags = QWidget::DrawChildren;
    if (w.autoFillBackground()) flags |= QWidget::DrawWindowBackground;
    w.render(&img, QPoint(), QRegion(), flags);
    return img;
}
}  // namespace

Ink paintedInk(platform::Label& l) { return scan(captionPixels(l), QPoint()); }

QImage captionImage(platform::Label& l) { return captionPixels(l); }

int rowInk(const QImage& caption, int y) {
    int most = 0;
    for (int x = 0; x < caption.width(); ++x) most = std::max(most, qAlpha(caption.pixel(x, y)));
    return most;
}

namespace {
// The one run of opaque pixels a row holds, with nothing else inked in it.
std::optional<std::pair<int, int>> solidSpan(const QImage& img, int y) {
    int left = -1, right = -1;
    for (int x = 0; x < img.width(); ++x) {
        const int a = qAlpha(img.pixel(x, y));
        if (a == 0) continue;
        // A partly transparent pixel, or a second run after a gap, fails the row: alphas
        // 0,255,255,0,255 reach x=4 with right at 3.
        if (a != 255 || (right >= 0 && right != x)) return std::nullopt;
        if (left < 0) left = x;
        right = x + 1;
    }
    if (left < 0) return std::nullopt;
    return std::pair{left, right};
}
}  // namespace

RuledLine underlineOf(const QImage& caption) {
    int y = caption.height() - 1;
    while (y >= 0 && rowInk(caption, y) == 0) --y;
    RuledLine line;
    const auto foot = y >= 0 ? solidSpan(caption, y) : std::nullopt;
    if (!foot) return line;
    line.left = foot->first;
    line.right = foot->second;
    // Rows above count while their span equals the foot's: rows 20 and 19 both spanning 2..40 give
    // top 19, rows 2.
    while (y >= 0 && solidSpan(caption, y) == foot) {
        line.top = y--;
        ++line.rows;
    }
    return line;
}

Ink unclippedInk(const platform::Label& l) {
    // A 24 px high label gets a 14 px margin, so the surface is its width plus 28 by 52.
    const int margin = 8 + l.QWidget::height() / 4;  // far more than a stroke can stray
    QImage img(l.QWidget::width() + 2 * margin, l.QWidget::height() + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // White on transparent, so any alpha the drawing leaves is ink.
    p.setPen(Qt::white);
    p.translate(margin, margin);
    for (const platform::PlacedLine& line : l.captionLines()) platform::drawLine(p, line, l.fontSpec());
    p.end();
    return scan(img, QPoint(margin, margin));
}

Hidden hiddenInk(platform::Label& l) {
    const QImage ink = captionPixels(l);
    QWidget* top = l.window();
    std::vector<QPoint> pixels;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y))) pixels.emplace_back(x, y);
    std::vector<bool> hidden(pixels.size(), false);
    Hidden h;
    auto mark = [&](size_t i, int& count) {
        if (hidden[i]) return;
        hidden[i] = true;
        ++count;
        h.box |= QRect(pixels[i], QSize(1, 1));
    };
    // Stops below the window; a pixel already marked at a lower level is not counted again, so
    // covered and outside never share a pixel.
    for (QWidget* w = &l; w != top && w->parentWidget(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        // Cut off by the container.
        for (size_t i = 0; i < pixels.size(); ++i)
            if (!parent->rect().contains(l.mapTo(parent, pixels[i]))) mark(i, h.outside);
        // Painted over by the controls stacked above it in the container.
        const QObjectList& kids = parent->children();
        // Children after w in its parent's list paint over it.
        for (qsizetype k = kids.indexOf(w) + 1; k < kids.size(); ++k) {
            auto* above = qobject_cast<QWidget*>(kids[k]);
            if (!above || above->isWindow() || !above->isVisibleTo(top)) continue;
            // Siblings that do not overlap the label's rectangle in the parent's coordinates are
            // skipped.
            if (!above->geometry().intersects(QRect(l.mapTo(parent, QPoint(0, 0)), l.size()))) continue;
            const QImage cover = paintedBy(*above);
            size_t under = 0;
            for (size_t i = 0; i < pixels.size(); ++i) {
                const QPoint p = above->mapFrom(parent, l.mapTo(parent, pixels[i]));
                if (cover.rect().contains(p) && qAlpha(cover.pixel(p))) {
                    mark(i, h.covered);
                    ++under;
                }
            }
            // behind ends up as the last sibling covering every caption pixel.
            if (!pixels.empty() && under == pixels.size()) h.behind = above;
        }
    }
    return h;
}

Ink expectInkInside(platform::Label& l) {
    const Ink free = unclippedInk(l), painted = paintedInk(l);
    EXPECT_FALSE(free.box.isEmpty());
    // A 100x20 label leaves an inner rectangle at 1,1 of 98x18.
    const QRect inner = l.rect().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(inner.contains(free.box))
        << "ink " << free.box.x() << "," << free.box.y() << " " << free.box.width() << "x" << free.box.height()
        << " in " << l.QWidget::width() << "x" << l.QWidget::height();
    // Equal boxes show the label's clip cut nothing off.
    EXPECT_EQ(painted.box, free.box);
    return free;
}

RuledLine expectFacesUnderline(platform::Label& l) {
    const RuledLine line = underlineOf(captionPixels(l));
    const QFontMetricsF fm(platform::qtFont(l.fontSpec()));
    SCOPED_TRACE(testing::Message() << "underline " << line.rows << " rows from row " << line.top << ", the face's "
                                    << fm.lineWidth() << " px at " << fm.underlinePos());
    EXPECT_GE(line.rows, 1);
    // With a line width of 1.5 the rows must be 1; with 2.4 they must be 2.
    EXPECT_LE(line.rows, std::max(1.0, fm.lineWidth()));
    EXPECT_GT(line.rows, fm.lineWidth() - 1);
    EXPECT_GE(line.right - line.left, fm.horizontalAdvance(l.caption()) - 1);
    // The baseline is rounded to the nearest whole row.
    const double baseline = std::floor(l.captionLines().at(0).origin.y() + 0.5);
    // The line may start half a line width above the face's underline position and end half a
    // width plus one row below it.
    EXPECT_GE(line.top, baseline + fm.underlinePos() - fm.lineWidth() / 2);
    EXPECT_LE(line.top + line.rows, baseline + fm.underlinePos() + fm.lineWidth() / 2 + 1);
    return line;
}
