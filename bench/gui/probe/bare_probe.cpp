// The anchor of the cold start: a bare QApplication that shows one QWidget, paints
// once and quits, linked to Qt Widgets alone.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(720, 420);
    FirstPaint watch(&window);
    window.installEventFilter(&watch);
    window.show();
    const int status = QApplication::exec();
    reportPeakMemory();
    return status;
}
