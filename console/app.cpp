#include "app.h"

#include <QApplication>

#include "Fr1.h"
#include "platform/screen.h"
#include "platform/services.h"

namespace console {

int run(QApplication& app) {
    platform::InstanceLock lock;
    if (!lock.acquire(platform::programDir())) return 0;  // another copy runs: end silently
    Fr1 console;
    return app.exec();
}

}  // namespace console
