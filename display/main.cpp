// The scoreboard window and its elements.
#include "main.h"

namespace display {

main::main(ConsoleLink* console) : console_(console) {
    F22 = new platform::Frame(this);
    F33 = new platform::Frame(F22);
}
main::~main() = default;
void main::l2setred() {}
void main::l2setwr() {}
void main::frunset() {}
void main::clelist() {}
void main::noframe() {}
void main::layout() {}
QString main::sizeText() const { return {}; }
void main::showDateTime() {}

}  // namespace display
