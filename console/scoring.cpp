// Scores, fouls and time-outs: the score and foul frames of the match page and the player pickers.
#include "Fr1.h"
#include "console/matchpage.h"
#include "platform/colours.h"

namespace console {

using namespace page;
using namespace platform::colour;

namespace {
// A picker's caption doubles as its mode. pick compares the caption with these two strings, and a
// caption that matches neither only closes the picker.
const QString FoulMode = QStringLiteral("号码-犯规");
const QString ScoreMode = QStringLiteral("号码-得分");

// Builds a red 18-point counter that starts at "0", placed in twips inside its frame. It is used
// for the team-foul and time-out counts that showfan and showpuase rewrite.
platform::Label* countLabel(QWidget* parent, float l, float t) {
    auto* lab = new platform::Label(parent, QStringLiteral("0"));
    lab->setFontName(QStringLiteral("黑体"));
    lab->setFontSize(18);
    lab->setForeColor(Red);
    lab->moveTwips(l, t);
    return lab;
}
}  // namespace

void Fr1::buildScoring() {
    // Controls go on page F2 when it exists, otherwise straight on the form.
    QWidget* pg = F2 ? static_cast<QWidget*>(F2) : static_cast<QWidget*>(this);

    // Score frames.
    aF3 = frame(pg, QStringLiteral("-------------------得分"), 0, 2880, 2955, 1005);
    aF2 = frame(pg, QStringLiteral("--------------------得分"), 4350, 2880, 2955, 1005);
    aF3->setForeColor(FrameGreen);
    aF2->setForeColor(FrameGreen);
    // The addcomd1 indices follow a fixed layout: 0–2 are A's +1/+2/+3 and 3–5 are B's +1/+2/+3.
    // Buttons 8 and 9 add one to A and B, and 7 and 6 take one from A and B. addcomd1_Click's
    // index tests depend on this layout.
    addcomd1[2] = button(aF3, QStringLiteral(" +3"), 0, 420, 705, 555, Yellow);
    addcomd1[1] = button(aF3, QStringLiteral("+2"), 660, 420, 705, 555, Green);
    addcomd1[0] = button(aF3, QStringLiteral("+1"), 1350, 420, 705, 555);
    addcomd1[8] = button(aF3, QStringLiteral("+   (1)键"), 2040, 420, 885, 285, White);
    addcomd1[7] = button(aF3, QStringLiteral("－(F1)键"), 2040, 690, 885, 285);
    addcomd1[9] = button(aF2, QStringLiteral("+   (2)键"), 0, 420, 885, 285);
    addcomd1[6] = button(aF2, QStringLiteral("－(F2)键"), 0, 690, 885, 285);
    addcomd1[3] = button(aF2, QStringLiteral("+1"), 870, 420, 705, 555);
    addcomd1[4] = button(aF2, QStringLiteral("+2"), 1560, 420, 705, 555, Green);
    addcomd1[5] = button(aF2, QStringLiteral("+3"), 2220, 420, 705, 555, Yellow);
    for (int i = 0; i < 10; ++i) addcomd1[i]->onClick = [this, i] { addcomd1_Click(i); };

    // The checkbox starts ticked (value 1). While it is ticked, a +1/+2/+3 on that side opens the
    // picker in score mode.
    const float checkLeft[2] = {30, 1500};
    for (int s = 0; s < 2; ++s) {
        auto* c = new platform::CheckBox(s == 0 ? aF3 : aF2, QStringLiteral("启用号码打分"));
        c->setGeometryTwips(checkLeft[s], 210, 1395, 195);
        c->setBackColor((s == 0 ? aF3 : aF2)->backColor());
        c->setForeColor(FrameGreen);
        c->setValue(1);
        c->onClick = [this, s] { haomach1_Click(s); };
        haomach1[s] = c;
    }
    // The denumlab labels show the value of each side's last basket, which is kept in lastA and
    // lastB.
    denumlab[0] = new platform::Label(aF3, QStringLiteral("0"));
    denumlab[1] = new platform::Label(aF2, QStringLiteral("0"));
    const float lastLeft[2] = {2400, 0}, lastWidth[2] = {525, 495};
    for (int s = 0; s < 2; ++s) {
        denumlab[s]->setAutoSize(false);
        denumlab[s]->setGeometryTwips(lastLeft[s], 120, lastWidth[s], 285);
        denumlab[s]->setAlignment(platform::Align::Center);
        denumlab[s]->setBackTransparent(false);
        denumlab[s]->setForeColor(Yellow);
        denumlab[s]->setBackColor(s == 0 ? Black : DarkGrey);
    }

    // Foul and time-out frames.
    aF4 = frame(pg, QString(), 0, 1680, 1785, 675);
    aF6 = frame(pg, QString(), 1770, 1680, 1365, 675);
    Frame4 = frame(pg, QString(), 4110, 1680, 1335, 675);
    bF4 = frame(pg, QString(), 5430, 1680, 1875, 675);
    a2[0] = button(aF4, QStringLiteral("④犯规"), 30, 180, 915, 405, Red);
    a2[1] = button(bF4, QStringLiteral("④犯规"), 870, 180, 945, 405, Red);
    for (int s = 0; s < 2; ++s) {
        a2[s]->setForeColor(Yellow);
        a2[s]->setFontSpec(platform::Font{QStringLiteral("黑体"), 11.25f, true, false});
        a2[s]->onClick = [this, s] { a2_Click(s); };
    }
    // The set00 indices mirror set00_Click: 0 and 1 add and take one foul for A, 3 and 2 do the
    // same for B, and 4 and 5 take one time-out from A and B.
    set00[0] = button(aF4, QStringLiteral("＋T"), 1260, 120, 495, 255, Green);
    set00[1] = button(aF4, QStringLiteral("－R"), 1260, 390, 495, 255);
    set00[3] = button(bF4, QStringLiteral("＋U"), 30, 120, 495, 255, Green);
    set00[2] = button(bF4, QStringLiteral("－I"), 30, 390, 495, 255);
    set00[4] = button(aF6, QStringLiteral("－"), 960, 420, 375, 225);
    set00[5] = button(Frame4, QStringLiteral("－"), 0, 420, 375, 225);
    for (int i = 0; i < 6; ++i) set00[i]->onClick = [this, i] { set00_Click(i); };
    flab1[0] = countLabel(aF4, 990, 210);
    flab1[1] = countLabel(bF4, 600, 210);
    puascommd[0] = button(aF6, QStringLiteral("暂停G"), 0, 120, 945, 525, Orange);
    puascommd[1] = button(Frame4, QStringLiteral("暂停H"), 360, 120, 945, 525, Orange);
    for (int s = 0; s < 2; ++s) {
        puascommd[s]->setFontSpec(platform::Font{QStringLiteral("Tahoma"), 10.5f, true, false});
        puascommd[s]->onClick = [this, s] { puascommd_Click(s); };
    }
    plab[0] = countLabel(aF6, 1050, 90);
    plab[1] = countLabel(Frame4, 90, 90);
    // A label lies beneath the buttons of its frame, as on the desktop the program came from:
    // the count reaches into the corner of the correction button.
    set00[4]->zorder(0);
    set00[5]->zorder(0);

    // The score boxes: locked, they only show the scores.
    const float boxLeft[2] = {90, 5475};
    // Any focus that lands on a score box is passed on to OK, so focus never stays in a box.
    for (int s = 0; s < 2; ++s) {
        auto* b = new platform::TextBox(pg, QStringLiteral("0"));
        b->setGeometryTwips(boxLeft[s], 690, 1740, 855);
        b->setLocked(true);
        b->setAlignment(platform::Align::Center);
        b->setFontSpec(platform::Font{QStringLiteral("黑体"), 27.75f, true, false});
        b->setForeColor(Red);
        b->setBackColor(Black);
        b->onGotFocus = [this] { focusTo(OK); };
        txtdata[s] = b;
    }

    // Player pickers.
    for (int s = 0; s < 2; ++s) {
        // Each picker is built hidden. showPicker fills it and shows it.
        auto* f = frame(pg, QString(), s == 0 ? 0 : 4110, 480, 3165, 2025);
        f->setBackColor(ConsoleBack);
        f->setForeColor(Red);
        f->setVisible(false);
        // The options stand alone in a clear, borderless layer of the picker: the option
        // buttons of one container exclude each other, and the lines and the cancel button
        // beside them are no options.
        auto* group = new platform::Frame(f);
        group->setBorder(false);
        group->setBackTransparent(true);
        group->setGeometryTwips(0, 0, 3165, 2025);
        auto& opts = s == 0 ? OA1 : OA2;
        // Options 0–5 stand in the left column at 180 + 240·i, giving tops 180 to 1380. Options
        // 6–11 stand in the right column at the tops listed per side.
        static const float rightTops[2][6] = {{150, 396, 642, 888, 1134, 1380}, {150, 390, 630, 870, 1110, 1350}};
        for (int i = 0; i < 12; ++i) {
            auto* o = new platform::OptionButton(group);
            const float l = i < 6 ? 60 : (s == 0 ? 1650 : 1710);
            const float t = i < 6 ? 180 + 240 * i : rightTops[s][i - 6];
            o->setGeometryTwips(l, t, 1425, 240);
            o->setFontSpec(platform::Font{QStringLiteral("宋体"), 10.5f, true, false});
            // The first five options are red and the other seven are black.
            o->setForeColor(i < 5 ? Red : Black);
            o->setBackColor(ConsoleBack);
            o->onClick = [this, s, i] { s == 0 ? OA1_Click(i) : OA2_Click(i); };
            opts[i] = o;
        }
        auto* v = new platform::Line(f);
        if (s == 0)
            v->setPoints(1560, 90, 1560, 1620);
        else
            v->setPoints(1590, 90, 1590, 1650);
        auto* h = new platform::Line(f);
        h->setPoints(0, 1650, 3120, 1650);
        for (auto* line : {v, h}) {
            line->setBorderColor(QColor(0x80, 0x80, 0x80));
            line->setBorderWidth(2);
        }
        fancommdw[s] = button(f, QStringLiteral("取消"), 1170, 1680, 825, 285);
        fancommdw[s]->onClick = [this, s] { fancommdw_Click(s); };
        (s == 0 ? Fanframe : Fanframe1) = f;
    }

    // Timer3 re-enables score buttons 0–5 three seconds after a click locks them.
    Timer3.setInterval(3000);
    Timer3.onTick = [this] { Timer3_Timer(); };
}

void Fr1::addcomd1_Click(int index) {
    if (index < 0 || index > 9) return;
    auto& m = match();
    // A's +1/+2/+3 raise the score by index+1 and store that value in lastA, which a later
    // score-mode pick credits to the chosen player. For example, index 2 adds 3 and sets lastA to
    // 3.
    if (index <= 2) {
        raise16(m.numa1, index + 1);
        lastA = qint16(index + 1);
        putCaption(denumlab[0], QString::number(lastA));
        if (index == 0) jinfa();
    }
    // With the side's checkbox ticked, the picker opens in score mode. With it unticked, only the
    // team score changes.
    if (index <= 2 && checked(haomach1[0])) {
        if (Fanframe) Fanframe->setCaption(ScoreMode);
        fanframeshow();
    } else if (index >= 3 && index <= 5 && checked(haomach1[1])) {
        if (Fanframe1) Fanframe1->setCaption(ScoreMode);
        fanframe1show();
    }
    if (index >= 3 && index <= 5) {
        raise16(m.numb1, index - 2);
        lastB = qint16(index - 2);
        putCaption(denumlab[1], QString::number(lastB));
        if (index == 3) jinfa();
    }
    // Buttons 6–9 change the score by one but leave lastA, lastB and denumlab untouched.
    switch (index) {
        case 8: raise16(m.numa1, 1); break;
        case 9: raise16(m.numb1, 1); break;
        case 6: lower0(m.numb1); break;
        case 7: lower0(m.numa1); break;
        default: break;
    }
    // A scoring button stays disabled until Timer3 fires, so a second tap within three seconds
    // adds nothing.
    if (index <= 5) {
        putEnabled(addcomd1[index], false);
        Timer3.setEnabled(true);
    }
    datanum();
    if (index >= 6) {
        // The pairs are 8 with 7 for A and 9 with 6 for B. The pressed correction button is
        // recoloured and its partner on the same side is reset to black and white.
        const int partner = index == 8 ? 7 : index == 7 ? 8 : index == 9 ? 6 : 9;
        colours(addcomd1[index], QColor(0xE0, 0xE0, 0xE0), Red);
        colours(addcomd1[partner], Black, White);
    }
    focusTo(OK);
}

// Timer3 acts once per lock: it re-enables the six scoring buttons and then stops itself.
void Fr1::Timer3_Timer() {
    for (int i = 0; i < 6; ++i) putEnabled(addcomd1[i], true);
    Timer3.setEnabled(false);
}

// Fills a side's picker with the rows in use on the scoreboard and shows it over the
// shot-clock buttons; the picker stays hidden while row 0 is empty.
void Fr1::showPicker(int side) {
    const auto& m = match();
    auto& options = side == 0 ? OA1 : OA2;
    const auto& numbers = side == 0 ? m.playnoA : m.playnoB;
    const auto& names = side == 0 ? m.playnameA : m.playnameB;
    for (int i = 0; i < 12; ++i) {
        auto* o = options[i];
        if (!o) continue;
        o->setCaption(QString());
        o->setVisible(false);
        // Option i is offered only while scoreboard number label i is shown. Its text is built
        // from slot i's shirt number and name.
        if (shown((side == 0 ? scoreboard->alab : scoreboard->blab)[i])) {
            o->setCaption(shirtText(numbers[i]) + QStringLiteral(" ") + names[i]);
            o->setVisible(true);
        }
    }
    // While a picker is open, the side's shot button moves down to top 230. pick and the cancel
    // button put it back at 90.
    if (in14[side]) in14[side]->setTop(230);
    auto* frame = side == 0 ? Fanframe : Fanframe1;
    if (!frame) return;
    frame->setGeometryTwips(side == 0 ? 0 : 4110, 480, 3165, 2025);
    frame->zorder(0);
    if (options[0] && !options[0]->caption().isEmpty()) frame->setVisible(true);
}

void Fr1::fanframeshow() { showPicker(0); }
void Fr1::fanframe1show() { showPicker(1); }

namespace {
// The pick of one side: player i gets the foul or the last basket, by the picker's mode.
struct PickSide {
    platform::Frame* picker;
    std::array<platform::OptionButton*, 12>& options;
    std::array<qint16, 12>& fouls;
    std::array<qint16, 12>& points;
    qint16 last;
    display::FoulBoxes* boxes;  // row i of the scoreboard, null for an index outside the rows
    qint16& teamFouls;
    platform::PushButton* shotButton;
};
}  // namespace

// A foul adds one to the player's fouls and to the team's, fills the player's boxes and sounds. A
// score adds the last basket value, refreshes the scores and sounds only for 2 or 3. Either way
// the option is unticked, so the same player can be picked again, and the picker hides.
static void pick(Fr1& f, PickSide s, int i) {
    if (i < 0 || i > 11) return;
    const QString mode = s.picker ? s.picker->caption() : QString();
    const bool foul = mode == FoulMode;
    if (foul) raise16(s.fouls[i], 1);
    if (mode == ScoreMode) {
        raise16(s.points[i], s.last);
        f.datanum();
        if (s.last > 1) f.fansound();
    }
    if (foul) {
        if (s.boxes)
            for (int j = 0; j < s.fouls[i] && j < 5; ++j)
                if ((*s.boxes)[j]) (*s.boxes)[j]->setFilled(true);
        raise16(s.teamFouls, 1);
        f.showfan();
        f.fansound();
    }
    if (s.shotButton) s.shotButton->setTop(90);
    focusTo(f.OK);
    if (s.options[i]) s.options[i]->setValue(false);
    putShown(s.picker, false);
}

void Fr1::OA1_Click(int index) {
    auto& m = match();
    // The boxes pointer is null for an index outside 0–11, and pick returns for such an index
    // before using it.
    display::FoulBoxes* boxes = index >= 0 && index < 12 ? &scoreboard->a[index] : nullptr;
    pick(*this, {Fanframe, OA1, m.playfoulA, m.playpointA, lastA, boxes, m.allfan1, in14[0]}, index);
}

void Fr1::OA2_Click(int index) {
    auto& m = match();
    display::FoulBoxes* boxes = index >= 0 && index < 12 ? &scoreboard->b[index] : nullptr;
    pick(*this, {Fanframe1, OA2, m.playfoulB, m.playpointB, lastB, boxes, m.allfan2, in14[1]}, index);
}

// Cancel hides the side's picker and returns its shot button to top 90 without touching any count.
// An index other than 0 or 1 only moves focus.
void Fr1::fancommdw_Click(int index) {
    if (index == 0) {
        putShown(Fanframe, false);
        if (in14[0]) in14[0]->setTop(90);
    } else if (index == 1) {
        putShown(Fanframe1, false);
        if (in14[1]) in14[1]->setTop(90);
    }
    focusTo(OK);
}

// Only moves focus. The checkbox's value is read at scoring time by addcomd1_Click.
void Fr1::haomach1_Click(int) { focusTo(OK); }

void Fr1::puascommd_Click(int index) {
    if (index != 0 && index != 1) return;
    auto& m = match();
    // Each side's time-out raises its own count and runs that side's label click.
    if (index == 0) {
        raise16(m.puasea, 1);
        leftlab_Click();
    } else {
        raise16(m.puaseb, 1);
        rightlab_Click();
    }
    showpuase();
    // When OK's caption reads 暂停, the time-out presses OK itself.
    if (OK && OK->caption() == QStringLiteral("暂停")) {
        Timer10.setEnabled(true);  // the pause below plays no whistle
        OK_Click();
    }
    pausesoundset();
    focusTo(OK);
}

void Fr1::a2_Click(int index) {
    if (index == 0) {
        if (Fanframe) Fanframe->setCaption(FoulMode);
        // While the side's row 0 is hidden and the roster shows nobody, the foul goes straight to
        // the team count through set00 (0 for A, 3 for B) with no player picked.
        if (shown(scoreboard->alab[0]))
            fanframeshow();
        else
            set00_Click(0);
    } else if (index == 1) {
        if (Fanframe1) Fanframe1->setCaption(FoulMode);
        if (shown(scoreboard->blab[0]))
            fanframe1show();
        else
            set00_Click(3);
    }
    focusTo(OK);
}

void Fr1::set00_Click(int index) {
    auto& m = match();
    switch (index) {
        case 0: raise16(m.allfan1, 1); break;
        case 1: lower0(m.allfan1); break;
        case 2: lower0(m.allfan2); break;
        case 3: raise16(m.allfan2, 1); break;
        case 4: lower0(m.puasea); break;
        case 5: lower0(m.puaseb); break;
        // Any index outside 0–5 returns before anything is refreshed. A valid index refreshes both
        // the foul and the time-out counters.
        default: return;
    }
    showfan();
    showpuase();
    focusTo(OK);
}

}  // namespace console
