#include "shell/main_window.h"

#include "engine/global_variables.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromStdString(Global_Variables::appName));
    resize(720, 420);
}
