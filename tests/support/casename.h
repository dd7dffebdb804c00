#pragma once
// Readable names for the cases of a parameterised suite: letters, digits and underscores only,
// the punctuation spelt out.
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

// Case names for the name generators of parameterised suites: GoogleTest takes letters, digits
// and '_' only, and a name that says the case keeps `ctest -R` usable.
namespace casename {

// A description in words: letters and digits kept, every other run of characters one '_'.
inline std::string words(std::string_view text) {
    std::string out;
    bool gap = false;
    for (const unsigned char c : text) {
        const bool keep = c < 0x80 && (std::isalnum(c) != 0);
        if (!keep) {
            gap = !out.empty();
            continue;
        }
        if (gap) out += '_';
        gap = false;
        out += char(c);
    }
    return out.empty() ? std::string("empty") : out;
}

// A value in which every character counts: letters and digits kept, punctuation spelled out
// ("../x" is dot_dot_slash_x), any other character as its code point ("红" is u7EA2).
inline std::string value(std::string_view text) {
    if (text.empty()) return "empty";
    std::string out;
    const auto token = [&out](const std::string& t) {
        if (!out.empty()) out += '_';
        out += t;
    };
    bool inRun = false;  // inside a run of letters and digits
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        if (c < 0x80 && std::isalnum(c)) {
            if (!inRun && !out.empty()) out += '_';
            out += char(c);
            inRun = true;
            ++i;
            continue;
        }
        inRun = false;
        if (c < 0x80) {
            static constexpr std::string_view marks = " .,:;/\\*?\"'<>|-+_=()[]{}!#%&@~^$`";
            static constexpr const char* spelt[] = {
                "space",    "dot",      "comma",      "colon",      "semicolon", "slash",   "backslash",
                "star",     "question", "quote",      "apostrophe", "lt",        "gt",      "bar",
                "minus",    "plus",     "underscore", "equals",     "lparen",    "rparen",  "lbracket",
                "rbracket", "lbrace",   "rbrace",     "bang",       "hash",      "percent", "amp",
                "at",       "tilde",    "caret",      "dollar",     "backtick"};
            static_assert(marks.size() == sizeof(spelt) / sizeof(spelt[0]));
            const size_t at = marks.find(char(c));
            char hex[8];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            token(at == std::string_view::npos ? std::string(hex) : std::string(spelt[at]));
            ++i;
            continue;
        }
        // One UTF-8 sequence; a broken one is spelled byte by byte.
        const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        unsigned cp = len == 4 ? c & 0x07u : len == 3 ? c & 0x0Fu : c & 0x1Fu;
        bool whole = len > 1 && i + size_t(len) <= text.size();
        for (int k = 1; whole && k < len; ++k) {
            const unsigned char n = text[i + size_t(k)];
            whole = (n & 0xC0) == 0x80;
            cp = (cp << 6) | (n & 0x3Fu);
        }
        char buf[12];
        if (whole) {
            std::snprintf(buf, sizeof buf, "u%04X", cp);
            i += size_t(len);
        } else {
            std::snprintf(buf, sizeof buf, "x%02X", c);
            ++i;
        }
        token(buf);
    }
    return out;
}

inline std::string value(int n) { return value(std::to_string(n)); }

}  // namespace casename
