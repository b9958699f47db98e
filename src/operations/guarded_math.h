// Numeric functions that never throw: a refused operand fills the error report and
// returns a fallback; the caller tests Global_Variables::bError afterwards.
#pragma once

#include <cstdint>
#include <string>

namespace Global_Methods {

double divideBy(double dividend, double divisor);
double raiseTo(double base, double exponent);
double intPart(double x);
double fracPart(double x);
double logFn(double x, const std::string& name);
// Rounds |x| half away from zero to 0..12 decimals and keeps the sign; at 0 to 9
// decimals with the FIX display's nudge, so the result is the number FIX shows.
double roundTo(double x, std::int64_t decimals);
double factorial(double x, bool integersOnly);

}  // namespace Global_Methods
