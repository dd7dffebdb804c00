// The player-list editor.
#include "teams/userframe.h"

#include <QApplication>
#include <QPalette>

#include "common/blanks.h"
#include "common/numbers.h"
#include "common/roster.h"
#include "platform/colours.h"

namespace teams {

using namespace platform::colour;

namespace {

// Rows are 262 twips apart from 300. Row 11 tops at 300 + 262 * 11 = 3182 and ends at 3437, inside
// the frame's 3525.
RosterForm::Layout grid() {
    RosterForm::Layout l;
    l.left = 30;
    l.top = 420;
    l.width = 2340;
    l.height = 3525;
    l.header = QStringLiteral("号码  姓名 上场 得分 犯规");
    l.headerLeft = 30;
    l.headerTop = 75;
    for (int i = 0; i < 12; ++i) l.rowTop[i] = l.countTop[i] = 300 + 262 * i;
    l.boxHeight = 255;
    l.no = {45, 285};
    l.name = {360, 810};
    l.points = {1500, 300};
    l.fouls = {1950, 300};
    return l;
}
}  // namespace

// The dialog opens 2400 twips right of and 150 below the console's top left. load runs last
// because it touches T1, T2 and the buttons.
userframe::userframe(ConsoleLink& console) : platform::Window(console.dialogOwner()), console_(console) {
    setCaption(QStringLiteral("队员列表"));
    setBorder(platform::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    const QRectF c = console.consoleGeometry();
    moveTwips(c.left() + 2400, c.top() + 150, 3615, 4530);

    lab1_0 = new platform::Label(this, QStringLiteral("球队名称:"));
    lab1_0->moveTwips(60, 90);
    T1 = new platform::TextBox(this);
    T1->setGeometryTwips(900, 45, 2655, 300);
    T1->setAlignment(platform::Align::Center);

    // The on-court box stands between a row's name and its points.
    F1 = new RosterForm(*this, grid(), [this](platform::Frame& frame, int i, float top) {
        Ch1[i] = new platform::CheckBox(&frame);
        Ch1[i]->setGeometryTwips(1200, top, 240, 255);
        Ch1[i]->setBackColor(backColor());
        Ch1[i]->onClick = [this, i] { Ch1_Click(i); };
    });
    // The arrays copy pointers, so the dialog's names and F1's name the same boxes.
    Label3 = F1->Label3;
    ntxt1 = F1->ntxt1;
    Tex = F1->Tex;
    ntxt2 = F1->ntxt2;
    ntxt3 = F1->ntxt3;

    lab1_1 = new platform::Label(this, QStringLiteral("主教练:"));
    lab1_1->moveTwips(2460, 480);
    T2 = new platform::TextBox(this);
    T2->setGeometryTwips(2460, 720, 1095, 300);

    allclecommd = platform::button(this, QStringLiteral("全部清空"), 2460, 1260, 1095, 435);
    cleanumcommd = platform::button(this, QStringLiteral("清空数值"), 2460, 1800, 1095, 435);
    asavecommd = platform::button(this, QStringLiteral("保存"), 30, 4020, 1110, 420);
    cancelcommd = platform::button(this, QStringLiteral("取消"), 1260, 4020, 1110, 420);
    allclecommd->onClick = [this] { allclecommd_Click(); };
    cleanumcommd->onClick = [this] { cleanumcommd_Click(); };
    asavecommd->onClick = [this] { asavecommd_Click(); };
    cancelcommd->onClick = [this] { cancelcommd_Click(); };
    onClosed = [this] { closed(); };  // the close box

    load();
}

void userframe::load() {
    F1->empty();

    const SideFlags f = console_.sideFlags();
    // Rows are compacted: slots with a blank name are skipped. Names in slots 0, 3 and 5 fill rows
    // 0, 1 and 2. The first five rows filled are marked on court.
    auto fillSide = [this](const SideFields& side) {
        T1->setText(side.team);
        T2->setText(side.coach);
        int r = 0;
        for (int k = 0; k < 12; ++k) {
            if (common::trimBlanks(side.name[k]).isEmpty()) continue;
            ntxt1[r]->setText(common::shirtText(side.no[k]));  // as the scoreboard shows it
            Tex[r]->setText(side.name[k]);
            ntxt2[r]->setText(QString::number(side.points[k]));
            ntxt3[r]->setText(QString::number(side.fouls[k]));
            if (r < 5) Ch1[r]->setValue(1);
            ++r;
        }
    };
    // With both flags set, side 2 is written last over side 1's boxes.
    if (f.listA) fillSide(console_.side(1));
    if (f.listB) fillSide(console_.side(2));

    substitution_ = f.subA || f.subB;
    // In substitution mode only the check boxes stay editable. Numbers and names are locked, so
    // they can still be read, and the counts are disabled.
    if (substitution_) {
        asavecommd->setCaption(QStringLiteral("换人"));
        for (platform::Control* c : std::initializer_list<platform::Control*>{T1, T2, allclecommd, cleanumcommd})
            c->setEnabled(false);
        for (int i = 0; i < 12; ++i) {
            ntxt1[i]->setLocked(true);
            Tex[i]->setLocked(true);
            ntxt2[i]->setEnabled(false);
            ntxt3[i]->setEnabled(false);
        }
    }
}

void userframe::rowColours(int i, bool marked) {
    const QPalette pal = QApplication::palette();
    const QColor back = marked ? Silver : pal.color(QPalette::Base);
    for (auto* t : {ntxt1[i], Tex[i], ntxt2[i], ntxt3[i]}) t->setBackColor(back);
    Tex[i]->setForeColor(marked ? Red : pal.color(QPalette::Text));
}

void userframe::Ch1_Click(int i) { rowColours(i, Ch1[i]->value() == 1); }

void userframe::allclecommd_Click() {
    if (!F1->askClearAll()) return;
    // clearAll does not touch the check boxes, so the marks are dropped here.
    for (auto* c : Ch1) c->setValue(0);
}

void userframe::cleanumcommd_Click() { F1->askClearCounts(); }

void userframe::asavecommd_Click() {
    // Marks on unfilled rows are dropped first, so n counts only filled, marked rows.
    for (int i = 0; i < 12; ++i)
        if (Ch1[i]->value() == 1 && !F1->filled(i)) Ch1[i]->setValue(0);
    int n = 0;
    for (auto* c : Ch1) n += c->value() == 1;

    const SideFlags f = console_.sideFlags();
    auto clearSide = [this](const SideFields& side) {
        // Every slot is reset first, so slots past the filled rows end empty with zero counts.
        side.no.fill(QString());
        side.name.fill(QString());
        side.fouls.fill(0);
        side.points.fill(0);
        side.team = common::trimBlanks(T1->text());
        side.coach = common::trimBlanks(T2->text());
    };
    if (f.listA) clearSide(console_.side(1));
    if (f.listB) clearSide(console_.side(2));

    // Marked rows take slots 0..n-1 and the other filled rows take n onward, each in grid order.
    // With filled rows 0, 2, 3 and 5 and marks on 2 and 5: row 2 goes to slot 0, row 5 to 1, row 0
    // to 2 and row 3 to 3.
    int j = 0, k = n;
    for (int i = 0; i < 12; ++i) {
        if (!F1->filled(i)) continue;
        const bool marked = Ch1[i]->value() == 1;
        const int slot = marked ? j++ : k++;
        // Marked rows keep whole counts only; the others round to the nearest.
        auto count = [&](const QString& t) -> qint16 {
            return (marked ? common::readInt16Floor(t) : common::readInt16(t)).value_or(0);
        };
        auto store = [&](const SideFields& side) {
            side.no[slot] = F1->slotNo(i);
            side.name[slot] = F1->slotName(i);
            side.points[slot] = count(ntxt2[i]->text());
            side.fouls[slot] = count(ntxt3[i]->text());
        };
        if (f.listA) store(console_.side(1));
        if (f.listB) store(console_.side(2));
    }

    // The side is redrawn and the focus return is armed before the dialog hides.
    console_.showballset();
    console_.armFocusReturn();
    closeForm();
}

void userframe::cancelcommd_Click() { closeForm(); }

void userframe::closeForm() {
    // closed_ makes the cleanup run once, whether it is reached from here or from onClosed.
    closed();
    hide();
}

void userframe::closed() {
    if (closed_) return;
    closed_ = true;
    // Every close ends substitution mode, so the next "球员信息" opens in normal mode.
    const SideFlags f = console_.sideFlags();
    // SideFlags holds references, so these writes land in the match state itself.
    f.subA = false;
    f.subB = false;
}

}  // namespace teams
