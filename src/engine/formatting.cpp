#include "engine/formatting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/exact_rounding.h"
#include "engine/global_methods.h"
#include "engine/number_text.h"
#include "engine/settings_vars.h"

namespace {

using ExactRounding::appendExponent;
using ExactRounding::kMaxDecimals;
using ExactRounding::roundDigitsAt;
using ExactRounding::Scientific;
using ExactRounding::scientificParts;
using ExactRounding::toChars;

// Writes a "." text with the decimal separator of the settings.
void appendWithDecSep(std::string& out, std::string_view text)
{
    const auto point = text.find('.');
    if (point == std::string_view::npos) {
        out += text;
        return;
    }
    out += text.substr(0, point);
    out += Settings_Vars::decSep;
    out += text.substr(point + 1);
}

enum class NumberFormat { Fix, Sci, Eng, All, FixUnguarded };

NumberFormat numberFormatOf(const std::string& mode)
{
    if (mode == "FIX")
        return NumberFormat::Fix;
    if (mode == "SCI")
        return NumberFormat::Sci;
    if (mode == "ENG")
        return NumberFormat::Eng;
    if (mode == "ALL")
        return NumberFormat::All;
    return NumberFormat::FixUnguarded;
}

// The largest value of digits - 3 significant digits below 10^100: 9.999999E+99 with 10 digits.
double overflowValue(int digits)
{
    return NumberText::parseNumber("9." + std::string(static_cast<std::size_t>(digits - 4), '9') + "E+99");
}

// Infinities take the overflow value, so every format writes them as the largest number.
double finiteOrOverflow(double x)
{
    return std::isinf(x) ? std::copysign(overflowValue(Settings_Vars::digits()), x) : x;
}

// Where the rounded value only decides a digit count, to_chars serves as it is: it
// rounds a tie down only to an even last digit, and rounding that up carries nothing.

// Decimal exponent of a finite value rounded to decimals + 1 significant digits.
int roundedExponent(double value, int decimals)
{
    char buffer[64];
    const std::string_view text =
        toChars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                std::clamp(decimals, 0, kMaxDecimals));
    const auto e = text.find('e');
    if (e == std::string_view::npos)
        return 0;
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+')
        exponent.remove_prefix(1);
    int result = 0;
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result);
    return result;
}

// Digits before the point of a finite magnitude written with nine decimals; 0 below 1.
int integerDigitsAtNine(double magnitude)
{
    // The fraction is exact, and one well below 0.9999999995 cannot carry into the integer part.
    if (magnitude < 1e15) {
        const double whole = std::floor(magnitude);
        if (magnitude - whole < 0.999999999) {
            int count = 0;
            for (auto n = static_cast<std::uint64_t>(whole); n > 0; n /= 10)
                ++count;
            return count;
        }
    }
    char buffer[400];
    const std::string_view text =
        toChars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 9);
    return text.starts_with("0.") ? 0 : static_cast<int>(std::min(text.find('.'), text.size()));
}

void appendGrouped(std::string& out, std::string_view digits)
{
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += Settings_Vars::thSep;
        out += digits[i];
    }
}

constexpr std::array<double, 18> kPowersOfTen = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};

// True when magnitude lies between the two bounds with margins far wider than the
// rounding error of the bounds, and far wider than the rounding to nDigits digits moves
// a value near the upper one.
bool clearlyInside(double magnitude, double lowest, double highest)
{
    return magnitude > lowest * 1.000001 && magnitude < highest * 0.999999;
}

// The writers append the text of a finite magnitude, without a sign.

// FIX text, or ALL text when dropTrailingZeros is set.
void appendFixed(std::string& out, double magnitude, bool dropTrailingZeros)
{
    const double n = magnitude + NumberText::kFixNudge;
    const int integerDigits = integerDigitsAtNine(n);
    const int digits = Settings_Vars::digits();
    int decimals = Settings_Vars::decimals();
    if (integerDigits + decimals > digits)
        decimals = std::max(0, digits - integerDigits);

    const std::string text = NumberText::fixed(n, decimals);
    const auto point = std::min(text.find('.'), text.size());
    std::string_view fraction = std::string_view(text).substr(std::min(point + 1, text.size()));
    if (dropTrailingZeros)
        fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);

    appendGrouped(out, std::string_view(text).substr(0, point));
    out += Settings_Vars::decSep;
    out += fraction;
}

void appendFix(std::string& out, double magnitude) { appendFixed(out, magnitude, false); }

void appendAll(std::string& out, double magnitude) { appendFixed(out, magnitude, true); }

void appendSci(std::string& out, double magnitude)
{
    const Scientific parts = scientificParts(magnitude, Settings_Vars::digits() - 4);
    appendWithDecSep(out, parts.mantissa);
    out += 'E';
    appendExponent(out, parts.exponent);
}

void appendEng(std::string& out, double magnitude)
{
    const int digits = Settings_Vars::digits();
    const Scientific parts = scientificParts(magnitude, digits - 4);
    const int remainder = parts.exponent % 3;
    const int shift = (remainder == 2 || remainder == -1) ? 2 : (remainder == 1 || remainder == -2) ? 1 : 0;

    // The point moves within the mantissa text, so the second rounding works on the
    // decimal digits shown in SCI and not on a product that binary cannot hold.
    std::string mantissa = parts.mantissa;
    mantissa.erase(1, 1);
    mantissa.insert(static_cast<std::size_t>(1 + shift), 1, '.');
    const int decimals = std::min(digits - 5 - shift, 10);
    roundDigitsAt(mantissa, static_cast<std::size_t>(2 + shift + decimals));

    appendWithDecSep(out, mantissa);
    out += 'E';
    appendExponent(out, parts.exponent - shift);
}

using Writer = void (*)(std::string&, double);

// "-" for a value below zero (a negative zero gets none), otherwise `positiveSign` when
// it is not '\0'; then the text of the magnitude. NaN gives "Error".
std::string signedText(double value, Writer write, char positiveSign)
{
    std::string out;
    if (value < 0)
        out += '-';
    else if (positiveSign != '\0')
        out += positiveSign;
    if (std::isnan(value)) {
        out += "Error";
        return out;
    }
    write(out, std::fabs(finiteOrOverflow(value)));
    return out;
}

Writer writerOf(NumberFormat format)
{
    switch (format) {
    case NumberFormat::Sci: return appendSci;
    case NumberFormat::Eng: return appendEng;
    case NumberFormat::All: return appendAll;
    case NumberFormat::Fix:
    case NumberFormat::FixUnguarded: break;
    }
    return appendFix;
}

std::string displayIn(double x, NumberFormat format)
{
    if (std::isnan(x))
        return " Error";
    const int digits = Settings_Vars::digits();
    const bool fixedText = format == NumberFormat::Fix || format == NumberFormat::All;
    double v = std::fabs(x);
    // Exponent of |x| rounded to the display's digits: decides fixed or scientific text
    // and the range. Well inside the edges where it decides, the 0 it stands for there
    // gives the same choice, so it is worked out only near them.
    const bool nearAnEdge =
        v != 0 && !(fixedText ? clearlyInside(v, 1.0 / kPowersOfTen[Settings_Vars::decimals()],
                                              kPowersOfTen[digits + 1])
                              : clearlyInside(v, 1e-99, 1e99));
    const int exponent = !nearAnEdge     ? 0
                         : std::isinf(x) ? std::numeric_limits<int>::max()
                                         : roundedExponent(v, digits - 1);
    if (exponent < -99) {
        v = 0.0;
        if (fixedText)
            format = NumberFormat::Sci;
    } else if (exponent > 99) {
        v = overflowValue(digits);
        if (fixedText)
            format = NumberFormat::Sci;
    } else if (fixedText && x != 0 && (exponent < -Settings_Vars::decimals() || exponent > digits)) {
        format = NumberFormat::Sci;
    }
    if (x < 0)
        v = -v;
    return signedText(v, writerOf(format), ' ');
}

}  // namespace

namespace Global_Methods {

std::string Display(double value)
{
    const NumberFormat format = numberFormatOf(Settings_Vars::fixMode);
    if (format == NumberFormat::FixUnguarded)
        Settings_Vars::fixMode = "FIX";  // repaired for good
    return displayIn(value, format);
}

std::string displaySci(double value) { return displayIn(value, NumberFormat::Sci); }

std::string groupDigits(std::string_view digits)
{
    std::string out;
    appendGrouped(out, digits);
    return out;
}

std::string FormatFIX(double value) { return signedText(value, appendFix, '\0'); }

std::string FormatALL(double value) { return signedText(value, appendAll, '\0'); }

std::string FormatSCI(double value) { return signedText(value, appendSci, '\0'); }

std::string FormatENG(double value) { return signedText(value, appendEng, '\0'); }

}  // namespace Global_Methods
