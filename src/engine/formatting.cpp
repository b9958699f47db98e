#include <charconv>
#include <cmath>

#include "engine/global_methods.h"
#include "engine/number_text.h"

namespace NumberText {

std::string fixed(double value, int decimals)
{
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string scientific(double value, int decimals)
{
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

double roundHalfAway(double value, int decimals)
{
    return parseNumber(fixed(value, decimals));
}

}  // namespace NumberText

namespace Global_Methods {

std::string Display(double value) { return FormatFIX(value); }
std::string FormatFIX(double value) { return NumberText::fixed(value, 2); }
std::string FormatSCI(double value) { return NumberText::scientific(value, 6); }
std::string FormatENG(double value) { return NumberText::scientific(value, 6); }
std::string FormatALL(double value) { return NumberText::fixed(value, 2); }

}  // namespace Global_Methods
