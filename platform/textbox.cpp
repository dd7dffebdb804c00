#include "textbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace platform {

// What a paste, a drop or an input method may put into a box (typed keys the digit filter
// drops never reach the line edit). What goes in is the part of the new text that differs from
// the old one before the cursor, also where it replaces a selection: the digit filter drops the
// characters of it that it does not keep, the typing limit what would go beyond it, and an input
// of which nothing is left leaves the old text as it was. A text set by the program is kept
// whole (the line edit's own maximum would cut it); typing may shorten such a text but not
// lengthen it.
class InputFilter : public QValidator {
public:
    explicit InputFilter(QLineEdit* edit) : QValidator(edit), held(edit->text()) {}
    State validate(QString& s, int& pos) const override {
        if (program) return Acceptable;
        // The part before the cursor that differs from the old text is what went in.
        const int n = int(s.size()), old = int(held.size());
        int tail = 0;
        while (tail < n - pos && tail < old && s.at(n - 1 - tail) == held.at(old - 1 - tail)) ++tail;
        int head = 0;
        while (head < std::min(n, old) - tail && s.at(head) == held.at(head)) ++head;
        int added = n - tail - head;
        if (added <= 0) return Acceptable;
        const int before = added;
        if (digits) {
            for (int i = head + added - 1; i >= head; --i)
                if (!digitFilterKeeps(s.at(i).unicode())) {
                    s.remove(i, 1);
                    if (i < pos) --pos;
                    --added;
                }
        }
        if (limit > 0) {
            // Cut from the end of what went in.
            const int excess = std::min(added, int(s.size()) - std::max(limit, old));
            if (excess > 0) {
                const int from = head + added - excess;
                s.remove(from, excess);
                pos = std::clamp(pos < from ? pos : pos - std::min(excess, pos - from), 0, int(s.size()));
                added -= excess;
            }
        }
        if (added == 0 && before > 0) {
            // Nothing of it is left: the old text stays. (Never Invalid: after an undo the line
            // edit would stop undoing refused input.)
            s = held;
            pos = std::min(head, old);
        }
        return Acceptable;
    }
    int limit = 0;         // 0: none
    bool digits = false;   // the digit filter
    bool program = false;  // the program sets the text
    QString held;          // the text the box holds
};

TextBox::TextBox(QWidget* parent, const QString& text)
    : ControlOf(parent, Sight::First), filter_(new InputFilter(this)) {
    back_ = Qt::white;
    QLineEdit::setText(text);
    filter_->held = QLineEdit::text();
    setValidator(filter_);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        if (QLineEdit::text() == filter_->held) return;  // no change (an input refused whole)
        filter_->held = QLineEdit::text();
        if (onChange) onChange();
    });
    lookChanged();
    applyGeometry();
}

bool TextBox::event(QEvent* e) {
    if (preview(e)) return true;
    if (e->type() == QEvent::KeyPress && digitFilter_) {
        // A key whose character the filter does not keep is dropped, as a key-press handler
        // drops it: the box and its selection stay as they are. Delete types no character, nor
        // does a key with Control held (Ctrl+V pastes, and the paste is filtered as it goes in).
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !t.isEmpty() && t.at(0).unicode() != 127 &&
            !digitFilterKeeps(t.at(0).unicode()))
            return true;
    }
    return QLineEdit::event(e);
}

void TextBox::setText(const QString& t) {
    const bool outer = filter_->program;
    filter_->program = true;  // the program's text is kept whole
    QLineEdit::setText(t);
    filter_->program = outer;
    filter_->held = QLineEdit::text();
}
void TextBox::setMaxLength(int n) {
    maxLength_ = n;
    filter_->limit = n;
}
void TextBox::setDigitFilter(bool on) {
    digitFilter_ = on;
    filter_->digits = on;
    setAttribute(Qt::WA_InputMethodEnabled, !on);  // no composed characters either
}
void TextBox::setLocked(bool l) {
    locked_ = l;
    setReadOnly(l);  // which sets the input-method attribute anew
    if (digitFilter_) setAttribute(Qt::WA_InputMethodEnabled, false);
}
void TextBox::setAlignment(Align a) {
    QLineEdit::setAlignment(a == Align::Left ? Qt::AlignLeft : a == Align::Right ? Qt::AlignRight : Qt::AlignHCenter);
}
void TextBox::lookChanged() {
    ControlOf::lookChanged();
    applyLook(this);
}

}  // namespace platform
