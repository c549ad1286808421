#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

// Every test executable runs with a Qt application object, as the program does:
// it sets the process locale, which the number conversions must withstand.
int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
