#pragma once
#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/window.h"

namespace teams {

// The grid frame `F1` that both team dialogs edit: a header label and twelve rows of number,
// name, points and fouls boxes, with the one rule of a filled row and the two clears. Where
// the boxes stand differs per dialog; what they do does not.
class RosterForm : public platform::Frame {
    Q_OBJECT
public:
    struct Column {
        float left = 0, width = 0;
    };
    // Twips: the frame in the dialog, the header in the frame, and per row the top of its
    // number and name boxes and the top of its two count boxes.
    struct Layout {
        float left = 0, top = 0, width = 0, height = 0;
        QString header;
        float headerLeft = 0, headerTop = 0;
        std::array<float, 12> rowTop{}, countTop{};
        float boxHeight = 0;
        Column no, name, points, fouls;
    };
    // Builds what a dialog adds to row i between the name and the counts, in the frame, so
    // that the focus still runs through a row from left to right.
    using RowExtra = std::function<void(platform::Frame& grid, int i, float top)>;

    RosterForm(platform::Window& dialog, const Layout& layout, const RowExtra& afterName = {});

    platform::Label* Label3;
    std::array<platform::TextBox*, 12> ntxt1{}, Tex{}, ntxt2{}, ntxt3{};

    bool filled(int i) const;
    // Row i's number and name as a slot of the match state keeps them.
    QString slotNo(int i) const;
    QString slotName(int i) const;

    void empty();        // every box of every row empty
    void clearAll();     // numbers and names empty, points and fouls "0"
    void clearCounts();  // points and fouls "0", empty rows included
    // "全部清空" and "清空数值": each asks first; true when the answer was Yes and the rows were cleared.
    bool askClearAll();
    bool askClearCounts();
};

}  // namespace teams
