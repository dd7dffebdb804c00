#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Texts in our files are GB18030, the superset of GBK: GBK text keeps its
// bytes and no character is lost.

// Encodes to GB18030. Never fails; a character iconv still refuses becomes '?'.
QByteArray toAnsi(const QString& text);

// Decodes GB18030. Each byte that starts no valid sequence (and a sequence
// cut off at the end) becomes U+FFFD; decoding goes on after it.
QString fromAnsi(const QByteArray& bytes);

// Length of the text in bytes once encoded: ASCII 1, GBK characters 2,
// characters beyond GBK 4.
int ansiLength(const QString& text);

}  // namespace common
