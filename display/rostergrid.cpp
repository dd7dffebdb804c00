// The roster grid: fonts from the officials' size, square foul boxes, rows and columns sharing
// the room left with two gaps.
#include "main.h"
#include "steps.h"

namespace display {

using steps::fontSize;

// Lays out two 12-row rosters. When fit is set, each label font is derived from dlabname[0], and
// each foul box becomes a square the height of zlab[2]. The rows are then stacked to fill height
// Hf, and side A's columns are placed across L1[0]'s x1. Side B repeats them, offset by L1[1]'s
// x1. Every assignment goes through steps, so a refused value leaves that element as it was.
void main::arrangeRoster(float Hf, bool fit) {
    const double H = Hf;

    // Fonts, each read back from the label named.
    if (fit) {
        for (int k = 0; k < 12; ++k) {
            // At k = 0, na[0] and alab[0] are set before the later lines read them back. A refused
            // size is read back as the old one.
            fontSize(na[k], double(dlabname[0]->fontSize()) + 1);
            fontSize(alab[k], double(na[0]->fontSize()) + 4);
            fontSize(nlaba[k], alab[0]->fontSize());
            fontSize(nb[k], double(dlabname[0]->fontSize()) + 1);
            fontSize(blab[k], alab[0]->fontSize());
            fontSize(nlabb[k], alab[0]->fontSize());
        }
        fontSize(zlab[1], alab[0]->fontSize());
        fontSize(zlab[2], na[0]->fontSize());
        fontSize(zlab[3], zlab[1]->fontSize());

        // Every box a square of the name sample's height.
        steps::height(a[0][0], zlab[2]->height());
        // The width is taken from the height actually held, so a[0][0] stays square even if that
        // height was refused.
        steps::width(a[0][0], a[0][0]->height());
        for (int i = 0; i < 5; ++i)
            for (auto* side : {&a, &b})
                for (auto& row : *side)
                    if (row[i] && a[0][i]) {
                        steps::height(row[i], a[0][0]->height());
                        // Row 0 of a comes first in each column, so a[0][i] already has the shared
                        // height when every box copies it as width.
                        steps::width(row[i], a[0][i]->height());
                    }
    }
    const double side = zlab[2]->height();

    // Rows.
    qint16 rowgap = 0;
    // Twelve rows share the height below L2[1] with 13 gaps. For example, H=900, y1=100 and row
    // height 50 give 170/13 = 13.08, so 13. A non-finite result keeps 0.
    steps::assign(rowgap, (H - L2[1]->y1() - 12.0 * zlab[1]->height() - 30) / 13);
    steps::top(alab[0], double(rowgap) + L2[1]->y1());
    steps::top(blab[0], alab[0]->top());
    for (int k = 1; k < 12; ++k) {
        steps::top(alab[k], double(alab[k - 1]->top()) + alab[k - 1]->height() + rowgap);
        steps::top(blab[k], alab[k]->top());
    }
    for (int k = 0; k < 12; ++k) steps::top(na[k], double(alab[k]->top()) + 45);
    for (int k = 0; k < 12; ++k) steps::top(nb[k], na[k]->top());
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 12; ++k) {
            steps::top(a[k][i], (zlab[1]->height() - side) / 2 + na[k]->top() - 30);
            if (a[k][i]) steps::top(b[k][i], a[k][i]->top());
        }
    for (int k = 0; k < 12; ++k) steps::top(nlaba[k], alab[k]->top());
    for (int k = 0; k < 12; ++k) steps::top(nlabb[k], blab[k]->top());

    // Columns.
    qint16 colgap = 0;
    const double boxW = a[0][0]->width();
    // Four gaps share what remains. For example, x1=800, samples 100+200+60 and boxes 5*40 give
    // 180/4 = 45.
    steps::assign(colgap,
                  (double(L1[0]->x1()) - zlab[1]->width() - zlab[2]->width() - zlab[3]->width() - 5 * boxW - 60) / 4);
    const auto twice = steps::times(2, colgap);

    steps::left(alab[0], colgap);
    // If 2*colgap overflows 16 bits, na[0] keeps its left.
    if (twice) steps::left(na[0], double(*twice) + alab[0]->width() + 60);
    steps::left(a[0][0], double(na[0]->left()) + zlab[2]->width() + alab[0]->left());
    steps::left(nlaba[0], double(L1[0]->x1()) - zlab[3]->width() - 15);
    for (int i = 1; i < 5; ++i) steps::left(a[0][i], double(a[0][i - 1]->left()) + a[0][i - 1]->width());
    for (int k = 1; k < 12; ++k) {
        steps::left(alab[k], alab[0]->left());
        steps::left(na[k], na[0]->left());
        steps::left(nlaba[k], nlaba[0]->left());
    }
    for (int k = 1; k < 12; ++k)
        for (int i = 0; i < 5; ++i) steps::left(a[k][i], a[0][i]->left());

    const double X1 = L1[1]->x1();
    steps::left(blab[0], X1 + colgap);
    if (twice) steps::left(nb[0], double(*twice) + blab[0]->width() + X1 + 60);
    steps::left(b[0][0], X1 + a[0][0]->left());
    steps::left(nlabb[0], double(S00->width()) - zlab[3]->width() - 15);
    for (int i = 1; i < 5; ++i) steps::left(b[0][i], double(b[0][i - 1]->left()) + b[0][i - 1]->width() - 15);
    for (int k = 1; k < 12; ++k) {
        steps::left(blab[k], blab[0]->left());
        steps::left(nb[k], nb[0]->left());
        steps::left(nlabb[k], nlabb[0]->left());
    }
    for (int k = 1; k < 12; ++k)
        for (int i = 0; i < 5; ++i) steps::left(b[k][i], b[0][i]->left());
}

}  // namespace display
