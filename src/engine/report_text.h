// Texts that reach a report or a message box. A text from a file can be megabytes
// long, and a box lays out every character of it before it shows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ReportText {

inline constexpr std::size_t kMaxChars = 200;

// The text itself when it holds at most maxChars characters; otherwise its first
// maxChars - 1 characters and "…". UTF-8 is cut between characters, never inside one.
std::string cut(std::string_view text, std::size_t maxChars = kMaxChars);

}  // namespace ReportText
