/*
 * Gives the team dialogs' boxes their key and focus behaviour and turns number texts into stored
 * values. storedNumber and countFloor share floorOf, which rounds down and refuses non-finite
 * values and magnitudes above 1e15.
 */
#include "teams/boxes.h"

#include <cmath>
#include <limits>

#include "common/blanks.h"
#include "common/numbers.h"

namespace teams {

void digitFilter(platform::TextBox* box) { box->setDigitFilter(true); }

void zeroWhenLeftEmpty(platform::TextBox* box) {
    box->onLostFocus = [box] {
        if (common::trimBlanks(box->text()).isEmpty()) box->setText(QStringLiteral("0"));
    };
}

void dropBar(platform::TextBox* box) {
    // Setting the code to 0 swallows a typed bar. A pasted bar never passes through here, so
    // onChange removes it.
    box->onKeyPress = [](int& ascii) {
        if (ascii == '|') ascii = 0;
    };
    box->onChange = [box] {
        const QString t = box->text();
        if (!t.contains(u'|')) return;
        // The cursor moves left by the bars removed before it. For "a|b|" with the cursor at 4,
        // before is 2, so the cursor lands at 2, after "ab".
        const int cursor = box->cursorPosition();
        const int before = int(t.left(cursor).count(u'|'));
        QString clean = t;
        clean.remove(u'|');
        box->setText(clean);
        box->setCursorPosition(cursor - before);
    };
}

namespace {
// Rounded down and kept within the range a text of digits can stand for here.
std::optional<qint64> floorOf(const QString& text) {
    const auto v = common::readNumber(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    const double f = common::roundDown(*v);
    // At 1e15 and below, a double holds every whole number exactly and the cast to qint64 cannot
    // overflow.
    if (std::fabs(f) > 1e15) return std::nullopt;
    return qint64(f);
}
}  // namespace

QString storedNumber(const QString& text) {
    const auto v = floorOf(text);
    return v ? QString::number(*v) : QString();
}

qint64 countFloor(const QString& text) { return floorOf(text).value_or(0); }

}  // namespace teams
