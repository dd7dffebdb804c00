#pragma once
// The settings file "data/system.db" as bytes: the scoreboard's place and size and the
// console's option boxes. No window is needed to read or write it.
#include <QByteArray>
#include <QString>
#include <vector>

namespace console::settingsfile {

// The keys in the order the reader tests them.
enum class Key { left, top, width, height, chst1, chst2, chst3, chst4, nomove, haomach0, haomach1, ch24 };

// One value the reader applies, in file order.
struct Value {
    Key key = Key::left;
    double number = 0;  // geometry in twips
    int box = 0;        // option boxes: 0 or 1
};

// Geometry values that are no number (or that no window can take) are left out; a box value
// that is no number unchecks the box.
std::vector<Value> readSettingsFile(const QByteArray& bytes);

struct Settings {
    double left = 0, top = 0, width = 0, height = 0;
    int chst1 = 0, chst2 = 0, chst3 = 0, chst4 = 0, haomach0 = 0, haomach1 = 0, nomove = 0, ch24 = 0;
};

// The 12 lines in their order; geometry in whole twips.
QByteArray settingsFileBytes(const Settings& s);

}  // namespace console::settingsfile
