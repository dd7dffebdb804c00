#include <QApplication>

#include "console/app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return console::run(app);
}
