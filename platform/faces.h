#pragma once
#include <QFont>
#include <QSizeF>
#include <functional>

#include "types.h"

namespace platform {

// The Qt font for a face the program names, with substitution for faces not installed.
QFont qtFont(const Font& f);
QString installedFamily(const QString& name);

// Extent of a caption in a font, in twips. Replaceable so tests can fix extents.
using TextMeasure = std::function<QSizeF(const QString& text, const Font& font)>;
QSizeF measureText(const QString& text, const Font& font);
void setTextMeasure(TextMeasure m);  // empty restores the real metrics

}  // namespace platform
