#pragma once
#include "platform/controls.h"
#include "platform/window.h"

namespace console {

// The notice that the clock face's font file is missing. Modeless; it ends itself when closed.
class fontshow : public platform::Window {
public:
    explicit fontshow(QWidget* owner = nullptr);

    platform::Label* Label1;
    platform::PushButton* orlobutton1;
};

}  // namespace console
