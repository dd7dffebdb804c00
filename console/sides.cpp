// Sides and possession: the arrow, and the swap of the two teams' data.
#include "Fr1.h"
#include "common/numbers.h"
#include "console/matchpage.h"
#include "platform/colours.h"

#include <utility>

namespace console {

using namespace page;
using namespace platform::colour;

namespace {

platform::Label* arrow(QWidget* parent, const QString& text, float l, float w) {
    auto* lab = new platform::Label(parent, text);
    lab->setAutoSize(false);
    lab->setGeometryTwips(l, 270, w, 465);
    lab->setAlignment(platform::Align::Center);
    lab->setFontSpec(platform::Font{QStringLiteral("黑体"), 24, true, false});
    lab->setBackTransparent(false);
    lab->setForeColor(Violet);
    lab->setBackColor(White);
    return lab;
}

// A jersey number crosses as its 16-bit value in plain digits ("05" arrives as "5"). A text
// that is no such number (an empty one included) crosses as it is, so a slot without a
// number stays out of use.
QString crossNumber(const QString& no) {
    const auto v = common::readInt16(no);
    return v ? QString::number(*v) : no;
}

// Lights the console's arrow of side 0 (left) or 1 (right), or none for -1, and shows the
// scoreboard's arrow of that side alone.
void lightArrow(Fr1& f, int side) {
    const std::array<platform::Label*, 2> arrows{f.leftlab, f.rightlab};
    for (int i = 0; i < 2; ++i) {
        const bool lit = i == side;
        colours(arrows[i], lit ? White : Black, lit ? Red : White);
        putShown(f.scoreboard->vslab[1 + i], lit);
    }
}
}  // namespace

void Fr1::buildSides() {
    QWidget* pg = F2 ? static_cast<QWidget*>(F2) : static_cast<QWidget*>(this);
    F6 = frame(pg, QString(), 0, 570, 7305, 1065);
    F6->setBorder(false);
    F6->setBackColor(Purple);
    F6->zorder(1);  // a background band: the score boxes stand on it
    leftlab = arrow(F6, QStringLiteral("<<"), 2340, 705);
    rightlab = arrow(F6, QStringLiteral(">>"), 4170, 735);
    // A click is a left-button release over the arrow; a press dragged off it is none.
    auto clicked = [](const platform::Label* l, const platform::MouseArgs& a) {
        return a.button == platform::LeftButton && a.x >= 0 && a.y >= 0 && a.x < l->width() && a.y < l->height();
    };
    leftlab->onMouseUp = [this, clicked](const platform::MouseArgs& a) {
        if (clicked(leftlab, a)) leftlab_Click();
    };
    rightlab->onMouseUp = [this, clicked](const platform::MouseArgs& a) {
        if (clicked(rightlab, a)) rightlab_Click();
    };
    const char* keys[3] = {"J", "K", "L"};
    const float keyPos[3][2] = {{1920, 390}, {3420, -15}, {4920, 360}};
    for (int i = 0; i < 3; ++i) {
        auto* k = new platform::Label(F6, QString::fromLatin1(keys[i]));
        k->moveTwips(keyPos[i][0], keyPos[i][1]);
        k->setForeColor(White);
        keylab[i] = k;
    }

    ballxaohuncommd = button(pg, QStringLiteral("交换场地  P"), 2970, 90, 1335, 405, Purple);
    ballxaohuncommd->setForeColor(White);
    ballxaohuncommd->setFontBold(true);
    ballxaohuncommd->onClick = [this] { ballxaohuncommd_Click(); };
}

void Fr1::leftlab_Click() { lightArrow(*this, 0); }
void Fr1::rightlab_Click() { lightArrow(*this, 1); }
void Fr1::visblelab() { lightArrow(*this, -1); }

void Fr1::ballxaohun() {
    auto& m = match();
    for (int i = 0; i < 12; ++i) {
        const QString toB = crossNumber(m.playnoA[i]);
        m.playnoA[i] = crossNumber(m.playnoB[i]);
        m.playnoB[i] = toB;
        std::swap(m.playnameA[i], m.playnameB[i]);
        std::swap(m.playfoulA[i], m.playfoulB[i]);
        std::swap(m.playpointA[i], m.playpointB[i]);
    }
    std::swap(m.numa1, m.numb1);
    std::swap(m.ballxao1, m.ballxao2);
    std::swap(m.ballname1, m.ballname2);
    std::swap(m.puasea, m.puaseb);
    std::swap(m.allfan1, m.allfan2);
    if (denumlab[0] && denumlab[1]) {
        const QString left = denumlab[0]->caption();
        denumlab[0]->setCaption(denumlab[1]->caption());
        denumlab[1]->setCaption(left);
    }

    if (shown(scoreboard->vslab[1]))
        rightlab_Click();
    else if (shown(scoreboard->vslab[2]))
        leftlab_Click();

    ballnashow();
    datanum();
    showpuase();
    showfan();
    datanum1();
    showBothRosters();
    focusTo(OK);
}

void Fr1::ballxaohuncommd_Click() { ballxaohun(); }

}  // namespace console
