#include "platform/GLContext.h"

#include <QApplication>
#include <gtest/gtest.h>

// As the program does: the default format is set before the application object exists.
int main(int argc, char **argv)
{
    PrepareOpenGL();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
