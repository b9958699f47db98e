#include "gui/clipboard_number.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

#include "engine/number_text.h"

namespace ClipboardNumber {

QString copyText(double value)
{
    return QString::fromStdString(NumberText::shortest(value));
}

std::optional<double> pasted()
{
    const QLocale locale = QLocale::system();
    return NumberText::parsePasted(QGuiApplication::clipboard()->text().toStdString(),
                                   locale.decimalPoint().toStdString(),
                                   locale.groupSeparator().toStdString());
}

}  // namespace ClipboardNumber
