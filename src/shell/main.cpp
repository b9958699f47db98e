#include <QApplication>

#include "engine/calculator.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "shell/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(Global_Variables::appName));
    QApplication::setApplicationVersion(QString::fromStdString(Global_Variables::appVersion));

    Settings_Vars::InitSettings();
    Calculator::InitMemory();

    MainWindow window;
    window.show();
    return QApplication::exec();
}
