// Display-text helpers shared by the display line; callers elsewhere use Display().
#pragma once

#include <string>
#include <string_view>

namespace Global_Methods {

// The display text of a value as if the number format were SCI (range guard included).
std::string displaySci(double value);

// Digits grouped by three from the right with Settings_Vars::thSep between the groups.
std::string groupDigits(std::string_view digits);

}  // namespace Global_Methods
