/*
 * Google Test suites drive the platform controls (buttons, text boxes, labels, option buttons,
 * status bars, windows) with Qt input and check their callbacks and read-back state. Input arrives
 * in several ways: key events sent straight to a widget, QTest mouse and key calls on the widget,
 * presses delivered at the window handle as the window system delivers them, and accessibility
 * actions. Each test constructs a TestEnv before any window, then builds controls as children of a
 * window or frame. Parameterised suites pair a case struct with a PrintTo for failure output and a
 * generator that builds readable test names. TestSeam hooks replace text measurement and the modal
 * loop where a test needs fixed numbers.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/controls.h"
#include "platform/faces.h"
#include "platform/screen.h"
#include "platform/testseam.h"
#include "platform/window.h"
#include "support/casename.h"
#include "support/testenv.h"
#include "support/typing.h"

using namespace platform;

namespace {
// Builds a key event with no modifiers and delivers it synchronously to w alone, skipping focus
// routing and the window system. Autorepeat is simulated by passing repeat as true; text stays
// empty unless given.
void sendKey(QWidget* w, QEvent::Type type, Qt::Key k, const QString& text = {}, bool repeat = false) {
    QKeyEvent e(type, k, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(w, &e);
}
}  // namespace

// A push button on a window, counting its clicks.
struct ButtonOnWindow {
    // The button covers 0,0 to 1500 by 600 twips, so a point such as (10,10) pixels lands on it.
    // The onClick lambda captures this, so a copy or move of the struct would keep counting into
    // the original object.
    explicit ButtonOnWindow(const char* caption = "OK") : b(&w, caption) {
        b.setGeometryTwips(0, 0, 1500, 600);
        b.onClick = [this] { ++clicks; };
    }
    // Order matters: the window is shown and made active before the button takes the focus. The
    // sequence and accessibility tests call this; the single-key and mouse-click tests deliver
    // events without it.
    void showFocused() {
        w.show();
        QApplication::setActiveWindow(&w);
        b.focus();
    }
    // Declared first, so the environment is built before the window and button and destroyed after
    // them.
    TestEnv env;
    Window w;
    PushButton b;
    int clicks = 0;
};

// One key event and the number of clicks it alone must produce.
struct ButtonCase {
    QEvent::Type type;
    Qt::Key k;
    bool repeat;
    int clicks;
};

// Google Test prints this on failure. The key is streamed through its enum, so it appears as a
// number, for example "up " followed by the space key's code.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << (c.type == QEvent::KeyPress ? "down " : "up ") << c.k << (c.repeat ? " repeated" : "");
}
class PushButtonKeys : public ::testing::TestWithParam<ButtonCase> {};

// A fresh button gets exactly one event and is never shown, so each case checks the rule for that
// event in isolation.
TEST_P(PushButtonKeys, ClickRules) {
    ButtonOnWindow t;
    const auto c = GetParam();
    sendKey(&t.b, c.type, c.k, {}, c.repeat);
    EXPECT_EQ(t.clicks, c.clicks);
}

// The table: a space clicks only on a release that is not autorepeat, and Return and Enter click
// on the press and not on the release. The name generator turns {KeyRelease, Space, repeat} into
// "UpSpaceRepeated"; any key that is neither Space nor Return is named "Enter".
INSTANTIATE_TEST_SUITE_P(Keys, PushButtonKeys,
                         ::testing::Values(ButtonCase{QEvent::KeyRelease, Qt::Key_Space, false, 1},
                                           ButtonCase{QEvent::KeyPress, Qt::Key_Space, false, 0},
                                           ButtonCase{QEvent::KeyRelease, Qt::Key_Space, true, 0},
                                           ButtonCase{QEvent::KeyPress, Qt::Key_Return, false, 1},
                                           ButtonCase{QEvent::KeyPress, Qt::Key_Enter, false, 1},
                                           ButtonCase{QEvent::KeyRelease, Qt::Key_Return, false, 0}),
                         [](const ::testing::TestParamInfo<ButtonCase>& i) {
                             const ButtonCase& c = i.param;
                             return std::string(c.type == QEvent::KeyPress ? "Down" : "Up") +
                                    (c.k == Qt::Key_Space    ? "Space"
                                     : c.k == Qt::Key_Return ? "Return"
                                                             : "Enter") +
                                    (c.repeat ? "Repeated" : "");
                         });

// Only a left button pressed and released inside clicks. The release at x 500 pixels is taken as
// outside the 1500-twip button, so that press-release pair adds nothing.
TEST(PushButton, ClicksOnLeftReleaseInsideOnly) {
    ButtonOnWindow t;
    QTest::mouseClick(&t.b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(t.clicks, 1);
    QTest::mouseClick(&t.b, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(t.clicks, 1);
    QTest::mousePress(&t.b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&t.b, Qt::LeftButton, {}, QPoint(500, 10));  // released outside
    EXPECT_EQ(t.clicks, 1);
}

// Whole key and mouse sequences as the operator makes them: each clicks exactly once.
struct SequenceCase {
    // Used both for the printed case and as the generated test name.
    const char* name;
    // Drives the shown, focused button through one whole sequence.
    std::function<void(PushButton&)> run;
};
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
class PushButtonSequences : public ::testing::TestWithParam<SequenceCase> {};

// processEvents flushes anything the sequence posted rather than sent, so a late or second click
// is counted before the check.
TEST_P(PushButtonSequences, ClickOnce) {
    ButtonOnWindow t;
    t.showFocused();
    GetParam().run(t.b);
    QApplication::processEvents();
    EXPECT_EQ(t.clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Operator, PushButtonSequences,
    ::testing::Values(SequenceCase{"SpaceDownAndUp",
                                   [](PushButton& b) {
                                       // A plain press and release; the press carries the text " "
                                       // as a real keyboard would.
                                       sendKey(&b, QEvent::KeyPress, Qt::Key_Space, " ");
                                       sendKey(&b, QEvent::KeyRelease, Qt::Key_Space, " ");
                                   }},
                      SequenceCase{"SpaceHeldThenLetGo",
                                   [](PushButton& b) {
                                       // Holding space makes autorepeat emit release-press pairs
                                       // flagged as repeats; none of them may click, and the final
                                       // non-repeated release must click exactly once.
                                       sendKey(&b, QEvent::KeyPress, Qt::Key_Space, " ");
                                       for (int i = 0; i < 3; ++i) {
                                           sendKey(&b, QEvent::KeyRelease, Qt::Key_Space, " ", true);
                                           sendKey(&b, QEvent::KeyPress, Qt::Key_Space, " ", true);
                                       }
                                       sendKey(&b, QEvent::KeyRelease, Qt::Key_Space, " ");
                                   }},
                      SequenceCase{"EnterDownAndUp",
                                   [](PushButton& b) {
                                       // Return clicks on its press, so the release that follows
                                       // must not add a second click.
                                       sendKey(&b, QEvent::KeyPress, Qt::Key_Return, "\r");
                                       sendKey(&b, QEvent::KeyRelease, Qt::Key_Return, "\r");
                                   }},
                      SequenceCase{"LeftOutAndBackInBeforeRelease",
                                   [](PushButton& b) {
                                       // Moving off the button and back before letting go still
                                       // counts as a click inside.
                                       QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
                                       QTest::mouseMove(&b, QPoint(500, 10));
                                       QTest::mouseMove(&b, QPoint(20, 10));
                                       QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(20, 10));
                                   }},
                      SequenceCase{"LeftOnTheWindowAtTheButton",
                                   [](PushButton& b) {  // delivered as the window system delivers it
                                       // The button-local point is mapped into window coordinates
                                       // and sent to the QWindow, so Qt itself picks the target
                                       // widget.
                                       const QPoint at = b.mapTo(b.window(), QPoint(10, 10));
                                       QTest::mousePress(b.window()->windowHandle(), Qt::LeftButton, {}, at);
                                       QTest::mouseRelease(b.window()->windowHandle(), Qt::LeftButton, {}, at);
                                   }}),
    [](const ::testing::TestParamInfo<SequenceCase>& i) { return std::string(i.param.name); });

// The console's buttons send the focus back on a mouse-up: a press and a release the window
// system delivers at the button reach its mouse handlers, before the click.
TEST(PushButton, MouseHandlersSeeTheWindowSystemsPressAndRelease) {
    // The button is placed at 300,300 twips so it is away from the window's origin and the mapTo
    // step matters.
    TestEnv env;
    Window w;
    PushButton b(&w, "OK");
    b.setGeometryTwips(300, 300, 1500, 600);
    QStringList seen;
    b.onMouseDown = [&](const MouseArgs& a) { seen << QStringLiteral("down %1").arg(a.x); };
    b.onMouseUp = [&](const MouseArgs& a) { seen << QStringLiteral("up %1").arg(a.x); };
    b.onClick = [&] { seen << "click"; };
    w.show();
    const QPoint at = b.mapTo(&w, QPoint(10, 10));
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, at);
    // The handlers receive x in twips: 10 pixels times twipsPerPixelX(); at 15 twips per pixel the
    // expected entries would be "down 150" and "up 150". The list also requires the click to come
    // after the mouse-up.
    const QString x = QString::number(10 * twipsPerPixelX());
    EXPECT_EQ(seen, QStringList({"down " + x, "up " + x, "click"}));
}

namespace {
// Returns null both when no interface exists and when its role is not Button, so a caller's single
// null check covers both.
QAccessibleInterface* accessibleButton(QWidget& w) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(&w);
    return control && control->role() == QAccessible::Button ? control : nullptr;
}
}  // namespace

// The caption "A&B" must be reported as the name with its ampersand kept, and a caption change
// must show in the name at once.
TEST(PushButton, AccessibilitySeesAButtonNamedByItsCaptionWhosePressClicksOnce) {
    ButtonOnWindow t("A&B");
    PushButton& b = t.b;
    int& clicks = t.clicks;
    t.showFocused();
    QAccessibleInterface* a = accessibleButton(b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "A&B");
    EXPECT_TRUE(a->state().focused);
    b.setCaption("Stop");
    EXPECT_EQ(a->text(QAccessible::Name), "Stop");
    ASSERT_NE(a->actionInterface(), nullptr);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press action shows the button down first, so the click arrives later; the test waits up
    // to a second for it, then 20 ms more so that a second click would be seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }, 1000));  // Qt's press shows the button down first
    QTest::qWait(20);
    EXPECT_EQ(clicks, 1);
}

// Alt+G is sent while the other button has the focus; a shortcut from "&Go" would click after a
// delay, hence the 300 ms wait for a click that must not come.
TEST(PushButton, AnAmpersandInTheCaptionMakesNoShortcut) {
    TestEnv env;
    Window w;
    PushButton b(&w, "&Go");
    PushButton other(&w, "x");
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    w.show();
    QApplication::setActiveWindow(&w);
    other.focus();
    QTest::keyClick(&other, Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(QTest::qWaitFor([&] { return clicks > 0; }, 300));  // a shortcut clicks after showing the button down
    EXPECT_EQ(clicks, 0);
}

// With key preview on, the window's onKeyDown sees the key first, in the program's key codes;
// setting the code to 0 consumes it. The Return press would otherwise click the button.
TEST(KeyPreview, ConsumedKeyDoesNotReachFocusedControl) {
    TestEnv env;
    Window w;
    w.setKeyPreview(true);
    PushButton b(&w, "OK");
    int clicks = 0, seen = 0;
    b.onClick = [&] { ++clicks; };
    w.onKeyDown = [&](int& code, int) {
        ++seen;
        if (code == key::Return) code = 0;
    };
    w.show();
    b.focus();
    ASSERT_EQ(w.focusWidget(), &b);
    sendKey(&b, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(clicks, 0);
    sendKey(&b, QEvent::KeyRelease, Qt::Key_Space);  // not consumed: reaches the button
    EXPECT_EQ(clicks, 1);
}

// onKeyPress receives the character code; setting it to 0 drops the character. The filter keeps
// codes up to 57, the ASCII '9', so "1a2" loses 'a' (97) and leaves "12".
TEST(KeyPreview, KeyAsciiZeroStopsTyping) {
    TestEnv env;
    Window w;
    w.setKeyPreview(true);
    TextBox t(&w);
    w.onKeyPress = [](int& a) {
        if (a > 57) a = 0;  // digits only
    };
    w.show();
    t.focus();
    ASSERT_EQ(w.focusWidget(), static_cast<QWidget*>(&t));
    QTest::keyClicks(&t, "1a2");
    EXPECT_EQ(t.text(), "12");
}

// The digit filter and the typing limit bind what the operator puts in, never the program.
struct InputCase {
    // Set with setText, so neither the filter nor the limit applies to it.
    const char* start;  // set by the program
    int limit;          // 0: none
    const char* typed;  // typed at the end
    const char* paste;  // then pasted at the end
    const char* expected;
};
void PrintTo(const InputCase& c, std::ostream* os) {
    *os << '"' << c.start << "\" typed \"" << c.typed << "\" pasted \"" << c.paste << '"';
}
class TextBoxInput : public ::testing::TestWithParam<InputCase> {};
// end(false) is called before typing and again before the insert, so both inputs land after the
// program's text.
TEST_P(TextBoxInput, DigitFilterAndTypingLimit) {
    const InputCase& c = GetParam();
    TestEnv env;
    Window w;
    TextBox t(&w);
    t.setDigitFilter(true);
    t.setMaxLength(c.limit);
    t.setText(QString::fromUtf8(c.start));
    w.show();
    t.focus();
    t.end(false);
    QTest::keyClicks(&t, QString::fromUtf8(c.typed));
    t.end(false);
    t.insert(QString::fromUtf8(c.paste));  // what a paste inserts
    EXPECT_EQ(t.text(), QString::fromUtf8(c.expected));
}
// Traces: with limit 2, typing "123" stops at "12", and pasting "4x56" drops the x and is cut to
// "45". With "123456" already over the limit, nothing typed or pasted gets in.
INSTANTIATE_TEST_SUITE_P(Cases, TextBoxInput,
                         ::testing::Values(InputCase{"", 0, "1a2", "3b,4", "123,4"},  // "," is below "0"
                                           InputCase{"", 2, "123", "", "12"}, InputCase{"", 2, "", "4x56", "45"},
                                           InputCase{"abc", 0, "x1", "", "abc1"},       // the program's text stays
                                           InputCase{"123456", 2, "7", "8", "123456"},  // longer than the limit
                                           InputCase{"", 0, "", "１２", ""}),  // full-width digits are no digits
                         [](const ::testing::TestParamInfo<InputCase>& i) {
                             const InputCase& c = i.param;
                             // Joins the case's fields into one name, with casename::value applied
                             // to each string field.
                             return "From" + casename::value(c.start) + "Limit" + std::to_string(c.limit) + "Typed" +
                                    casename::value(c.typed) + "Pasted" + casename::value(c.paste);
                         });

// The digit filter holds for every way text gets into a box, also where the new text replaces
// a selection: a character it does not keep never gets in, and an input it keeps nothing of
// changes nothing (as a dropped key).
struct OverCase {
    // Printed and used as the test name.
    const char* name;
    Way way;
    const char* start;  // set by the program
    // The selection the input replaces; a length of 0 puts it at a caret.
    int selFrom, selLength;
    const char* input;
    const char* expected;
};
void PrintTo(const OverCase& c, std::ostream* os) { *os << c.name; }
class DigitFilterOver : public ::testing::TestWithParam<OverCase> {};

// The box keeps digits with a limit of 2, and onChange counts every change. When the expected text
// equals the start, the whole input was refused and must fire no change; for a typed key the
// selection must survive too.
TEST_P(DigitFilterOver, NothingItDoesNotKeepGetsIn) {
    const OverCase& c = GetParam();
    TestEnv env;
    Window w;
    TextBox t(&w);
    t.setGeometryTwips(0, 0, 3000, 400);
    t.setDigitFilter(true);
    t.setMaxLength(2);
    t.setText(QString::fromUtf8(c.start));
    int changes = 0;
    t.onChange = [&] { ++changes; };
    w.show();
    t.focus();
    t.setSelection(c.selFrom, c.selLength);
    putIn(&t, c.way, QString::fromUtf8(c.input));
    EXPECT_EQ(t.text().toStdString(), c.expected);
    if (std::string(c.expected) == c.start) {
        EXPECT_EQ(changes, 0);      // refused whole: no change event
        if (c.way == Way::Typed) {  // a dropped key leaves the selection too
            EXPECT_EQ(t.selectedText().toStdString(),
                      QString::fromUtf8(c.start).mid(c.selFrom, c.selLength).toStdString());
        }
    }
}
// Trace of DigitsPastedOverOneDigit: "12" with "2" selected, "x34" keeps "34", giving "134", which
// the limit cuts to "13". MinusTypedOverOneDigit keeps '-' because its code is below '0'.
// ProgramsLetterKept replaces only the selected "b" and leaves the program's "a".
INSTANTIATE_TEST_SUITE_P(Ways, DigitFilterOver,
                         ::testing::Values(OverCase{"LetterTypedOverAll", Way::Typed, "07", 0, 2, "x", "07"},
                                           OverCase{"LetterTypedOverOneDigit", Way::Typed, "12", 1, 1, "k", "12"},
                                           OverCase{"DigitTypedOverAll", Way::Typed, "07", 0, 2, "5", "5"},
                                           OverCase{"MinusTypedOverOneDigit", Way::Typed, "12", 0, 1, "-", "-2"},
                                           OverCase{"HanTypedOverAll", Way::Typed, "07", 0, 2, "中", "07"},
                                           OverCase{"LetterPastedOverAll", Way::Pasted, "07", 0, 2, "x", "07"},
                                           OverCase{"MixPastedOverAll", Way::Pasted, "07", 0, 2, "a9分", "9"},
                                           OverCase{"HanPastedOverOneDigit", Way::Pasted, "12", 1, 1, "中", "12"},
                                           OverCase{"DigitsPastedOverOneDigit", Way::Pasted, "12", 1, 1, "x34", "13"},
                                           OverCase{"LetterDropped", Way::Dropped, "2", 0, 0, "x", "2"},
                                           OverCase{"MixDropped", Way::Dropped, "2", 0, 0, "x1", "12"},
                                           OverCase{"HanComposedOverAll", Way::Composed, "07", 0, 2, "中", "07"},
                                           OverCase{"FullWidthDigitComposed", Way::Composed, "12", 1, 1, "５", "12"},
                                           OverCase{"DigitComposedOverAll", Way::Composed, "07", 0, 2, "3", "3"},
                                           OverCase{"ProgramsLetterKept", Way::Typed, "ab", 1, 1, "1", "a1"}),
                         [](const ::testing::TestParamInfo<OverCase>& i) { return std::string(i.param.name); });

// Delete carries no character, so the filter must let it edit: from the start of "123" it removes
// "1".
TEST(TextBox, DeleteEditsInAFilteredBox) {
    TestEnv env;
    Window w;
    TextBox t(&w);
    t.setDigitFilter(true);
    t.setText("123");
    w.show();
    t.focus();
    t.home(false);
    QTest::keyClick(&t, Qt::Key_Delete);
    EXPECT_EQ(t.text(), "23");
}

// The seam fixes measurement: width is characters times size times 10, height is size times 20.
// "abc" at size 12 gives 3×12×10 = 360 and 12×20 = 240; an empty caption gives width 0 but keeps
// the height, which follows the font only.
TEST(Label, SizesItselfToItsCaptionInItsFont) {
    TestEnv env;
    TestSeam::textMeasure = [](const QString& s, const Font& f) { return QSizeF(s.size() * f.size * 10, f.size * 20); };
    Window w;
    Label l(&w, "abc");
    l.setFontSize(12);
    EXPECT_FLOAT_EQ(l.width(), 360);
    EXPECT_FLOAT_EQ(l.height(), 240);
    l.setCaption("");
    EXPECT_FLOAT_EQ(l.width(), 0);
    EXPECT_FLOAT_EQ(l.height(), 240);
    // The label takes the new left, 100, but the requested 9999 by 9999 is ignored in favour of
    // its measured extent.
    l.setGeometryTwips(100, 50, 9999, 9999);  // an autosizing label keeps its extent
    EXPECT_FLOAT_EQ(l.left(), 100);
    EXPECT_FLOAT_EQ(l.width(), 0);
}

TEST(Label, RealMetricsGrowWithTheFont) {
    TestEnv env;
    Window w;
    Label l(&w, QStringLiteral("队员队员"));
    l.setFontName(QStringLiteral("宋体"));
    l.setFontSize(10);
    const float w10 = l.width(), h10 = l.height();
    l.setFontSize(20);
    EXPECT_GT(l.width(), w10 * 1.7f);
    EXPECT_GT(l.height(), h10 * 1.5f);
}

// Each setter's value must read back unchanged; the Line's height follows its points, 900 − 200 =
// 700.
TEST(Controls, PropertiesReadBackWhatWasSet) {
    TestEnv env;
    Window w;
    Frame f(&w);
    Shape s(&f);
    s.setGeometryTwips(15, 30, 165, 195);
    s.setBorderColor(Qt::green);
    s.setFilled(true);
    s.setVisible(false);
    EXPECT_FLOAT_EQ(s.left(), 15);
    EXPECT_FLOAT_EQ(s.height(), 195);
    EXPECT_FALSE(s.visible());
    EXPECT_TRUE(s.filled());
    s.setEnabled(false);
    EXPECT_FALSE(s.enabled());
    Line l(&f);
    l.setPoints(100, 200, 100, 900);
    EXPECT_FLOAT_EQ(l.y2(), 900);
    EXPECT_FLOAT_EQ(l.height(), 700);
}

// Setting the value the box already has fires no second click. The combo starts with no item
// chosen (-1); setting the text of an item chooses it and fires one click, while text matching no
// item changes nothing and fires nothing.
TEST(Controls, CheckBoxAndComboRunTheirClickWhenSetInCode) {
    TestEnv env;
    Window w;
    CheckBox c(&w, "x");
    int clicks = 0;
    c.onClick = [&] { ++clicks; };
    c.setValue(1);
    c.setValue(1);
    EXPECT_EQ(clicks, 1);
    ComboBox cb(&w);
    for (auto s : {"a", "b", "c"}) cb.addItem(s);
    EXPECT_EQ(cb.listIndex(), -1);
    int sel = 0;
    cb.onClick = [&] { ++sel; };
    cb.setText("b");
    EXPECT_EQ(cb.listIndex(), 1);
    cb.setText("zz");  // no such item: refused
    EXPECT_EQ(cb.text(), "b");
    EXPECT_EQ(sel, 1);
}

// a and b share f1, so choosing b clears a; c in f2 keeps its choice. The Label in f1 checks that
// other controls do not disturb the group.
TEST(Controls, OptionButtonsOfOneContainerExcludeEachOther) {
    TestEnv env;
    Window w;
    Frame f1(&w), f2(&w);
    Label other(&f1, "x");  // other kinds of control share the container
    OptionButton a(&f1), b(&f1), c(&f2);
    a.setValue(true);
    c.setValue(true);
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    EXPECT_TRUE(c.value());
}

// The click lands 6 pixels in at half height, on the indicator. A click on the already chosen
// option still runs onClick and keeps it chosen; choosing b in code clears a, both in value() and
// in the underlying radio state, without running a's click.
TEST(Controls, ClickOnTheChosenOptionClicksOnceAndKeepsIt) {
    TestEnv env;
    Window w;
    Frame f(&w);
    f.setGeometryTwips(0, 0, 3000, 3000);
    OptionButton a(&f, "a"), b(&f, "b");
    a.setGeometryTwips(0, 0, 1500, 300);
    b.setGeometryTwips(0, 600, 1500, 300);
    int clicksA = 0;
    a.onClick = [&] { ++clicksA; };
    w.show();
    QRadioButton* radio = &a;
    const QPoint at(6, radio->height() / 2);  // on the indicator
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(clicksA, 1);
    EXPECT_TRUE(a.value());
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, at);  // chosen already
    EXPECT_EQ(clicksA, 2);
    EXPECT_TRUE(a.value());
    EXPECT_TRUE(radio->isChecked());
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(clicksA, 2);
}

// Setting the chosen option off leaves the group with none chosen, and repeating that fires
// nothing. a's first click comes from the first setValue(true), its second from choosing it again
// after b.
TEST(Controls, SettingTheChosenOptionOffLeavesNoneChosen) {
    TestEnv env;
    Window w;
    Frame f(&w);
    OptionButton a(&f, "a"), b(&f, "b");
    int clicksA = 0;
    a.onClick = [&] { ++clicksA; };
    a.setValue(true);
    a.setValue(false);
    a.setValue(false);
    EXPECT_FALSE(a.value());
    EXPECT_FALSE(a.isChecked());
    EXPECT_FALSE(b.value());
    EXPECT_EQ(clicksA, 1);
    b.setValue(true);
    a.setValue(true);
    EXPECT_TRUE(a.value());
    EXPECT_FALSE(b.value());
    EXPECT_FALSE(b.isChecked());
    EXPECT_EQ(clicksA, 2);
}

// Tab, Backtab and the arrow keys move the focus along the tab order, past every option, and
// choose nothing.
struct OptionKeyCase {
    // The key sent while b has the focus.
    Qt::Key k;
    int focused;  // 0, 1, 2: the option that has the focus after the key
};
void PrintTo(const OptionKeyCase& c, std::ostream* os) { *os << c.k; }
class OptionKeys : public ::testing::TestWithParam<OptionKeyCase> {};

// The options are stacked 400 twips apart in one frame. clicks is reset after choosing b in code,
// since that choice ran b's onClick. The key goes to whatever widget holds the focus; afterwards
// the focus must have moved while b stays chosen and no click runs.
TEST_P(OptionKeys, MoveTheFocusAlongTheTabOrderAndChooseNothing) {
    TestEnv env;
    Window w;
    Frame f(&w);
    f.setGeometryTwips(0, 0, 3000, 3000);
    OptionButton a(&f, "a"), b(&f, "b"), c(&f, "c");
    OptionButton* all[3] = {&a, &b, &c};
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        all[i]->setGeometryTwips(0, 400.0f * i, 1500, 300);
        all[i]->onClick = [&] { ++clicks; };
    }
    b.setValue(true);
    clicks = 0;
    w.show();
    QApplication::setActiveWindow(&w);
    b.focus();
    QTest::keyClick(QApplication::focusWidget(), GetParam().k);
    EXPECT_TRUE(all[GetParam().focused]->hasFocus());
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    EXPECT_FALSE(c.value());
    EXPECT_EQ(clicks, 0);
}

// Up, Left and Backtab move to a; Down, Right and Tab move to c. The name generator maps any key
// it does not list to "Right".
INSTANTIATE_TEST_SUITE_P(Keys, OptionKeys,
                         ::testing::Values(OptionKeyCase{Qt::Key_Up, 0}, OptionKeyCase{Qt::Key_Left, 0},
                                           OptionKeyCase{Qt::Key_Down, 2}, OptionKeyCase{Qt::Key_Right, 2},
                                           OptionKeyCase{Qt::Key_Tab, 2}, OptionKeyCase{Qt::Key_Backtab, 0}),
                         [](const ::testing::TestParamInfo<OptionKeyCase>& i) {
                             switch (i.param.k) {
                                 case Qt::Key_Up: return std::string("Up");
                                 case Qt::Key_Left: return std::string("Left");
                                 case Qt::Key_Down: return std::string("Down");
                                 case Qt::Key_Tab: return std::string("Tab");
                                 case Qt::Key_Backtab: return std::string("Backtab");
                                 default: return std::string("Right");
                             }
                         });

// A count of 0 still yields one panel. Panels are numbered from 1 to the count; writes to 0 or
// past the count are ignored and read back as empty, and markup is stored verbatim.
TEST(StatusBar, PanelsCountFromOneAndKeepTheirTexts) {
    TestEnv env;
    Window w;
    StatusBar s(&w, 2), one(&w, 0);
    EXPECT_EQ(s.panelCount(), 2);
    EXPECT_EQ(one.panelCount(), 1);
    s.setPanelText(1, "版本 V1.3");
    s.setPanelText(2, "<b>长=768</b> 宽=448");
    s.setPanelText(0, "no");
    s.setPanelText(3, "no");
    EXPECT_EQ(s.panelText(1), "版本 V1.3");
    EXPECT_EQ(s.panelText(2), "<b>长=768</b> 宽=448");
    EXPECT_EQ(s.panelText(0), "");
    EXPECT_EQ(s.panelText(3), "");
}

// The console is dragged by its status bar: a press on a panel reaches the bar's handlers, at
// the point in twips relative to the bar.
TEST(StatusBar, PressOnAPanelReachesItsMouseHandlers) {
    // The bar sits 1500 twips down the window, so the press point must add the bar's place,
    // converted to pixels, to a point three quarters across it, which falls on panel 2. The
    // handler must get twips relative to the bar, within 1 twip of rounding.
    TestEnv env;
    Window w;
    w.moveTwips(0, 0, 9000, 3000);
    StatusBar s(&w, 2);
    s.setGeometryTwips(0, 1500, 8790, 330);
    s.setPanelText(2, "长=768 宽=448");
    std::vector<MouseArgs> downs;
    s.onMouseDown = [&](const MouseArgs& a) { downs.push_back(a); };
    w.show();
    const QPoint at(s.QWidget::width() * 3 / 4, 11);  // on panel 2, from the bar's place
    const QPoint place(toPxX(s.left()), toPxY(s.top()));
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, place + at);
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, place + at);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].button, LeftButton);
    EXPECT_NEAR(downs[0].x, at.x() * twipsPerPixelX(), 1);
    EXPECT_NEAR(downs[0].y, at.y() * twipsPerPixelY(), 1);
}

// Every control class has its own meta-object: a search by type finds that type only.
TEST(Controls, FindingControlsByTypeIsExact) {
    // findChildren searches recursively and excludes w itself: Labels l and deep make 2, Frames f
    // and inner make 2, and f, l, s, line, inner, deep and p are the 7 Controls. The qobject_cast
    // and class name check that each class has its own meta-object under the platform namespace.
    TestEnv env;
    Window w;
    Frame f(&w);
    Label l(&f, "x");
    Shape s(&f);
    Line line(&f);
    Frame inner(&f);
    Label deep(&inner, "y");
    PushButton p(&f);
    EXPECT_EQ(w.findChildren<Label*>().size(), 2);
    EXPECT_EQ(w.findChildren<Frame*>().size(), 2);
    EXPECT_EQ(w.findChildren<Shape*>().size(), 1);
    const auto widgets = w.findChildren<QWidget*>();
    EXPECT_EQ(std::count_if(widgets.begin(), widgets.end(), [](QWidget* c) { return dynamic_cast<Control*>(c); }), 7);
    EXPECT_EQ(qobject_cast<Label*>(static_cast<QWidget*>(&s)), nullptr);
    EXPECT_STREQ(l.metaObject()->className(), "platform::Label");
}

// The hook runs while the modal loop is open; advancing the test clock by 3000 ms at a 1000 ms
// interval gives 3 ticks. The hook hides the dialog, after which showModal has returned and the
// dialog is found hidden.
TEST(Modal, HookActsWhileTheLoopRunsAndTimersKeepTicking) {
    TestEnv env;
    Window dlg;
    int ticks = 0;
    Timer t(1000, [&] { ++ticks; });
    t.setEnabled(true);
    platform::TestSeam::modal = [&](Window& w) {
        EXPECT_TRUE(w.isModalOpen());
        env.advance(3000);
        w.hide();
    };
    dlg.showModal();
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(dlg.isVisible());
}

// Moving to the same size runs no resize; changing the size runs exactly one.
TEST(Window, SizeChangeRunsResizeOnceMoveDoesNot) {
    TestEnv env;
    Window w;
    int resized = 0;
    w.onResize = [&] { ++resized; };
    w.moveTwips(100, 100, w.width(), w.height());
    EXPECT_EQ(resized, 0);
    w.moveTwips(100, 100, 6000, 3000);
    EXPECT_EQ(resized, 1);
}

// env.answer stands in for the operator; every box is recorded, and the title is taken from the
// last argument.
TEST(Messages, ResponderRecordsEachBox) {
    TestEnv env;
    env.answer = [](const MessageRecord&) { return Answer::No; };
    EXPECT_EQ(messageBox(nullptr, "t", Buttons::YesNo, Icon::Question, "提示"), Answer::No);
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].title, "提示");
}

// Under the test environment, "DS-Digital" resolves to the named substitute, and 黑体 must resolve
// to some other family.
TEST(Faces, SubstitutesMissingFaces) {
    TestEnv env;
    EXPECT_EQ(installedFamily("DS-Digital"), "DSEG7 Classic");
    EXPECT_NE(installedFamily(QStringLiteral("黑体")), QStringLiteral("黑体"));
}

// onQueryClose setting its flag to true cancels: close() returns false, the window stays visible
// and onClosed does not run. With the flag false the close goes through and onClosed runs exactly
// once.
TEST(Window, CloseAsksFirstAndACancelKeepsItOpen) {
    TestEnv env;
    Window w;
    bool cancel = true;
    int closed = 0;
    w.onQueryClose = [&](bool& c) { c = cancel; };
    w.onClosed = [&] { ++closed; };
    w.show();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    cancel = false;
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(closed, 1);
}

// An undo may bring back a letter the program had set; what is put in afterwards is still filtered.
TEST(TextBox, DigitFilterHoldsAfterAnUndo) {
    // "b" is replaced by a typed '1' to give "a1", then Ctrl+Z is pressed. Each way of putting in
    // "x" over the whole text must still be refused.
    TestEnv env;
    Window w;
    TextBox t(&w);
    t.setDigitFilter(true);
    t.setMaxLength(2);
    t.setText("ab");
    w.show();
    t.focus();
    t.setSelection(1, 1);
    QTest::keyClick(&t, '1');
    ASSERT_EQ(t.text().toStdString(), "a1");
    QTest::keyClick(&t, Qt::Key_Z, Qt::ControlModifier);
    for (Way way : {Way::Typed, Way::Pasted, Way::Composed}) {
        t.selectAll();
        putIn(&t, way, "x");
        EXPECT_FALSE(t.text().contains('x')) << t.text().toStdString();
    }
}

// The look of a control that takes no input: its text weaker against its back colour, the back
// kept, for a control disabled itself and for one in a disabled container; a window held
// disabled for a moment leaves its controls' look as it was.
struct LookCase {
    // Printed and used as the test name.
    const char* name;
    // Creates the control under test as a child of the given parent; the folder is passed for
    // controls that list files.
    std::function<Control*(QWidget* parent, const QString& folder)> make;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

class DisabledLook : public ::testing::TestWithParam<LookCase> {};

namespace {
// grab renders the widget; converting to RGB32 keeps pixel values comparable between the two
// images.
QImage drawn(Control& c) { return c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
// How far a pixel's colour stands from the back colour: the largest difference of a channel.
int contrast(QRgb px, const QColor& back) {
    return std::max(
        {std::abs(qRed(px) - back.red()), std::abs(qGreen(px) - back.green()), std::abs(qBlue(px) - back.blue())});
}
// Highest contrast over all pixels; an image entirely in the back colour gives 0.
int strongest(const QImage& img, const QColor& back) {
    int most = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) most = std::max(most, contrast(img.pixel(x, y), back));
    return most;
}
}  // namespace

// An empty .ini file in a temporary folder gives the FileList one entry to draw.
TEST_P(DisabledLook, TextWeakerBackKept) {
    TestEnv env;
    QTemporaryDir folder;
    writeFile(folder.path() + QStringLiteral("/篮球社团A队.ini"), "");
    Window w;
    Frame frame(&w);
    frame.setGeometryTwips(0, 0, 4500, 3000);
    Control& c = *GetParam().make(&frame, folder.path());
    c.setGeometryTwips(150, 150, 2400, 1200);
    w.show();
    const QColor back = c.backColor();
    const QImage enabled = drawn(c);
    c.setEnabled(false);
    const QImage disabled = drawn(c);
    ASSERT_EQ(disabled.size(), enabled.size());
    // Every pixel drawn exactly in the back colour while enabled must stay exactly that colour
    // when disabled. The text must then drop below three quarters of its enabled contrast; for
    // example 200 enabled allows at most 149 disabled.
    for (int y = 0; y < enabled.height(); ++y)
        for (int x = 0; x < enabled.width(); ++x)
            if (contrast(enabled.pixel(x, y), back) == 0) {
                ASSERT_EQ(contrast(disabled.pixel(x, y), back), 0) << "back colour changed at " << x << "," << y;
            }
    // The text is the strongest ink a control draws.
    EXPECT_LT(strongest(disabled, back), strongest(enabled, back) * 3 / 4);

    // Re-enabling must restore the exact image. A disabled frame must give the same image as
    // disabling the control itself, while disabling the window through QWidget must leave the
    // strongest ink unchanged.
    c.setEnabled(true);
    EXPECT_EQ(drawn(c), enabled);
    frame.setEnabled(false);
    EXPECT_EQ(drawn(c), disabled) << "in a disabled container";
    frame.setEnabled(true);
    w.QWidget::setEnabled(false);
    EXPECT_EQ(strongest(drawn(c), back), strongest(enabled, back)) << "on a window held disabled";
}

// Each factory gives its control visible text to weaken: the text box holds "12", the combo has
// its item chosen, the check box is checked, the option is chosen, the file list shows the
// folder's .ini file, and the button has a caption.
INSTANTIATE_TEST_SUITE_P(Controls, DisabledLook,
                         ::testing::Values(LookCase{"TextBox",
                                                    [](QWidget* p, const QString&) -> Control* {
                                                        return new TextBox(p, QStringLiteral("12"));
                                                    }},
                                           LookCase{"ComboBox",
                                                    [](QWidget* p, const QString&) -> Control* {
                                                        auto* b = new ComboBox(p);
                                                        b->addItem(QStringLiteral("[第一节]"));
                                                        b->setListIndex(0);
                                                        return b;
                                                    }},
                                           LookCase{"CheckBox",
                                                    [](QWidget* p, const QString&) -> Control* {
                                                        auto* b = new CheckBox(p, QStringLiteral("启用24秒功能"));
                                                        b->setValue(1);
                                                        return b;
                                                    }},
                                           LookCase{"OptionButton",
                                                    [](QWidget* p, const QString&) -> Control* {
                                                        auto* b = new OptionButton(p, QStringLiteral("号码-得分"));
                                                        b->setValue(true);
                                                        return b;
                                                    }},
                                           LookCase{"FileList",
                                                    [](QWidget* p, const QString& folder) -> Control* {
                                                        auto* l = new FileList(p);
                                                        l->setPattern(QStringLiteral("*.ini"));
                                                        l->setPath(folder);
                                                        return l;
                                                    }},
                                           LookCase{"PushButton",
                                                    [](QWidget* p, const QString&) -> Control* {
                                                        return new PushButton(p, QStringLiteral("保存球队"));
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });
