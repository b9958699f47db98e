#include "settings_dialog/settings_window.h"

#include <QPointer>

SettingsWindow::SettingsWindow(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

SettingsWindow* SettingsWindow::instance()
{
    static QPointer<SettingsWindow> window;
    if (!window)
        window = new SettingsWindow;
    return window;
}
