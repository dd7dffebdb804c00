// The scoreboard window and its elements.
#include "main.h"

#include <QLocale>
#include <QRegularExpression>

#include "common/twips.h"
#include "console/matchstate.h"
#include "display/frset.h"
#include "platform/colours.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "steps.h"

namespace display {

using namespace platform::colour;

namespace {
const QString kHei = QStringLiteral("黑体");
const QString kSong = QStringLiteral("宋体");
const QString kDigital = QStringLiteral("DS-Digital");

// Builds a label on a transparent background with the given font and colour, centred unless told
// otherwise; every caption element of the board is made this way.
platform::Label* label(QWidget* parent, const QString& caption, const QString& face, float size, bool bold,
                       const QColor& colour, bool centred = true, bool underline = false) {
    auto* l = new platform::Label(parent, caption);
    l->setFontSpec(platform::Font{face, size, bold, underline});
    l->setForeColor(colour);
    l->setBackTransparent(true);
    if (centred) l->setAlignment(platform::Align::Center);
    return l;
}

platform::Shape* frameShape(QWidget* parent, int px) {
    auto* s = new platform::Shape(parent);
    s->setBorderColor(Green);
    s->setBorderWidth(px);
    return s;
}

platform::Line* frameLine(QWidget* parent) {
    auto* l = new platform::Line(parent);
    l->setBorderColor(Green);
    l->setBorderWidth(2);
    return l;
}

// A foul mark starts outlined only: its red fill shows only once it is set filled, and clearSide
// sets it back to unfilled. At 165 twips wide plus a 15-twip gap, the marks in a row step 180
// twips.
platform::Shape* foulBox(QWidget* parent) {
    auto* s = new platform::Shape(parent);
    s->setBorderColor(Green);
    s->setBorderWidth(2);
    s->setFillColor(Red);
    s->setFilled(false);
    s->setGeometryTwips(0, 0, 165, 195);
    return s;
}

// The long time of the locale without a time-zone name: the desktop's long time has none.
// Some locales put the zone in brackets ("H:mm:ss (t)"); the brackets go with it.
QString longTime(const QLocale& loc, const QTime& t) {
    // Removes the zone field together with the whitespace before it, in any of three forms:
    // bracketed "(t)", bracketed "[t]", or a bare run of t. For example, "H:mm:ss t" becomes
    // "H:mm:ss", and trimmed() drops any blank left at the ends.
    QString fmt = loc.timeFormat(QLocale::LongFormat);
    fmt.remove(QRegularExpression(QStringLiteral("\\s*(\\(t+\\)|\\[t+\\]|\\bt+\\b)")));
    return loc.toString(t, fmt.trimmed());
}
}  // namespace

QString dateTimeText(const QDateTime& now, const QLocale& loc) {
    QString text = loc.toString(now.date(), QLocale::ShortFormat);
    const QTime t = now.time();
    // Only the exact second 00:00:00 drops the time; 00:00:01 already gets the date and the time.
    if (t.hour() != 0 || t.minute() != 0 || t.second() != 0) text += QLatin1Char(' ') + longTime(loc, t);
    return text;
}

main::main(ConsoleLink* console) : Timer1(1000), console_(console) {
    setCaption(QStringLiteral("Trevasco"));
    setBorder(platform::Border::None);
    setShowInTaskbar(false);
    setBackColor(Black);
    moveTwips(7755, 4590, 9315, 6810);

    // The samples lie on the window's own surface, under the drawing area, never seen.
    const std::array<std::pair<QString, platform::Font>, 8> samples{{
        {QStringLiteral("00"), {kSong, 14.25f, true, false}},
        {QStringLiteral("队员队员"), {kSong, 10.5f, false, false}},
        {QStringLiteral("00"), {kSong, 14.25f, true, false}},
        {QStringLiteral("主裁判:裁判裁判"), {kSong, 10.5f, true, false}},
        {QStringLiteral("篮球社团队队"), {kSong, 10.5f, true, false}},
        {QStringLiteral("欢迎使用2016Trevasco"), {kSong, 23.25f, true, false}},
        {QStringLiteral("02:00"), {kDigital, 42.0f, true, false}},
        {QStringLiteral("000"), {kHei, 36.0f, true, false}},
    }};
    // zlab[0] stays null, so sample i takes entry i-1. The samples are made before F22, so the
    // drawing area covers them; fits read their fonts and sizes.
    for (int i = 1; i <= 8; ++i) {
        zlab[i] = new platform::Label(this, samples[i - 1].first);
        zlab[i]->setFontSpec(samples[i - 1].second);
        zlab[i]->setVisible(false);
    }

    // The design drawing area, 8640 by 4800 twips. The first arrange call below places everything
    // over it.
    F22 = new platform::Frame(this);
    F22->setBorder(false);
    F22->setBackColor(DarkGrey);
    F22->setGeometryTwips(0, 0, 8640, 4800);

    // Frame lines first, so every text is drawn over them.
    S00 = frameShape(F22, 2);
    S01 = frameShape(F22, 2);
    S02 = frameShape(F22, 2);
    S04 = frameShape(F22, 1);
    // S04 gets only its 30-twip height here; arrange gives it its width and position.
    S04->setGeometryTwips(0, 0, 0, 30);
    S03 = frameLine(F22);
    L1[0] = frameLine(F22);
    L1[1] = frameLine(F22);
    L2[1] = frameLine(F22);
    // Only x1 of L2[1] is set here; arrange sets its x2 and both y values.
    L2[1]->setPoints(30, 0, 0, 0);

    F33 = new platform::Frame(F22);
    F33->setBorder(false);
    F33->setBackColor(Black);

    balltile = label(F22, QStringLiteral("2015Trevasco"), kHei, 23.25f, true, LightBlue, true, true);
    ballnamelab[0] = label(F33, QStringLiteral("篮球社团A队"), kHei, 18, true, Red);
    ballnamelab[1] = label(F33, QStringLiteral("篮球社团B队"), kHei, 18, true, Red);
    vslab[0] = label(F33, QStringLiteral("VS"), kHei, 27.75f, true, Yellow);
    dlabname[0] = label(F22, QStringLiteral("主教练:"), kSong, 10.5f, true, LightBlue, false);
    dlabname[1] = label(F22, QStringLiteral("主教练:"), kSong, 10.5f, true, LightBlue, false);
    dlabname[2] = label(F22, QStringLiteral("主裁判:"), kSong, 10.5f, true, Yellow, false);
    dlabname[3] = label(F22, QStringLiteral("副裁判:"), kSong, 10.5f, true, Yellow, false);
    // Only these two keep a fixed left; arrange sets the left of dlabname[1] and [3].
    dlabname[0]->setLeft(90);
    dlabname[2]->setLeft(90);

    datalab[0] = label(F22, QStringLiteral("100"), kHei, 36, true, Red);
    datalab[1] = label(F22, QStringLiteral("100"), kHei, 36, true, Red);
    timelab = label(F22, QStringLiteral("12:00"), kDigital, 42, true, Red);
    lab[6] = label(F22, QStringLiteral("【第一节】"), kHei, 14.25f, true, Green);
    lab[0] = label(F22, QStringLiteral("暂停"), kSong, 21.75f, true, Green);
    lab[1] = label(F22, QStringLiteral("犯规"), kSong, 21.75f, true, Red);
    lab[2] = label(F22, QStringLiteral("0"), kHei, 30, true, Green);
    lab[3] = label(F22, QStringLiteral("0"), kHei, 30, true, Green);
    lab[4] = label(F22, QStringLiteral("0"), kHei, 30, true, Red);
    lab[5] = label(F22, QStringLiteral("0"), kHei, 30, true, Red);
    lab24 = label(F22, QStringLiteral("24"), kDigital, 26.25f, true, Red);
    vslab[1] = label(F22, QStringLiteral("<<"), kHei, 21.75f, true, Yellow);
    vslab[2] = label(F22, QStringLiteral(">>"), kHei, 21.75f, true, Yellow);
    vslab[1]->setVisible(false);
    vslab[2]->setVisible(false);
    nowtimelab = label(F22, QStringLiteral("20150101"), kSong, 12.75f, true, Green);

    // The first five rows (k 0 to 4) get red numbers and yellow names, the rest green numbers and
    // red names. The numbers run "01" to "12".
    for (int k = 0; k < 12; ++k) {
        const bool first = k < 5;
        const QString no = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("队员%1").arg(k + 1);
        alab[k] = label(F22, no, kSong, 14.25f, true, first ? Red : Green);
        blab[k] = label(F22, no, kSong, 14.25f, true, first ? Red : Green);
        na[k] = label(F22, name, kSong, 10.5f, false, first ? Yellow : Red, false);
        nb[k] = label(F22, name, kSong, 10.5f, false, first ? Yellow : Red, false);
        nlaba[k] = label(F22, QStringLiteral("0"), kSong, 14.25f, true, first ? Red : Yellow, false);
        nlabb[k] = label(F22, QStringLiteral("0"), kSong, 14.25f, true, first ? Red : Yellow, false);
    }
    // Row 0 has its five boxes from the start, the other rows only box 0 until frunset.
    for (int k = 0; k < 12; ++k) {
        const int count = k == 0 ? 5 : 1;
        for (int i = 0; i < count; ++i) {
            a[k][i] = foulBox(F22);
            b[k][i] = foulBox(F22);
        }
    }

    // The roster covers stay hidden until noframe places and shows them.
    for (int i = 0; i < 2; ++i) {
        noframe1[i] = new platform::Frame(F22);
        noframe1[i]->setBorder(false);
        noframe1[i]->setBackColor(Black);
        noframe1[i]->setVisible(false);
    }

    // The arrangement before the first pass: the design sizes over the design drawing area.
    arrange(F22->width(), F22->height(), false);
    // Spaces the five marks of row 0 180 twips apart, matching the gap frunset leaves between the
    // marks it creates.
    for (int i = 1; i < 5; ++i) {
        a[0][i]->setLeft(a[0][i - 1]->left() + 180);
        b[0][i]->setLeft(b[0][i - 1]->left() + 180);
    }
    // The covers were made before the foul marks, so they must be raised again to stay above them.
    raiseCovers();

    // Load handler.
    F22->setGeometryTwips(F22->left(), F22->top(), 768 * platform::twipsPerPixelX(), 448 * platform::twipsPerPixelY());
    F22->setBackColor(backColor());
    frunset();
    showDateTime();
    platform::makeTopmost(this);
    if (console_) console_->setSizeText(sizeText());

    // The date label is filled once above, so it is not blank for the first second; after that
    // each tick of Timer1 refreshes it.
    Timer1.onTick = [this] { showDateTime(); };
    Timer1.setEnabled(true);
    // Each resize runs layout, which fits F22 to the window and arranges with fonts fitted.
    onResize = [this] { layout(); };
    wireDrag();
}

// The QPointer yields null once the dialog is gone, and deleting null does nothing.
main::~main() { delete frset_.data(); }

void main::raiseCovers() {
    for (auto* c : noframe1) c->raise();
}

void main::lineColour(const QColor& c) {
    L2[1]->setBorderColor(c);
    S00->setBorderColor(c);
    S01->setBorderColor(c);
    S02->setBorderColor(c);
    S03->setBorderColor(c);
    S04->setBorderColor(c);
    L1[0]->setBorderColor(c);
    L1[1]->setBorderColor(c);
}

void main::l2setred() { lineColour(Red); }
void main::l2setwr() { lineColour(Green); }

// The outer loop fills one column i across every row before moving to column i+1, so row[i-1]
// already exists when row[i] is made. A second call finds every mark present and creates nothing.
void main::frunset() {
    for (int i = 1; i <= 4; ++i) {
        for (auto* side : {&a, &b}) {
            for (int k = 1; k < 12; ++k) {
                FoulBoxes& row = (*side)[k];
                if (row[i] || !row[0] || !row[i - 1]) continue;  // exists already: left as it is
                platform::Shape* src = row[0];
                // Each new mark copies the style and geometry of row[0], then moves to the right
                // of the previous mark. It is built hidden and shown only once it is in place.
                auto* s = new platform::Shape(F22);
                s->setVisible(false);
                s->setBorderColor(src->borderColor());
                s->setBorderWidth(src->borderWidth());
                s->setFillColor(src->fillColor());
                s->setFilled(src->filled());
                s->setGeometryTwips(src->left(), src->top(), src->width(), src->height());
                // With row[i-1] at left 100 and width 165, the new mark goes to 100 + 165 + 15 =
                // 280.
                s->setLeft(row[i - 1]->left() + row[i - 1]->width() + 15);
                s->setVisible(true);
                row[i] = s;
            }
        }
    }
    raiseCovers();
}

// Hides and resets one side's roster. Numbers become k with two digits, so row 0 reads "00"; names
// become empty and points "0". Every existing mark is hidden and unfilled, and null marks are
// skipped.
void main::clearSide(std::array<platform::Label*, 12>& no, std::array<platform::Label*, 12>& name,
                     std::array<platform::Label*, 12>& points, std::array<FoulBoxes, 12>& boxes) {
    for (int k = 0; k < 12; ++k) {
        no[k]->setCaption(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        no[k]->setVisible(false);
        name[k]->setCaption(QString());
        name[k]->setVisible(false);
        points[k]->setCaption(QStringLiteral("0"));
        points[k]->setVisible(false);
    }
    for (auto& row : boxes)
        for (auto* box : row)
            if (box) {
                box->setVisible(false);
                box->setFilled(false);
            }
}

void main::clelist() {
    const auto& m = console::match();
    // Only a side whose list flag is set in the match state is cleared.
    if (m.listA) clearSide(alab, na, nlaba, a);
    if (m.listB) clearSide(blab, nb, nlabb, b);
}

// Cover 0 spans from the left edge to 20 twips short of L1[0], starting 15 twips under L2[1]. Its
// height equals the bottom of S00. Cover 1 starts 10 twips right of L1[1] at the same top, and is
// 100 twips wider and 40 twips taller.
void main::noframe() {
    auto* c0 = noframe1[0];
    auto* c1 = noframe1[1];
    steps::left(c0, 0);
    steps::top(c0, double(L2[1]->y1()) + 15);
    steps::width(c0, double(L1[0]->x1()) - 20);
    steps::height(c0, double(S00->top()) + S00->height());
    c0->setVisible(true);
    steps::width(c1, double(c0->width()) + 100);
    steps::height(c1, double(c0->height()) + 40);
    steps::left(c1, double(L1[1]->x1()) + 10);
    steps::top(c1, c0->top());
    c1->setVisible(true);
    raiseCovers();
}

QString main::sizeText() const {
    // Rounds down: 11525 twips at 15 twips per pixel gives 768, not 769.
    const int w = common::toPxFloor(F22->width(), platform::twipsPerPixelX());
    const int h = common::toPxFloor(F22->height(), platform::twipsPerPixelY());
    return QStringLiteral("长=%1 宽=%2").arg(w).arg(h);
}

void main::showDateTime() {
    // An empty clock function falls back to the current time instead of being called.
    const QDateTime now = clock ? clock() : QDateTime::currentDateTime();
    nowtimelab->setCaption(dateTimeText(now, QLocale::system()));
}

}  // namespace display
