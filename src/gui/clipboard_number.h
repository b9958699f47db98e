// Numbers to and from the clipboard, for every copy and paste of a number: the Edit
// menu, the display menu and the memory panel's lists. A copy is plain number text
// ("." point, no grouping). A paste of exactly the text the program copied last
// gives back the number copied, so a round trip never changes it under separators
// that read "1.234" as 1234; any other text is read with the user's decimal and
// grouping separators first, then as plain number text.
#pragma once

#include <QString>
#include <optional>

namespace ClipboardNumber {
// Puts the value on the clipboard as plain number text.
void copy(double value);
// The clipboard's text as one complete finite number; nothing for anything else.
std::optional<double> pasted();
// Forgets the last copy, as at process start: a paste then reads the text as the user wrote it.
void forgetCopy();
}  // namespace ClipboardNumber
