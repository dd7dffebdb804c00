/*
 * Exercises the console's keyboard and mouse handling: the hotkey table with its groups, the two
 * gates that hold some groups back (the text-edit flag kept in Timer11, and the shot clock being
 * in use and on), the digit filter shared by every numeric box, the timers and clicks that hand
 * the focus back to the start button, and dragging and sizing the window. Two ways of pressing a
 * key are used. press() sends a real key press and release to the focused widget and reports
 * whether the press got past the console's handling. Form_KeyDown is called directly to test the
 * handler alone, reading the code it leaves behind. The console is made active and the start
 * button focused before each test, so every press starts from the same control.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "console/timset.h"
#include "display/frset.h"
#include "matchpagetest.h"
#include "support/casename.h"
#include "support/typing.h"

namespace {

class Hotkeys : public MatchPageTest {
protected:
    // The console must be the active window, and the start button must hold the focus, before any
    // key is sent; otherwise press() would send to whatever control happened to have the focus,
    // and the probe would watch the wrong widget.
    void SetUp() override {
        MatchPageTest::SetUp();
        QApplication::setActiveWindow(&fr());
        fr().OK->focus();
    }
    // A real key press and release on the control that holds the focus; true when the key
    // reached that control (not consumed by the console).
    bool press(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
        // When no control has the focus, the key goes to the console window itself, so press()
        // always has a target.
        QWidget* target = fr().focusWidget() ? fr().focusWidget() : static_cast<QWidget*>(&fr());
        reached = false;
        // The probe is installed only for the length of one press, and probeTarget restricts it to
        // that widget. An event seen on any other object cannot set reached.
        target->installEventFilter(&probe);
        probeTarget = target;
        QKeyEvent down(QEvent::KeyPress, qtKey, mods, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, mods, text);
        QApplication::sendEvent(target, &up);
        target->removeEventFilter(&probe);
        return reached;
    }
    // Opens both gates: the text-edit flag off, the shot clock in use and on.
    void openGates() {
        // Timer11 stands for the text-edit flag here. Turning it off, checking the shot-clock box
        // and clearing off24 leaves no gate that could hold a key back.
        fr().Timer11.setEnabled(false);
        enableShotClock();
        fr().off24 = false;
    }

    // Sees whether a key press arrives at the focused control after the console's preview.
    struct Probe : QObject {
        Hotkeys* t;
        explicit Probe(Hotkeys* h) : t(h) {}
        // The probe only records the press and returns false, so the key still reaches the
        // control. A test observing the key does not change what the key does.
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == t->probeTarget && e->type() == QEvent::KeyPress) t->reached = true;
            return false;
        }
    } probe{this};
    QObject* probeTarget = nullptr;
    bool reached = false;
};

// What each key of the table does, seen in the match state or on the console.
struct KeyRow {
    // Each row holds: the name used in SCOPED_TRACE, the Qt key, an observer that renders the
    // state the key should change as text, and the group letter. Group 'C' keys are consumed by
    // the console. Only group 'E' keys still act while the text-edit flag is on.
    const char* name;
    int qtKey;
    std::function<QString(console::Fr1&)> seen;  // the state the key changes
    char group;
};

QString shot(console::Fr1&) { return QString::number(console::match().time24); }
QString scores(console::Fr1&) {
    return QStringLiteral("%1:%2").arg(console::match().numa1).arg(console::match().numb1);
}
QString arrows(console::Fr1& f) {
    // Renders the visibility of the two direction labels side by side, so any change to either
    // label changes the string.
    return QStringLiteral("%1%2").arg(f.board().vslab[1]->visible()).arg(f.board().vslab[2]->visible());
}
QString fouls(console::Fr1&) {
    return QStringLiteral("%1:%2").arg(console::match().allfan1).arg(console::match().allfan2);
}
QString timeouts(console::Fr1&) {
    return QStringLiteral("%1:%2").arg(console::match().puasea).arg(console::match().puaseb);
}
QString names(console::Fr1&) { return console::match().ballname1; }
QString shotRun(console::Fr1& f) { return QString::number(f.Timer7.enabled()); }

// The rows are built once, on the first call, and shared by every test that walks the table.
const std::vector<KeyRow>& table() {
    static const std::vector<KeyRow> rows = {
        {"W", Qt::Key_W, shot, 'A'},     {"A", Qt::Key_A, shot, 'A'},     {"S", Qt::Key_S, shotRun, 'A'},
        {"D", Qt::Key_D, shot, 'A'},     {"X", Qt::Key_X, shot, 'A'},     {"1", Qt::Key_1, scores, 'B'},
        {"F1", Qt::Key_F1, scores, 'B'}, {"2", Qt::Key_2, scores, 'B'},   {"F2", Qt::Key_F2, scores, 'B'},
        {"J", Qt::Key_J, arrows, 'C'},   {"K", Qt::Key_K, arrows, 'C'},   {"L", Qt::Key_L, arrows, 'C'},
        {"G", Qt::Key_G, timeouts, 'E'}, {"H", Qt::Key_H, timeouts, 'E'}, {"P", Qt::Key_P, names, 'E'},
        {"T", Qt::Key_T, fouls, 'E'},    {"R", Qt::Key_R, fouls, 'E'},    {"I", Qt::Key_I, fouls, 'E'},
        {"U", Qt::Key_U, fouls, 'E'},
    };
    return rows;
}

// Counts set up so that every key of the table changes something it can be seen by.
void midGame(console::Fr1& f) {
    // The scores, fouls and shot time are set away from their limits (5, 2 and 20), so that a key
    // that raises a count and a key that lowers it both produce a visible change.
    auto& m = console::match();
    m.numa1 = 5;
    m.numb1 = 5;
    m.allfan1 = 2;
    m.allfan2 = 2;
    m.time24 = 20;
    f.OK->click();  // the clock runs: S can start the shot clock
    // After the clock has started, this click leaves in14[2] visible, as SChoosesByVisibility
    // asserts. That is the state in which S starts the shot clock, so the S row can see a change.
    f.in14_Click(5);
}

TEST_F(Hotkeys, EveryRowActsWithBothGatesOpen) {
    for (const KeyRow& r : table()) {
        SCOPED_TRACE(r.name);
        // K gets a different starting arrow state from the other keys, so that its press still
        // changes what arrows() reports.
        if (r.qtKey == Qt::Key_K)
            fr().leftlab_Click();
        else
            fr().visblelab();
        midGame(fr());
        openGates();
        fr().OK->focus();
        const QString before = r.seen(fr());
        const bool passed = press(r.qtKey);
        EXPECT_NE(r.seen(fr()), before);
        // J, K and L are consumed; every other key goes on to the focused control.
        EXPECT_EQ(passed, r.group != 'C');
        // A caption of "暂停" means the clock is running. Clicking stops it again, so the next row
        // starts from the same state and midGame's click starts the clock once more.
        if (fr().OK->caption() == QStringLiteral("暂停")) fr().OK->click();
    }
}

TEST_F(Hotkeys, TextEditFlagSuspendsGroupsAToC) {
    for (const KeyRow& r : table()) {
        SCOPED_TRACE(r.name);
        midGame(fr());
        openGates();
        fr().Timer11.setEnabled(true);
        const QString before = r.seen(fr());
        // keyCodeOf turns the Qt event into the code the handler takes. Form_KeyDown receives the
        // code by reference and may change it, which is why `code` is checked afterwards.
        int code = platform::keyCodeOf(std::make_unique<QKeyEvent>(QEvent::KeyPress, r.qtKey, Qt::NoModifier).get());
        fr().Form_KeyDown(code, 0);
        // With the flag on, only group 'E' keys act. Keys of groups A to C leave their state
        // exactly as it was.
        if (r.group == 'E')
            EXPECT_NE(r.seen(fr()), before);
        else
            EXPECT_EQ(r.seen(fr()), before);
        EXPECT_NE(code, 0);  // a key that does nothing is passed on
        if (fr().OK->caption() == QStringLiteral("暂停")) fr().OK->click();
    }
}

TEST_F(Hotkeys, ShotClockGateClosesGroupAWithoutAMessage) {
    struct Gate {
        int ch24;
        bool off24;
    };
    // The gate is closed in two separate ways: once by the shot-clock box being unchecked, and
    // once by off24 being set with the box checked.
    for (Gate g : {Gate{0, false}, Gate{1, true}}) {
        for (int key : {Qt::Key_W, Qt::Key_A, Qt::Key_S, Qt::Key_D, Qt::Key_X}) {
            SCOPED_TRACE(key);
            midGame(fr());
            fr().Timer11.setEnabled(false);
            fr().Ch24->setValue(g.ch24);
            fr().off24 = g.off24;
            const auto time24 = m().time24;
            const bool running = fr().Timer7.enabled();
            env.messages.clear();
            fr().OK->focus();
            press(key);
            EXPECT_EQ(m().time24, time24);
            EXPECT_EQ(fr().Timer7.enabled(), running);
            // The messages are cleared before each press, so an empty list shows that the closed
            // gate refused the key without showing a message.
            EXPECT_TRUE(env.messages.empty());
            // midGame started the clock, so this click stops it before the next key.
            fr().OK->click();
        }
    }
}

TEST_F(Hotkeys, RightAfterStartUpOnlyGroupsDAndEAct) {
    ASSERT_TRUE(fr().Timer11.enabled());
    enableShotClock();
    // Enabling the shot clock clicks its box. The flag is set again by hand so that the state
    // matches start-up, where Timer11 is on.
    fr().Timer11.setEnabled(true);  // the box's click hands the focus back, the flag stays
    for (int key : {Qt::Key_W, Qt::Key_A, Qt::Key_D, Qt::Key_X, Qt::Key_1, Qt::Key_2, Qt::Key_F1, Qt::Key_F2}) {
        int code = platform::keyCodeOf(std::make_unique<QKeyEvent>(QEvent::KeyPress, key, Qt::NoModifier).get());
        fr().Form_KeyDown(code, 0);
    }
    // None of the group A or B keys acted: the shot time is still at its start value of 24 and
    // both scores are still 0.
    EXPECT_EQ(m().time24, 24);
    EXPECT_EQ(m().numa1, 0);
    EXPECT_EQ(m().numb1, 0);
    // Calling played() here empties the list of recorded sounds, so the next call returns only the
    // sound that F5 caused.
    played();
    int f5 = platform::key::F5, t = 'T';
    fr().Form_KeyDown(f5, 0);
    fr().Form_KeyDown(t, 0);
    EXPECT_EQ(played(), QStringList{sound("nbajin01.wav")});
    EXPECT_EQ(m().allfan1, 1);
}

TEST_F(Hotkeys, LettersInEitherCaseAndWithModifiersDigitsOnlyFromTheMainRow) {
    openGates();
    fr().OK->focus();
    press(Qt::Key_T, Qt::ShiftModifier, QStringLiteral("T"));
    press(Qt::Key_T, Qt::ControlModifier);
    // The Shift and Ctrl presses both added a foul, taking the count from 0 to 2. Letters act
    // whatever modifier is held.
    EXPECT_EQ(m().allfan1, 2);
    // Shift+1 arrives as Key_Exclam, and it still adds one point to team A.
    press(Qt::Key_Exclam, Qt::ShiftModifier, QStringLiteral("!"));  // Shift+1
    EXPECT_EQ(m().numa1, 1);
    press(Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"));
    press(Qt::Key_2, Qt::KeypadModifier, QStringLiteral("2"));
    // Keys from the numeric keypad, which carry KeypadModifier, leave both scores unchanged.
    EXPECT_EQ(m().numa1, 1);
    EXPECT_EQ(m().numb1, 0);
}

TEST_F(Hotkeys, SChoosesByVisibility) {
    openGates();
    fr().OK->click();  // the clock runs; its start also starts the shot clock
    fr().in14_Click(5);
    ASSERT_TRUE(fr().in14[2]->visible());
    int s = 'S';
    // in14[2] is visible, so S starts Timer7. After that, in14[5] is the visible button, so the
    // second S stops Timer7.
    fr().Form_KeyDown(s, 0);
    EXPECT_TRUE(fr().Timer7.enabled());
    EXPECT_TRUE(fr().in14[5]->visible());
    fr().Form_KeyDown(s, 0);
    EXPECT_FALSE(fr().Timer7.enabled());
    // Neither button shown: nothing.
    fr().in14[2]->setVisible(false);
    fr().in14[5]->setVisible(false);
    // With both buttons hidden, S finds neither of them and leaves Timer7 off.
    fr().Form_KeyDown(s, 0);
    EXPECT_FALSE(fr().Timer7.enabled());
}

TEST_F(Hotkeys, FunctionKeysPlayTheirCues) {
    const std::pair<int, const char*> rows[] = {
        {Qt::Key_F5, "nbajin01.wav"},  {Qt::Key_F6, "nbafan01.wav"}, {Qt::Key_F7, "nbaall01.wav"},
        {Qt::Key_F8, "nbalast01.wav"}, {Qt::Key_F9, "nbajz01.wav"},  {Qt::Key_F12, "puase.wav"},
    };
    fr().Text1->focus();  // they act also while a text box has the focus
    for (auto [key, file] : rows) {
        SCOPED_TRACE(file);
        played();
        press(key);
        EXPECT_EQ(played(), QStringList{sound(QString::fromLatin1(file))});
        // The focus is put back on the title box before the next key, so each function key is
        // tested while a text box holds the focus.
        fr().Text1->focus();
    }
}

TEST_F(Hotkeys, F12RingsWhileTheClockRunsAndItsButtonIsDisabled) {
    fr().OK->click();
    // The running clock has disabled the sound button, yet F12 still plays puase.wav.
    ASSERT_FALSE(fr().offsound[3]->enabled());
    played();
    int f12 = platform::key::F12;
    fr().Form_KeyDown(f12, 0);
    EXPECT_EQ(played(), QStringList{sound("puase.wav")});
}

TEST_F(Hotkeys, SpaceAndEnterReachTheStartButton) {
    openGates();
    fr().OK->focus();
    // Space reaches the focused start button, which starts the clock; its caption turns to "暂停".
    // Return on the same button stops the clock again, and the caption goes back to "开始".
    EXPECT_TRUE(press(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("暂停"));
    fr().OK->focus();
    press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(fr().OK->caption(), QStringLiteral("开始"));
}

TEST_F(Hotkeys, TitleBoxTakesTheLetterAndTheHotkeyButOnlyTheDigit) {
    fr().Text1->focus();
    ASSERT_TRUE(fr().Timer11.enabled());
    fr().Text1->setText(QStringLiteral("联赛"));
    // Moving the cursor to the end makes the typed letter append, so the expected title is "联赛p".
    fr().Text1->end(false);
    const QString left = m().ballname1;
    press(Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    // P acted as a hotkey and swapped the two team names, and the letter was also typed into the
    // title box, which updates the match title and the board's caption.
    EXPECT_EQ(m().ballname2, left);  // swapped
    EXPECT_EQ(fr().Text1->text(), QStringLiteral("联赛p"));
    EXPECT_EQ(m().allname, QStringLiteral("联赛p"));
    EXPECT_EQ(fr().board().balltile->caption(), QStringLiteral("联赛p"));

    fr().Text1->focus();
    ASSERT_TRUE(fr().Timer11.enabled());
    // A digit, by contrast, is only typed into the box: numa1 stays 0.
    press(Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_EQ(fr().Text1->text(), QStringLiteral("联赛p1"));
    EXPECT_EQ(m().numa1, 0);
}

TEST_F(Hotkeys, TitleIsTakenUnchangedLetterByLetter) {
    fr().Text1->setText(QString());
    fr().Text1->focus();
    QTest::keyClicks(fr().Text1, QStringLiteral(" ab "));
    // The title is taken exactly as typed, keeping the leading and trailing spaces.
    EXPECT_EQ(m().allname, QStringLiteral(" ab "));
    EXPECT_EQ(fr().board().balltile->caption(), QStringLiteral(" ab "));
    EXPECT_TRUE(fr().Timer11.enabled());
}

TEST_F(Hotkeys, TextEditFlagFollowsTheFocusOfTheConsolesBoxes) {
    std::vector<platform::TextBox*> boxes{fr().Text1, fr().t1[0], fr().t1[1], fr().t1[4], fr().t1[5]};
    // save_Click switches to edit mode, after which the referee boxes and the period-length boxes
    // can take the focus and join the list.
    fr().save_Click();  // edit mode: the referee and period-length boxes take the focus
    for (auto* b : {fr().t1[2], fr().t1[3], fr().settxt[0], fr().settxt[1]}) boxes.push_back(b);
    for (auto* b : boxes) {
        fr().OK->focus();
        fr().Timer11.setEnabled(false);
        // Focusing any of these boxes sets the flag, and focusing the start button clears it
        // again.
        b->focus();
        EXPECT_TRUE(fr().Timer11.enabled());
        fr().OK->focus();
        EXPECT_FALSE(fr().Timer11.enabled());
    }
    // Choosing a tab clears it too.
    fr().Text1->focus();
    // Choosing a tab clears the flag and also moves the focus to the start button.
    fr().Tab1->select(0);
    EXPECT_FALSE(fr().Timer11.enabled());
    EXPECT_TRUE(fr().OK->hasFocus());
}

struct FilterCase {
    const char* typed;
    const char* kept;
};
// PrintTo lets gtest show the typed text in failure messages instead of the struct's raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }
class DigitFilter : public Hotkeys, public ::testing::WithParamInterface<FilterCase> {};

// The boxes keep characters whose code is at most 57 ('9'), and at most two characters in total.
// For example, "123" keeps "12"; "9:" keeps "9", because ':' is 58; "-." is kept whole (45 and
// 46); letters and "中" are dropped.
TEST_P(DigitFilter, PeriodLengthBoxesKeepCodesUpTo57AndTwoCharacters) {
    fr().save_Click();
    auto* box = fr().settxt[0];
    box->setText(QString());
    box->focus();
    // An ASCII character is sent with its upper-case code, which is the Qt key code for letters
    // and digits. Any other character is sent with key code 0 and carries only its text.
    for (QChar c : QString::fromUtf8(GetParam().typed)) {
        // A character beyond ASCII arrives as a key press carrying its text.
        QKeyEvent down(QEvent::KeyPress, c.unicode() < 128 ? QChar(c).toUpper().unicode() : 0, Qt::NoModifier,
                       QString(c));
        QApplication::sendEvent(box, &down);
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(GetParam().kept));
}
INSTANTIATE_TEST_SUITE_P(Typed, DigitFilter,
                         ::testing::Values(FilterCase{"12", "12"}, FilterCase{"1a2", "12"}, FilterCase{"a", ""},
                                           FilterCase{"中", ""}, FilterCase{"-.", "-."}, FilterCase{"123", "12"},
                                           FilterCase{"9:", "9"}),
                         [](const ::testing::TestParamInfo<FilterCase>& i) {
                             return "typed_" + casename::value(i.param.typed);
                         });

TEST_F(Hotkeys, PastedTextObeysTheDigitFilter) {
    fr().save_Click();
    auto* box = fr().settxt[1];
    box->setText(QString());
    // Text inserted in one piece is filtered the same way as typed text: from "x5分" only the 5
    // stays.
    box->insert(QStringLiteral("x5分"));
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

// One digit filter for every numeric box of the console and its dialogs: nothing it does not
// keep gets in, whichever way it comes and whatever it replaces.
TEST_F(Hotkeys, EveryNumericBoxRefusesWhatTheDigitFilterDoesNotKeep) {
    fr().save_Click();  // edit mode: the period-length boxes take input
    // com2 opens the clock dialog and openFrset opens the board's adjustment dialog, so the boxes
    // of both dialogs exist before the list is built.
    fr().com2->click();
    ASSERT_NE(fr().clockDialog, nullptr);
    fr().openFrset();
    display::frset* adjust = fr().board().frsetIfAny();
    ASSERT_NE(adjust, nullptr);
    std::vector<std::pair<QString, platform::TextBox*>> boxes{{"settxt(0)", fr().settxt[0]},
                                                              {"settxt(1)", fr().settxt[1]},
                                                              {"timset T1(0)", fr().clockDialog->T1[0]},
                                                              {"timset T1(1)", fr().clockDialog->T1[1]}};
    // The adjustment dialog adds six boxes, T1[0] to T1[5], after the two period-length boxes and
    // the clock dialog's two boxes.
    for (int i = 0; i < 6; ++i) boxes.emplace_back(QStringLiteral("frset T1(%1)").arg(i), adjust->T1[i]);
    for (const auto& [name, box] : boxes) {
        SCOPED_TRACE(name.toStdString());
        // refusedInputsThatGotIn tries, on a box starting with "12", the inputs the filter
        // refuses, and lists each one that got in. An empty joined list means none did.
        EXPECT_EQ(refusedInputsThatGotIn(box, QStringLiteral("12")).join("; ").toStdString(), "");
        box->setText(QStringLiteral("12"));
        // Position 1, length 1 selects the "2". The composed "5" replaces it, giving "15".
        box->setSelection(1, 1);
        putIn(box, Way::Composed, QStringLiteral("5"));  // what it keeps goes in
        EXPECT_EQ(box->text(), QStringLiteral("15"));
    }
}

TEST_F(Hotkeys, FocusOnlyInputsAndTimer9) {
    fr().Text1->focus();
    // The txtdata box hands the focus straight on, so the start button holds it afterwards.
    fr().txtdata[0]->focus();
    EXPECT_TRUE(fr().OK->hasFocus());
    for (platform::Control* c : std::vector<platform::Control*>{fr().F1, fr().F2, fr().F3, fr().F8}) {
        fr().Text1->focus();
        QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        EXPECT_TRUE(fr().OK->hasFocus());
    }
    fr().Text1->focus();
    // A click on the pages, or on the console's background at (580, 300), also puts the focus back
    // on the start button.
    QTest::mouseClick(&fr(), Qt::LeftButton, Qt::NoModifier, QPoint(580, 300));
    EXPECT_TRUE(fr().OK->hasFocus());

    fr().Text1->focus();
    fr().Timer9.setEnabled(true);
    // Timer9 moves the focus back after 500 ms: at 499 ms it has not yet done so, and at 500 ms it
    // has. It then turns itself off, so the title box keeps the focus for the further 2000 ms.
    env.advance(499);
    EXPECT_FALSE(fr().OK->hasFocus());
    env.advance(1);
    EXPECT_TRUE(fr().OK->hasFocus());
    EXPECT_FALSE(fr().Timer9.enabled());
    fr().Text1->focus();
    env.advance(2000);
    EXPECT_TRUE(fr().Text1->hasFocus());
}

// Drags on the four sources: only the left button alone moves the console, by the mouse's
// movement on the screen, also when the point relative to the source comes from where the
// window stood before it moved (as the window system reports a quick drag).
TEST_F(Hotkeys, DragWithTheLeftButtonAloneMovesByTheMouse) {
    struct Source {
        const char* name;
        std::function<void(const platform::MouseArgs&)> down, move;
    };
    auto& f = fr();
    // The background, the status bar and the tab strip are each given the same press and moves
    // through their own handlers.
    const Source sources[] = {
        {"background", f.onMouseDown, f.onMouseMove},
        {"status bar", f.St1->onMouseDown, f.St1->onMouseMove},
        {"tab strip", f.Tab1->onMouseDown, f.Tab1->onMouseMove},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.down && s.move);
        const float left = f.left(), top = f.top();
        // x, y relative to the source as it stood at the press; sx, sy: the pointer's move.
        auto mouse = [&](int button, float x, float y, float sx, float sy) {
            // The screen point is computed from where the window stood at the press, plus the
            // pointer's movement. x and y stay relative to the old position, as a quick drag
            // reports them.
            return platform::MouseArgs{button, 0, x, y, left + 300 + sx, top + 150 + sy};
        };
        s.down(mouse(platform::LeftButton, 300, 150, 0, 0));
        // Moves with the right button, or with both buttons held, leave the window in place within
        // the 15-unit tolerance.
        s.move(mouse(platform::RightButton, 600, 450, 300, 300));
        s.move(mouse(platform::LeftButton | platform::RightButton, 600, 450, 300, 300));
        EXPECT_NEAR(f.left(), left, 15);
        EXPECT_NEAR(f.top(), top, 15);
        s.move(mouse(platform::LeftButton, 450, 90, 150, -60));  // 150 right, 60 up
        EXPECT_NEAR(f.left(), left + 150, 15);
        EXPECT_NEAR(f.top(), top - 60, 15);
        // After ten steps of 150 right and 60 up, the window has moved 1500 right and 600 up. Each
        // step is followed by the screen movement, not by the growing relative x and y.
        for (int i = 2; i <= 10; ++i)
            s.move(mouse(platform::LeftButton, 300 + 150.0f * i, 150 - 60.0f * i, 150.0f * i, -60.0f * i));
        EXPECT_NEAR(f.left(), left + 1500, 15);
        EXPECT_NEAR(f.top(), top - 600, 15);
        // Dragging never changes the width.
        EXPECT_FLOAT_EQ(f.width(), 8790);
        // The window is put back where it was, so the next source starts from the same place.
        f.moveTwips(left, top, f.width(), f.height());
    }
    // The pages are no drag sources.
    EXPECT_FALSE(f.F1->onMouseMove);
    EXPECT_FALSE(f.F2->onMouseMove);
}

TEST_F(Hotkeys, SizeSpringsBack) {
    auto& f = fr();
    // Asking for 9900 by 6000 leaves the size at 8790 by 4935, and a height of 100 springs back to
    // 4935 as well. The window has no maximize button but keeps its minimize button.
    f.moveTwips(f.left(), f.top(), 9900, 6000);
    EXPECT_FLOAT_EQ(f.width(), 8790);
    EXPECT_FLOAT_EQ(f.height(), 4935);
    f.setHeight(100);
    EXPECT_FLOAT_EQ(f.height(), 4935);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
