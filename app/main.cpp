/*
 * Prepares the platform before QApplication is built, then returns console::run's result as the
 * exit code.
 */
#include <QApplication>

#include "console/app.h"
#include "platform/screen.h"
#include "platform/services.h"

int main(int argc, char** argv) {
    platform::prepareDesktop();
    platform::prepareRuntimeFolder();
    QApplication app(argc, argv);
    return console::run(app);
}
