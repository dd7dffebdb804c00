#pragma once
class QApplication;

namespace console {
// Runs the program: one copy per program folder, the console, the loop.
int run(QApplication& app);
}
