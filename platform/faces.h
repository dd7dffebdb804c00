#pragma once
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <vector>

#include "types.h"

class QPainter;

namespace platform {

// The Qt font for a face the program names, with substitution for faces not installed.
QFont qtFont(const Font& f);
// The family a face the program names is drawn in, as Qt lists it.
QString installedFamily(const QString& name);
// The installed family going by a name in any of the languages its face gives (Qt lists each
// family by its name in the desktop's language), as Qt lists it; empty when none does.
QString listedFamily(const QString& name);
// The first of the names that an installed family goes by, as Qt lists it; empty when none.
QString firstListed(const QStringList& names);

// How an autosizing label lays out its caption, in twips from the label's top-left: the extent
// covers the caption's advance and line box (for the Chinese stand-ins the line box of the
// faces they stand in for) and the ink of its glyphs as drawn (synthetic bold included) with
// room to spare, so no stroke is cut at an edge.
struct TextLayout {
    QSizeF extent;
    QRectF ink;      // empty for a caption without ink
    QPointF origin;  // left end of the baseline
};
TextLayout layoutText(const QString& text, const Font& font);
// The line box a caption stands in, in pixels: the ascent above the baseline and the height of
// a line. For the Chinese stand-ins it is the line box of the faces they stand in for.
struct LineBox {
    double ascent = 0;
    double height = 0;
    bool named = false;  // the named face's, not the stand-in's own
};
LineBox lineBox(const Font& font);
// One line of a caption as a label places it: its text, the left end of its baseline in pixels
// from the top-left corner of the label's widget, and how much narrower than measured it is drawn.
struct PlacedLine {
    QString text;
    QPointF origin;
    double narrowing = 1.0;  // horizontal scale, 1 or less
};
// How a label of a fixed size places its caption in its box (pixels). The lines (broken at line
// breaks, and at the box's width when it wraps) stand in their line boxes one below the other,
// the first at the top of the box, each aligned by its extent (so a left-aligned line stands
// where an autosizing label puts it). Where the ink of the first line would cross the top of
// the box, the lines move down until it is inside; a line wider than the box is drawn narrower,
// to the box's width, rather than cut at its edges.
std::vector<PlacedLine> placeCaption(const QString& text, const Font& font, const QSize& box, Align align, bool wrap);
// Draws a placed line.
void drawLine(QPainter& p, const PlacedLine& line, const Font& font);
// Draws a caption with the left end of its baseline at the point, as it is measured. A bold
// the face has no cut for stays bold at the large sizes where Qt would drop it.
void drawCaption(QPainter& p, const QPointF& at, const QString& text, const Font& font);
// The ink of a caption in its label; with a replaced measure, the whole extent.
QRectF inkRect(const QString& text, const Font& font);
// True when no installed face goes by a name the program gives, so a stand-in draws it.
bool isStandIn(const QString& name);
// Tests: draw a face by the given family (empty restores the installed mapping).
void setFamilyFor(const QString& name, const QString& family);

// Extent of a caption in a font, in twips; tests fix extents through the test seam.
using TextMeasure = std::function<QSizeF(const QString& text, const Font& font)>;
QSizeF measureText(const QString& text, const Font& font);

}  // namespace platform
