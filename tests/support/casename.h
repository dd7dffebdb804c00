#pragma once
// Readable names for the cases of a parameterised suite: letters, digits and underscores only,
// the punctuation spelt out.
#include <QString>
#include <string>

inline std::string caseName(const QString& text) {
    std::string out;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')) {
            out += char(u);
            continue;
        }
        switch (u) {
            case ' ': out += '_'; break;
            case '.': out += "Dot"; break;
            case ',': out += "Comma"; break;
            case '/': out += "Slash"; break;
            case '\\': out += "Backslash"; break;
            case ':': out += "Colon"; break;
            case '*': out += "Star"; break;
            case '?': out += "Question"; break;
            case '"': out += "Quote"; break;
            case '<': out += "Lt"; break;
            case '>': out += "Gt"; break;
            case '|': out += "Bar"; break;
            case '-': out += "Minus"; break;
            case ';': out += "Semicolon"; break;
            default: out += "U" + QString::number(u, 16).toUpper().toStdString(); break;
        }
    }
    return out.empty() ? std::string("Empty") : out;
}
