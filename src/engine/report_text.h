// Texts that reach a report, a message box, the display or the tape. A text from a
// file can be megabytes long, and whatever shows it lays out every character of it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ReportText {

inline constexpr std::size_t kMaxChars = 200;

// The first maxChars characters of the text (all of a shorter one), cut between
// UTF-8 characters; reads no further than it keeps.
std::string_view prefix(std::string_view text, std::size_t maxChars);

// The text itself when it holds at most maxChars characters; otherwise its first
// maxChars - 1 characters and "…". UTF-8 is cut between characters, never inside one.
std::string cut(std::string_view text, std::size_t maxChars = kMaxChars);

}  // namespace ReportText
