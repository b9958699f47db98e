// The PC character code of a Qt key event, one rule for typing into the calculator
// and for the keyboard-equivalents editor.
#pragma once

#include <optional>

class QKeyEvent;

namespace KeyCode {
// The first code point of the event's text; with empty text Backspace 8, Tab 9,
// Return and Enter 13, Escape 27, Delete 127. Keys with no code (modifiers,
// arrows, function keys) give nothing.
std::optional<int> pcKeyCode(const QKeyEvent& event);
}  // namespace KeyCode
