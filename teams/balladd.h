#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"
#include "teams/consolelink.h"
#include "teams/rosterform.h"

namespace teams {

// The team manager: the library of team roster files under "config/" (browse, add, edit with
// rename, delete) and the apply of the chosen team to the side that the console's `teamside`
// names. Opened modal by the console; the console's autosave is off while it is open.
class balladd : public platform::Window {
public:
    explicit balladd(ConsoleLink& console);

    // Public operations.
    bool datasave();  // false when the file could not be written
    void showdata();
    void clearlist();
    void setlist();
    void enoff();
    void enno();
    void noballset();

    // Handlers.
    void Timer1_Timer();
    void Timer2_Timer();
    void File1_Click();
    void Com1_Click();  // the pick
    void adbutton_Click();
    void setbutton_Click();
    void savebutton_Click();
    void delbutton_Click();
    void allclecommd_Click();
    void cleanumcommd_Click();
    void updata_Click();
    void asavecommd_Click();
    void savelist_Click();
    void cancelcommd_Click();

    std::array<platform::Label*, 5> lab1{};
    platform::TextBox* T1;
    platform::TextBox* T2;
    RosterForm* F1;
    // The grid's controls under the dialog's own names.
    platform::Label* Label3;
    std::array<platform::TextBox*, 12> ntxt1{}, Tex{}, ntxt2{}, ntxt3{};
    platform::PushButton* adbutton;
    platform::PushButton* savebutton;
    platform::PushButton* setbutton;
    platform::PushButton* delbutton;
    platform::PushButton* allclecommd;
    platform::PushButton* cleanumcommd;
    platform::ComboBox* Com1;
    platform::PushButton* updata;
    platform::FileList* File1;
    platform::Label* Label2;
    platform::Label* Label1;
    platform::PushButton* asavecommd;
    platform::PushButton* savelist;
    platform::PushButton* cancelcommd;
    platform::Timer Timer1;
    platform::Timer Timer2;

    // The dialog's own variables.
    bool addmode = false;
    QString oldname;
    bool editcurrent = false;
    bool keepdata = false;
    QString combotext;

    // What every close does, however the dialog closes; runs once.
    void closed();

private:
    void closeForm();
    void readInto(const QString& path);
    void apply();
    bool editing() const { return savebutton->enabled(); }
    bool editMessage();

    ConsoleLink& console_;
    bool quietPick_ = false;
    float countCentre_ = 0;
    bool closed_ = false;
};

}  // namespace teams
