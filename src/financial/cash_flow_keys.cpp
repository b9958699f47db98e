#include "financial/cash_flow_keys.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "financial/cash_flows.h"

namespace Calculator {

namespace {

const char* const kCfjTitle = "ERROR:'CFj' invalid argument";
const char* const kNjTitle = "ERROR:'Nj' invalid argument";

void raise(const std::string& message)
{
    Global_Variables::bError = true;
    Global_Variables::errMsg = message;
}

void liftIfEnabled()
{
    if (bLift)
        LiftStack();
}

// The three tests of the cash-flow index n; every failing test replaces the message.
bool indexPasses(double n, double highest)
{
    bool ok = true;
    if (n < 0) {
        raise("Negative Cash Flow Index. 'n' < 0");
        ok = false;
    }
    if (n != std::floor(n)) {
        raise("Non-integer Cash Flow Index 'n'");
        ok = false;
    }
    if (n > highest) {
        raise("Cash Flow Index Overflow. 'n' > 99.");
        ok = false;
    }
    return ok;
}

bool countPasses(double x)
{
    bool ok = true;
    if (x > 99) {
        raise("Cash Flow Index: stack-X > 99");
        ok = false;
    }
    if (x < 0) {
        raise("Cash Flow Index: stack-X < 0");
        ok = false;
    }
    if (x != std::floor(x)) {
        raise("Cash Flow Index: stack-X Non-integer");
        ok = false;
    }
    return ok;
}

std::string twoDigits(int j)
{
    return (j < 10 ? "0" : "") + std::to_string(j);
}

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
    if (!indexPasses(Fin->N, 98)) {
        EndOfEditing();
        return;
    }
    const int j = static_cast<int>(Fin->N) + 1;
    StoReg[j] = Stk[1];
    Nj[j] = 1;
    Fin->N = j;
    EndOfEditing();
    Global_Methods::printTape("CF[" + std::to_string(j) + " ] =", Global_Methods::displayOfX());
}

void Key4315()
{
    Global_Methods::printPendingEntry();
    Global_Variables::errTitle = kNjTitle;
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
    if (!std::isfinite(value)) {
        raise("Result out of range");
        return;
    }
    Fin->PV = value;
    finishResult(value, "[ NPV ] =", true);
}

void Key4215()
{
    solveIrr(0, "[ IRR ] =", true);
}

void Key454331()
{
    solveIrr(Stk[1], "[ IRR seed ]", false);
}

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
    Fin->N = j - 1;
    EndOfEditing();
    Global_Methods::printTape("[ RCL ] CFj[ " + twoDigits(j) + " ] =", Global_Methods::displayOfX());
}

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
