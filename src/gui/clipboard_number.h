// The two clipboard conversions of X, shared by the Edit menu and the display menu:
// a copy is plain number text ("." point, no grouping); a paste reads the text with
// the user's decimal and grouping separators, then as plain number text.
#pragma once

#include <QString>
#include <optional>

namespace ClipboardNumber {
QString copyText(double value);
// The clipboard's text as one complete finite number; nothing for anything else.
std::optional<double> pasted();
}  // namespace ClipboardNumber
