#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace common {

// Reads a decimal number: blanks around it ignored, an optional sign, an
// optional decimal point with digits on at least one side ("12.7", "-0.5",
// " 7 ", ".5", "5."). Anything else, the empty text included, is no number.
std::optional<double> readNumber(const QString& text);

// To the nearest whole number, a half going to the even neighbour.
double roundHalfEven(double value);

// Toward minus infinity.
double roundDown(double value);

// A whole number that fits 16 bits; nullopt outside -32768..32767 (and for
// NaN). Expects an already rounded value.
std::optional<qint16> toInt16(double rounded);

// Read, round half to even, check the 16-bit range.
std::optional<qint16> readInt16(const QString& text);

// Read, round down, check the 16-bit range.
std::optional<qint16> readInt16Floor(const QString& text);

}  // namespace common
