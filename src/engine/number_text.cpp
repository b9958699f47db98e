/*
 * Converts between text and doubles with from_chars and to_chars, so the locale plays no part.
 * parseNumber is lenient: it reads the number at the start of a text and gives 0 when there is
 * none. parsePasted is strict and gives nothing unless the whole text is a finite number. Both use
 * tooSmall, because from_chars reports overflow and underflow with the same error. The fixed and
 * scientific writers rely on ExactRounding for halves away from zero.
 */
#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/exact_rounding.h"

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
    // The power of ten of the first significant digit: "123.4" gives 2 and "0.00123" gives -3.
    // With an exponent added, "0.001e400" comes to 397, too large rather than too small.
    long long power =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    if (end < text.size()) {
        std::string_view exponent = text.substr(end + 1);
        const bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
            exponent.remove_prefix(1);
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), value);
        (void)ptr;
        // An exponent that does not fit a long long outweighs the mantissa's power, so its sign
        // decides alone.
        if (ec == std::errc::result_out_of_range)
            return negative;
        power += negative ? -value : value;
    }
    // The sign is enough because doubles run out only hundreds of powers away from 10^0.
    return power < 0;
}

}  // namespace

double parseNumber(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Only digits and a point make a number: "inf" and "nan" are text like any other.
    const std::size_t body = !text.empty() && text.front() == '-' ? 1 : 0;
    if (body >= text.size() || !(text[body] == '.' || (text[body] >= '0' && text[body] <= '9')))
        return 0.0;
    double value = 0.0;
    // Reads the longest number at the start and ignores what follows, so "12abc" gives 12.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone out of range: give the nearest double.
        const bool negative = text.front() == '-';
        const std::string_view matched = text.substr(0, static_cast<std::size_t>(ptr - text.data()));
        const double magnitude = tooSmall(matched) ? 0.0 : std::numeric_limits<double>::infinity();
        // The sign survives at both ends: "-1e400" gives minus infinity, "-1e-400" a negative
        // zero.
        return negative ? -magnitude : magnitude;
    }
    // A lone "." passes the check of the first character but holds no digit, so it ends here as 0.
    if (ec != std::errc())
        return 0.0;
    return value;
}

// Truncates toward zero, so "-2.9" gives -2, and saturates at the ends of the 64-bit range.
std::int64_t parseInteger(std::string_view text)
{
    const double value = std::trunc(parseNumber(text));
    if (std::isnan(value))
        return 0;
    constexpr double kMax = 9223372036854775807.0;  // rounds to 2^63
    // The test includes equality because 2^63 is one above the largest int64, and casting a double
    // out of range is undefined. An infinity from parseNumber is caught here too.
    if (value >= kMax)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// [+-] digits [. digits] [e [+-] digits], at least one mantissa digit, finite.
std::optional<double> readPlain(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    // The sign is taken off here and put back at the end, as from_chars refuses "+". A second sign
    // then fails for want of a digit.
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    const std::string_view body = text.substr(at);
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    while (i < body.size() && isDigit(body[i]))
        ++i, ++mantissaDigits;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            ++i;
        const std::size_t digitsFrom = i;
        while (i < body.size() && isDigit(body[i]))
            ++i;
        // An "e" without digits rejects the text, where parseNumber would read "2e" as 2.
        if (i == digitsFrom)
            return std::nullopt;
    }
    if (i != body.size())
        return std::nullopt;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    // Too large a number is refused, since the result must be finite, but one too small for a
    // double is accepted as 0.
    if (ec == std::errc::result_out_of_range) {
        if (!tooSmall(body.substr(0, static_cast<std::size_t>(ptr - body.data()))))
            return std::nullopt;
        value = 0.0;
    } else if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The text with the grouping removed and the point made ".", or nothing when the
// grouping is not in threes.
std::optional<std::string> normalized(std::string_view text, std::string_view point, std::string_view group)
{
    std::string_view integer = text;
    std::string_view rest;
    if (!point.empty()) {
        // Only the part before the first decimal point may hold grouping. A separator after it
        // stays in rest, and readPlain then refuses the text.
        if (const auto at = text.find(point); at != std::string_view::npos) {
            integer = text.substr(0, at);
            rest = text.substr(at + point.size());
        }
    }
    std::string out;
    if (!group.empty() && integer.find(group) != std::string_view::npos) {
        std::size_t start = 0;
        if (!integer.empty() && (integer[0] == '+' || integer[0] == '-'))
            out += integer[start++];
        bool first = true;
        while (true) {
            const auto at = integer.find(group, start);
            const std::string_view part =
                integer.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
            const bool allDigits = !part.empty() && std::all_of(part.begin(), part.end(), isDigit);
            // The first group has one to three digits and later ones exactly three. With "," as
            // separator, "1,234,567" passes, but "12,34" and "1234,567" do not.
            if (!allDigits || (first ? part.size() > 3 : part.size() != 3))
                return std::nullopt;
            out += part;
            first = false;
            if (at == std::string_view::npos)
                break;
            start = at + group.size();
        }
    } else {
        out += integer;
    }
    // A null data pointer means no point was found. An empty rest after a point is not null, so
    // "5," with a decimal comma becomes "5." and still reads as 5.
    if (rest.data() != nullptr) {
        out += '.';
        out += rest;
    }
    return out;
}

}  // namespace

// The local reading goes first and wins when both are possible. With "," as point and "." as
// separator, "1.234" gives 1234, while "1.5" breaks the grouping and falls back to the plain
// reading, 1.5.
std::optional<double> parsePasted(std::string_view text, std::string_view decimalPoint,
                                  std::string_view groupSeparator)
{
    text = trimmed(text);
    if (const auto local = normalized(text, decimalPoint, groupSeparator))
        if (const auto value = readPlain(*local))
            return value;
    return readPlain(text);
}

std::string shortest(double value)
{
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc())
        return "0";
    return std::string(buffer, ptr);
}

namespace {

using ExactRounding::appendExponent;
using ExactRounding::isExactTie;
using ExactRounding::kMaxDecimals;
using ExactRounding::roundDigitsAt;
using ExactRounding::Scientific;
using ExactRounding::scientificParts;
using ExactRounding::toChars;

}  // namespace

std::string fixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    char buffer[400];  // 309 integer digits, sign, point and the decimals
    // to_chars rounds an exact tie to the even digit, so 2.5 without decimals would come out as
    // "2". Other values need no correction, and infinities and NaN skip the tie test.
    if (!std::isfinite(value) || !isExactTie(std::fabs(value), decimals))
        return std::string(
            toChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals));
    // A tie has exactly decimals + 1 decimals, so this text is exact.
    std::string text(toChars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals + 1));
    // Drops the final 5 and rounds up: 2.5 goes from "2.5" to "3", and 0.125 with two decimals
    // becomes "0.13".
    roundDigitsAt(text, text.size() - 1);
    return text;
}

std::string scientific(double value, int decimals)
{
    Scientific parts = scientificParts(value, decimals);
    // Infinities and NaN get no exponent; the mantissa text stands alone.
    if (!std::isfinite(value))
        return parts.mantissa;
    parts.mantissa += 'E';
    appendExponent(parts.mantissa, parts.exponent);
    return parts.mantissa;
}

double roundHalfAway(double value, int decimals) { return ExactRounding::roundHalfAway(value, decimals); }

}  // namespace NumberText
