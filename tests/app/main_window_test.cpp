#include <QApplication>
#include <gtest/gtest.h>

#include "engine/global_variables.h"
#include "shell/main_window.h"

TEST(MainWindow, TitleIsTheApplicationName)
{
    MainWindow window;
    EXPECT_EQ(window.windowTitle().toStdString(), Global_Variables::appName);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
