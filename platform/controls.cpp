#include "controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QValidator>
#include <cmath>

#include "faces.h"
#include "input.h"
#include "screen.h"

namespace platform {

int shiftOf(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= ShiftKey;
    if (m & Qt::ControlModifier) s |= CtrlKey;
    if (m & Qt::AltModifier) s |= AltKey;
    return s;
}

int keyCodeOf(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e->modifiers() & Qt::KeypadModifier) return 96 + (k - Qt::Key_0);
        return '0' + (k - Qt::Key_0);
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return key::F1 + (k - Qt::Key_F1);
    // With Shift the main row's digit keys report their symbols; the key is still the digit's.
    if (!(e->modifiers() & Qt::KeypadModifier)) {
        static const int shifted[10] = {Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign,
                                        Qt::Key_Dollar, Qt::Key_Percent, Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                                        Qt::Key_Asterisk, Qt::Key_ParenLeft};
        for (int d = 0; d < 10; ++d)
            if (k == shifted[d]) return '0' + d;
    }
    switch (k) {
        case Qt::Key_Space: return key::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return key::Return;
        case Qt::Key_Escape: return key::Escape;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return key::Tab;
        case Qt::Key_Backspace: return key::Back;
        case Qt::Key_Delete: return key::Delete;
        case Qt::Key_Left: return key::Left;
        case Qt::Key_Up: return key::Up;
        case Qt::Key_Right: return key::Right;
        case Qt::Key_Down: return key::Down;
        case Qt::Key_Shift: return key::Shift;
        case Qt::Key_Control: return key::Control;
        case Qt::Key_Alt: return key::Menu;
        case Qt::Key_Minus: return 189;
        case Qt::Key_Plus:
        case Qt::Key_Equal: return 187;
        case Qt::Key_Period: return 190;
        case Qt::Key_Comma: return 188;
        default: return 0;
    }
}

namespace {
QPalette paletteFor(QWidget* w, const QColor& fore, const QColor& back) {
    QPalette p = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, fore);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
    return p;
}
}  // namespace

// ---- Control ----

Control::Control(QWidget* parent) : QWidget(parent), TwipsGeometry(1200, 375) {
    setMouseTracking(true);
    applyGeometry();
    QWidget::setVisible(true);
}

void Control::applyGeometry() {
    const QRect r = pixelEdges();
    setGeometry(r.x(), r.y(), std::max(0, r.width()), std::max(0, r.height()));
}

void Control::setVisible(bool v) {
    visible_ = v;
    QWidget::setVisible(v);
}

void Control::setEnabled(bool on) {
    enabled_ = on;
    QWidget::setEnabled(on);
    update();
}

void Control::setForeColor(const QColor& c) {
    fore_ = c;
    lookChanged();
}
void Control::setBackColor(const QColor& c) {
    back_ = c;
    lookChanged();
}
void Control::setBackTransparent(bool t) {
    transparent_ = t;
    lookChanged();
}
void Control::setFontSpec(const Font& f) {
    font_ = f;
    lookChanged();
}
void Control::setFontName(const QString& n) {
    font_.name = n;
    lookChanged();
}
void Control::setFontSize(float pt) {
    font_.size = pt;
    lookChanged();
}
void Control::setFontBold(bool b) {
    font_.bold = b;
    lookChanged();
}
void Control::setFontUnderline(bool u) {
    font_.underline = u;
    lookChanged();
}

void Control::lookChanged() {
    QWidget::setFont(qtFont(font_));
    update();
}

void Control::focus() {
    if (focusPolicy() == Qt::NoFocus && focusProxy() == nullptr) return;
    setFocus(Qt::OtherFocusReason);
}

void Control::zorder(int position) {
    if (position == 0)
        raise();
    else
        lower();
}

void Control::paintBackground(QPainter& p) {
    if (!transparent_) p.fillRect(rect(), back_);
}

void Control::adopt(QWidget* inner) {
    inner->installEventFilter(this);
    inner->setMouseTracking(true);
}

bool Control::dispatchKey(QKeyEvent* e, bool down) { return runKeyHandlers(e, down, onKeyDown, onKeyUp, onKeyPress); }

bool Control::dispatchMouse(QMouseEvent* e, QWidget* from) {
    const QPointF pos = from == this ? e->position() : QPointF(from->mapTo(this, e->position().toPoint()));
    runMouseHandlers(e, pos + QPointF(widgetOffset()), onMouseDown, onMouseMove, onMouseUp);
    return false;
}

void Control::mousePressEvent(QMouseEvent* e) { dispatchMouse(e, this); }
void Control::mouseMoveEvent(QMouseEvent* e) { dispatchMouse(e, this); }
void Control::mouseReleaseEvent(QMouseEvent* e) { dispatchMouse(e, this); }
void Control::keyPressEvent(QKeyEvent* e) {
    if (!dispatchKey(e, true)) QWidget::keyPressEvent(e);
}
void Control::keyReleaseEvent(QKeyEvent* e) {
    if (!dispatchKey(e, false)) QWidget::keyReleaseEvent(e);
}
void Control::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
    if (onGotFocus) onGotFocus();
}
void Control::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
    if (onLostFocus) onLostFocus();
}

bool Control::eventFilter(QObject* o, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: return dispatchMouse(static_cast<QMouseEvent*>(e), w);
        case QEvent::KeyPress: return dispatchKey(static_cast<QKeyEvent*>(e), true);
        case QEvent::KeyRelease: return dispatchKey(static_cast<QKeyEvent*>(e), false);
        case QEvent::FocusIn:
            if (onGotFocus) onGotFocus();
            return false;
        case QEvent::FocusOut:
            if (onLostFocus) onLostFocus();
            return false;
        default: return false;
    }
}

// ---- Label ----

Label::Label(QWidget* parent, const QString& caption) : Control(parent), caption_(caption) {
    transparent_ = true;
    Control::lookChanged();
    remeasure();
}

void Label::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    remeasure();
    update();
}

void Label::setAutoSize(bool a) {
    autoSize_ = a;
    remeasure();
}

void Label::setAlignment(Align a) {
    align_ = a;
    update();
}

void Label::setWordWrap(bool w) {
    wrap_ = w;
    update();
}

void Label::setGeometryTwips(float l, float t, float w, float h) {
    if (autoSize_) {
        w = width_;
        h = height_;
    }
    Control::setGeometryTwips(l, t, w, h);
}

void Label::lookChanged() {
    Control::lookChanged();
    remeasure();
}

void Label::remeasure() {
    if (autoSize_) {
        const QSizeF s = measureText(caption_, font_);
        width_ = float(s.width());
        height_ = float(s.height());
    }
    applyGeometry();
}

namespace {
// How far the ink of an autosizing label's caption, with its margin, reaches above the line box
// of the face the program names, in pixels. Only a Chinese stand-in is measured in another
// face's line box; every other face's extent begins at its own line box or its ink.
double overshoot(const QString& caption, const Font& font) {
    const LineBox line = lineBox(font);
    if (!line.named) return 0;
    return layoutText(caption, font).origin.y() / twipsPerPixelY() - line.ascent;
}
}  // namespace

void Label::applyGeometry() {
    if (!autoSize_) {
        lift_ = 0;
        Control::applyGeometry();
        return;
    }
    // The line box's top at the label's top, as the face the program names places it (so a
    // control below the line box covers nothing of it): the widget stands higher by the ink
    // above it, on whole pixels, and never narrower or lower than the extent, so no stroke is
    // cut by rounding.
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const double over = std::max(0.0, overshoot(caption_, font_));
    lift_ = int(std::ceil(over - 1e-6));
    const int w = int(std::ceil(width_ / tx - 1e-3f));
    const int h = int(std::ceil(height_ / ty + (lift_ - over) - 1e-3));
    setGeometry(QRect(pixelPlace() - QPoint(0, lift_), QSize(std::max(0, w), std::max(0, h))));
}

std::vector<PlacedLine> Label::captionLines() const {
    if (!autoSize_) return placeCaption(caption_, font_, size(), align_, wrap_);
    const QPointF o = layoutText(caption_, font_).origin;
    const double over = std::max(0.0, overshoot(caption_, font_));
    return {PlacedLine{caption_, QPointF(o.x() / twipsPerPixelX(), o.y() / twipsPerPixelY() + (lift_ - over))}};
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    p.setPen(enabled_ ? fore_ : QColor(0x80, 0x80, 0x80));
    for (const PlacedLine& l : captionLines()) drawLine(p, l, font_);
}

// ---- TextBox ----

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
    : Control(parent), edit_(new QLineEdit(this)), filter_(new InputFilter(edit_)) {
    back_ = Qt::white;
    setFocusProxy(edit_);
    adopt(edit_);
    edit_->setText(text);
    filter_->held = edit_->text();
    edit_->setValidator(filter_);
    QObject::connect(edit_, &QLineEdit::textChanged, [this] {
        if (edit_->text() == filter_->held) return;  // no change (an input refused whole)
        filter_->held = edit_->text();
        if (onChange) onChange();
    });
    lookChanged();
    applyGeometry();
}

bool TextBox::eventFilter(QObject* o, QEvent* e) {
    if (Control::eventFilter(o, e)) return true;
    if (o != edit_ || e->type() != QEvent::KeyPress || !digitFilter_) return false;
    // A key whose character the filter does not keep is dropped, as a key-press handler drops
    // it: the box and its selection stay as they are. Delete types no character, nor does a key
    // with Control held (Ctrl+V pastes, and the paste is filtered as it goes in).
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString t = k->text();
    return !t.isEmpty() && t.at(0).unicode() != 127 && !digitFilterKeeps(t.at(0).unicode());
}

QString TextBox::text() const { return edit_->text(); }
void TextBox::setText(const QString& t) {
    const bool outer = filter_->program;
    filter_->program = true;  // the program's text is kept whole
    edit_->setText(t);
    filter_->program = outer;
    filter_->held = edit_->text();
}
void TextBox::setMaxLength(int n) {
    maxLength_ = n;
    filter_->limit = n;
}
void TextBox::setDigitFilter(bool on) {
    digitFilter_ = on;
    filter_->digits = on;
    edit_->setAttribute(Qt::WA_InputMethodEnabled, !on);  // no composed characters either
}
void TextBox::setLocked(bool l) {
    locked_ = l;
    edit_->setReadOnly(l);  // which sets the input-method attribute anew
    if (digitFilter_) edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
}
void TextBox::setAlignment(Align a) {
    edit_->setAlignment(a == Align::Left ? Qt::AlignLeft : a == Align::Right ? Qt::AlignRight : Qt::AlignHCenter);
}
void TextBox::selectAll() { edit_->selectAll(); }
void TextBox::lookChanged() {
    Control::lookChanged();
    edit_->setFont(qtFont(font_));
    edit_->setPalette(paletteFor(edit_, fore_, back_));
}
void TextBox::applyGeometry() {
    Control::applyGeometry();
    if (edit_) edit_->setGeometry(rect());
}

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent, const QString& caption) : Control(parent), box_(new QCheckBox(caption, this)) {
    setFocusProxy(box_);
    adopt(box_);
    QObject::connect(box_, &QCheckBox::clicked, [this](bool on) {
        value_ = on ? 1 : 0;
        if (onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}

void CheckBox::setValue(int v) {
    v = v ? 1 : 0;
    if (v == value_) return;
    value_ = v;
    box_->setChecked(v == 1);
    if (onClick) onClick();
}
QString CheckBox::caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& c) { box_->setText(c); }
void CheckBox::lookChanged() {
    Control::lookChanged();
    box_->setFont(qtFont(font_));
    box_->setPalette(paletteFor(box_, fore_, back_));
    box_->setAutoFillBackground(!transparent_);
}
void CheckBox::applyGeometry() {
    Control::applyGeometry();
    if (box_) box_->setGeometry(rect());
}

// ---- OptionButton ----

namespace {
// An option of a group that keeps the keys of an option alone: Tab reaches every option and the
// arrow keys move the focus along the tab order, choosing nothing (in a group Tab would reach
// only the chosen option and an arrow key would choose the neighbouring one).
class OptionRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QRadioButton::focusInEvent(e);  // takes the tab stop from the other options of the group
        if (group())
            for (QAbstractButton* b : group()->buttons()) b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up: focusNextPrevChild(false); return;
            case Qt::Key_Right:
            case Qt::Key_Down: focusNextPrevChild(true); return;
            default: QRadioButton::keyPressEvent(e);
        }
    }
};
}  // namespace

OptionButton::OptionButton(QWidget* parent, const QString& caption)
    : Control(parent), radio_(new OptionRadio(caption, this)) {
    radio_->setAutoExclusive(false);  // the radio buttons sit in controls of their own: the group excludes
    if (QButtonGroup* g = group()) g->addButton(radio_);
    setFocusProxy(radio_);
    adopt(radio_);
    QObject::connect(radio_, &QRadioButton::toggled, [this](bool on) {
        if (!on) value_ = false;  // another option of the group was chosen
    });
    QObject::connect(radio_, &QRadioButton::clicked, [this] {
        if (!value_) {
            setValue(true);
            return;
        }
        if (onClick) {  // a click on the chosen option keeps it chosen and clicks once
            const auto click = onClick;
            click();
        }
    });
    lookChanged();
    applyGeometry();
}

QButtonGroup* OptionButton::group() const {
    QWidget* box = parentWidget();
    if (!box) return nullptr;
    static const QString name = QStringLiteral("platform::OptionButton group");
    auto* g = box->findChild<QButtonGroup*>(name, Qt::FindDirectChildrenOnly);
    if (!g) {
        g = new QButtonGroup(box);
        g->setObjectName(name);
    }
    return g;
}

void OptionButton::setValue(bool v) {
    const bool change = v != value_;
    value_ = v;
    if (v) {
        radio_->setChecked(true);  // the group clears the option chosen before
    } else if (radio_->isChecked()) {
        // An exclusive group keeps its chosen button checked: no option is chosen now.
        QButtonGroup* g = radio_->group();
        if (g) g->setExclusive(false);
        radio_->setChecked(false);
        if (g) g->setExclusive(true);
    }
    if (change && v && onClick) onClick();
}
QString OptionButton::caption() const { return radio_->text(); }
void OptionButton::setCaption(const QString& c) { radio_->setText(c); }
void OptionButton::lookChanged() {
    Control::lookChanged();
    radio_->setFont(qtFont(font_));
    radio_->setPalette(paletteFor(radio_, fore_, back_));
    radio_->setAutoFillBackground(!transparent_);
}
void OptionButton::applyGeometry() {
    Control::applyGeometry();
    if (radio_) radio_->setGeometry(rect());
}

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent) : Control(parent), combo_(new QComboBox(this)) {
    back_ = Qt::white;
    setFocusProxy(combo_);
    adopt(combo_);
    QObject::connect(combo_, &QComboBox::activated, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}

void ComboBox::addItem(const QString& s) {
    quiet_ = true;
    const bool none = combo_->currentIndex() < 0;
    combo_->addItem(s);
    if (none) combo_->setCurrentIndex(-1);  // adding an item selects nothing
    quiet_ = false;
}
void ComboBox::clear() {
    quiet_ = true;
    combo_->clear();
    quiet_ = false;
}
int ComboBox::listCount() const { return combo_->count(); }
QString ComboBox::list(int i) const { return combo_->itemText(i); }
int ComboBox::listIndex() const { return combo_->currentIndex(); }
void ComboBox::setListIndex(int i) {
    if (i < -1 || i >= combo_->count()) return;
    quiet_ = true;
    combo_->setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}
QString ComboBox::text() const { return combo_->currentIndex() < 0 ? QString() : combo_->currentText(); }
void ComboBox::setText(const QString& t) {
    const int i = combo_->findText(t, Qt::MatchExactly);
    if (i >= 0) setListIndex(i);  // a text that is no item is refused
}
void ComboBox::lookChanged() {
    Control::lookChanged();
    combo_->setFont(qtFont(font_));
    combo_->setPalette(paletteFor(combo_, fore_, back_));
}
void ComboBox::applyGeometry() {
    Control::applyGeometry();
    if (combo_) combo_->setGeometry(rect());
}

// ---- Frame ----

Frame::Frame(QWidget* parent, const QString& caption) : Control(parent), caption_(caption) { lookChanged(); }

void Frame::setCaption(const QString& c) {
    caption_ = c;
    update();
}
void Frame::setBorder(bool b) {
    border_ = b;
    update();
}
void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBackground(p);
    if (!border_) return;
    const QFont f = qtFont(font_);
    const int th = caption_.isEmpty() ? 0 : QFontMetrics(f).height();
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(QRect(0, th / 2, QWidget::width() - 1, std::max(0, QWidget::height() - th / 2 - 1)));
    if (!caption_.isEmpty()) {
        p.setFont(f);
        const int tw = QFontMetrics(f).horizontalAdvance(caption_) + 6;
        QRect r(6, 0, tw, th);
        p.fillRect(r, transparent_ ? QColor(Qt::transparent) : back_);
        p.setPen(fore_);
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

// ---- Shape ----

Shape::Shape(QWidget* parent) : Control(parent) {
    transparent_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Shape::setBorderColor(const QColor& c) {
    borderColor_ = c;
    update();
}
void Shape::setBorderWidth(int px) {
    borderWidth_ = px;
    update();
}
void Shape::setFilled(bool f) {
    filled_ = f;
    update();
}
void Shape::setFillColor(const QColor& c) {
    fillColor_ = c;
    update();
}
void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const int b = std::max(0, borderWidth_);
    if (filled_) p.fillRect(r.adjusted(b, b, -b, -b), fillColor_);
    if (b > 0) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), b), borderColor_);
        p.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), borderColor_);
        p.fillRect(QRect(r.left(), r.top(), b, r.height()), borderColor_);
        p.fillRect(QRect(r.right() - b + 1, r.top(), b, r.height()), borderColor_);
    }
}

// ---- Line ----

Line::Line(QWidget* parent) : Control(parent) {
    transparent_ = true;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Line::setPoints(float x1, float y1, float x2, float y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    setGeometryTwips(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}
void Line::setBorderColor(const QColor& c) {
    borderColor_ = c;
    update();
}
void Line::setBorderWidth(int px) {
    borderWidth_ = px;
    applyGeometry();
}
void Line::applyGeometry() {
    // Room for the pen around the line's box.
    const int pad = std::max(1, borderWidth_);
    setGeometry(pixelEdges().adjusted(-pad, -pad, pad, pad));
}
void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const float tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const QPoint o = pos();
    const QPointF a(toPx(x1_, tx) - o.x(), toPx(y1_, ty) - o.y());
    const QPointF b(toPx(x2_, tx) - o.x(), toPx(y2_, ty) - o.y());
    QPen pen(borderColor_);
    pen.setWidth(std::max(1, borderWidth_));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

// ---- FileList ----

FileList::FileList(QWidget* parent) : Control(parent), list_(new QListWidget(this)) {
    back_ = Qt::white;
    setFocusProxy(list_);
    adopt(list_);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    // A click on the entry that is chosen already changes no row, and is a click all the same.
    list_->viewport()->installEventFilter(this);
    QObject::connect(list_, &QListWidget::clicked, [this](const QModelIndex& i) {
        if (i.row() == rowAtPress_ && !quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
bool FileList::eventFilter(QObject* o, QEvent* e) {
    if (o == list_->viewport()) {
        if (e->type() == QEvent::MouseButtonPress)
            rowAtPress_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton ? list_->currentRow() : -2;
        return false;
    }
    return Control::eventFilter(o, e);
}
void FileList::setPath(const QString& p) {
    path_ = p;
    refresh();
}
void FileList::setPattern(const QString& p) {
    pattern_ = p;
    refresh();
}
void FileList::refresh() {
    quiet_ = true;
    list_->clear();
    const QStringList names =
        QDir(path_).entryList(pattern_.split(';', Qt::SkipEmptyParts), QDir::Files | QDir::CaseSensitive,
                              QDir::Name | QDir::IgnoreCase);
    list_->addItems(names);
    list_->setCurrentRow(-1);
    quiet_ = false;
}
int FileList::listCount() const { return list_->count(); }
QString FileList::list(int i) const {
    auto* it = list_->item(i);
    return it ? it->text() : QString();
}
int FileList::listIndex() const { return list_->currentRow(); }
void FileList::setListIndex(int i) {
    if (i < -1 || i >= list_->count()) return;
    list_->setCurrentRow(i);
}
QString FileList::fileName() const { return list(listIndex()); }
void FileList::lookChanged() {
    Control::lookChanged();
    list_->setFont(qtFont(font_));
    list_->setPalette(paletteFor(list_, fore_, back_));
}
void FileList::applyGeometry() {
    Control::applyGeometry();
    if (list_) list_->setGeometry(rect());
}

// ---- PushButton ----

// The face as the program paints it. Its control takes the mouse, the keys and the focus; the
// face follows the control's focus (its focus proxy) and stands for the button to accessibility,
// whose press action clicks it.
class PushButton::Face : public QAbstractButton {
public:
    explicit Face(PushButton* owner) : QAbstractButton(owner), owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setFocusProxy(owner);
        QObject::connect(this, &QAbstractButton::clicked, owner, [owner] { owner->click(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const PushButton& b = *owner_;
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, b.pressed_ ? b.back_.darker(115) : b.back_);
        p.setPen(QColor(0x70, 0x70, 0x70));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setFont(qtFont(b.font_));
        p.setPen(b.enabled_ ? b.fore_ : QColor(0xA0, 0xA0, 0xA0));
        p.drawText(r, Qt::AlignCenter, b.caption_);
        if (b.hasFocus()) {
            QPen dot(QColor(0x40, 0x40, 0x40));
            dot.setStyle(Qt::DotLine);
            p.setPen(dot);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }

private:
    PushButton* owner_;
};

namespace {
// The caption as a button text: an ampersand is no mnemonic, it makes no shortcut.
QString plainButtonText(const QString& c) {
    QString t = c;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}
}  // namespace

PushButton::PushButton(QWidget* parent, const QString& caption) : Control(parent), caption_(caption) {
    setFocusPolicy(Qt::StrongFocus);
    font_ = Font{QStringLiteral("Tahoma"), 8.25f, false, false};
    face_ = new Face(this);
    face_->setText(plainButtonText(caption_));
    lookChanged();
    applyGeometry();
}
void PushButton::setCaption(const QString& c) {
    caption_ = c;
    face_->setText(plainButtonText(c));
    face_->update();
}
PushButton* button(QWidget* parent, const QString& caption, float l, float t, float w, float h, const QColor& back) {
    auto* b = new PushButton(parent, caption);
    b->setGeometryTwips(l, t, w, h);
    if (back.isValid()) b->setBackColor(back);
    return b;
}
void PushButton::click() {
    if (!onClick) return;
    const auto run = onClick;  // the click may close and destroy the dialog the button is on
    run();
}
void PushButton::lookChanged() {
    Control::lookChanged();
    if (face_) face_->update();
}
void PushButton::applyGeometry() {
    Control::applyGeometry();
    if (face_) face_->setGeometry(rect());
}
void PushButton::mousePressEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);
    Control::mousePressEvent(e);
    if (self && e->button() == Qt::LeftButton) {
        pressed_ = true;
        face_->setDown(true);
        setFocus(Qt::MouseFocusReason);
    }
}
void PushButton::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<PushButton> self(this);  // a mouse-up handler may close the window the button is on
    Control::mouseReleaseEvent(e);
    if (!self || e->button() != Qt::LeftButton) return;
    const bool was = pressed_;
    pressed_ = false;
    face_->setDown(false);
    if (was && rect().contains(e->position().toPoint())) click();
}
void PushButton::keyPressEvent(QKeyEvent* e) {
    QPointer<PushButton> self(this);
    if (dispatchKey(e, true) || !self) return;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) click();
}
void PushButton::keyReleaseEvent(QKeyEvent* e) {
    QPointer<PushButton> self(this);
    if (dispatchKey(e, false) || !self) return;
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) click();
}

// ---- TabStrip ----

TabStrip::TabStrip(QWidget* parent) : Control(parent), bar_(new QTabBar(this)) {
    // Every click on the strip gives it the focus, on the chosen tab too: its got-focus runs.
    bar_->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(bar_);
    bar_->setDrawBase(true);
    adopt(bar_);
    QObject::connect(bar_, &QTabBar::currentChanged, [this](int) {
        if (!quiet_ && onClick) onClick();
    });
    lookChanged();
    applyGeometry();
}
void TabStrip::addTab(const QString& key, const QString& caption) {
    quiet_ = true;
    keys_ << key;
    bar_->addTab(caption);
    quiet_ = false;
}
int TabStrip::count() const { return bar_->count(); }
QString TabStrip::key(int i) const { return keys_.value(i); }
int TabStrip::selectedIndex() const { return bar_->currentIndex(); }
QString TabStrip::selectedKey() const { return key(selectedIndex()); }
void TabStrip::select(int i) {
    if (i < 0 || i >= bar_->count()) return;
    quiet_ = true;
    bar_->setCurrentIndex(i);
    quiet_ = false;
    if (onClick) onClick();
}
void TabStrip::lookChanged() {
    Control::lookChanged();
    bar_->setFont(qtFont(font_));
}
void TabStrip::applyGeometry() {
    Control::applyGeometry();
    if (bar_) bar_->setGeometry(0, 0, QWidget::width(), std::min(QWidget::height(), bar_->sizeHint().height()));
}

// ---- StatusBar ----

StatusBar::StatusBar(QWidget* parent, int panels) : Control(parent), bar_(new QStatusBar(this)) {
    back_ = QColor(0xF0, 0xF0, 0xF0);
    bar_->setSizeGripEnabled(false);
    // The presses reach the control's own mouse handlers (the console is dragged by its bar).
    bar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    bar_->setStyleSheet(QStringLiteral("QStatusBar::item { border: 1px solid #A0A0A0; }"));
    // The bar's own spacing would put the frames off the right edge (and a pixel low: see below).
    bar_->setContentsMargins(1, 0, 3, 0);
    for (int i = 0; i < std::max(1, panels); ++i) {
        auto* l = new QLabel(bar_);
        l->setTextFormat(Qt::PlainText);
        l->setIndent(2);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // equal panels whatever they say
        bar_->addWidget(l, 1);
        panels_.push_back(l);
    }
    lookChanged();
    applyGeometry();
}
QString StatusBar::panelText(int i) const {
    if (i < 1 || i > panelCount()) return {};
    return panels_[i - 1]->text();
}
void StatusBar::setPanelText(int i, const QString& t) {
    if (i < 1 || i > panelCount()) return;
    panels_[i - 1]->setText(t);
}
void StatusBar::lookChanged() {
    Control::lookChanged();
    if (!bar_) return;
    bar_->setFont(qtFont(font_));
    bar_->setPalette(paletteFor(bar_, fore_, back_));
    bar_->setAutoFillBackground(!transparent_);
    for (QLabel* l : panels_) {
        l->setFont(qtFont(font_));
        l->setPalette(paletteFor(l, fore_, back_));
    }
}
void StatusBar::applyGeometry() {
    Control::applyGeometry();
    if (bar_) bar_->setGeometry(rect().adjusted(0, -1, 0, 0));  // a pixel up: the frames' tops on row 1
}

// ---- Picture ----

Picture::Picture(QWidget* parent) : Control(parent) { transparent_ = true; }
void Picture::load(const QString& file) {
    pix_ = QPixmap(file);
    update();
}
void Picture::paintEvent(QPaintEvent*) {
    if (pix_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), pix_);
}

}  // namespace platform
