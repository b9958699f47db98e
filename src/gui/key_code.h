// The PC character code of a Qt key event, one rule for typing into the calculator
// and for the keyboard-equivalents editor.
#pragma once

#include <optional>

class QKeyEvent;

namespace KeyCode {
// Backspace 8, Tab and Backtab 9, Return and Enter 13, Escape 27, Delete 127 by
// key; otherwise the first code point of the event's text (a Ctrl+letter brings
// its control character 1 to 26 there). Keys with no text (modifiers, arrows,
// function keys) give nothing.
std::optional<int> pcKeyCode(const QKeyEvent& event);
// Codes 0 to 7 and 10 to 12 count as Return (13) wherever a typed code is used.
constexpr int foldToReturn(int code) { return (code < 8 || (code >= 10 && code <= 12)) ? 13 : code; }
}  // namespace KeyCode
