/*
 * Converts between the settings file's bytes and a list of settings values. readSettingsFile
 * strips any byte-order mark and lets common::KeyValueReader pick out the lines whose keys appear
 * in the key table. It turns each line into a Value, in file order, and filters the geometry
 * numbers. settingsFileBytes writes one line per setting, with geometry rounded to whole numbers
 * and each box as 0 or 1. The two functions share no state.
 */
#include "console/settingsfile.h"

#include <QStringList>
#include <cmath>

#include "common/keyvalue.h"
#include "common/numbers.h"
#include "console/matchfile.h"

namespace console::settingsfile {

namespace {
// The entries follow the order of the Key enum, and readSettingsFile casts each entry's key
// straight to Key, so the two lists must stay in step.
const QStringList& keys() {
    static const QStringList k = {
        QStringLiteral("left="),   QStringLiteral("top="),      QStringLiteral("width="),    QStringLiteral("height="),
        QStringLiteral("chst1="),  QStringLiteral("chst2="),    QStringLiteral("chst3="),    QStringLiteral("chst4="),
        QStringLiteral("nomove="), QStringLiteral("haomach0="), QStringLiteral("haomach1="), QStringLiteral("ch24="),
    };
    return k;
}

// A window's place and size are whole pixels in a 16-bit range on every desktop the program
// runs on; a value beyond it cannot be given to a window.
constexpr double kGeometryLimit = 32767.0 * 15.0;
}  // namespace

std::vector<Value> readSettingsFile(const QByteArray& bytes) {
    std::vector<Value> out;
    const auto entries = common::KeyValueReader(matchfile::withoutBom(bytes)).entries(keys());
    for (const common::KeyValueEntry& e : entries) {
        Value v;
        v.key = Key(e.key);
        const auto n = common::readNumber(e.value);
        // Key::height is the last of the four geometry keys in the enum, so this test selects
        // left, top, width and height.
        if (v.key <= Key::height) {
            // A bad geometry value is dropped, not clamped, and no Value is produced for its line.
            // The limit is 32767 × 15 = 491505, so 500000 is skipped.
            if (!n || !std::isfinite(*n) || std::fabs(*n) > kGeometryLimit) continue;
            // Only the size must be non-negative: left = -300 passes, while width = -300 is
            // skipped.
            if ((v.key == Key::width || v.key == Key::height) && *n < 0) continue;
            v.number = *n;
        } else {
            // A box is checked when its number rounds down to a nonzero value: "2" gives 1, "0"
            // gives 0, and text that is no number gives 0.
            v.box = n && common::roundDown(*n) != 0 ? 1 : 0;
        }
        out.push_back(v);
    }
    return out;
}

QByteArray settingsFileBytes(const Settings& s) {
    QByteArray out;
    // llround rounds halves away from zero, so 1234.5 is written as 1235.
    auto whole = [](double v) { return QString::number(qint64(std::llround(v))); };
    auto box = [](int v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    common::addKeyValueLine(out, QStringLiteral("left="), whole(s.left));
    common::addKeyValueLine(out, QStringLiteral("top="), whole(s.top));
    common::addKeyValueLine(out, QStringLiteral("width="), whole(s.width));
    common::addKeyValueLine(out, QStringLiteral("height="), whole(s.height));
    common::addKeyValueLine(out, QStringLiteral("chst1="), box(s.chst1));
    common::addKeyValueLine(out, QStringLiteral("chst2="), box(s.chst2));
    common::addKeyValueLine(out, QStringLiteral("chst3="), box(s.chst3));
    common::addKeyValueLine(out, QStringLiteral("chst4="), box(s.chst4));
    common::addKeyValueLine(out, QStringLiteral("haomach0="), box(s.haomach0));
    common::addKeyValueLine(out, QStringLiteral("haomach1="), box(s.haomach1));
    common::addKeyValueLine(out, QStringLiteral("nomove="), box(s.nomove));
    common::addKeyValueLine(out, QStringLiteral("ch24="), box(s.ch24));
    return out;
}

}  // namespace console::settingsfile
