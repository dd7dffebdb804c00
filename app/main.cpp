#include <QApplication>

#include "console/app.h"
#include "platform/screen.h"

int main(int argc, char** argv) {
    platform::prepareDesktop();
    QApplication app(argc, argv);
    return console::run(app);
}
