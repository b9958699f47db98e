#include <gtest/gtest.h>

#include "engine/global_variables.h"
#include "shell/main_window.h"

TEST(MainWindow, TitleIsTheApplicationName)
{
    MainWindow window;
    EXPECT_EQ(window.windowTitle().toStdString(), Global_Variables::appName);
}
