#include "engine/exact_rounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ExactRounding {

namespace {

// Every power of five below 2^53, the range of odd integers a double holds.
constexpr std::array<std::uint64_t, 23> kPowersOfFive = [] {
    std::array<std::uint64_t, 23> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 5;
    }
    return powers;
}();

// Exact, and much cheaper than fmod for large values; every double from 2^53 up is even.
bool isOddInteger(double q)
{
    const double half = q * 0.5;
    return half - std::floor(half) == 0.5;
}

Scientific splitScientific(std::string_view text)
{
    const auto e = text.find('e');
    if (e == std::string_view::npos)
        return {std::string(text), 0};
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+')
        exponent.remove_prefix(1);
    Scientific parts{std::string(text.substr(0, e)), 0};
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), parts.exponent);
    return parts;
}

}  // namespace

bool isExactTie(double magnitude, int decimals)
{
    if (decimals >= 0) {
        // m * 10^d = k + 1/2  <=>  m * 2^(d+1) is an odd integer
        return isOddInteger(std::ldexp(magnitude, decimals + 1));
    }
    // m / 10^j = k + 1/2  <=>  m / 2^(j-1) is an odd integer divisible by 5^j
    const int j = -decimals;
    if (j >= static_cast<int>(kPowersOfFive.size()))
        return false;  // odd doubles stay below 2^53 < 5^23
    const double q = std::ldexp(magnitude, -(j - 1));
    return isOddInteger(q) && static_cast<std::uint64_t>(q) % kPowersOfFive[static_cast<std::size_t>(j)] == 0;
}

bool roundDigitsAt(std::string& text, std::size_t length)
{
    const bool up = length < text.size() && text[length] >= '5' && text[length] <= '9';
    text.resize(std::min(length, text.size()));
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    if (!up)
        return false;
    for (std::size_t i = text.size(); i-- > 0;) {
        char& c = text[i];
        if (c == '.')
            continue;
        if (c < '0' || c > '9') {
            text.insert(i + 1, 1, '1');
            return true;
        }
        if (c != '9') {
            ++c;
            return false;
        }
        c = '0';
    }
    text.insert(0, 1, '1');
    return true;
}

std::string_view toChars(char* first, char* last, double value, std::chars_format format, int precision)
{
    const auto [ptr, ec] = std::to_chars(first, last, value, format, precision);
    return ec == std::errc() ? std::string_view(first, static_cast<std::size_t>(ptr - first))
                             : std::string_view("0");
}

// to_chars rounds correctly but breaks ties to even; an exact tie is written with one
// digit more, where it is exact, and rounded away from zero from there.
Scientific scientificParts(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    char buffer[64];
    Scientific parts = splitScientific(
        toChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals));
    // A carry to the next power of ten already rounded away from zero.
    if (!std::isfinite(value) || !isExactTie(std::fabs(value), decimals - parts.exponent))
        return parts;
    parts = splitScientific(
        toChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, decimals + 1));
    if (roundDigitsAt(parts.mantissa, parts.mantissa.size() - 1)) {
        parts.mantissa.erase(parts.mantissa.find('1') + 1, 1);  // 10.00 -> 1.00
        ++parts.exponent;
    }
    return parts;
}

void appendExponent(std::string& out, int exponent)
{
    out += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        out += '0';
    char buffer[16];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    out.append(buffer, ec == std::errc() ? ptr : buffer);
}

}  // namespace ExactRounding
