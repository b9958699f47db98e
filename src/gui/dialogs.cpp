#include "gui/dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QUrl>

#include "engine/global_variables.h"

namespace {

// A box wraps its text at spaces only: a run longer than this (a step text or a path
// from a file) would run past the box's edge instead.
constexpr qsizetype kLongestRun = 30;

// Lets a long run break between any two of its characters: a zero-width space is a
// place to break that draws nothing. A character is a whole cluster (a letter with its
// accents, a surrogate pair).
QString breakableRuns(const QString& text)
{
    QString result;
    result.reserve(text.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    qsizetype run = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > start; end = clusters.toNextBoundary()) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        const bool space = cluster.front().isSpace();
        if (!space && run > kLongestRun)
            result += QChar(0x200B);
        run = space ? 0 : run + 1;
        result += cluster;
        start = end;
    }
    return result;
}

}  // namespace

QString QtDialogs::boxText(const std::string& text)
{
    QString result = QString::fromStdString(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return breakableRuns(result);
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

QtAppRequests::QtAppRequests() : openExternal([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

void QtAppRequests::openUrl(const std::string& url)
{
    const QUrl address(QString::fromStdString(url));
    if (openExternal(address))
        return;
    const bool mail = address.scheme() == QLatin1String("mailto");
    Global_Variables::objDialogs->showMessage(mail ? "The mail could not be started:\n" +
                                                         address.path().toStdString()
                                                   : "The page could not be opened:\n" + url);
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
