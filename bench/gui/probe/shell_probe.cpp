// Starts, paints once and quits: the real calculator ("app") or a bare widget ("bare").
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "face/calc_container.h"
#include "memfiles/ftypes.h"
#include "shell/app.h"

namespace {
// Closes the window once the watched widget has painted.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, window_, &QWidget::close);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool done_ = false;
};
}  // namespace

int main(int argc, char* argv[])
{
    const bool app = argc > 1 && std::strcmp(argv[1], "app") == 0;
    if (app) {
        Ftypes::_Initialize();
        App application(argc, argv);
        application.start();
        QWidget* window = AppShell::instance()->mainWindow();
        FirstPaint watch(window);
        CalcContainer::getInstance()->installEventFilter(&watch);
        return App::exec();
    }
    QApplication application(argc, argv);
    QWidget window;
    window.resize(720, 420);
    FirstPaint watch(&window);
    window.installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}
