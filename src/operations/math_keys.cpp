/*
 * Computes powers, reciprocals, percentages and one-number functions from X, with Y as the second
 * operand where there is one. A handler prints the pending entry and tests for operands it must
 * refuse, which leave the stack as it was. Otherwise replaceX() stores the result in X; y^x alone
 * uses up Y, through combineXY().
 */
#include "operations/math_keys.h"

#include <cmath>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "operations/arithmetic_keys.h"
#include "operations/guarded_math.h"

namespace Calculator {

namespace {

// The keys differ in whether the tape line comes before or after the end of editing.
enum class Finish { TapeThenEnd, EndThenTape };

void replaceX(double result, const char* keys, Finish order)
{
    // The old X is saved for LSTx before it is overwritten. Y stays, so after a percentage the
    // base is still there for a following + or -.
    Stk[0] = Stk[1];
    Stk[1] = result;
    if (order == Finish::TapeThenEnd) {
        detail::printX(keys);
        EndOfEditing();
    } else {
        EndOfEditing();
        detail::printX(keys);
    }
}

void refuseAndEnd(const char* title, const char* detail)
{
    Global_Methods::setError(title, detail);
    EndOfEditing();
}

// n! beyond this bound shows the display's largest value instead of computing.
constexpr double kFactorialBound = 70.0;
constexpr double kFactorialCeiling = 9.999999999E+99;

}  // namespace

void Key21()
{
    Global_Methods::printPendingEntry();
    const double power = Global_Methods::raiseTo(Stk[2], Stk[1]);
    // On a refusal raiseTo() returns the base, a value that looks like a result, so the flag has
    // to decide. It is also set when an error was pending before the call.
    if (Global_Variables::bError) {
        Global_Variables::errTitle = "ERROR: 'y^x' calculation";
        return;
    }
    detail::combineXY(power, "[ x^y ] =");
}

void Key22()
{
    Global_Methods::printPendingEntry();
    if (Stk[1] == 0.0) {
        // Like y^x, a refused 1/x leaves a live entry live.
        Global_Methods::setError("ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0");
        return;
    }
    LastFn.clear();
    replaceX(1.0 / Stk[1], "[ 1/X ]  =", Finish::TapeThenEnd);
}

void Key23()
{
    Global_Methods::printPendingEntry();
    // Cleared ahead of the zero test, so a refusal clears it as well; in Key22() a refusal leaves
    // it alone.
    LastFn.clear();
    if (Stk[2] == 0.0) {
        refuseAndEnd("ERROR: '%T' calculation", "Division by 0. Y-stack = 0.0");
        return;
    }
    // With 200 in Y and 50 in X this gives 25.
    replaceX((100.0 * Stk[1]) / Stk[2], "[ %T ]  =", Finish::TapeThenEnd);
}

void Key24()
{
    Global_Methods::printPendingEntry();
    LastFn.clear();
    if (Stk[2] == 0.0) {
        refuseAndEnd("ERROR: '∆%' calculation", "Division by 0. Y-stack = 0.0");
        return;
    }
    // Y is the old value: 200 in Y and 250 in X give 25, and 150 in X gives -25.
    replaceX((100.0 * (Stk[1] - Stk[2])) / Stk[2], "[ ∆% ]  =", Finish::TapeThenEnd);
}

void Key25()
{
    Global_Methods::printPendingEntry();
    LastFn.clear();
    replaceX((Stk[1] * Stk[2]) / 100.0, "[ % ]  =", Finish::TapeThenEnd);
}

void Key4321()
{
    Global_Methods::printPendingEntry();
    if (Stk[1] < 0.0) {
        refuseAndEnd("ERROR: '√x' calculation", "stack-X < 0.0");
        return;
    }
    replaceX(std::sqrt(Stk[1]), "[ √x ] =", Finish::EndThenTape);
}

void Key4322()
{
    Global_Methods::printPendingEntry();
    replaceX(std::exp(Stk[1]), "[ eˣ ] =", Finish::EndThenTape);
}

void Key4323()
{
    Global_Methods::printPendingEntry();
    // Zero is refused here, while the square root accepts it.
    if (Stk[1] <= 0.0) {
        refuseAndEnd("ERROR: 'LN' calculation", "stack-X ≤ 0.0");
        return;
    }
    replaceX(std::log(Stk[1]), "[ LN ] =", Finish::EndThenTape);
}

void Key4324()
{
    Global_Methods::printPendingEntry();
    replaceX(Global_Methods::fracPart(Stk[1]), "[ FRAC ] =", Finish::EndThenTape);
}

void Key4325()
{
    Global_Methods::printPendingEntry();
    // intPart() rounds to 11 digits before it cuts, so 2.9999999999999 gives 3 but 2.75 gives 2.
    replaceX(Global_Methods::intPart(Stk[1]), "[ INTG ] =", Finish::EndThenTape);
}

void Key4214()
{
    Global_Methods::printPendingEntry();
    // X itself changes, not just its display: at two decimals 1.236 becomes 1.24.
    replaceX(Global_Methods::roundTo(Stk[1], Settings_Vars::decimals()), "[ RND ] =", Finish::EndThenTape);
}

void Key433()
{
    Global_Methods::printPendingEntry();
    const double x = Stk[1];
    bool refused = false;
    // Both tests run, so a negative fraction ends with the second detail.
    if (x != std::floor(x)) {
        Global_Methods::setError("ERROR: 'n!' calculation", "stack-X is Non-integer");
        refused = true;
    }
    if (x < 0.0) {
        Global_Methods::setError("ERROR: 'n!' calculation", "stack-X is < 0");
        refused = true;
    }
    if (refused) {
        EndOfEditing();
        return;
    }
    // Here x is whole and not negative, so factorial() has nothing to refuse. 69! is about
    // 1.71E+98 and is computed; 70! would be about 1.20E+100, so the ceiling takes over from
    // there.
    const double result = x < kFactorialBound ? Global_Methods::factorial(x, true) : kFactorialCeiling;
    replaceX(result, "[ n! ] =", Finish::EndThenTape);
}

}  // namespace Calculator
