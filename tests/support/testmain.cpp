#include <gtest/gtest.h>

#include <QApplication>

#include "platform/services.h"

// Window tests run on Qt's offscreen platform, with no display needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installChineseTranslation(app);  // as the program does
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
