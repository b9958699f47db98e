// Starts the real calculator, paints once and quits ("app").
// "grab <folder>" starts the real calculator, types a little, shows both panels and
// saves the window at scales 0.3 and 0.5 as PNG pictures, to look at.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstring>

#include "engine/global_variables.h"
#include "face/calc_container.h"
#include "first_paint.h"
#include "gui/global_variables_gui.h"
#include "memfiles/ftypes.h"
#include "shell/app.h"
#include "shell/key_input.h"

// sendEvent delivers synchronously, so the events can live on the stack and the key has been
// handled when this returns.
void type(QWidget* field, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QCoreApplication::sendEvent(field, &release);
}

int grab(App& application, const QString& folder)
{
    application.start();
    AppShell* shell = AppShell::instance();
    MainWindow* window = shell->mainWindow();
    QApplication::processEvents();
    QWidget* field = window->efKeyInput();
    type(field, Qt::Key_1, QStringLiteral("1"));
    type(field, Qt::Key_2, QStringLiteral("2"));
    // Return separates the entries 12 and 3, which would otherwise run together as 123.
    type(field, Qt::Key_Return, QStringLiteral("\r"));
    type(field, Qt::Key_3, QStringLiteral("3"));
    type(field, Qt::Key_Plus, QStringLiteral("+"));
    // The view actions run only for panels whose flag is off, leaving alone one that start()
    // already opened.
    if (!Global_Variables::bWinTape)
        shell->_mViewTape_Action();
    if (!Global_Variables::bWinMem)
        shell->_mViewMem_Action();
    bool saved = true;
    for (const double scale : {0.3, 0.5}) {
        Global_Variables::scrScale = scale;
        // Changing scrScale needs a new layout, and the events that follow from it must be
        // processed before the window is grabbed.
        window->UpdateLayout();
        QApplication::processEvents();
        // save() stands left of &&, so the 0.5 picture is still written after the 0.3 one fails,
        // while the failure is kept for the exit status.
        saved = window->grab().save(folder + QStringLiteral("/window_%1.png").arg(scale)) && saved;
    }
    window->close();
    return saved ? 0 : 1;
}

int main(int argc, char* argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "grab") == 0) {
        Ftypes::_Initialize();
        App application(argc, argv);
        return grab(application, QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 1 && std::strcmp(argv[1], "app") == 0) {
        Ftypes::_Initialize();
        App application(argc, argv);
        application.start();
        QWidget* window = AppShell::instance()->mainWindow();
        // The filter sits on the face but closes the main window, so it is a paint of the face
        // after start() that ends the run.
        FirstPaint watch(window);
        CalcContainer::getInstance()->installEventFilter(&watch);
        const int status = App::exec();
        reportPeakMemory();
        return status;
    }
    // Reached for an unknown or absent mode, and also for "grab" without a folder, which fails the
    // argc > 2 test.
    return 2;
}
