#pragma once
// The ways an operator puts text into a box, as real events: typed keys, a paste from the
// clipboard (Ctrl+V), a drop and an input method's commit. Each acts where the box's cursor or
// selection stands (a drop at the start of the box).
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <ostream>

enum class Way { Typed, Pasted, Dropped, Composed };

inline const char* wayName(Way w) {
    switch (w) {
        case Way::Typed: return "Typed";
        case Way::Pasted: return "Pasted";
        case Way::Dropped: return "Dropped";
        case Way::Composed: return "Composed";
    }
    return "";
}
inline void PrintTo(Way w, std::ostream* os) { *os << wayName(w); }

inline void putIn(QLineEdit* e, Way way, const QString& input) {
    switch (way) {
        case Way::Typed:
            for (QChar ch : input) {
                if (ch.unicode() < 128)
                    QTest::keyClick(e, char(ch.unicode()));
                else  // a character beyond ASCII arrives as a key carrying its text
                    QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            }
            break;
        case Way::Pasted:
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Dropped: {
            QMimeData data;
            data.setText(input);
            const QPoint at(1, e->height() / 2);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &enter);
            QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &move);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(e, &drop);
            break;
        }
        case Way::Composed: {
            QInputMethodEvent commit;
            commit.setCommitString(input);
            QApplication::sendEvent(e, &commit);
            break;
        }
    }
}

// Inputs that the digit filter refuses whole, each over a selection of a two-digit text.
struct RefusedInput {
    Way way;
    int selFrom, selLength;
    const char* input;
};
inline constexpr RefusedInput kRefusedInputs[] = {
    {Way::Typed, 0, 2, "x"},   {Way::Typed, 1, 1, "k"},   {Way::Typed, 0, 2, "中"},    {Way::Pasted, 0, 2, "x"},
    {Way::Pasted, 1, 1, "分"}, {Way::Dropped, 0, 0, "a"}, {Way::Composed, 0, 2, "中"}, {Way::Composed, 1, 1, "５"},
};

// Puts each refused input into the box, which first holds the program's text start (two
// digits); returns what got in, one line per input that changed the box (none where the
// filter holds).
template <class Box>
QStringList refusedInputsThatGotIn(Box* box, const QString& start) {
    QStringList got;
    for (const RefusedInput& r : kRefusedInputs) {
        box->setText(start);
        box->focus();
        box->setSelection(r.selFrom, r.selLength);
        putIn(box, r.way, QString::fromUtf8(r.input));
        if (box->text() != start)
            got << QStringLiteral("%1 %2 over %3,%4: %5")
                       .arg(QString::fromLatin1(wayName(r.way)), QString::fromUtf8(r.input))
                       .arg(r.selFrom)
                       .arg(r.selLength)
                       .arg(box->text());
    }
    return got;
}
