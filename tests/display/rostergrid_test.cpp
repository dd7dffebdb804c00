// The roster grid of both sides.
#include "board.h"

namespace {

// Every roster caption 285 twips high and 100 twips a character wide, at any size.
class RosterGrid : public BoardTest {
protected:
    RosterGrid() {
        QStringList roster = {QStringLiteral("00"), QStringLiteral("0"), QStringLiteral("队员队员")};
        for (int k = 1; k <= 12; ++k)
            roster << QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')) << QStringLiteral("队员%1").arg(k);
        for (const QString& t : roster) measure.rules[t] = [n = t.size()](float) { return QSizeF(100.0 * n, 285); };
        makeBoard();
    }
    FixedMeasure measure;
};

TEST_F(RosterGrid, RowsShareTheHeightWithRowgap) {
    console::match().listA = true;
    board->clelist();  // side A hidden: placed like the rows in use
    resize(11520, 6720);
    auto& m = *board;
    const float rowgap = 137;  // round(1776 / 13)
    EXPECT_FLOAT_EQ(m.alab[0]->top(), 1631);
    EXPECT_FLOAT_EQ(m.alab[1]->top(), 2053);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(m.alab[k]->top(), 1494 + rowgap + k * (285 + rowgap));
        EXPECT_FLOAT_EQ(m.blab[k]->top(), m.alab[k]->top());
        EXPECT_FLOAT_EQ(m.nlaba[k]->top(), m.alab[k]->top());
        EXPECT_FLOAT_EQ(m.nlabb[k]->top(), m.alab[k]->top());
        EXPECT_FLOAT_EQ(m.na[k]->top(), m.alab[k]->top() + 45);
        EXPECT_FLOAT_EQ(m.nb[k]->top(), m.alab[k]->top() + 45);
        for (int i = 0; i < 5; ++i) {
            // Centred on the number line moved 15 twips down; the box side is the name sample's height.
            EXPECT_FLOAT_EQ(m.a[k][i]->top(), m.alab[k]->top() + 15);
            EXPECT_FLOAT_EQ(m.b[k][i]->top(), m.a[k][i]->top());
        }
    }
}

TEST_F(RosterGrid, ColumnsShareTheWidthWithColgap) {
    resize(11520, 6720);
    auto& m = *board;
    // colgap = round((3840 - 200 - 400 - 200 - 5 * 285 - 60) / 4) = round(388.75) = 389
    EXPECT_FLOAT_EQ(m.alab[0]->left(), 389);
    EXPECT_FLOAT_EQ(m.na[0]->left(), 2 * 389 + 200 + 60);
    EXPECT_FLOAT_EQ(m.a[0][0]->left(), 1038 + 400 + 389);
    EXPECT_FLOAT_EQ(m.nlaba[0]->left(), 3840 - 200 - 15);
    EXPECT_FLOAT_EQ(m.blab[0]->left(), 7680 + 389);
    EXPECT_FLOAT_EQ(m.nb[0]->left(), 2 * 389 + 200 + 7680 + 60);
    EXPECT_FLOAT_EQ(m.b[0][0]->left(), 7680 + 1827);
    EXPECT_FLOAT_EQ(m.nlabb[0]->left(), 11475 - 200 - 15);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(m.alab[k]->left(), m.alab[0]->left());
        EXPECT_FLOAT_EQ(m.na[k]->left(), m.na[0]->left());
        EXPECT_FLOAT_EQ(m.nlaba[k]->left(), m.nlaba[0]->left());
        EXPECT_FLOAT_EQ(m.blab[k]->left(), m.blab[0]->left());
        EXPECT_FLOAT_EQ(m.nb[k]->left(), m.nb[0]->left());
        EXPECT_FLOAT_EQ(m.nlabb[k]->left(), m.nlabb[0]->left());
        for (int i = 0; i < 5; ++i) {
            EXPECT_FLOAT_EQ(m.a[k][i]->width(), 285);
            EXPECT_FLOAT_EQ(m.a[k][i]->height(), 285);
            EXPECT_FLOAT_EQ(m.b[k][i]->width(), 285);
            EXPECT_FLOAT_EQ(m.b[k][i]->height(), 285);
            EXPECT_FLOAT_EQ(m.a[k][i]->left(), 1827 + i * 285);  // edge to edge
            EXPECT_FLOAT_EQ(m.b[k][i]->left(), 9507 + i * 270);  // each overlapping the one before by 15
        }
    }
}

// The roster fonts follow the officials' size, read back label by label.
TEST_F(RosterGrid, FontsFollowTheOfficials) {
    measure.rules.clear();  // sizes that fit
    resize(11520, 6720);
    auto& m = *board;
    const float official = m.dlabname[0]->fontSize();
    for (int k = 0; k < 12; ++k) {
        EXPECT_FLOAT_EQ(m.na[k]->fontSize(), official + 1);
        EXPECT_FLOAT_EQ(m.nb[k]->fontSize(), official + 1);
        for (auto* l : {m.alab[k], m.blab[k], m.nlaba[k], m.nlabb[k]}) EXPECT_FLOAT_EQ(l->fontSize(), official + 5);
    }
    EXPECT_FLOAT_EQ(m.zlab[1]->fontSize(), official + 5);
    EXPECT_FLOAT_EQ(m.zlab[2]->fontSize(), official + 1);
    EXPECT_FLOAT_EQ(m.zlab[3]->fontSize(), official + 5);
    EXPECT_FLOAT_EQ(m.a[7][3]->width(), m.zlab[2]->height());
}

}  // namespace
