#include "gui/clipboard_number.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

#include "engine/number_text.h"

namespace ClipboardNumber {

namespace {

// The text of the program's last number copy, while the clipboard still holds it.
std::optional<QString> ownCopy;

// Any other text put on the clipboard (the tape's copy, another program) ends the
// claim, so the same digits copied elsewhere later are read as the user wrote them.
void watchClipboard(QClipboard* clipboard)
{
    static QPointer<QClipboard> watched;
    if (watched == clipboard)
        return;
    watched = clipboard;
    QObject::connect(clipboard, &QClipboard::dataChanged, clipboard, [clipboard] {
        if (ownCopy && clipboard->text() != *ownCopy)
            ownCopy.reset();
    });
}

}  // namespace

void copy(double value)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    watchClipboard(clipboard);
    ownCopy = QString::fromStdString(NumberText::shortest(value));
    clipboard->setText(*ownCopy);
}

std::optional<double> pasted()
{
    const QString text = QGuiApplication::clipboard()->text();
    // Plain number text reads back to the very number it was written from.
    if (ownCopy && text == *ownCopy)
        return NumberText::parsePasted(text.toStdString(), ".", "");
    // The default locale is the user's unless a test has set another.
    const QLocale locale;
    return NumberText::parsePasted(text.toStdString(), locale.decimalPoint().toStdString(),
                                   locale.groupSeparator().toStdString());
}

void forgetCopy() { ownCopy.reset(); }

}  // namespace ClipboardNumber
