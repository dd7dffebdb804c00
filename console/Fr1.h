#pragma once
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

#include "console/matchstate.h"
#include "display/main.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "teams/consolelink.h"

namespace console {

class fontshow;
class timset;

// The operator's console. Controls are public members; each concern of the console lives in
// its own source file and adds its controls in its own build step of the constructor.
class Fr1 : public platform::Window, public display::ConsoleLink, public teams::ConsoleLink {
public:
    Fr1();
    ~Fr1() override;

    // display::ConsoleLink; the last two serve teams::ConsoleLink as well
    void setSizeText(const QString& text) override;
    bool dragAllowed() const override;
    void systemset() override;  // settings file (filled in by the settings-file work)
    QRectF consoleGeometry() const override;
    void setAutosave(bool on) override;  // Timer5

    // teams::ConsoleLink (dialogs.cpp; showballset in refresh.cpp)
    QWidget* dialogOwner() override { return this; }
    teams::SideFlags sideFlags() override;
    teams::SideFields side(int s) override;
    void armFocusReturn() override;  // Timer9

    // ---- console state and start-up (Fr1.cpp) ----
    qint16 tenths = 10;
    qint16 sun = 1;
    bool off24 = false;
    qint16 lastA = 1, lastB = 1;
    qint16 jincount = 0, fancount = 0, allcount = 0, lastcount = 0, jzcount = 0;
    qint16 jinfacount = 0;
    bool quitask = false;
    QString openfile;
    float formw = 0, formh = 0;

    platform::Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer7, Timer8, Timer9, Timer10, Timer11;

    std::unique_ptr<display::main> scoreboard;  // the window `main`: made at start-up, lives as long as the console
    display::main& board() { return *scoreboard; }

    platform::TabStrip* Tab1 = nullptr;
    platform::StatusBar* St1 = nullptr;
    platform::Frame *F1 = nullptr, *F2 = nullptr, *F3 = nullptr, *F7 = nullptr;  // settings, match, about, keys
    QPointer<fontshow> notice;  // the missing-font notice while it is open
    std::array<platform::Frame*, 4> pages() const { return {F1, F2, F3, F7}; }  // in tab order

    // Stored state (match-state file): creates folders and files, reads them.
    void alldataload();
    void alldatasave();

    // ---- game clock and periods (clock.cpp) ----
    platform::PushButton* OK = nullptr;
    platform::Label* timelab = nullptr;
    platform::ComboBox* numlab = nullptr;  // match page period list
    QString sstime(qint16 timess);
    QString mstime(qint16 timess);
    void btime();
    void detime();
    void commdhide();
    void commdshow();
    void OK_Click();
    void numlab_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    static QString periodText(int period);  // 1..4: "[第一节]".."[第四节]"; empty otherwise

    // ---- refresh of console and scoreboard (refresh.cpp) ----
    void showballtile();
    void ballnashow();
    void showballset() override;
    void showfasnum();
    void showfasetA(int row, int fouls, const QString& side);
    void shownum();
    void showfan();
    void showpuase();
    void datanum();
    void datanum1();
    void showBothRosters();  // showballset for side A, then for side B
    // Match page team names (made in pages.cpp), written here.
    std::array<platform::Label*, 2> labaa{};
    // A jersey number as the scoreboard and the picker show it: "0" before a value below 10
    // or a text that is no number.
    static QString shirtText(const QString& no);
    // A slot counts when its number and its name, trimmed, are both non-empty.
    static bool slotInUse(const QString& no, const QString& name);

    // ---- cue sounds (sounds.cpp) ----
    std::array<platform::PushButton*, 6> offsound{};
    void stratoff();
    void fansound();
    void jinfa();
    void allovers();
    void pausesoundset();
    void sound24set();
    void offsound_Click(int index);
    platform::PushButton* spacekey = nullptr;  // disabled legend "空格键" of the Space key
    void playCue(const QString& file);         // "sound/<file>" under the program folder
    void Timer10_Timer();

    // ---- scores, fouls and time-outs (scoring.cpp) ----
    std::array<platform::Label*, 2> denumlab{};         // last-basket values of A, B
    platform::Frame *aF3 = nullptr, *aF2 = nullptr;     // score frames A, B
    platform::Frame *aF4 = nullptr, *bF4 = nullptr;     // foul frames A, B
    platform::Frame *aF6 = nullptr, *Frame4 = nullptr;  // time-out frames A, B
    std::array<platform::PushButton*, 10> addcomd1{};
    std::array<platform::CheckBox*, 2> haomach1{};
    std::array<platform::PushButton*, 2> a2{};     // "④犯规" of A, B
    std::array<platform::PushButton*, 6> set00{};  // team-foul and time-out corrections
    std::array<platform::PushButton*, 2> puascommd{};
    std::array<platform::Label*, 2> flab1{}, plab{};            // team fouls, time-outs
    std::array<platform::TextBox*, 2> txtdata{};                // scores
    platform::Frame *Fanframe = nullptr, *Fanframe1 = nullptr;  // player pickers A, B
    std::array<platform::OptionButton*, 12> OA1{}, OA2{};
    std::array<platform::PushButton*, 2> fancommdw{};
    void addcomd1_Click(int index);
    void a2_Click(int index);
    void set00_Click(int index);
    void puascommd_Click(int index);
    void OA1_Click(int index);
    void OA2_Click(int index);
    void fancommdw_Click(int index);
    void haomach1_Click(int index);
    void Timer3_Timer();
    void fanframeshow();
    void fanframe1show();
    void showPicker(int side);  // 0: A, 1: B

    // ---- shot clock (shotclock.cpp) ----
    std::array<platform::PushButton*, 6> in14{};
    platform::Frame* F8 = nullptr;          // frame of the six buttons
    platform::Frame* lab24frame = nullptr;  // black frame of the console's shot clock
    platform::Label* lab24 = nullptr;       // the console's shot clock
    void in14_Click(int index);
    void on24set();
    void on24notshow();
    void on24show();
    void Timer7_Timer();
    void Timer8_Timer();
    void Ch24_Click();

    // ---- sides and possession (sides.cpp) ----
    platform::PushButton* ballxaohuncommd = nullptr;
    platform::Frame* F6 = nullptr;  // purple band of the arrows
    platform::Label *leftlab = nullptr, *rightlab = nullptr;
    std::array<platform::Label*, 3> keylab{};  // "J", "K", "L"
    void ballxaohun();
    void visblelab();
    void ballxaohuncommd_Click();
    void leftlab_Click();
    void rightlab_Click();

    // ---- hotkeys, focus and console window (hotkeys.cpp) ----
    float dragx = 0, dragy = 0;       // where a button last went down on a drag source, twips
    platform::DragAnchor dragAnchor;  // that point within the console window
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    void Timer9_Timer();
    void Text1_Change();
    void focusToOK();  // the inputs that only hand the focus back
    // The console is dragged by its background, the menu frame, the status bar and the tab strip.
    void dragSource(platform::Control* source);
    void dragDown(const platform::MouseArgs& a);
    void dragMove(const platform::MouseArgs& a);

    // ---- pages and settings page (pages.cpp) ----
    void ontabkey();
    platform::TextBox* Text1 = nullptr;          // match title box
    std::array<platform::TextBox*, 6> t1{};      // 0, 1 coaches, 2, 3 referees, 4, 5 team names
    platform::CheckBox* Ch24 = nullptr;          // "启用24秒功能": the shot clock is in use
    platform::ComboBox* Co1 = nullptr;           // period list
    std::array<platform::TextBox*, 2> settxt{};  // period length: minutes, seconds
    platform::PushButton* save = nullptr;        // "编辑信息" / "保存信息"
    platform::CheckBox *chst1 = nullptr, *chst2 = nullptr, *chst3 = nullptr, *chst4 = nullptr;
    platform::CheckBox* movecheck = nullptr;
    std::array<platform::Label*, 6> setlab{};    // captions of the settings page's boxes
    platform::Shape* Shape1 = nullptr;           // about page: the box round the summary
    platform::Label* lab2 = nullptr;             // about page: the feature summary
    std::array<platform::Label*, 4> aboutlab{};  // name, version, date, systems
    std::vector<platform::Control*> keycaps;     // key-map page, one per key
    void Tab1_Click();
    void save_Click();
    void t1_Change(int index);
    void chst1_Click();
    void chst2_Click();
    void chst3_Click();
    void chst4_Click();

    // ---- stored files (files.cpp) ----
    bool settingsReading = false;                 // while set, systemset writes nothing
    QString dataPath(const QString& name) const;  // under the program folder

    // ---- menu and confirmation panel (menu.cpp) ----
    platform::Frame* rightframe = nullptr;         // menu column at the right edge: comd2(0..3), outdatacommd
    std::array<platform::PushButton*, 6> comd2{};  // menu buttons
    platform::Frame* Fer6 = nullptr;               // confirmation panel
    platform::Label* labtxt = nullptr;
    platform::PushButton *onok = nullptr, *NOcommd = nullptr;
    // Settings page (made with it): player list and team manager of side A and side B.
    platform::PushButton *commd1 = nullptr, *commd2 = nullptr, *onballA1 = nullptr, *onballB2 = nullptr;
    // Match page: player list and substitution of side A (0) and side B (1).
    std::array<platform::PushButton*, 2> setballcommda{}, a1{};
    void fer6show();
    void comd2_Click(int index);
    void onok_Click();
    void NOcommd_Click();
    void commd1_Click();
    void commd2_Click();
    void setballcommda_Click(int index);
    void a1_Click(int index);
    void onballA1_Click();
    void onballB2_Click();
    void matchReset();                // the ten steps of "确定" on the reset question
    void closeRequest(bool& cancel);  // the console's close box, window manager, Alt+F4

    // ---- clock-setting dialog (timset.cpp) ----
    platform::PushButton* com2 = nullptr;  // "修改" beside the match page's clock
    QPointer<timset> clockDialog;          // the clock-setting dialog while it is open
    void com2_Click();

    // ---- match report (report.cpp) ----
    platform::PushButton* outdatacommd = nullptr;  // "导出数据" in the menu column
    void outdatacommd_Click();

    // ---- dialogs opened from the console (dialogs.cpp) ----
    // Each opens its dialog for the side the flags name; the team dialogs are modal.
    void openUserframe();
    void openBalladd();
    void openFrset();

protected:
    // A shown confirmation panel stays in front of every control that comes forward (menu.cpp).
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // One build step per page or concern, each in the source file of its handlers, run in this
    // order.
    void buildSettingsPage();
    void buildClock();
    void buildSounds();
    void buildScoring();
    void buildShotClock();
    void buildSides();
    void buildMatchNames();
    void buildAboutPage();
    void buildKeyPage();
    void buildHotkeys();
    void loadSettings();
    // The temporary files of saves cut short in an earlier run.
    void removeLeftovers();
    void buildMenu();
};

}  // namespace console
