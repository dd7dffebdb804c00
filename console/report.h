#pragma once
// The match report: a plain-text file for people, laid out in fixed columns.
#include <QByteArray>
#include <QDate>
#include <QString>

#include "console/matchstate.h"

namespace console::report {

// The report's name relative to the program folder, dated `day` without leading zeros:
// "/data/A VS B-(2024-3-5).txt".
QString fileName(const matchstate& m, const QDate& day);
// Whether a file name (no folder) is one that fileName gives, whatever the teams and the day.
bool isFileName(const QString& name);

// The whole report: UTF-8 without a byte-order mark, every line ending CR LF. Columns count
// as in the GB18030 code page (a Chinese character takes two), so it lines up in a
// fixed-width viewer.
QByteArray text(const matchstate& m);

}  // namespace console::report
