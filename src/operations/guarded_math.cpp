#include "operations/guarded_math.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"

namespace Global_Methods {

namespace {

// |x| rounded to 11 significant digits (one digit, the point, ten more).
double elevenDigits(double magnitude)
{
    char buffer[32];
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 10);
    double rounded = magnitude;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

// From here on a double holds no fraction below the eleventh digit, so rounding to
// 11 digits would only throw away integer digits.
constexpr double kExactIntegerFrom = 1e10;

}  // namespace

double divideBy(double dividend, double divisor)
{
    if (divisor == 0.0) {
        setDetail("Division by 0.0");
        return dividend;
    }
    return dividend / divisor;
}

double raiseTo(double base, double exponent)
{
    if (base < 0.0 && exponent != std::floor(exponent))
        setDetail("Negative Number Raised to a Non-integer Exponent");
    else if (base == 0.0 && exponent < 0.0)
        setDetail("0.0 Raised to a Negative Exponent");
    else if (base == 0.0 && exponent == 0.0)
        setDetail("0.0 Raised to 0.0");
    // A report already pending suppresses the power as well.
    if (Global_Variables::bError)
        return base;
    return std::pow(base, exponent);
}

double intPart(double x)
{
    if (!std::isfinite(x))
        return x;
    const double magnitude = std::fabs(x);
    if (magnitude >= kExactIntegerFrom)
        return std::trunc(x);
    const double whole = std::floor(elevenDigits(magnitude));
    return x < 0.0 ? -whole : (x > 0.0 ? whole : 0.0);
}

double fracPart(double x)
{
    if (!std::isfinite(x))
        return x;
    return x - intPart(x);
}

double logFn(double x, const std::string& name)
{
    // The texts are written ahead and stay behind after a success, as callers expect;
    // only a value out of the domain raises them.
    const std::string detail = "'" + name + "' of a x ≤ 0";
    Global_Variables::errTitle = "ERROR: Illegal argument";
    Global_Variables::errMsg = detail;

    struct Entry {
        const char* name;
        bool (*outOfDomain)(double);
        double (*compute)(double);
    };
    static constexpr auto kNone = [](double) { return false; };
    static constexpr auto kPositive = [](double v) { return v <= 0.0; };
    static constexpr std::array<Entry, 8> kFunctions{{
        {"LN", kPositive, [](double v) { return std::log(v); }},
        {"LNP1", [](double v) { return 1.0 + v <= 0.0; }, [](double v) { return std::log(1.0 + v); }},
        {"LOG", kPositive, [](double v) { return std::log(v) / std::log(10.0); }},
        {"LOG2", kPositive, [](double v) { return std::log(v) / std::log(2.0); }},
        {"EXP", kNone, [](double v) { return std::exp(v); }},
        {"EXPM1", kNone, [](double v) { return std::exp(v) - 1.0; }},
        {"ALOG", kNone, [](double v) { return std::pow(10.0, v); }},
        {"ALOG2", kNone, [](double v) { return std::pow(2.0, v); }},
    }};

    for (const Entry& entry : kFunctions) {
        if (name != entry.name)
            continue;
        if (entry.outOfDomain(x)) {
            setDetail(detail);
            return 0.0;
        }
        return entry.compute(x);
    }
    setError("ERROR: Illegal function", "'" + name + "' " + "doesn't exist");
    return x;
}

double roundTo(double x, std::int64_t decimals)
{
    if (!std::isfinite(x))
        return x;
    const int places = static_cast<int>(std::clamp<std::int64_t>(decimals, 0, 12));
    // At the display's decimals it rounds as FIX shows, so RND keeps what was on the
    // display; the 10-decimal rounding of the IRR search takes no nudge.
    const double nudge = places <= 9 ? NumberText::kFixNudge : 0.0;
    const double magnitude = NumberText::roundHalfAway(std::fabs(x) + nudge, places);
    return x < 0.0 ? -magnitude : magnitude;
}

double factorial(double x, bool integersOnly)
{
    if (integersOnly && (x < 0.0 || x != std::floor(x))) {
        setError("ERROR: Illegal argument", "Argument should be an integer > 0");
        return x;
    }
    if (x > 141.0) {
        setError("ERROR: Overflow", "Factorial with X ≤ 141");
        return x;
    }
    if (x == 0.0)
        return 1.0;

    // Lanczos approximation of gamma(z), gamma 5 and six series terms.
    static constexpr std::array<double, 7> c{1.000000000190015,  76.18009172947146,  -86.50532032941678,
                                             24.01409824083091,  -1.231739572450155, 0.001208650973866179,
                                             -5.395239384953e-06};
    const double z = std::fabs(x) + 1.0;
    double s = 0.0;
    for (int i = 1; i <= 6; ++i)
        s = c[i] / (z + i) + s;
    const double ser = c[0] + s;
    double result = ser * std::sqrt(2.0 * Global_Variables::pi);
    result *= std::pow(z + 5.5, z + 0.5);
    result /= z;
    result *= std::exp(-(z + 5.5));
    return result;
}

}  // namespace Global_Methods
