/*
 * Builds the roster grid both team dialogs share, plus its clears. The constructor places twelve
 * rows from the dialog's Layout, creating per row the number box, the name box, the optional
 * extra, then the points and fouls boxes, and attaches the behaviours from boxes.h. slotNo and
 * slotName give a row as the match state stores it, and the ask functions put a Yes/No question
 * before clearing.
 */
#include "teams/rosterform.h"

#include "common/blanks.h"
#include "platform/services.h"
#include "teams/boxes.h"

namespace teams {

namespace {
const QString kTitle = QStringLiteral("温馨提示");
}  // namespace

RosterForm::RosterForm(platform::Window& dialog, const Layout& l, const RowExtra& afterName)
    : platform::Frame(&dialog) {
    setGeometryTwips(l.left, l.top, l.width, l.height);
    setBackColor(dialog.backColor());
    Label3 = new platform::Label(this, l.header);
    Label3->moveTwips(l.headerLeft, l.headerTop);
    for (int i = 0; i < 12; ++i) {
        // Each box is centred, as wide as its column and boxHeight tall, at the given top.
        auto box = [&](const Column& c, float top) {
            auto* t = new platform::TextBox(this);
            t->setGeometryTwips(c.left, top, c.width, l.boxHeight);
            t->setAlignment(platform::Align::Center);
            return t;
        };
        ntxt1[i] = box(l.no, l.rowTop[i]);
        // Two characters: shirt numbers 0..99.
        ntxt1[i]->setMaxLength(2);
        digitFilter(ntxt1[i]);
        Tex[i] = box(l.name, l.rowTop[i]);
        dropBar(Tex[i]);
        // An empty RowExtra adds nothing, leaving four boxes per row.
        if (afterName) afterName(*this, i, l.rowTop[i]);
        ntxt2[i] = box(l.points, l.countTop[i]);
        ntxt3[i] = box(l.fouls, l.countTop[i]);
        for (auto* t : {ntxt2[i], ntxt3[i]}) {
            t->setMaxLength(2);
            digitFilter(t);
            zeroWhenLeftEmpty(t);
        }
    }
}

bool RosterForm::filled(int i) const { return common::isFilledSlot(ntxt1[i]->text(), Tex[i]->text()); }

// A number text that is no number gives an empty slot number.
QString RosterForm::slotNo(int i) const { return storedNumber(ntxt1[i]->text()); }

QString RosterForm::slotName(int i) const { return common::trimBlanks(Tex[i]->text()); }

// Unlike clearAll, this also empties the count boxes. load uses it so that rows without a player
// show nothing at all.
void RosterForm::empty() {
    for (int i = 0; i < 12; ++i)
        for (auto* t : {ntxt1[i], Tex[i], ntxt2[i], ntxt3[i]}) t->setText(QString());
}

void RosterForm::clearAll() {
    for (int i = 0; i < 12; ++i) {
        ntxt1[i]->setText(QString());
        Tex[i]->setText(QString());
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
    }
}

void RosterForm::clearCounts() {
    for (int i = 0; i < 12; ++i) {
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
    }
}

bool RosterForm::askClearAll() {
    // ask is true only for Yes; No leaves every row untouched.
    if (!platform::ask(window(), QStringLiteral("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）"), kTitle))
        return false;
    clearAll();
    return true;
}

bool RosterForm::askClearCounts() {
    if (!platform::ask(window(), QStringLiteral("是否清空数据（含 得分 与 犯规次数）"), kTitle)) return false;
    clearCounts();
    return true;
}

}  // namespace teams
