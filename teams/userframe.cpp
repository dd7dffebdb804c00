// The player-list editor.
#include "teams/userframe.h"

#include <QApplication>
#include <QPalette>

#include "common/blanks.h"
#include "common/numbers.h"
#include "console/Fr1.h"
#include "platform/services.h"
#include "teams/boxes.h"

namespace teams {

namespace {
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);

bool filled(const platform::TextBox* no, const platform::TextBox* name) {
    return common::isFilledSlot(no->text(), name->text());
}
}  // namespace

userframe::userframe(console::Fr1& console) : platform::Window(&console), console_(console) {
    setCaption(QStringLiteral("队员列表"));
    setBorder(platform::Border::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    moveTwips(console.left() + 2400, console.top() + 150, 3615, 4530);

    lab1_0 = new platform::Label(this, QStringLiteral("球队名称:"));
    lab1_0->moveTwips(60, 90);
    T1 = new platform::TextBox(this);
    T1->setGeometryTwips(900, 45, 2655, 300);
    T1->setAlignment(platform::Align::Center);

    F1 = new platform::Frame(this);
    F1->setGeometryTwips(30, 420, 2340, 3525);
    F1->setBackColor(backColor());
    Label3 = new platform::Label(F1, QStringLiteral("号码  姓名 上场 得分 犯规"));
    Label3->moveTwips(30, 75);
    for (int i = 0; i < 12; ++i) {
        const float top = 300 + 262 * i;
        auto box = [&](float left, float width) {
            auto* t = new platform::TextBox(F1);
            t->setGeometryTwips(left, top, width, 255);
            t->setAlignment(platform::Align::Center);
            return t;
        };
        ntxt1[i] = box(45, 285);
        ntxt1[i]->setMaxLength(2);
        digitFilter(ntxt1[i]);
        Tex[i] = box(360, 810);
        dropBar(Tex[i]);
        Ch1[i] = new platform::CheckBox(F1);
        Ch1[i]->setGeometryTwips(1200, top, 240, 255);
        Ch1[i]->setBackColor(backColor());
        Ch1[i]->onClick = [this, i] { Ch1_Click(i); };
        ntxt2[i] = box(1500, 300);
        ntxt3[i] = box(1950, 300);
        for (auto* t : {ntxt2[i], ntxt3[i]}) {
            t->setMaxLength(2);
            digitFilter(t);
            zeroWhenLeftEmpty(t);
        }
    }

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
    for (int i = 0; i < 12; ++i)
        for (auto* t : {ntxt1[i], Tex[i], ntxt2[i], ntxt3[i]}) t->setText(QString());

    auto& m = console::match();
    auto fillSide = [this](const QString& name, const QString& coach, const std::array<QString, 12>& no,
                           const std::array<QString, 12>& player, const std::array<qint16, 12>& points,
                           const std::array<qint16, 12>& fouls) {
        T1->setText(name);
        T2->setText(coach);
        int r = 0;
        for (int k = 0; k < 12; ++k) {
            if (common::trimBlanks(player[k]).isEmpty()) continue;
            ntxt1[r]->setText(console::Fr1::shirtText(no[k]));  // as the scoreboard shows it
            Tex[r]->setText(player[k]);
            ntxt2[r]->setText(QString::number(points[k]));
            ntxt3[r]->setText(QString::number(fouls[k]));
            if (r < 5) Ch1[r]->setValue(1);
            ++r;
        }
    };
    if (m.listA) fillSide(m.ballname1, m.ballxao1, m.playnoA, m.playnameA, m.playpointA, m.playfoulA);
    if (m.listB) fillSide(m.ballname2, m.ballxao2, m.playnoB, m.playnameB, m.playpointB, m.playfoulB);

    substitution_ = m.subA || m.subB;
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
    const QColor back = marked ? kSilver : pal.color(QPalette::Base);
    for (auto* t : {ntxt1[i], Tex[i], ntxt2[i], ntxt3[i]}) t->setBackColor(back);
    Tex[i]->setForeColor(marked ? kRed : pal.color(QPalette::Text));
}

void userframe::Ch1_Click(int i) { rowColours(i, Ch1[i]->value() == 1); }

void userframe::allclecommd_Click() {
    if (platform::messageBox(this, QStringLiteral("是否清空所有数据（含队员号码、队员姓名、 得分 与 犯规次数）"),
                             platform::Buttons::YesNo, platform::Icon::None, QStringLiteral("温馨提示")) !=
        platform::Answer::Yes)
        return;
    for (int i = 0; i < 12; ++i) {
        ntxt1[i]->setText(QString());
        Tex[i]->setText(QString());
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
        Ch1[i]->setValue(0);
    }
}

void userframe::cleanumcommd_Click() {
    if (platform::messageBox(this, QStringLiteral("是否清空数据（含 得分 与 犯规次数）"), platform::Buttons::YesNo,
                             platform::Icon::None, QStringLiteral("温馨提示")) != platform::Answer::Yes)
        return;
    for (int i = 0; i < 12; ++i) {
        ntxt2[i]->setText(QStringLiteral("0"));
        ntxt3[i]->setText(QStringLiteral("0"));
    }
}

void userframe::asavecommd_Click() {
    for (int i = 0; i < 12; ++i)
        if (Ch1[i]->value() == 1 && !filled(ntxt1[i], Tex[i])) Ch1[i]->setValue(0);
    int n = 0;
    for (auto* c : Ch1) n += c->value() == 1;

    auto& m = console::match();
    auto clearSide = [](std::array<QString, 12>& no, std::array<QString, 12>& name, std::array<qint16, 12>& fouls,
                        std::array<qint16, 12>& points) {
        no.fill(QString());
        name.fill(QString());
        fouls.fill(0);
        points.fill(0);
    };
    if (m.listA) {
        clearSide(m.playnoA, m.playnameA, m.playfoulA, m.playpointA);
        m.ballname1 = common::trimBlanks(T1->text());
        m.ballxao1 = common::trimBlanks(T2->text());
    }
    if (m.listB) {
        clearSide(m.playnoB, m.playnameB, m.playfoulB, m.playpointB);
        m.ballname2 = common::trimBlanks(T1->text());
        m.ballxao2 = common::trimBlanks(T2->text());
    }

    int j = 0, k = n;
    for (int i = 0; i < 12; ++i) {
        if (!filled(ntxt1[i], Tex[i])) continue;
        const bool marked = Ch1[i]->value() == 1;
        const int slot = marked ? j++ : k++;
        // Marked rows keep whole counts only; the others round to the nearest.
        auto count = [&](const QString& t) -> qint16 {
            return (marked ? common::readInt16Floor(t) : common::readInt16(t)).value_or(0);
        };
        auto store = [&](std::array<QString, 12>& no, std::array<QString, 12>& name, std::array<qint16, 12>& fouls,
                         std::array<qint16, 12>& points) {
            no[slot] = storedNumber(ntxt1[i]->text());
            name[slot] = common::trimBlanks(Tex[i]->text());
            points[slot] = count(ntxt2[i]->text());
            fouls[slot] = count(ntxt3[i]->text());
        };
        if (m.listA) store(m.playnoA, m.playnameA, m.playfoulA, m.playpointA);
        if (m.listB) store(m.playnoB, m.playnameB, m.playfoulB, m.playpointB);
    }

    console_.showballset();
    console_.Timer9.setEnabled(true);
    closeForm();
}

void userframe::cancelcommd_Click() { closeForm(); }

void userframe::closeForm() {
    closed();
    hide();
}

void userframe::closed() {
    if (closed_) return;
    closed_ = true;
    // Every close ends substitution mode, so the next "球员信息" opens in normal mode.
    auto& m = console::match();
    m.subA = false;
    m.subB = false;
}

}  // namespace teams
