/*
 * Runs the program: opens the console and its event loop only when this copy holds the program
 * folder's instance lock; otherwise it ends at once.
 */
#include "app.h"

#include <QApplication>

#include "Fr1.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace console {

std::unique_ptr<Fr1> start(platform::InstanceLock& lock) {
    if (!lock.acquire(platform::programDir())) return nullptr;
    return std::make_unique<Fr1>();
}

int run(QApplication& app) {
    platform::installChineseTranslation(app);
    // Declared before the console, so the lock outlives the console and the event loop.
    platform::InstanceLock lock;
    auto console = start(lock);
    if (!console) return 0;  // another copy runs: end silently
    return app.exec();
}

}  // namespace console
