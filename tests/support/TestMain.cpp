#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with an application object so that code using Qt's text codecs,
// timers or widgets behaves as in the program. Tests run offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
