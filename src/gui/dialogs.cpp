#include "gui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

QString QtDialogs::boxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

void QtDialogs::showError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, QString(), boxText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("Ok"));
    box.exec();
}

void QtDialogs::showMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), boxText(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtAppRequests::openUrl(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtAppRequests::quit()
{
    if (onQuit)
        onQuit();
}

void QtAppRequests::setMenuBarVisible(bool visible)
{
    if (onMenuBarVisible)
        onMenuBarVisible(visible);
}

void QtAppRequests::openSettings()
{
    if (onOpenSettings)
        onOpenSettings();
}
