// Amortization of the loan in the TVM registers, its schedule, and simple interest.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "financial/report_detail.h"
#include "financial/tvm_brain.h"
#include "financial/tvm_keys.h"
#include "operations/guarded_math.h"

using Global_Methods::setDetail;
using Global_Variables::bError;

namespace {

// Gives -1, 0 or 1; a NaN gives 0.
double sign(double value) { return (value > 0) - (value < 0); }

// Amort runs one step per period: the count bounds the work of one key press.
constexpr double kMaxAmortPeriods = 100000;

void printPendingEntryAndKey(const char* tapeKeys)
{
    Global_Methods::printPendingEntry();
    Global_Methods::printTape(tapeKeys, "");
}

const char* const kAmortTitle = "ERROR: Amortization calculation";
constexpr std::int64_t kMinGroup = 1;
constexpr std::int64_t kMaxGroup = 99;

}  // namespace

// Returns true when the loan data cannot be amortized. It clears bError first, so a caller must
// look at its own errors before calling.
bool TvmBrain::CheckData()
{
    bError = false;
    Global_Variables::errTitle = kAmortTitle;
    const struct {
        bool holds;
        const char* detail;
    } tests[] = {
        {PV * PMT > 0, "'PV' and 'PMT' equal sign"},
        {PV == 0, "'PV' is equal 0"},
        {PMT == 0, "'PMT' is equal 0"},
        {Group > kMaxGroup || Group < kMinGroup, "'Group' out range (1...99)"},
    };
    for (const auto& test : tests)
        if (test.holds)
            setDetail(test.detail);
    return bError;
}

// Walks the loan from period 1 to iLast and sums only the periods from iFirst on. The results go
// to xBalance, xPrincipal and xInterest; PV and N stay as they are, so the caller can check before
// storing. With iLast 0 the sums are 0 and the balance is the rounded PV.
void TvmBrain::Amort(std::int64_t iFirst, std::int64_t iLast)
{
    const int decimals = Settings_Vars::decimals();
    const double r = xI / 100;
    double balance = Global_Methods::roundTo(PV, decimals);
    const double payment = Global_Methods::roundTo(PMT, decimals);
    double principalSum = 0;
    double interestSum = 0;
    for (std::int64_t k = 1; k <= iLast; ++k) {
        // With Begin set, the first payment falls before any interest has built up. Interest is
        // rounded each period, so the rounding carries into the next balance.
        double interest = (Begin && k == 1) ? 0 : Global_Methods::roundTo(balance * r, decimals);
        // Interest takes the payment's sign so that the two parts add up to the payment. With PV
        // 1000, PMT -100, 1 percent and two decimals, the first period gives interest -10,
        // principal -90 and balance 910; the second gives -9.10, -90.90 and 819.10.
        interest = sign(payment) * std::fabs(interest);
        const double principal = payment - interest;
        balance = principal + balance;
        if (k >= iFirst) {
            principalSum += principal;
            interestSum += interest;
        }
    }
    xBalance = balance;
    xPrincipal = principalSum;
    xInterest = interestSum;
}

// Fills AmrtTable with a heading and one tab-separated row per Group periods, using at most two
// decimals. An invalid Group leaves only the heading.
void TvmBrain::Schedule()
{
    AmrtTable.clear();
    // The display settings are changed for the rows below and put back at the end, so a return
    // added in between must restore them too.
    const std::string savedMode = Settings_Vars::fixMode;
    const std::int64_t savedDecimals = Settings_Vars::nDecs;
    Settings_Vars::fixMode = "FIX";
    if (Settings_Vars::decimals() > 2)
        Settings_Vars::nDecs = 2;
    const int decimals = Settings_Vars::decimals();

    const double r = xI / 100;
    // Works on magnitudes, so the tests for a repaid balance hold for either direction of the
    // loan; the signs come back when a row is written.
    double balance = std::fabs(Global_Methods::roundTo(PV, decimals));
    const double payment = std::fabs(Global_Methods::roundTo(PMT, decimals));
    AmrtTable.push_back("Period\tInterest\tPrincipal\tBalance");

    // Rows could never advance with a Group below 1.
    const bool validGroup = Group >= kMinGroup && Group <= kMaxGroup;
    std::int64_t first = 1;
    std::int64_t last = Group;
    // The list limit also ends a loan that is never repaid: 1000 at 1 percent with a payment of 10
    // has a principal part of 0 each period.
    while (validGroup && balance > 0 && last < Global_Variables::maxlistsize) {
        double principalSum = 0;
        double interestSum = 0;
        for (std::int64_t k = first; k <= last; ++k) {
            const double interest = (Begin && k == 1) ? 0 : Global_Methods::roundTo(balance * r, decimals);
            double principal = payment - interest;
            // The last payment repays only what is left.
            if (balance - principal < 0)
                principal = balance;
            // Once the balance is 0, the remaining periods of the group add neither interest nor
            // principal.
            balance = balance - principal;
            principalSum += principal;
            interestSum += interest;
        }
        const std::string label =
            last == first ? std::to_string(first) : std::to_string(first) + "To" + std::to_string(last);
        AmrtTable.push_back(label + "\t" + Global_Methods::Display(sign(PMT) * interestSum) + "\t" +
                            Global_Methods::Display(sign(PMT) * principalSum) + "\t" +
                            Global_Methods::Display(sign(PV) * balance));
        // With Group 12 the rows are labelled 1To12, 13To24 and so on; with Group 1 just 1, 2, 3.
        first = first + Group;
        last = first + Group - 1;
    }

    Settings_Vars::fixMode = savedMode;
    Settings_Vars::nDecs = savedDecimals;
}

namespace Calculator {

// Amortizes the number of periods in Stk[1]. N and PV move on to the new state, so a further run
// continues from the remaining balance.
void Key4211()
{
    printPendingEntryAndKey("[ AMORT ]");
    Global_Variables::errTitle = "ERROR: 'AMORT' invalid argument";
    const double periods = Stk[1];
    // Every test runs; the last one that holds is the one reported.
    if (periods < 0)
        setDetail("Amortization Period < 0");
    // A NaN differs from itself and is caught here; an infinity equals its floor and falls to the
    // size test.
    if (periods != std::floor(periods))
        setDetail("Non integer amortization period");
    if (periods > kMaxAmortPeriods)
        setDetail("Amortization Period too large");
    // The order matters: CheckData clears bError and would wipe out an error found by the tests
    // above.
    if (bError || Fin->CheckData()) {
        EndOfEditing();
        return;
    }
    // Amort overwrites the result fields before they can be checked, so a copy is kept to undo a
    // refused run.
    const TvmBrain before = *Fin;
    Fin->Amort(0, static_cast<std::int64_t>(periods));
    if (Global_Methods::refuseNonFinite({Fin->N + periods, Fin->xBalance, Fin->xPrincipal, Fin->xInterest},
                                        kAmortTitle)) {
        *Fin = before;
        EndOfEditing();
        return;
    }
    LiftStack();
    LiftStack();
    Fin->N = Fin->N + periods;
    Fin->PV = Fin->xBalance;
    Stk[2] = Fin->xPrincipal;
    Stk[1] = Fin->xInterest;
    bLift = true;
    EndOfEditing();
    Global_Methods::printTape("N =", Global_Methods::Display(Fin->N));
    Global_Methods::printTape("PV =", Global_Methods::Display(Fin->PV));
    Global_Methods::printTape("Principal =", Global_Methods::Display(Stk[2]));
    Global_Methods::printTape("Interest =", Global_Methods::Display(Stk[1]));
}

// Simple interest for N days at the yearly rate xI, on a 360-day and a 365-day year. PV 1000, N 60
// and xI 6 give -10 for 360 days and about -9.86 for 365.
void Key4212()
{
    printPendingEntryAndKey("[ INT ]");
    const double owed = Fin->PV * -Fin->N;
    const double interest360 = ((Fin->xI * owed) / 360) / 100;
    const double interest365 = ((Fin->xI * owed) / 365) / 100;
    // Checked before the stack is touched, so a refused result leaves it unchanged.
    if (Global_Methods::refuseNonFinite({interest360, -Fin->PV, interest365}, "ERROR: 'INT' calculation")) {
        EndOfEditing();
        return;
    }
    // The old Stk[1] moves to Stk[4] first, since the next line overwrites it.
    Stk[4] = Stk[1];
    Stk[1] = interest360;
    Stk[2] = -Fin->PV;
    Stk[3] = interest365;
    EndOfEditing();
    Global_Methods::printTape("Interest 365-day =", Global_Methods::Display(Stk[3]));
    Global_Methods::printTape("Principal =", Global_Methods::Display(Stk[2]));
    Global_Methods::printTape("Interest 360-day =", Global_Methods::Display(Stk[1]));
}

}  // namespace Calculator
