#pragma once
#include <QtGlobal>
#include <array>

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/window.h"

namespace display {

class main;
class ConsoleLink;

// A number as the dialog's boxes show it: a whole number (halves to even) in plain decimal digits.
QString wholeText(double v);

// The display-adjustment dialog: position and size of the scoreboard window in twips, the LED
// panel's size in pixels, test, corner fit, save and cancel. Modeless and above the scoreboard;
// created by the console's "屏幕调整" or, hidden, by the first move step of a drag.
class frset : public platform::Window {
public:
    frset(main& board, ConsoleLink* console);
    ~frset() override;

    // 0 left, 1 top, 2 width, 3 height (twips); 4 width, 5 height (LED pixels).
    std::array<platform::TextBox*, 6> T1{};
    platform::PushButton* OK;                   // "设定"
    platform::PushButton* shicommd;             // "测试效果"
    platform::PushButton* ononecommd;           // "初始参数"
    platform::PushButton* savccommd;            // "保存"
    platform::PushButton* outcommd;             // "取消"
    platform::Shape* Sh1;                       // the drawn border
    platform::Label* headlab;                   // "窗体位置大小 "
    std::array<platform::Label*, 4> sidelab{};  // "左 ", "上 ", "右", "下" beside T1(0)..T1(3)
    platform::Label* ledlab;                    // "LED屏像素大小"
    platform::Label* pixlab;                    // "长：         像素  宽：         像素"
    std::array<platform::Line*, 3> rule{};      // under the heading, and the two full-width lines

    // The scoreboard's geometry when the dialog was created; "取消" goes back to it.
    qint32 oldleft = 0, oldtop = 0, oldwidth = 0, oldheight = 0;
    // Where a button last went down on the background, to drag the dialog.
    qint32 downx = 0, downy = 0;

    void OK_Click();
    void ononecommd_Click();
    void shicommd_Click();
    void savccommd_Click();
    void outcommd_Click();

    // Every way of closing ends here: the scoreboard back on top, the autosave back on when
    // this dialog switched it off, and the dialog destroyed (the next touch makes a new one).
    void closeDialog();
    bool closing() const { return closing_; }

private:
    void build();
    void applyBoxes();  // the four twips boxes onto the scoreboard, each rounded down

    main& board_;
    ConsoleLink* console_;
    platform::DragAnchor anchor_;  // the press point within the dialog
    bool autosaveOff_ = false;
    bool closing_ = false;
};

}  // namespace display
