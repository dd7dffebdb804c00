#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/window.h"
#include "teams/consolelink.h"
#include "teams/rosterform.h"

namespace teams {

// The player-list editor: one side's team name, coach and twelve player rows of the current
// match, with on-court marks. Opened modal by the console for the side its flags name; in
// substitution mode only the marks can change. Its save writes the side into the match state.
class userframe : public platform::Window {
public:
    explicit userframe(ConsoleLink& console);

    platform::Label* lab1_0;  // "球队名称:"
    platform::Label* lab1_1;  // "主教练:"
    platform::TextBox* T1;
    platform::TextBox* T2;
    RosterForm* F1;
    // The grid's controls under the dialog's own names.
    platform::Label* Label3;
    std::array<platform::TextBox*, 12> ntxt1{}, Tex{}, ntxt2{}, ntxt3{};
    std::array<platform::CheckBox*, 12> Ch1{};
    platform::PushButton* asavecommd;
    platform::PushButton* cancelcommd;
    platform::PushButton* allclecommd;
    platform::PushButton* cleanumcommd;

    void Ch1_Click(int i);
    void allclecommd_Click();
    void cleanumcommd_Click();
    void asavecommd_Click();
    void cancelcommd_Click();

    bool substitution() const { return substitution_; }
    // What every close does, however the dialog closes; runs once.
    void closed();

private:
    void closeForm();
    void load();
    void rowColours(int i, bool marked);

    ConsoleLink& console_;
    bool substitution_ = false;
    bool closed_ = false;
};

}  // namespace teams
