/*
 * Stores and recalls a timeline of cash flows and works out its NPV and IRR. Amounts sit in StoReg
 * and repeat counts in Nj under the same index, with Fin->N as the cursor the keys share. Entering
 * a flow moves it forward, recalling an amount moves it back, and NPV and IRR take it as the last
 * flow. Entry therefore runs CFo, then each CFj, with Nj right after the flow it repeats.
 */
#include "financial/cash_flow_keys.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "financial/cash_flows.h"
#include "financial/report_detail.h"

namespace Calculator {

namespace {

const char* const kCfjTitle = "ERROR:'CFj' invalid argument";
const char* const kNjTitle = "ERROR:'Nj' invalid argument";

void liftIfEnabled()
{
    if (bLift)
        LiftStack();
}

struct Check {
    bool fails;
    const char* message;
};

// Runs every check in order; each failing one replaces the message of the one before.
bool allPass(std::initializer_list<Check> checks)
{
    bool ok = true;
    for (const Check& check : checks) {
        if (check.fails) {
            Global_Methods::setDetail(check.message);
            ok = false;
        }
    }
    return ok;
}

bool indexPasses(double n, double highest)
{
    // A NaN fails the integer test, being unequal to itself. For -1.5 the first two checks fail
    // and the second message stays.
    return allPass({{n < 0, "Negative Cash Flow Index. 'n' < 0"},
                    {n != std::floor(n), "Non-integer Cash Flow Index 'n'"},
                    {n > highest, "Cash Flow Index Overflow. 'n' > 99."}});
}

// A count of 0 is accepted and stored, though the NPV sum takes it as 1.
bool countPasses(double x)
{
    return allPass({{x > 99, "Cash Flow Index: stack-X > 99"},
                    {x < 0, "Cash Flow Index: stack-X < 0"},
                    {x != std::floor(x), "Cash Flow Index: stack-X Non-integer"}});
}

std::string twoDigits(int j) { return (j < 10 ? "0" : "") + std::to_string(j); }

// The three computing keys share their end: a failure leaves the prefix pending.
void finishResult(double value, const std::string& keys, bool showX)
{
    liftIfEnabled();
    Stk[1] = value;
    EndOfEditing();
    Global_Methods::printTape(keys, showX ? Global_Methods::displayOfX() : "");
}

void solveIrr(double guess, const std::string& keys, bool showX)
{
    Global_Methods::printPendingEntry();
    Global_Methods::RateOutcome outcome;
    // The IRR is the rate at which NPV meets the target 0. Only Failed stops here; a best estimate
    // is still stored and shown along with its error report.
    const double rate = Global_Methods::cfloRateFor(0, guess, outcome);
    if (outcome == Global_Methods::RateOutcome::Failed)
        return;
    Fin->xI = rate;
    finishResult(rate, keys, showX);
}

// Recall of CFj or Nj at the index n: both refuse an index outside 0 to 99.
bool recallIndex(const char* title, int& j)
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = title;
    if (!indexPasses(Fin->N, 99)) {
        EndOfEditing();
        return false;
    }
    liftIfEnabled();
    j = static_cast<int>(Fin->N);
    return true;
}

}  // namespace

void Key4313()
{
    Global_Methods::printPendingEntry();
    StoReg[0] = Stk[1];
    Nj[0] = 1;
    Fin->N = 0;
    EndOfEditing();
    Global_Methods::printTape("[ CFo ] =", Global_Methods::displayOfX());
}

void Key4314()
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = kCfjTitle;
    // The flow goes to n + 1, so 98 is the highest index that still lands within 99.
    if (!indexPasses(Fin->N, 98)) {
        EndOfEditing();
        return;
    }
    const int j = static_cast<int>(Fin->N) + 1;
    StoReg[j] = Stk[1];
    // A count left at this index from earlier would otherwise repeat the new flow.
    Nj[j] = 1;
    Fin->N = j;
    EndOfEditing();
    Global_Methods::printTape("CF[" + std::to_string(j) + " ] =", Global_Methods::displayOfX());
}

void Key4315()
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = kNjTitle;
    // The count is tested only once the index passes, so an index message is not replaced by one
    // about X.
    if (!indexPasses(Fin->N, 99) || !countPasses(Stk[1])) {
        EndOfEditing();
        return;
    }
    const int n = static_cast<int>(Fin->N);
    Nj[n] = static_cast<std::int64_t>(Stk[1]);
    EndOfEditing();
    Global_Methods::printTape("Nj[" + std::to_string(n) + " ] =", std::to_string(Nj[n]));
}

void Key4213()
{
    Global_Methods::printPendingEntry();
    const double value = Global_Methods::cfloNPV(Fin->xI);
    if (Global_Variables::bError)
        return;
    // The sum can overflow without raising an error; cfloNPV has already set the title.
    if (!std::isfinite(value)) {
        Global_Methods::setDetail("Result out of range");
        return;
    }
    Fin->PV = value;
    finishResult(value, "[ NPV ] =", true);
}

void Key4215() { solveIrr(0, "[ IRR ] =", true); }

void Key454331() { solveIrr(Stk[1], "[ IRR seed ]", false); }

void Key454313()
{
    Global_Methods::printPendingEntry();
    finishResult(StoReg[0], "[ RCL ] [ CFo ] =", true);
}

void Key454314()
{
    int j = 0;
    if (!recallIndex(kCfjTitle, j))
        return;
    Stk[1] = StoReg[j];
    // Repeated recalls walk back: recalling flow 3 leaves 2. After flow 0 the index is -1, which
    // the next recall refuses.
    Fin->N = j - 1;
    EndOfEditing();
    Global_Methods::printTape("[ RCL ] CFj[ " + twoDigits(j) + " ] =", Global_Methods::displayOfX());
}

// Leaves Fin->N alone, so recall Nj before CFj to read both for the same flow.
void Key454315()
{
    int j = 0;
    if (!recallIndex(kNjTitle, j))
        return;
    Stk[1] = static_cast<double>(Nj[j]);
    EndOfEditing();
    Global_Methods::printTape("[ RCL ] Nj[ " + twoDigits(j) + " ] =", Global_Methods::displayOfX());
}

}  // namespace Calculator
