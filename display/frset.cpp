// The display-adjustment dialog.
#include "display/frset.h"

#include <QLineEdit>
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "display/main.h"
#include "platform/colours.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace display {

using namespace platform::colour;

namespace {

const QString kSong = QStringLiteral("宋体");
constexpr float kWidth = 5775, kHeight = 4005;
constexpr int kTwipsChars = 6;  // what the operator may type into a twips box
// The runs of spaces mark where the two pixel boxes go. build() finds them by searching this text,
// so rewording it moves the boxes.
const QString kPixText = QStringLiteral("长：         像素  宽：         像素");

// A box's number rounded down, when it holds one that a window coordinate can take.
std::optional<double> floorOf(const platform::TextBox* box) {
    const auto v = common::readNumber(box->text());
    if (!v) return std::nullopt;
    const double f = common::roundDown(*v);
    // A magnitude beyond the 32-bit range counts as no number.
    if (std::fabs(f) > 2147483647.0) return std::nullopt;
    return f;
}

std::optional<qint32> whole32(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = common::roundHalfEven(v);
    // A non-finite or out-of-range value gives nullopt, and the callers then leave their field as
    // it was.
    if (std::fabs(r) > 2147483647.0) return std::nullopt;
    return qint32(r);
}

platform::Label* whiteLabel(QWidget* parent, const QString& caption, float size, bool bold) {
    auto* l = new platform::Label(parent, caption);
    l->setFontSpec(platform::Font{kSong, size, bold, false});
    l->setForeColor(White);
    l->setBackTransparent(true);
    return l;
}

platform::Line* whiteLine(QWidget* parent, float x1, float y, float x2) {
    auto* l = new platform::Line(parent);
    l->setBorderColor(White);
    l->setBorderWidth(1);
    l->setPoints(x1, y, x2, y);
    return l;
}

}  // namespace

QString wholeText(double v) {
    if (!std::isfinite(v)) return {};
    const double r = common::roundHalfEven(v);
    // Below 9e18, which is under the qint64 limit, the value is printed as an integer; larger ones
    // use fixed notation with no decimals, so no exponent form appears.
    if (std::fabs(r) < 9e18) return QString::number(qint64(r));
    return QString::number(r, 'f', 0);
}

frset::frset(main& board, ConsoleLink* console) : board_(board), console_(console) {
    setCaption(QStringLiteral("显示屏调整"));
    setBorder(platform::Border::None);
    setShowInTaskbar(false);
    setBackColor(Purple);
    // Sets the design size; the position is replaced further down, once the console's place is
    // known.
    moveTwips(left(), top(), kWidth, kHeight);
    build();

    // Creation, in order; a box without a number leaves what depends on it as it is.
    platform::makeTopmost(this);

    // These are what outcommd_Click restores on cancel.
    if (auto v = whole32(board_.left())) oldleft = *v;
    if (auto v = whole32(board_.width())) oldwidth = *v;
    if (auto v = whole32(board_.top())) oldtop = *v;
    if (auto v = whole32(board_.height())) oldheight = *v;

    // A white border inset 15 twips inside the dialog.
    Sh1->setGeometryTwips(15, 15, width() - 15, height() - 15);

    T1[0]->setText(wholeText(board_.left()));
    T1[1]->setText(wholeText(board_.top()));
    T1[2]->setText(wholeText(board_.width()));
    T1[3]->setText(wholeText(board_.height()));

    // The pixel boxes show the twips size divided by twips per pixel, rounded down; for example,
    // 9600 twips at 15 per pixel gives 640.
    if (auto w = common::readNumber(T1[2]->text()))
        T1[4]->setText(wholeText(common::roundDown(*w / platform::twipsPerPixelX())));
    if (auto h = common::readNumber(T1[3]->text()))
        T1[5]->setText(wholeText(common::roundDown(*h / platform::twipsPerPixelY())));

    // Beside the console: with the design sizes 1770 twips above its top.
    const QRectF c = console_ ? console_->consoleGeometry() : QRectF();
    // Puts the dialog's left edge half a dialog width to the right of the console's centre.
    // Without a console, the empty rectangle places it relative to 0, 0.
    const double l = c.left() + (c.width() + width()) / 2;
    const double t = c.top() - width() + height();
    moveTwips(float(l), float(t), width(), height());

    // Dragged by its background with the left button alone.
    onMouseDown = [this](const platform::MouseArgs& a) {
        if (auto x = whole32(a.x)) downx = *x;
        if (auto y = whole32(a.y)) downy = *y;
        // Records the press point and the dialog's place, so that moves keep that point under the
        // pointer.
        anchor_.press(a, float(downx), float(downy), left(), top());
    };
    onMouseMove = [this](const platform::MouseArgs& a) {
        if (a.button != platform::LeftButton) return;
        moveTwips(anchor_.left(a), anchor_.top(a), width(), height());
    };
    // Every way of closing ends in closeDialog.
    onClosed = [this] { closeDialog(); };
}

frset::~frset() = default;

void frset::build() {
    Sh1 = new platform::Shape(this);
    Sh1->setBorderColor(White);
    Sh1->setBorderWidth(2);

    headlab = whiteLabel(this, QStringLiteral("窗体位置大小 "), 10.5f, true);
    headlab->moveTwips(300, 195);
    // Underlines the heading 45 twips below it, at the heading's width.
    rule[0] = whiteLine(this, 300, headlab->top() + headlab->height() + 45, 300 + headlab->width());

    // The cross: top, left, right and bottom box around "测试效果", which has a box's size.
    constexpr float bw = 1215, bh = 450, gap = 75;
    // The cross is centred on the test button: cx = (5775 − 1215) / 2 = 2280. The side boxes are a
    // box width plus 75 twips away, and the top and bottom boxes a box height plus 75 twips.
    constexpr float cx = (kWidth - bw) / 2, cy = 1140;
    const std::array<QPointF, 4> at{
        {{cx - bw - gap, cy}, {cx, cy - bh - gap}, {cx + bw + gap, cy}, {cx, cy + bh + gap}}};
    for (int i = 0; i < 4; ++i) {
        auto* t = new platform::TextBox(this);
        t->setFontSpec(platform::Font{kSong, 18, true, false});
        t->setForeColor(Black);
        t->setBackColor(White);
        t->setAlignment(platform::Align::Center);
        // Binds typing and pasting only: a far position written by the program stays whole.
        t->setMaxLength(kTwipsChars);
        t->setGeometryTwips(float(at[i].x()), float(at[i].y()), bw, bh);
        t->setDigitFilter(true);
        T1[i] = t;
    }
    shicommd = platform::button(this, QStringLiteral("测试效果"), cx, cy, bw, bh);

    // Labels: "左 " and "上 " before their boxes, "右" after its box, "下" before its box.
    const std::array<QString, 4> names{QStringLiteral("左 "), QStringLiteral("上 "), QStringLiteral("右"),
                                       QStringLiteral("下")};
    for (int i = 0; i < 4; ++i) {
        auto* l = whiteLabel(this, names[i], 12, true);
        const float y = T1[i]->top() + (bh - l->height()) / 2;
        // The right-hand label follows its box after 60 twips; the others end 45 twips before
        // their box.
        const float x = i == 2 ? T1[i]->left() + bw + 60 : T1[i]->left() - l->width() - 45;
        l->moveTwips(x, y);
        sidelab[i] = l;
    }

    // The rule lies 195 twips below the bottom box: 1140 + 2 × 525 + 120 = 2310.
    const float line1 = cy + 2 * (bh + gap) + 120;
    rule[1] = whiteLine(this, 15, line1, kWidth - 15);

    ledlab = whiteLabel(this, QStringLiteral("LED屏像素大小"), 10.5f, true);
    ledlab->moveTwips(300, line1 + 105);
    pixlab = whiteLabel(this, kPixText, 10.5f, false);
    const float rowTop = ledlab->top() + ledlab->height() + 150;
    pixlab->moveTwips(300, rowTop);

    // The pixel boxes sit in the blanks of the label.
    const platform::Font pf = pixlab->fontSpec();
    auto extent = [&](const QString& s) { return float(platform::measureText(s, pf).width()); };
    // Each blank runs from its opening to the "像素" after it: the first starts at the first space
    // after "长：", and the second starts just after the last "：".
    const int gap1 = kPixText.indexOf(QStringLiteral("像素"));
    const int open1 = kPixText.indexOf(QLatin1Char(' '));
    const int open2 = kPixText.lastIndexOf(QStringLiteral("：")) + 1;
    const int gap2 = kPixText.lastIndexOf(QStringLiteral("像素"));
    const std::array<std::pair<int, int>, 2> blanks{{{open1, gap1}, {open2, gap2}}};
    for (int i = 0; i < 2; ++i) {
        auto* t = new platform::TextBox(this);
        t->setFontSpec(pf);
        t->setForeColor(Black);
        t->setBackColor(White);
        t->setAlignment(platform::Align::Center);
        t->setFrame(false);
        // The positions are measured in the label's own font so the boxes line up with the drawn
        // text. Each box is inset 15 twips on each side, and its width never goes negative.
        const float x0 = pixlab->left() + extent(kPixText.left(blanks[i].first));
        const float x1 = pixlab->left() + extent(kPixText.left(blanks[i].second));
        t->setGeometryTwips(x0 + 15, pixlab->top(), std::max(0.0f, x1 - x0 - 30), pixlab->height());
        t->setDigitFilter(true);
        T1[4 + i] = t;
    }
    // Right-aligned with a 300-twip margin and centred vertically on the pixel row.
    OK = platform::button(this, QStringLiteral("设定"), kWidth - 300 - 1050, rowTop + (pixlab->height() - 390) / 2,
                          1050, 390);

    const float line2 = rowTop + pixlab->height() + 210;
    rule[2] = whiteLine(this, 15, line2, kWidth - 15);

    constexpr float cw = 1500, ch = 450;
    const float by = line2 + (kHeight - line2 - ch) / 2;
    // Three equal buttons with four equal gaps: (5775 − 4500) / 4 = 318.75 twips. They are centred
    // vertically between the last rule and the bottom edge.
    constexpr float bgap = (kWidth - 3 * cw) / 4;
    ononecommd = platform::button(this, QStringLiteral("初始参数"), bgap, by, cw, ch);
    savccommd = platform::button(this, QStringLiteral("保存"), 2 * bgap + cw, by, cw, ch);
    outcommd = platform::button(this, QStringLiteral("取消"), 3 * bgap + 2 * cw, by, cw, ch);
    for (auto* b : {shicommd, OK, ononecommd, savccommd, outcommd})
        b->setFontSpec(platform::Font{QStringLiteral("Tahoma"), 9, false, false});

    OK->onClick = [this] { OK_Click(); };
    shicommd->onClick = [this] { shicommd_Click(); };
    ononecommd->onClick = [this] { ononecommd_Click(); };
    savccommd->onClick = [this] { savccommd_Click(); };
    outcommd->onClick = [this] { outcommd_Click(); };
}

void frset::OK_Click() {
    // Converts pixels to twips: 640 at 15 twips per pixel writes 9600 into the width box. A box
    // without a number changes nothing.
    if (auto w = floorOf(T1[4])) T1[2]->setText(wholeText(*w * platform::twipsPerPixelX()));
    if (auto h = floorOf(T1[5])) T1[3]->setText(wholeText(*h * platform::twipsPerPixelY()));
}

void frset::ononecommd_Click() {
    const platform::Frame* f = board_.F22;
    // Chooses the board place that puts F22 at 15, 0 in the boxes' coordinates, and a size that
    // gives equal margins on both sides of F22.
    T1[0]->setText(wholeText(15.0 - f->left()));
    T1[1]->setText(wholeText(0.0 - f->top()));
    T1[2]->setText(wholeText(double(f->width()) + 2.0 * f->left()));
    T1[3]->setText(wholeText(double(f->height()) + 2.0 * f->top()));
}

void frset::applyBoxes() {
    // One property at a time: a new width or height runs the scoreboard's layout, which saves.
    if (auto v = floorOf(T1[0])) board_.setLeft(float(*v));
    if (auto v = floorOf(T1[1])) board_.setTop(float(*v));
    // Negative sizes are skipped; the position boxes accept any value in the 32-bit range.
    if (auto v = floorOf(T1[2]); v && *v >= 0) board_.setWidth(float(*v));
    if (auto v = floorOf(T1[3]); v && *v >= 0) board_.setHeight(float(*v));
}

void frset::shicommd_Click() {
    // Autosave stays off during the test; autosaveOff_ tells closeDialog to switch it back on.
    if (console_) console_->setAutosave(false);
    autosaveOff_ = true;
    applyBoxes();
    // Refreshes the pixel boxes from the size just applied.
    if (auto w = floorOf(T1[2])) T1[4]->setText(wholeText(common::roundDown(*w / platform::twipsPerPixelX())));
    if (auto h = floorOf(T1[3])) T1[5]->setText(wholeText(common::roundDown(*h / platform::twipsPerPixelY())));
    if (board_.noframe1[0]->visible()) board_.noframe();
}

void frset::savccommd_Click() {
    OK_Click();  // the pixel boxes decide the saved size
    applyBoxes();
    if (console_) {
        // Saves the settings through the console and gives it the board's new size text.
        console_->systemset();
        console_->setSizeText(board_.sizeText());
    }
    closeDialog();
}

void frset::outcommd_Click() {
    // Cancel restores the four values taken when the dialog was created, and the board is made
    // topmost again.
    board_.setLeft(float(oldleft));
    board_.setWidth(float(oldwidth));
    board_.setTop(float(oldtop));
    board_.setHeight(float(oldheight));
    platform::makeTopmost(&board_);
    closeDialog();
}

void frset::closeDialog() {
    // The buttons and onClosed both reach this point; the flag makes any second arrival return at
    // once.
    if (closing_) return;
    closing_ = true;
    platform::makeTopmost(&board_);
    // The match state is kept again once the test is over, however the dialog ends.
    if (autosaveOff_ && console_) console_->setAutosave(true);
    // It is closing from inside one of its own handlers: it goes once that has returned.
    end();
}

}  // namespace display
