/*
 * Pins how the guarded operations refuse an operand: they set bError, write a message and
 * sometimes a title in Global_Variables, and return a fallback number. These globals carry over
 * from call to call, so the refusal test resets them each time, and raiseTo answers differently
 * while bError is set. Only bError tells whether a report is real, since logFn leaves its texts
 * behind after a success. The remaining tests cover the rounding in intPart, fracPart and roundTo,
 * and a factorial computed as an approximation.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "core_fixture.h"
#include "operations/guarded_math.h"

using namespace Global_Methods;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Refusal {
    const char* what;
    // Held as a function so that it runs inside the loop, after the report is reset, and not while
    // the table is built.
    std::function<double()> call;
    // The first operand unchanged, or 0 for a logarithm whose argument is out of range.
    double fallback;
    const char* title;  // null: the function leaves the title to its caller
    const char* detail;
};

struct Value {
    const char* what;
    std::function<double()> call;
    double expected;
};

}  // namespace

class GuardedMathTest : public CoreTest {};

TEST_F(GuardedMathTest, RefusalsReportAndReturnTheirFallback)
{
    // For the refused powers, std::pow would give 1 for 0 ^ 0, infinity for 0 ^ -1 and NaN for -8
    // ^ 1/3. -0.0 compares equal to 0.0, so both divisors are refused alike.
    const Refusal cases[] = {
        {"5 / 0", [] { return divideBy(5, 0.0); }, 5, nullptr, "Division by 0.0"},
        {"5 / -0", [] { return divideBy(5, -0.0); }, 5, nullptr, "Division by 0.0"},
        {"-8 ^ 1/3", [] { return raiseTo(-8, 1.0 / 3); }, -8, nullptr,
         "Negative Number Raised to a Non-integer Exponent"},
        {"0 ^ -1", [] { return raiseTo(0, -1); }, 0, nullptr, "0.0 Raised to a Negative Exponent"},
        {"0 ^ 0", [] { return raiseTo(0, 0); }, 0, nullptr, "0.0 Raised to 0.0"},
        {"LN 0", [] { return logFn(0, "LN"); }, 0, "ERROR: Illegal argument", "'LN' of a x ≤ 0"},
        {"LOG -3", [] { return logFn(-3, "LOG"); }, 0, "ERROR: Illegal argument", "'LOG' of a x ≤ 0"},
        {"LNP1 -1", [] { return logFn(-1, "LNP1"); }, 0, "ERROR: Illegal argument", "'LNP1' of a x ≤ 0"},
        {"unknown name", [] { return logFn(2, "SIN"); }, 2, "ERROR: Illegal function", "'SIN' doesn't exist"},
        {"2.5!", [] { return factorial(2.5, true); }, 2.5, "ERROR: Illegal argument",
         "Argument should be an integer > 0"},
        {"-3!", [] { return factorial(-3, true); }, -3, "ERROR: Illegal argument",
         "Argument should be an integer > 0"},
        {"142!", [] { return factorial(142, true); }, 142, "ERROR: Overflow", "Factorial with X ≤ 141"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // A flag left over from the case before would hide a missing report, and would make
        // raiseTo return its base at once.
        Global_Variables::bError = false;
        // A marker: if it is still there after the call, the function did not touch the title.
        Global_Variables::errTitle = "caller's title";
        Global_Variables::errMsg.clear();
        EXPECT_EQ(c.call(), c.fallback);
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, c.title ? c.title : "caller's title");
        EXPECT_EQ(Global_Variables::errMsg, c.detail);
    }
}

TEST_F(GuardedMathTest, AcceptedOperandsLeaveNoReport)
{
    const Value cases[] = {
        {"7 / 2", [] { return divideBy(7, 2); }, 3.5},
        {"-2 ^ 3", [] { return raiseTo(-2, 3); }, -8},
        {"0 ^ 2", [] { return raiseTo(0, 2); }, 0},
        {"4 ^ 0.5", [] { return raiseTo(4, 0.5); }, 2},
        {"LN e", [] { return logFn(std::exp(1.0), "LN"); }, 1},
        {"LOG 1000 is a ratio of logs", [] { return logFn(1000, "LOG"); }, 2.9999999999999996},
        {"LOG2 8", [] { return logFn(8, "LOG2"); }, 3},
        {"LNP1 0", [] { return logFn(0, "LNP1"); }, 0},
        {"EXP 0", [] { return logFn(0, "EXP"); }, 1},
        {"EXPM1 0", [] { return logFn(0, "EXPM1"); }, 0},
        {"ALOG 3", [] { return logFn(3, "ALOG"); }, 1000},
        {"ALOG2 -1", [] { return logFn(-1, "ALOG2"); }, 0.5},
        {"0!", [] { return factorial(0, true); }, 1},
    };
    for (const Value& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.call(), c.expected);
        EXPECT_FALSE(Global_Variables::bError);
    }
}

TEST_F(GuardedMathTest, LogFnLeavesItsTextsBehindAfterASuccess)
{
    EXPECT_DOUBLE_EQ(logFn(1, "LN"), 0);
    EXPECT_FALSE(Global_Variables::bError);
    // The texts are there without an error, so code that shows reports has to ask bError first.
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: Illegal argument");
    EXPECT_EQ(Global_Variables::errMsg, "'LN' of a x ≤ 0");
}

TEST_F(GuardedMathTest, RaiseToKeepsTheBaseWhileAReportIsPending)
{
    Global_Variables::bError = true;
    Global_Variables::errMsg = "earlier";
    // 2 ^ 3 would be 8. With a report pending the base comes back instead and the earlier message
    // survives, so a chain of steps still shows its first cause.
    EXPECT_EQ(raiseTo(2, 3), 2);
    EXPECT_EQ(Global_Variables::errMsg, "earlier");
}

TEST_F(GuardedMathTest, IntegerAndFractionalParts)
{
    struct Split {
        double x, whole, fraction;
    };
    // Below 1e10 the value is rounded before it is cut toward zero. The fraction is x minus that
    // whole part, so it can have the opposite sign. Some fractions are written as subtractions
    // because -2.7 + 2, for one, is not the double nearest to -0.7.
    const Split cases[] = {
        {2.5, 2, 0.5},
        {-2.5, -2, -0.5},
        {2.75, 2, 0.75},
        {-2.7, -2, -2.7 + 2},
        {0, 0, 0},
        {0.99999999999, 0, 0.99999999999},        // 11 significant digits survive the rounding
        {0.999999999999, 1, 0.999999999999 - 1},  // 12 do not
        {1234567890.99999, 1234567891, 1234567890.99999 - 1234567891},
        // From 1e10 on the parts are exact: no integer digit is rounded away.
        {123456789012, 123456789012, 0},
        {-98765432109876.5, -98765432109876, -0.5},
        {12345678901.75, 12345678901, 0.75},
    };
    for (const Split& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(intPart(c.x), c.whole);
        EXPECT_EQ(fracPart(c.x), c.fraction);
    }
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(GuardedMathTest, FracPartJustBelowAWholeNumberIsTinyAndNegative)
{
    EXPECT_EQ(intPart(2.99999999999999), 3);
    const double fraction = fracPart(2.99999999999999);
    EXPECT_LT(fraction, 0);
    EXPECT_NEAR(fraction, -1e-14, 1e-15);
}

TEST_F(GuardedMathTest, RoundToKeepsTheSignAndCapsTheDecimals)
{
    struct Rounding {
        double x;
        std::int64_t decimals;
        double expected;
    };
    // A nudge of 1E-10, as in FIX, lifts 1.005 to 1.0050000001 and so to 1.01. At ten decimals it
    // would change the answer: 1.00000000004 would become 1.00000000014 and round to 1.0000000001.
    const Rounding cases[] = {
        {3.14159, 2, 3.14},
        {-3.14159, 2, -3.14},
        {2.71828, 0, 3},
        {-2.71828, 3, -2.718},
        {0.125, 2, 0.13},  // exact halfway cases go away from zero
        {-0.125, 2, -0.13},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {1.005, 2, 1.01},                          // as FIX shows it, the double being a hair below
        {1.00000000004, 10, 1.0},                  // the IRR search's rounding takes no display nudge
        {0.1234567890123456, 15, 0.123456789012},  // at most 12 decimals
        {2.71828, -3, 3},                          // no decimals below none
        {1e300, 2, 1e300},
    };
    for (const Rounding& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundTo(c.x, c.decimals), c.expected);
    }
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(GuardedMathTest, NonFiniteValuesPassThroughUnchanged)
{
    for (double x : {kInf, -kInf}) {
        EXPECT_EQ(intPart(x), x);
        // Subtracting the whole part would give infinity minus infinity, which is NaN, so infinity
        // has to be passed through before that.
        EXPECT_EQ(fracPart(x), x);
        EXPECT_EQ(roundTo(x, 2), x);
    }
    EXPECT_TRUE(std::isnan(intPart(kNaN)));
    EXPECT_TRUE(std::isnan(fracPart(kNaN)));
    EXPECT_TRUE(std::isnan(roundTo(kNaN, 2)));
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(GuardedMathTest, FactorialIsALanczosGamma)
{
    struct Gamma {
        double x, expected;
    };
    // Within the tolerances these are n! as Python's math.factorial gives it.
    const Gamma cases[] = {
        {1, 0.9999999999999997}, {5, 119.9999999999999}, {10, 3628800.0000031916}, {69, 1.711224524e98}};
    for (const Gamma& c : cases) {
        SCOPED_TRACE(c.x);
        // The ratio makes the tolerance relative. The expected 69! has only ten digits and is off
        // by about 1.6e-10, hence the wider 1e-9.
        EXPECT_NEAR(factorial(c.x, true) / c.expected, 1.0, c.x == 69 ? 1e-9 : 1e-12);
    }
    EXPECT_NE(factorial(5, true), 120.0);  // an approximation, not an exact integer
    // 141 is the largest argument accepted. It yields infinity with bError clear, so callers can
    // receive a value that is not finite without any report.
    EXPECT_TRUE(std::isinf(factorial(141, true)));
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(GuardedMathTest, FactorialWithoutTheIntegerCheckTakesTheMagnitude)
{
    EXPECT_EQ(factorial(-3, false), factorial(3, true));
    EXPECT_NEAR(factorial(2.5, false), 3.323350970447843, 1e-9);  // gamma(3.5)
    EXPECT_NEAR(factorial(-2.5, false), 3.323350970447843, 1e-9);
    EXPECT_FALSE(Global_Variables::bError);
}
