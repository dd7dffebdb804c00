#pragma once
#include "platform/window.h"

namespace console {

class Fr1 : public platform::Window {
public:
    Fr1();
};

}  // namespace console
