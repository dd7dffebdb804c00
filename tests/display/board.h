#pragma once
// A scoreboard under test: virtual time, a fresh match state, a console that records its calls,
// and a text measure that tests may fix.
#include <gtest/gtest.h>

#include <QHash>
#include <functional>
#include <memory>

#include "console/matchstate.h"
#include "display/main.h"
#include "platform/faces.h"
#include "platform/testseam.h"
#include "support/testenv.h"

class RecordingConsole : public display::ConsoleLink {
public:
    void setSizeText(const QString& t) override { sizeTexts << t; }
    bool dragAllowed() const override { return false; }
    void systemset() override { ++saves; }
    QStringList sizeTexts;
    int saves = 0;
};

// Extent of a caption at a size; tests give rules per caption and read the largest size measured.
class FixedMeasure {
public:
    using Rule = std::function<QSizeF(float size)>;
    FixedMeasure() {
        platform::TestSeam::textMeasure = [this](const QString& text, const platform::Font& f) {
            float& peak = peaks[text];
            peak = std::max(peak, f.size);
            if (auto it = rules.find(text); it != rules.end()) return it->second(f.size);
            if (fallback) return fallback(text, f.size);
            // Twenty twips a point high, half that a character wide.
            return QSizeF(10.0 * f.size * text.size(), 20.0 * f.size);
        };
    }
    std::map<QString, Rule> rules;
    std::function<QSizeF(const QString&, float)> fallback;
    QHash<QString, float> peaks;
};

class BoardTest : public ::testing::Test {
protected:
    BoardTest() { console::resetMatch(); }
    void makeBoard() { board = std::make_unique<display::main>(&link); }
    void resize(float w, float h) { board->moveTwips(board->left(), board->top(), w, h); }

    TestEnv env;
    RecordingConsole link;
    std::unique_ptr<display::main> board;
};
