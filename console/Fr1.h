#pragma once
#include <array>
#include <memory>

#include "console/matchstate.h"
#include "display/main.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace console {

class fontshow;

// The operator's console. Controls are public members; each concern of the console lives in
// its own source file and adds its controls in its own build step of the constructor.
class Fr1 : public platform::Window, public display::ConsoleLink {
public:
    Fr1();
    ~Fr1() override;

    // display::ConsoleLink
    void setSizeText(const QString& text) override;
    bool dragAllowed() const override;
    void systemset() override;  // settings file (filled in by the settings-file work)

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

    std::unique_ptr<display::main> scoreboard;  // the window `main`
    display::main& board() { return *scoreboard; }

    platform::TabStrip* Tab1 = nullptr;
    platform::StatusBar* St1 = nullptr;
    platform::Frame *F1 = nullptr, *F2 = nullptr, *F3 = nullptr, *F7 = nullptr;  // settings, match, about, keys
    platform::TextBox* Text1 = nullptr;          // match title box
    std::array<platform::TextBox*, 6> t1{};      // settings texts: 2, 3 referees, 4, 5 team names, ...
    fontshow* notice = nullptr;                  // the missing-font notice while it is open

    // Stored state (match-state file): creates folders and files, reads them.
    void alldataload();
    void alldatasave();

    // ---- game clock and periods (clock.cpp) ----
    platform::PushButton* OK = nullptr;
    platform::Label* timelab = nullptr;
    platform::ComboBox* numlab = nullptr;  // match page period list
    platform::ComboBox* Co1 = nullptr;     // settings page period list
    std::array<platform::TextBox*, 2> settxt{};  // period length: minutes, seconds
    std::array<platform::PushButton*, 6> comd2{};  // menu buttons
    QString sstime(qint16 timess);
    QString mstime(qint16 timess);
    void btime();
    void detime();
    void commdhide();
    void commdshow();
    void OK_Click();
    void numlab_Click();

    // ---- refresh of console and scoreboard (refresh.cpp) ----
    void showballtile();
    void ballnashow();
    void showballset();
    void showfasnum();
    void showfasetA(int row, int fouls, const QString& side);
    void shownum();
    void showfan();
    void showpuase();
    void datanum();
    void datanum1();

    // ---- cue sounds (sounds.cpp) ----
    std::array<platform::PushButton*, 6> offsound{};
    void stratoff();
    void fansound();
    void jinfa();
    void allovers();
    void pausesoundset();
    void sound24set();
    void offsound_Click(int index);

    // ---- scores, fouls and time-outs (scoring.cpp) ----
    std::array<platform::Label*, 2> denumlab{};  // last-basket values of A, B

    // ---- shot clock (shotclock.cpp) ----
    std::array<platform::PushButton*, 6> in14{};
    void in14_Click(int index);
    void on24set();
    void on24notshow();
    void on24show();

    // ---- sides and possession (sides.cpp) ----
    platform::PushButton* ballxaohuncommd = nullptr;
    void ballxaohun();
    void visblelab();
    void ballxaohuncommd_Click();

    // ---- pages (pages.cpp) ----
    void ontabkey();

    // ---- confirmation panel (menu.cpp) ----
    void fer6show();

private:
    // One build step per concern, each in its own source file, run in this order.
    void buildClock();
    void buildSounds();
    void buildScoring();
    void buildShotClock();
    void buildSides();
};

}  // namespace console
