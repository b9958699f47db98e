#include "engine/exact_rounding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ExactRounding {

namespace {

template <std::size_t Count> constexpr std::array<std::uint64_t, Count> powersOf(std::uint64_t base)
{
    std::array<std::uint64_t, Count> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= base;
    }
    return powers;
}

// Every power of five below 2^53, the range of odd integers a double holds.
constexpr auto kPowersOfFive = powersOf<23>(5);

// 10^d for every decimals setting; all of them below 2^57 and exact as doubles.
constexpr auto kPowersOfTen = powersOf<kMaxDecimals + 1>(10);

// Wide enough for a double's mantissa times 10^17, exactly.
__extension__ using Uint128 = unsigned __int128;

constexpr int kMantissaBits = 53;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kMantissaBits - 1)) - 1;

// Doubles from here up hold no fraction.
constexpr double kWholeFrom = 0x1p52;

int bitWidth(Uint128 n)
{
    const auto high = static_cast<std::uint64_t>(n >> 64);
    return high != 0 ? 64 + std::bit_width(high) : std::bit_width(static_cast<std::uint64_t>(n));
}

// round(|v| * 10^d) half up, exactly: |v| = m * 2^e, so |v| * 10^d = m * 5^d * 2^(e + d), where
// m * 5^d < 2^53 * 5^17 < 2^93 and, with |v| below 2^52, the product stays below 2^109.
Uint128 scaledAndRounded(double magnitude, int decimals)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> (kMantissaBits - 1));
    // Subnormals have no hidden bit and the exponent of the lowest binade; 1075 is the
    // bias and the 52 fraction bits.
    const std::uint64_t m = biased == 0 ? bits : (bits & kFractionMask) | (kFractionMask + 1);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    const Uint128 n = Uint128{m} * kPowersOfFive[static_cast<std::size_t>(decimals)];
    const int shift = e + decimals;
    if (shift >= 0)
        return n << shift;
    // Below 2^93, n plus half of 2^s stays below 2^s from s = 94 on.
    if (-shift >= 94)
        return 0;
    return (n + (Uint128{1} << (-shift - 1))) >> -shift;
}

// k / 10^d rounded to the nearest double, ties to even, as reading its decimal text does.
double dividedByPowerOfTen(Uint128 k, int decimals)
{
    const std::uint64_t divisor = kPowersOfTen[static_cast<std::size_t>(decimals)];
    // Both exact: one correctly rounded division.
    if (k <= (Uint128{1} << kMantissaBits))
        return static_cast<double>(static_cast<std::uint64_t>(k)) / static_cast<double>(divisor);
    // Quotient bits well beyond 53 from a dividend scaled to 127 bits; the remainder
    // only tells a tie from a value above it.
    const int scale = 127 - bitWidth(k);
    const Uint128 dividend = k << scale;
    const Uint128 quotient = dividend / divisor;
    const bool inexact = dividend % divisor != 0;
    int dropped = bitWidth(quotient) - kMantissaBits;
    auto mantissa = static_cast<std::uint64_t>(quotient >> dropped);
    const Uint128 rest = quotient & ((Uint128{1} << dropped) - 1);
    const Uint128 half = Uint128{1} << (dropped - 1);
    if (rest > half || (rest == half && (inexact || (mantissa & 1) != 0)))
        ++mantissa;
    if (mantissa >> kMantissaBits != 0) {
        mantissa >>= 1;
        ++dropped;
    }
    return std::ldexp(static_cast<double>(mantissa), dropped - scale);
}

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

double roundHalfAway(double value, int decimals)
{
    const double magnitude = std::fabs(value);
    // Whole already, or not finite; a zero keeps its sign.
    if (!(magnitude < kWholeFrom) || magnitude == 0)
        return value;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    return std::copysign(dividedByPowerOfTen(scaledAndRounded(magnitude, decimals), decimals), value);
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
