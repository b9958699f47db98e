// Number text that never depends on the C library's locale: every text-to-number
// reading and every number-to-text writing of the core goes through here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// Reads a number with "." as the point; empty or non-numeric text gives 0.
double parseNumber(std::string_view text);

// Reads a number and truncates it toward zero; saturates at the 64-bit range,
// and empty, non-numeric or NaN text gives 0.
std::int64_t parseInteger(std::string_view text);

// Reads pasted text: trimmed, it must be one complete finite number. Tried first
// with the given point and grouping separator (groups of three only), then with "."
// and no grouping. Anything else gives no value.
std::optional<double> parsePasted(std::string_view text, std::string_view decimalPoint,
                                  std::string_view groupSeparator);

// Shortest text that reads back to the same double ("." point, no grouping).
std::string shortest(double value);

// Fixed text with the given decimals (clamped to 0..17), "." point, no grouping,
// leading "-" for negatives: correctly rounded from the exact binary value, with
// exact halfway cases rounded away from zero (0.125 -> "0.13"). Infinities and NaN
// give "inf", "-inf" and "nan".
std::string fixed(double value, int decimals);

// Scientific text "d.ddddE+xx" / "d.ddddE-xxx" (exponent of at least two digits)
// with the given mantissa decimals (clamped to 0..17), rounded as fixed() rounds;
// infinities and NaN as in fixed().
std::string scientific(double value, int decimals);

// What the FIX display adds to a magnitude before it rounds, so that a decimal half
// the double stores a little below it (1.005) shows rounded up.
inline constexpr double kFixNudge = 1E-10;

// The value rounded to the given decimals, exactly as fixed() rounds it; infinities
// and NaN come back unchanged.
double roundHalfAway(double value, int decimals);

}  // namespace NumberText
