#pragma once
#include <memory>

class QApplication;

namespace platform {
class InstanceLock;
}

namespace console {
class Fr1;

// The console when this is the only copy for the program folder; null, with nothing opened,
// when another copy holds the folder.
std::unique_ptr<Fr1> start(platform::InstanceLock& lock);

// Runs the program: one copy per program folder, the console, the loop.
int run(QApplication& app);
}  // namespace console
