#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace NumberText {

namespace {

// A value text that from_chars finds out of range: whether it is too small rather
// than too large, that is whether the power of ten of its first significant digit,
// with the exponent added, is negative.
bool tooSmall(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    const std::size_t end = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, end);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return true;
    long long power = first < point ? static_cast<long long>(point - first - 1)
                                    : -static_cast<long long>(first - point);
    if (end < text.size()) {
        std::string_view exponent = text.substr(end + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
            exponent.remove_prefix(1);
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        (void)ptr;
        if (ec == std::errc::result_out_of_range)
            return negative;
        power += negative ? -value : value;
    }
    return power < 0;
}

}  // namespace

double parseNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Only digits and a point make a number: "inf" and "nan" are text like any other.
    const std::size_t body = !text.empty() && text.front() == '-' ? 1 : 0;
    if (body >= text.size() || !(text[body] == '.' || (text[body] >= '0' && text[body] <= '9')))
        return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: give the nearest double.
        const bool negative = text.front() == '-';
        const std::string_view matched = text.substr(0, static_cast<std::size_t>(ptr - text.data()));
        const double magnitude = tooSmall(matched) ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

std::int64_t parseInteger(std::string_view text)
{
    const double value = std::trunc(parseNumber(text));
    if (std::isnan(value))
        return 0;
    constexpr double kMax = 9223372036854775807.0;  // rounds to 2^63
    if (value >= kMax)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string shortest(double value)
{
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

}  // namespace NumberText
