// The settings file: any bytes are read without fault; a place or size read is a finite number
// a window can take (a size not negative) and a box is 0 or 1; and the file written from the
// settings read holds the 12 lines in their order and reads back to them, the place and size in
// whole twips, and is written again byte for byte.

#include "console/settingsfile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace console::settingsfile;

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "settings file: %s\n", what);
        std::abort();
    }
}

bool isGeometry(Key k) { return k <= Key::height; }

void checkValues(const std::vector<Value>& values) {
    for (const Value& v : values) {
        check(v.key >= Key::left && v.key <= Key::ch24, "a key outside the file's keys");
        if (isGeometry(v.key)) {
            check(std::isfinite(v.number), "a place or size that is no finite number");
            check(std::fabs(v.number) <= 32767.0 * 15.0, "a place or size no window can take");
            check((v.key != Key::width && v.key != Key::height) || v.number >= 0, "a negative size");
            check(v.box == 0, "a box value on a place or size");
        } else {
            check(v.box == 0 || v.box == 1, "a box neither checked nor unchecked");
            check(v.number == 0, "a place or size on a box");
        }
    }
}

// Every value applied in file order, as the loader does, over the start values.
Settings applied(const std::vector<Value>& values) {
    Settings s;
    s.left = 0, s.top = 0, s.width = 11520, s.height = 6720;
    s.chst1 = s.chst2 = s.chst3 = s.chst4 = s.haomach0 = s.haomach1 = s.nomove = 1;
    s.ch24 = 0;
    for (const Value& v : values) {
        switch (v.key) {
            case Key::left: s.left = v.number; break;
            case Key::top: s.top = v.number; break;
            case Key::width: s.width = v.number; break;
            case Key::height: s.height = v.number; break;
            case Key::chst1: s.chst1 = v.box; break;
            case Key::chst2: s.chst2 = v.box; break;
            case Key::chst3: s.chst3 = v.box; break;
            case Key::chst4: s.chst4 = v.box; break;
            case Key::nomove: s.nomove = v.box; break;
            case Key::haomach0: s.haomach0 = v.box; break;
            case Key::haomach1: s.haomach1 = v.box; break;
            case Key::ch24: s.ch24 = v.box; break;
        }
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<Value> values = readSettingsFile(bytes);
    checkValues(values);
    const Settings s = applied(values);

    const QByteArray saved = settingsFileBytes(s);
    const std::vector<Value> again = readSettingsFile(saved);
    checkValues(again);
    static const Key order[] = {Key::left,  Key::top,   Key::width,    Key::height,   Key::chst1,  Key::chst2,
                                Key::chst3, Key::chst4, Key::haomach0, Key::haomach1, Key::nomove, Key::ch24};
    check(again.size() == 12, "the file written does not read as its 12 lines");
    for (size_t i = 0; i < again.size(); ++i) check(again[i].key == order[i], "the lines written out of their order");

    const Settings back = applied(again);
    check(back.left == std::round(s.left) && back.top == std::round(s.top) && back.width == std::round(s.width) &&
              back.height == std::round(s.height),
          "a place or size read back is not the whole twips written");
    check(back.chst1 == s.chst1 && back.chst2 == s.chst2 && back.chst3 == s.chst3 && back.chst4 == s.chst4 &&
              back.haomach0 == s.haomach0 && back.haomach1 == s.haomach1 && back.nomove == s.nomove &&
              back.ch24 == s.ch24,
          "a box read back changed");
    check(settingsFileBytes(back) == saved, "the settings read back are saved otherwise");
    return 0;
}
