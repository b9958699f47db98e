// Decimal digits of a double rounded from its exact binary value, exact halfway
// cases away from zero: what NumberText's writers and the display formats share.
// Internal to the engine.
#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace ExactRounding {

inline constexpr int kMaxDecimals = 17;

// True when magnitude * 10^decimals lies exactly halfway between two integers.
// decimals may be negative, for rounding to tens, hundreds and so on.
bool isExactTie(double magnitude, int decimals);

// The double nearest to value rounded to `decimals` (clamped to 0..kMaxDecimals),
// exact halfway cases away from zero: what reading back the fixed text of the value
// gives, bit for bit, signed zeros included, without writing the text. Infinities
// and NaN come back unchanged.
double roundHalfAway(double value, int decimals);

// Cuts a digit text ("-", digits, at most one ".") to its first `length` characters,
// rounding half away from zero: the cut-off part counts as half or more when its
// first digit is 5 or more. A point left at the end goes too. Returns true when a
// carry put a new digit in front (9.99 -> 10.0).
bool roundDigitsAt(std::string& text, std::size_t length);

// std::to_chars into [first, last); "0" should the buffer be too short.
std::string_view toChars(char* first, char* last, double value, std::chars_format format, int precision);

struct Scientific {
    std::string mantissa;  // "d.ddd", "-" first for negatives, "." point
    int exponent = 0;
};

// The value with the given mantissa decimals (clamped to 0..kMaxDecimals).
Scientific scientificParts(double value, int decimals);

// The exponent's sign, "+" also for zero, and at least two digits.
void appendExponent(std::string& out, int exponent);

}  // namespace ExactRounding
