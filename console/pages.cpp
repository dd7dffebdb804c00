// Console pages: the tab strip's choices, the settings page with its edit/save toggle, the
// mirrored team names and coaches and the display options, the about page and the key map.
#include "Fr1.h"
#include "common/blanks.h"
#include "common/numbers.h"
#include "console/fontshow.h"
#include "console/keycap.h"
#include "console/matchpage.h"
#include "platform/colours.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/services.h"

#include <cmath>

namespace console {

using namespace page;
using namespace platform::colour;

namespace {
const QString EditCaption = QStringLiteral("编辑信息");
const QString SaveCaption = QStringLiteral("保存信息");

platform::Label* textLabel(QWidget* parent, const QString& text, float l, float t) {
    auto* lab = new platform::Label(parent, text);
    lab->moveTwips(l, t);
    return lab;
}

platform::CheckBox* option(Fr1& f, const QString& text, float t, int value) {
    auto* c = new platform::CheckBox(f.F1, text);
    c->setGeometryTwips(5580, t, 1680, 285);
    c->setBackColor(f.F1->backColor());
    c->setValue(value);  // the design value: no click runs before the handler is set
    return c;
}
}  // namespace

// The settings page, every control of it, created from back to front.
void Fr1::buildSettingsPage() {
    Text1 = new platform::TextBox(F1, QStringLiteral("2016Trevasco"));
    Text1->setGeometryTwips(90, 150, 5310, 420);
    Text1->setBackColor(QColor(0x00, 0x40, 0x00));
    Text1->setForeColor(Qt::white);
    Text1->setFontSize(12);
    Text1->setFontBold(true);

    // t1: 0, 1 coaches, 2, 3 referees, 4, 5 team names; A in the left column, B in the right.
    struct Box {
        float left, top, width;
        int maxLength;
        bool locked;
        const char* text;
    };
    const Box boxes[6] = {
        {1080, 1110, 2100, 10, true, ""},           {3300, 1110, 2100, 10, true, ""},
        {1080, 1530, 2100, 10, false, ""},          {4140, 1530, 1260, 10, false, ""},
        {1080, 690, 2100, 20, true, "篮球社团A队"}, {3300, 690, 2100, 20, true, "篮球社团B队"},
    };
    for (int i = 0; i < 6; ++i) {
        auto* t = new platform::TextBox(F1, QString::fromUtf8(boxes[i].text));
        t->setGeometryTwips(boxes[i].left, boxes[i].top, boxes[i].width, 330);
        t->setMaxLength(boxes[i].maxLength);
        t->setLocked(boxes[i].locked);
        t1[i] = t;
    }

    // "启用24秒功能" starts cleared; the shot clock reads it.
    Ch24 = option(*this, QStringLiteral("启用24秒功能"), 1350, 0);
    Ch24->onClick = [this] { Ch24_Click(); };

    // The period list gets its items at start-up.
    Co1 = new platform::ComboBox(F1);
    Co1->setGeometryTwips(1080, 1950, 1500, 330);

    // Labels of the rows; the title box has none.
    setlab[0] = textLabel(F1, QStringLiteral("球队名称"), 90, 735);
    setlab[1] = textLabel(F1, QStringLiteral("主教练："), 90, 1155);
    setlab[2] = textLabel(F1, QStringLiteral("主裁判："), 90, 1575);
    setlab[3] = textLabel(F1, QStringLiteral("副裁判："), 3300, 1575);
    setlab[4] = textLabel(F1, QStringLiteral("比赛当局："), 90, 1995);
    setlab[5] = textLabel(F1, QStringLiteral("每节时间：    分     秒"), 2790, 1995);

    // The period-length boxes stand in the blanks of the caption "每节时间：    分     秒", on the
    // whole pixels between the ink before a run of blanks and the character after it. Made after
    // it, they lie over it, as on the desktop the program came from, so a click in a box reaches
    // the box.
    {
        const platform::Font font = setlab[5]->fontSpec();
        const float tx = platform::twipsPerPixelX(), x0 = setlab[5]->left();
        auto at = [&](const QString& s) { return float(platform::measureText(s, font).width()); };
        auto blanks = [&](const QString& before, const QString& run) {
            auto* box = new platform::TextBox(F1);
            const float from = std::ceil((x0 + at(before)) / tx - 1e-3f) * tx;
            const float to = std::floor((x0 + at(before + run)) / tx + 1e-3f) * tx;
            box->setGeometryTwips(from, 1950, to - from, 330);
            box->setMaxLength(2);
            box->setAlignment(platform::Align::Center);
            return box;
        };
        settxt[0] = blanks(QStringLiteral("每节时间："), QStringLiteral("    "));
        settxt[1] = blanks(QStringLiteral("每节时间：    分"), QStringLiteral("     "));
    }
    // View mode: the referees, the period and its length are edited only after "编辑信息".
    t1[2]->setEnabled(false);
    t1[3]->setEnabled(false);
    Co1->setEnabled(false);
    settxt[0]->setEnabled(false);
    settxt[1]->setEnabled(false);

    chst1 = option(*this, QStringLiteral("显示名单"), 150, 1);
    chst2 = option(*this, QStringLiteral("显示裁判"), 450, 1);
    chst3 = option(*this, QStringLiteral("显示24秒"), 750, 1);
    chst4 = option(*this, QStringLiteral("显示教练"), 1050, 1);
    movecheck = option(*this, QStringLiteral("显示屏可拖动"), 1650, 1);
    chst1->onClick = [this] { chst1_Click(); };
    chst2->onClick = [this] { chst2_Click(); };
    chst3->onClick = [this] { chst3_Click(); };
    chst4->onClick = [this] { chst4_Click(); };

    save = button(F1, EditCaption, 5580, 2310, 1680, 375);
    save->onClick = [this] { save_Click(); };

    // Each side's player list and team manager (menu.cpp) in the row under the period, below
    // its own column of boxes (A from 1080, B from 3300, each 2100 wide).
    const float colLeft[2] = {1080, 3300}, w = 1020, gap = 60, top = 2310, h = 375;
    commd1 = button(F1, QStringLiteral("球员信息"), colLeft[0], top, w, h);
    onballA1 = button(F1, QStringLiteral("球队管理"), colLeft[0] + w + gap, top, w, h);
    commd2 = button(F1, QStringLiteral("球员信息"), colLeft[1], top, w, h);
    onballB2 = button(F1, QStringLiteral("球队管理"), colLeft[1] + w + gap, top, w, h);
    commd1->onClick = [this] { commd1_Click(); };
    commd2->onClick = [this] { commd2_Click(); };
    onballA1->onClick = [this] { onballA1_Click(); };
    onballB2->onClick = [this] { onballB2_Click(); };

    for (int i : {0, 1, 4, 5}) t1[i]->onChange = [this, i] { t1_Change(i); };
}

// The match page's team names, in the band above the arrows, between each side's buttons and
// the swap button.
void Fr1::buildMatchNames() {
    const float nameLeft[2] = {1590, 4335}, nameWidth[2] = {1350, 1350};
    for (int s = 0; s < 2; ++s) {
        auto* l = new platform::Label(F2, s == 0 ? t1[4]->text() : t1[5]->text());
        l->setAutoSize(false);
        l->setGeometryTwips(nameLeft[s], 90, nameWidth[s], 405);
        l->setAlignment(platform::Align::Center);
        l->setFontSpec(platform::Font{QStringLiteral("黑体"), 12, true, false});
        l->setBackTransparent(false);
        l->setBackColor(Violet);
        l->setForeColor(White);
        labaa[s] = l;
    }
}

void Fr1::buildAboutPage() {
    const char* texts[4] = {"Trevasco 篮球比赛计分系统", "软件版本：V1.3", "出品日期：2015年12月21日",
                            "支持系统：WinXP/Win7/win8"};
    const float tops[4] = {180, 840, 1200, 1560};
    for (int i = 0; i < 4; ++i) {
        auto* l = textLabel(F3, QString::fromUtf8(texts[i]), 240, tops[i]);
        l->setFontSpec(platform::Font{QStringLiteral("黑体"), i == 0 ? 14.25f : 10.5f, i == 0, false});
        aboutlab[i] = l;
    }
    Shape1 = new platform::Shape(F3);
    Shape1->setGeometryTwips(3720, 630, 3420, 1950);
    Shape1->setBorderWidth(2);
    Shape1->setBorderColor(Purple);
    lab2 = new platform::Label(
        F3, QStringLiteral("功能简介：\n比赛计时与节次、24秒计时、双方得分、犯规与暂停、球员个人得分与犯规、"
                           "进攻方向箭头、交换场地、现场音效、球队管理，比赛数据每秒自动保存并可导出报表；"
                           "显示屏按LED屏的大小自动排版。"));
    lab2->setAutoSize(false);
    lab2->setWordWrap(true);
    lab2->setGeometryTwips(3870, 750, 3120, 1740);
    lab2->setForeColor(Purple);
    lab2->setFontSpec(platform::Font{QStringLiteral("宋体"), 9.75f, false, false});
}

void Fr1::buildKeyPage() {
    F7->setBackColor(Purple);
    struct Cap {
        const char* key;
        float col, row, widthUnits;
        const char* tip;  // empty: no tool tip
    };
    // Columns in key widths from the left of the board, rows from the top, as on a keyboard.
    static const Cap caps[] = {
        {"F1", 1, 0, 1, "左边减分"},    {"F2", 2, 0, 1, "右边减分"},
        {"F5", 5.5, 0, 1, "进功号"},    {"F6", 6.5, 0, 1, "防守号"},
        {"F7", 7.5, 0, 1, "全场号"},    {"F8", 8.5, 0, 1, "急促号"},
        {"F9", 10, 0, 1, "精彩号"},     {"F12", 13, 0, 1, "响铃"},
        {"1", 1, 1, 1, "左边加分"},     {"2", 2, 1, 1, "右边加分"},
        {"W", 2.5, 2, 1, "24秒加键"},   {"R", 4.5, 2, 1, "左边犯规减"},
        {"T", 5.5, 2, 1, "左边犯规加"}, {"U", 7.5, 2, 1, "右边犯规加"},
        {"I", 8.5, 2, 1, "右边犯规减"}, {"P", 10.5, 2, 1, "场地交换"},
        {"A", 1.75, 3, 1, ""},          {"S", 2.75, 3, 1, "24秒开始/暂停"},
        {"D", 3.75, 3, 1, ""},          {"G", 5.75, 3, 1, "左边暂停"},
        {"H", 6.75, 3, 1, "右边暂停"},  {"J", 7.75, 3, 1, "左进功箭头"},
        {"K", 8.75, 3, 1, "取消箭头"},  {"L", 9.75, 3, 1, "右进功箭头"},
        {"X", 3.25, 4, 1, "24秒减键"},  {"空格键", 4, 5, 6, "计时开始/暂停"},
    };
    const float tx = platform::twipsPerPixelX(), ty = platform::twipsPerPixelY();
    const float unit = 33 * tx, capW = 30 * tx, capH = 26 * ty, rowStep = 29 * ty;
    const float x0 = 6 * tx, y0 = 5 * ty;
    for (const Cap& c : caps) {
        const float w = c.widthUnits * unit - (unit - capW);
        auto* k = new KeyCap(F7, QString::fromUtf8(c.key), w, capH);
        // The function keys stand a little apart from the rows below them.
        const float top = y0 + c.row * rowStep + (c.row > 0 ? 4 * ty : 0);
        k->moveTwips(x0 + (c.col - 1) * unit + unit / 2, top);
        if (*c.tip) k->setToolTip(QString::fromUtf8(c.tip));
        keycaps.push_back(k);
    }
}

void Fr1::Tab1_Click() {
    if (!Tab1) return;
    const QString key = Tab1->selectedKey();
    auto recolour = [this](const QColor& c) {
        if (aF3) aF3->setForeColor(c);
        if (aF2) aF2->setForeColor(c);
        for (auto* h : haomach1)
            if (h) h->setForeColor(c);
    };
    if (key == QLatin1String("set")) {
        if (F1) F1->zorder(0);
        if (Text1) recolour(Text1->backColor());
    } else if (key == QLatin1String("ball")) {
        ontabkey();
        focusTo(OK);
        if (labaa[1]) recolour(labaa[1]->backColor());
    } else if (key == QLatin1String("help")) {
        if (Shape1 && aF3) Shape1->setBorderColor(aF3->foreColor());
        if (lab2 && aF2) lab2->setForeColor(aF2->foreColor());
        if (F3) F3->zorder(0);
    } else if (key == QLatin1String("keyset")) {
        if (F7 && aF2) F7->setBackColor(aF2->foreColor());
        if (F7) F7->zorder(0);
    }
    Timer11.setEnabled(false);
    focusTo(OK);
}

void Fr1::ontabkey() {
    if (!OK) return;
    OK->focus();
    // Setting the focus fails while the console or the button is not on screen.
    if (!OK->isVisible() || !OK->isEnabled()) return;
    if (F2) F2->zorder(0);
    if (OK->caption() == QStringLiteral("开始")) {
        platform::makeTopmost(scoreboard.get());
        if (notice) notice->raise();  // a notice still open stays above the board
    }
}

void Fr1::save_Click() {
    if (!save) return;
    const std::array<platform::Control*, 5> editable{t1[2], t1[3], Co1, settxt[0], settxt[1]};
    if (save->caption() == EditCaption) {
        for (auto* c : editable) putEnabled(c, true);
        save->setCaption(SaveCaption);
        return;
    }
    if (save->caption() != SaveCaption) return;
    for (auto* c : editable) putEnabled(c, false);
    save->setCaption(EditCaption);

    auto& m = match();
    if (t1[2]) {
        const QString t = common::trimBlanks(t1[2]->text());
        putCaption(board().dlabname[2], QStringLiteral("主裁判:") + t);
        m.ballzai1 = t;
    }
    if (t1[3]) {
        const QString t = common::trimBlanks(t1[3]->text());
        putCaption(board().dlabname[3], QStringLiteral("副裁判:") + t);
        m.ballzai2 = t;
    }
    if (settxt[0] && settxt[1]) {
        const auto mins = common::readNumber(settxt[0]->text());
        const auto secs = common::readNumber(settxt[1]->text());
        if (mins && secs) {
            const auto len = common::toInt16(common::roundDown(*secs) + 60 * common::roundDown(*mins));
            if (len) m.delalltime = *len;
        }
    }
    if (Co1) {
        for (int p = 1; p <= 4; ++p)
            if (Co1->text() == periodText(p)) sun = qint16(p);
        if (numlab) numlab->setText(Co1->text());
    }
    if (numlab) putCaption(board().lab[6], numlab->text());
}

void Fr1::t1_Change(int index) {
    if (index < 0 || index > 5 || !t1[index]) return;
    auto& m = match();
    const QString t = common::trimBlanks(t1[index]->text());
    switch (index) {
        case 0:
        case 1:
            putCaption(board().dlabname[index], QStringLiteral("主教练:") + t);
            (index == 0 ? m.ballxao1 : m.ballxao2) = t;
            break;
        case 4:
        case 5: {
            const int s = index - 4;
            putCaption(board().ballnamelab[s], t);
            putCaption(labaa[s], t);
            (s == 0 ? m.ballname1 : m.ballname2) = t;
            break;
        }
        default: break;
    }
}

void Fr1::chst1_Click() {
    if (checked(chst1)) {
        for (auto* c : board().noframe1) putShown(c, false);
    } else {
        board().noframe();
    }
    focusTo(OK);
    systemset();
}

void Fr1::chst2_Click() {
    putShown(board().dlabname[2], checked(chst2));
    putShown(board().dlabname[3], checked(chst2));
    focusTo(OK);
}

void Fr1::chst3_Click() {
    putShown(board().lab24, checked(chst3));
    if (Ch24) Ch24->setValue(checked(chst3) ? 1 : 0);  // a change runs its click
}

void Fr1::chst4_Click() {
    putShown(board().dlabname[0], checked(chst4));
    putShown(board().dlabname[1], checked(chst4));
}

// The scoreboard may be dragged while "显示屏可拖动" is checked.
bool Fr1::dragAllowed() const { return movecheck && movecheck->value() == 1; }

}  // namespace console
