// The proportional layout: every font fitted and every element placed from the window's size.
#include <algorithm>
#include <functional>

#include "main.h"
#include "common/numbers.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "steps.h"

namespace display {

namespace {
using steps::fontSize;
using Test = std::function<bool(float w, float h)>;

// One label's fit, run on a copy of its font so the widget is touched once at the end;
// each step measures the caption at the size one point up or down, as setting it would.
class Fit {
public:
    explicit Fit(platform::Label* l) : label_(l), font_(l->fontSpec()) { measure(); }
    float size() const { return font_.size; }
    void grow(const Test& below) {
        while (below(w_, h_)) {
            const float next = font_.size + 1.0f;
            if (next > kFontCeiling) break;
            font_.size = next;
            measure();
        }
    }
    void shrink(const Test& above) {
        while (above(w_, h_)) {
            const float next = font_.size - 1.0f;
            if (next < kFontFloor) break;
            font_.size = next;
            measure();
        }
    }
    void apply() { fontSize(label_, font_.size); }

private:
    void measure() {
        const QSizeF s = platform::measureText(label_->caption(), font_);
        w_ = float(s.width());
        h_ = float(s.height());
    }
    platform::Label* label_;
    platform::Font font_;
    float w_ = 0, h_ = 0;
};

// Grow box, then shrink box, without a guard.
void fitfont(platform::Label* l, float gw, float gh, float sw, float sh) {
    Fit f(l);
    f.grow([&](float w, float h) { return w < gw && h < gh; });
    f.shrink([&](float w, float h) { return w > sw || h > sh; });
    f.apply();
}
}  // namespace

// The clock box: between the dividers, from the line under the scores down to the top of the
// time-out heading band. The clock at the given size, placed as the pass places it, must keep
// the ink of its caption and of the widest clock text inside it.
// The clock is centred for its minutes form, the widest it takes: a pass run in the last
// minute ("59.9") places it where a pass before it does, so "12:00" after the next period or a
// reset stays inside its box.
double main::clockWidth(const platform::Font& f) const {
    return std::max(platform::measureText(timelab->caption(), f).width(),
                    platform::measureText(QStringLiteral("88:88"), f).width());
}

bool main::clockInsideBox(double size) const {
    const double tx = platform::twipsPerPixelX();
    const double boxLeft = double(L1[0]->x1()) + 2 * tx, boxRight = double(L1[1]->x1()) - 2 * tx;
    const double boxTop = double(S01->top()) + S01->height();
    const double D = double(S02->top()) - S03->y2();
    const double boxBottom = double(S03->y2()) + 2.0 * common::roundHalfEven(D / 3) - 60;
    platform::Font f = timelab->fontSpec();
    f.size = float(size);
    const double width = clockWidth(f);
    for (const QString& text : {timelab->caption(), QStringLiteral("88:88")}) {
        const QSizeF e = platform::measureText(text, f);
        const double top = (D / 2 - e.height()) / 2 + S03->y2() + 30;
        const double left = (double(S01->width()) - width) / 2 + L1[0]->x1();
        const QRectF ink = platform::inkRect(text, f).translated(left, top);
        if (ink.isEmpty()) continue;
        if (ink.left() < boxLeft || ink.right() > boxRight || ink.top() < boxTop || ink.bottom() > boxBottom)
            return false;
    }
    return true;
}

void main::layout() {
    steps::width(F22, width());
    steps::height(F22, height());
    arrange(width(), F22->height(), true);
    if (console_) console_->systemset();
}

void main::arrange(float Wf, float Hf, bool fit) {
    const double W = Wf, H = Hf;
    qint16 m = 0, n = 0;
    auto above4 = [](float pt) { return pt > 4.0f; };

    // Match title.
    steps::assign(m, W / 80);
    steps::assign(n, (H / 10 - 30) / 16);
    if (fit) {
        Fit f(zlab[6]);
        const float bw = float(W - m), bh = float(H / 10 - 30 - n);
        f.grow([&](float w, float h) { return w < bw && h < bh; });
        if (above4(f.size())) f.shrink([&](float w, float h) { return w > bw || h > bh; });
        f.apply();
        fontSize(balltile, zlab[6]->fontSize());
    }
    steps::left(balltile, (W - balltile->width()) / 2);
    steps::top(balltile, (H / 10 - balltile->height() - 30) / 2);

    // Frame skeleton.
    steps::top(S00, H / 16 * 2 + 160);
    steps::height(S00, H - S00->top());
    steps::width(S00, W - 45);
    steps::left(S00, 30);
    steps::x2(L2[1], S00->width());
    steps::y1(L2[1], H / 5 + 150);
    steps::y2(L2[1], H / 5 + 150);
    steps::x1(L1[0], W / 3);
    steps::x2(L1[0], W / 3);
    steps::y1(L1[0], L2[1]->y1());
    steps::y2(L1[0], H);
    steps::x1(L1[1], W - L1[0]->x1());
    steps::x2(L1[1], W - L1[0]->x1());
    steps::y1(L1[1], L1[0]->y1());
    steps::y2(L1[1], L1[0]->y2());
    steps::width(F33, double(L1[1]->x1()) - 180);
    steps::height(F33, double(L2[1]->y1()) - balltile->height() - 2.0 * balltile->top() - 120);
    steps::left(F33, (W - F33->width()) / 2);
    steps::top(F33, double(L2[1]->y1()) - F33->height() - 15 - balltile->top() / 2.0);

    // "VS", on its height only.
    if (fit) {
        Fit f(vslab[0]);
        const float g = float(double(F33->height()) - 100), s = F33->height();
        f.grow([&](float, float h) { return h < g; });
        if (above4(f.size())) f.shrink([&](float, float h) { return h > s; });
        f.apply();
    }
    steps::left(vslab[0], (double(F33->width()) - vslab[0]->width()) / 2);
    steps::top(vslab[0], (double(F33->height()) - vslab[0]->height()) / 2);

    // Coaches and referees.
    steps::assign(n, (double(L2[1]->y1()) - S00->top()) / 8);
    if (fit) {
        Fit f(zlab[4]);
        const float bw = F33->left();
        const float bh =
            std::min(float(double(S00->top()) - balltile->height()), float(double(F33->height()) / 2 - n - 15));
        f.grow([&](float w, float h) { return w < bw && h < bh; });
        if (F33->left() > 400) f.shrink([&](float w, float h) { return w > bw || h > bh; });
        f.apply();
        for (auto* d : dlabname) fontSize(d, zlab[4]->fontSize());
    }
    steps::top(dlabname[0], (double(S00->top()) - balltile->height() - dlabname[0]->height()) / 2 + balltile->height() +
                                balltile->top() - 30);
    steps::top(dlabname[1], dlabname[0]->top());
    steps::left(dlabname[3], W - zlab[4]->width());
    steps::left(dlabname[1], dlabname[3]->left());
    steps::top(dlabname[2], (double(L2[1]->y1()) - S00->top() - dlabname[2]->height()) / 2 + S00->top());
    steps::top(dlabname[3], dlabname[2]->top());

    // Team names beside "VS".
    steps::assign(m, vslab[0]->left() / 68.0);
    steps::assign(n, F33->height() / 6.0);
    if (fit) {
        const float bw = float(double(vslab[0]->left()) - m), bh = float(double(F33->height()) - n);
        fitfont(zlab[5], bw, bh, bw, bh);
        fontSize(ballnamelab[0], zlab[5]->fontSize());
        fontSize(ballnamelab[1], ballnamelab[0]->fontSize());
    }
    steps::left(ballnamelab[0], (double(vslab[0]->left()) - ballnamelab[0]->width()) / 2);
    steps::top(ballnamelab[0], (double(F33->height()) - ballnamelab[0]->height()) / 2);
    steps::left(ballnamelab[1],
                (double(F33->width()) - vslab[0]->left() - vslab[0]->width() - ballnamelab[1]->width()) / 2 +
                    vslab[0]->left() + vslab[0]->width());
    steps::top(ballnamelab[1], (double(F33->height()) - ballnamelab[1]->height()) / 2);

    // Centre boxes.
    const double X0 = L1[0]->x1();
    steps::width(S01, double(L1[1]->x1()) - X0 + 10);
    steps::height(S01, H / 4);
    steps::left(S01, X0);
    steps::top(S01, L2[1]->y1());
    steps::left(S02, S01->left());
    steps::width(S02, S01->width());
    steps::height(S02, H / 5);
    steps::top(S02, H - H / 16 - S02->height());
    steps::width(S04, S01->width());
    steps::left(S04, S01->left());
    steps::top(S04, H / 3 - 80);
    steps::x1(S03, (W - 30) / 2);
    steps::x2(S03, (W - 30) / 2);
    steps::y1(S03, double(S04->top()) + 30);
    steps::y2(S03, double(S01->top()) + S01->height() - 30);

    const double X1 = L1[1]->x1();
    const double span = X1 - L1[0]->x1();

    // Period: the shrink box is lower than the grow box.
    steps::assign(m, (double(S04->top()) - S01->top()) / 4);
    steps::assign(n, span / 6);
    if (fit)
        fitfont(lab[6], float(span - n), float(double(S04->top()) - S01->top() - m), float(span - n),
                float(S01->top() / 3.0 - m));
    steps::left(lab[6], (W - lab[6]->width()) / 2);
    steps::top(lab[6], (double(S04->top()) - S01->top() - lab[6]->height()) / 2 + L2[1]->y1());

    // Scores, in the halves of S01 between the ends of S03.
    if (fit) {
        const float bw = float(double(S03->x1()) - L1[0]->x1()), bh = float(double(S03->y2()) - S03->y1());
        fitfont(zlab[8], bw, bh, bw, bh);
        fontSize(datalab[0], zlab[8]->fontSize());
    }
    steps::left(datalab[0], (double(S03->x1()) - L1[0]->x1() - datalab[0]->width()) / 2 + L1[0]->x1());
    steps::top(datalab[0], (double(S03->y2()) - S03->y1() - datalab[0]->height()) / 2 + S04->top() + 60);
    if (fit) fontSize(datalab[1], datalab[0]->fontSize());
    steps::left(datalab[1], (S01->width() / 2.0 - datalab[1]->width()) / 2 + S03->x1());
    steps::top(datalab[1], datalab[0]->top());

    // Game clock, larger than its sample on a wide drawing area.
    steps::assign(m, S01->width() / 4.0);
    if (fit) {
        const float bw = float(double(S01->width()) - m), bh = float((double(S02->top()) - S03->y2()) / 2 - 15);
        fitfont(zlab[7], bw, bh, bw, bh);
        const float area = F22->width();
        float offset = area >= 5500 ? 13.0f : area > 4000 ? 10.0f : 0.0f;
        // The offset suits the real clock face; the taller stand-in gets the largest offset at
        // which its digits stay inside the clock box.
        if (platform::isStandIn(timelab->fontName()))
            while (offset > 0 && !clockInsideBox(double(zlab[7]->fontSize()) + offset)) offset -= 1.0f;
        fontSize(timelab, double(zlab[7]->fontSize()) + offset);
    }
    steps::top(timelab, ((double(S02->top()) - S03->y2()) / 2 - timelab->height()) / 2 + S03->y2() + 30);
    steps::left(timelab, (double(S01->width()) - clockWidth(timelab->fontSpec())) / 2 + L1[0]->x1());

    // Time-outs and team fouls.
    qint16 T0 = 0, T = 0;
    steps::assign(T0, (double(S02->top()) - S03->y2()) / 3);
    if (auto twice = steps::times(2, T0)) steps::assign(T, double(S03->y2()) + *twice - 60);
    steps::assign(m, span / 5);
    steps::assign(n, (double(S02->top()) - T) / 8);
    if (fit) {
        Fit f(lab[0]);
        const float gw = float(span - m), bh = float(double(S02->top()) - T - n), sw = S01->width();
        f.grow([&](float w, float h) { return w < gw && h < bh; });
        f.shrink([&](float w, float h) { return 3.0 * w > sw || h > bh; });
        f.apply();
        for (int i = 1; i <= 5; ++i) fontSize(lab[i], lab[0]->fontSize());
    }
    steps::left(lab[0], (span - lab[0]->width()) / 2 + L1[0]->x1());
    steps::top(lab[0], T + (double(S02->top()) - T - lab[0]->height()) / 2);
    steps::left(lab[1], lab[0]->left());
    steps::top(lab[1], (S02->height() / 2.0 - lab[1]->height()) / 2 + S02->top());
    steps::left(lab[2], (double(lab[0]->left()) - L1[0]->x1() - lab[2]->width()) / 2 + L1[0]->x1());
    steps::top(lab[2], lab[0]->top());
    steps::left(lab[4], (double(lab[1]->left()) - L1[0]->x1() - lab[4]->width()) / 2 + L1[0]->x1());
    steps::top(lab[4], (S02->height() / 2.0 - lab[4]->height()) / 2 + S02->top());
    steps::left(lab[3], double(L1[1]->x1()) - lab[3]->width() -
                            (S02->width() / 2.0 - lab[0]->width() / 2.0 - lab[3]->width()) / 2);
    steps::top(lab[3], lab[0]->top());
    steps::left(lab[5], double(L1[1]->x1()) - lab[5]->width() -
                            (S02->width() / 2.0 - lab[1]->width() / 2.0 - lab[5]->width()) / 2);
    steps::top(lab[5], lab[4]->top());

    // Shot clock and possession arrows.
    if (fit) {
        const float bw = float(lab[1]->width() / 3.0 * 2), bh = float(S02->height() / 2.0);
        fitfont(lab24, bw, bh, bw, bh);
        fontSize(lab24, double(lab24->fontSize()) + 6);
        fontSize(vslab[1], double(lab24->fontSize()) - 7);
        fontSize(vslab[2], vslab[1]->fontSize());
    }
    const double lower = S02->height() / 2.0 + S02->top();
    steps::left(lab24, S03->x1() - lab24->width() / 2.0);
    steps::top(lab24, (S02->height() / 2.0 - lab24->height()) / 2 + lower);
    steps::left(vslab[1], (double(lab24->left()) - L1[0]->x1() - vslab[1]->width()) / 2 + L1[0]->x1());
    steps::top(vslab[1], (S02->height() / 2.0 - vslab[1]->height()) / 2 + lower);
    steps::left(vslab[2],
                (double(lab24->left()) - L1[0]->x1() - vslab[1]->width()) / 2 + lab24->left() + lab24->width());
    steps::top(vslab[2], (S02->height() / 2.0 - vslab[2]->height()) / 2 + lower);

    arrangeRoster(Hf, fit);

    // Date and time: shrunk first, then grown, so it ends touching or passing its box.
    steps::assign(m, span / 10);
    const double below = H - (double(S02->top()) + S02->height());
    steps::assign(n, below / 4);
    if (fit) {
        Fit f(nowtimelab);
        const float bw = float(span - m), bh = float(below - n);
        f.shrink([&](float w, float h) { return w > bw || h > bh; });
        f.grow([&](float w, float h) { return w < bw && h < bh; });
        f.apply();
    }
    steps::left(nowtimelab, (double(S01->width()) - nowtimelab->width()) / 2 + L1[0]->x1());
    steps::top(nowtimelab, (below - nowtimelab->height()) / 2 + S02->top() + S02->height());
}

}  // namespace display
