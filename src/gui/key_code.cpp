/*
 * Turns a key press into one number: fixed codes for the editing keys, otherwise the first code
 * point of the typed text.
 */
#include "gui/key_code.h"

#include <QKeyEvent>

namespace KeyCode {

std::optional<int> pcKeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 127;
    default: break;
    }
    const QString text = event.text();
    // Modifier keys such as Shift carry no text.
    if (text.isEmpty())
        return std::nullopt;
    return static_cast<int>(text.toUcs4().value(0));
}

}  // namespace KeyCode
