#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/window.h"

namespace console {

class Fr1;

// The clock-setting dialog: sets the time left in the period by hand, as minutes and
// seconds. Modeless; the game clock runs on while it is open. It ends itself when it closes.
class timset : public platform::Window {
public:
    explicit timset(Fr1& console);

    // Fills both boxes from the time left.
    void cltime();

    platform::Frame* Frame1;
    platform::Label* Label1;
    platform::Line* Line1;                 // under the heading
    std::array<platform::TextBox*, 2> T1;  // minutes, seconds
    platform::Label* Label2;               // the colon
    platform::PushButton* motime;          // "默认时间"
    platform::PushButton* newtime;         // "获新时间"
    platform::PushButton* OK;              // "应用"
    platform::PushButton* cancelcommd;

    void motime_Click();
    void newtime_Click();
    void OK_Click();
    void cancelcommd_Click();
    void T1_Change(int index);

private:
    // Fills the boxes from t seconds; `zero` is the text written where no digits are computed.
    void fill(int t, const QString& zero);

    Fr1& console_;
};

}  // namespace console
