// The faces the program names, drawn by installed stand-ins whatever the desktop's language.
// This suite runs twice: under the C locale and under a Chinese desktop's (LANG=zh_CN.UTF-8),
// where Qt lists families by their Chinese names.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>

#include "platform/controls.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/testenv.h"

using namespace platform;

namespace {

bool chineseDesktop() { return qEnvironmentVariable("LC_ALL", qEnvironmentVariable("LANG")).startsWith("zh"); }

// The run sees the language it is meant to: otherwise the other checks prove nothing about it.
TEST(Faces, FamiliesAreListedInTheDesktopsLanguage) {
    TestEnv env;
    const QStringList fams = QFontDatabase::families();
    if (chineseDesktop()) {
        EXPECT_TRUE(fams.contains(QStringLiteral("文泉驿正黑")));
        EXPECT_FALSE(fams.contains(QStringLiteral("WenQuanYi Zen Hei")));
    } else {
        EXPECT_TRUE(fams.contains(QStringLiteral("WenQuanYi Zen Hei")));
    }
}

struct StandInCase {
    const char* name;    // as the program names it
    const char* family;  // the installed face that draws it, by its English name
};
void PrintTo(const StandInCase& c, std::ostream* os) { *os << c.name << " -> " << c.family; }

class StandIn : public ::testing::TestWithParam<StandInCase> {};

TEST_P(StandIn, DrawnByTheSameFaceInEveryLanguage) {
    TestEnv env;
    const QString family = listedFamily(QString::fromUtf8(GetParam().family));
    ASSERT_FALSE(family.isEmpty()) << GetParam().family << " is not installed";
    const QString name = QString::fromUtf8(GetParam().name);
    EXPECT_EQ(installedFamily(name), family);
    EXPECT_TRUE(isStandIn(name));
    // Qt draws the font of that name in that face.
    const QFontInfo drawn(qtFont(Font{name, 12, true, false}));
    EXPECT_EQ(drawn.family(), family);
}

INSTANTIATE_TEST_SUITE_P(Faces, StandIn,
                         ::testing::Values(StandInCase{"黑体", "Noto Sans CJK SC"},
                                           StandInCase{"宋体", "AR PL UMing CN"}, StandInCase{"Tahoma", "DejaVu Sans"},
                                           StandInCase{"DS-Digital", "DSEG7 Classic"}),
                         [](const auto& info) {
                             const std::string n = info.param.name;
                             return n == "黑体"         ? std::string("Hei")
                                    : n == "宋体"       ? std::string("Song")
                                    : n == "DS-Digital" ? std::string("DSDigital")
                                                        : n;
                         });

// A fallback is found by the name the list gives, in whichever language Qt lists it.
struct NameCase {
    const char* what;
    const char* name;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

class FamilyName : public ::testing::TestWithParam<NameCase> {};

TEST_P(FamilyName, FindsTheFaceUnderAnyOfItsNames) {
    TestEnv env;
    const QString found = firstListed({QStringLiteral("No Such Face"), QString::fromUtf8(GetParam().name)});
    ASSERT_FALSE(found.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(found)) << found.toStdString();
    const QFontInfo drawn{QFont(found)};
    EXPECT_EQ(drawn.family(), found);
    EXPECT_TRUE(drawn.exactMatch());
}

INSTANTIATE_TEST_SUITE_P(Faces, FamilyName,
                         ::testing::Values(NameCase{"English", "WenQuanYi Zen Hei"},
                                           NameCase{"Simplified", "文泉驿正黑"}, NameCase{"Traditional", "文泉驛正黑"},
                                           NameCase{"OtherCase", "wenquanyi zen hei"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Faces, NoFaceGoesByAnUnknownName) {
    TestEnv env;
    EXPECT_TRUE(listedFamily(QStringLiteral("No Such Face")).isEmpty());
    EXPECT_TRUE(firstListed({QStringLiteral("No Such Face")}).isEmpty());
}

// The measures are kept per family drawn: a name that comes to be drawn in another family is
// measured in that family.
TEST(Faces, MeasuresFollowTheFamilyBehindAName) {
    TestEnv env;
    const QString tahoma = QStringLiteral("Tahoma"), text = QStringLiteral("100");
    const Font asTahoma{tahoma, 36, true, false};
    const QSizeF before = measureText(text, asTahoma);
    setFamilyFor(tahoma, listedFamily(QStringLiteral("DSEG7 Classic")));
    const QSizeF forced = measureText(text, asTahoma);
    const QSizeF digital = measureText(text, Font{QStringLiteral("DS-Digital"), 36, true, false});
    setFamilyFor(tahoma, QString());
    EXPECT_NE(before, digital);
    EXPECT_EQ(forced, digital);
    EXPECT_EQ(measureText(text, asTahoma), before);
}

// The Chinese stand-ins are measured with the line box of the faces they stand in for, one em
// high, whichever of them is installed: the layout keeps its proportions.
struct LineBoxCase {
    const char* name;
    const char* family;
};
void PrintTo(const LineBoxCase& c, std::ostream* os) { *os << c.name << " in " << c.family; }

class LineBox : public ::testing::TestWithParam<LineBoxCase> {};

TEST_P(LineBox, OneEmHighWhicheverStandInDrawsIt) {
    TestEnv env;
    const QString name = QString::fromUtf8(GetParam().name);
    const QString family = listedFamily(QString::fromUtf8(GetParam().family));
    ASSERT_FALSE(family.isEmpty());
    setFamilyFor(name, family);
    for (float size : {9.0f, 10.5f, 36.0f, 72.0f}) {
        SCOPED_TRACE(size);
        const Font f{name, size, true, false};
        const double em = QFontInfo(qtFont(f)).pixelSize();
        // A caption whose ink lies inside the line box: the extent is the line box (and a
        // pixel of room around the ink at small sizes).
        EXPECT_NEAR(measureText(QStringLiteral("VS"), f).height() / twipsPerPixelY(), em, 2.0);
        // One whose ink reaches past it: the extent covers the ink.
        const QRectF ink = inkRect(QStringLiteral("篮球"), f);
        EXPECT_GE(measureText(QStringLiteral("篮球"), f).height(), ink.bottom());
    }
    setFamilyFor(name, QString());
}

INSTANTIATE_TEST_SUITE_P(Faces, LineBox,
                         ::testing::Values(LineBoxCase{"黑体", "Noto Sans CJK SC"},
                                           LineBoxCase{"黑体", "WenQuanYi Zen Hei"},
                                           LineBoxCase{"黑体", "AR PL UMing CN"}, LineBoxCase{"宋体", "AR PL UMing CN"},
                                           LineBoxCase{"宋体", "Noto Serif CJK SC"}),
                         [](const auto& info) {
                             std::string f = info.param.family;
                             std::erase(f, ' ');
                             return std::string(std::string(info.param.name) == "黑体" ? "Hei" : "Song") + "_" + f;
                         });

// Total ink (alpha) of a caption in a label at a size.
long inkOf(Label& l, float size, bool bold) {
    l.setFontBold(bold);
    l.setFontSize(size);
    QImage img(l.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    l.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    long sum = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) sum += qAlpha(img.pixel(x, y));
    return sum;
}

struct BoldCase {
    const char* name;
    const char* family;  // drawn in this family in place of its stand-in; null: the stand-in
    const char* caption;
};
void PrintTo(const BoldCase& c, std::ostream* os) {
    *os << c.name << (c.family ? std::string(" in ") + c.family : std::string()) << " " << c.caption;
}

class Bold : public ::testing::TestWithParam<BoldCase> {};

// From the smallest text to a large panel's scores, in faces with a bold cut and in faces
// without one (Qt draws glyphs from 64 pixels up as outlines, where its synthetic bold is lost).
TEST_P(Bold, ShowsClearlyAtEverySize) {
    TestEnv env;
    const BoldCase& c = GetParam();
    const QString name = QString::fromUtf8(c.name);
    if (c.family) {
        ASSERT_FALSE(listedFamily(QString::fromUtf8(c.family)).isEmpty());
        setFamilyFor(name, listedFamily(QString::fromUtf8(c.family)));
    }
    Window w;
    Label l(&w, QString::fromUtf8(c.caption));
    l.setFontName(name);
    const float pt = twipsPerPixelY() / 20.0f;  // points per pixel
    for (float size : {8.0f, 10.5f, 14.25f, 21.75f, 36.0f, 47.0f, 48.0f, 49.0f, 60.0f, 100 * pt, 150 * pt, 200 * pt}) {
        SCOPED_TRACE(testing::Message() << size << " pt");
        const long regular = inkOf(l, size, false), bold = inkOf(l, size, true);
        ASSERT_GT(regular, 0);
        EXPECT_GE(double(bold), 1.15 * double(regular)) << "bold " << bold << ", regular " << regular;
    }
    setFamilyFor(name, QString());
}

INSTANTIATE_TEST_SUITE_P(
    Faces, Bold,
    ::testing::Values(BoldCase{"黑体", nullptr, "篮球社团A队"}, BoldCase{"黑体", nullptr, "100"},
                      BoldCase{"宋体", nullptr, "暂停犯规"}, BoldCase{"宋体", nullptr, "00"},
                      BoldCase{"黑体", "WenQuanYi Zen Hei", "篮球社团A队"}, BoldCase{"DS-Digital", nullptr, "12:00"},
                      BoldCase{"Tahoma", nullptr, "Trevasco"}),
    [](const auto& info) {
        const std::string n = info.param.name;
        const std::string face = n == "黑体" ? "Hei" : n == "宋体" ? "Song" : n == "DS-Digital" ? "DSDigital" : n;
        return face + (info.param.family ? "Fallback" : "") + "_" + std::to_string(info.index);
    });

}  // namespace
