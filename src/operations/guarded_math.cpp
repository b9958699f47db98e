#include "operations/guarded_math.h"

#include <cmath>

namespace Global_Methods {

double divideBy(double dividend, double divisor) { return dividend / divisor; }
double raiseTo(double base, double exponent) { return std::pow(base, exponent); }
double intPart(double x) { return std::trunc(x); }
double fracPart(double x) { return x - std::trunc(x); }
double logFn(double x, const std::string&) { return std::log(x); }
double roundTo(double x, std::int64_t) { return x; }
double factorial(double x, bool) { return std::tgamma(x + 1); }

}  // namespace Global_Methods
