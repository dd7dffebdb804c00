#include <gtest/gtest.h>

#include <QCoreApplication>

// An application object, so that what other threads post to the test's thread is delivered.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
