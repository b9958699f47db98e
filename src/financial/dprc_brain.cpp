/*
 * Computes one year's depreciation or a whole schedule by carrying two balances forward from the
 * first year: dRDV, which excludes the salvage value, and dRBV, which includes it. A single year
 * is reached by replaying those before it, because a declining amount depends on the balance they
 * leave. Both paths start with CheckData, which clears the shared error flag before testing.
 */
#include "financial/dprc_brain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "financial/report_detail.h"
#include "operations/guarded_math.h"

namespace {

// Amounts are rounded to the decimals setting before they are subtracted, so changing that setting
// can change later years as well.
double rounded(double amount) { return Global_Methods::roundTo(amount, Settings_Vars::decimals()); }

}  // namespace

bool DprcBrain::CheckData()
{
    Global_Variables::bError = false;
    const double maxLife = static_cast<double>(Global_Variables::maxlistsize);
    // Written so that a NaN fails them: the life is later cast to an integer.
    if (!(iLife > 0))
        Global_Methods::setDetail("Useful 'Life' should > 0");
    if (iLife > maxLife)
        Global_Methods::setDetail("Useful 'Life' Overflow. 'n' > allowed size (999)");
    // Infinity equals its own floor, so it needs a test of its own.
    if (!(iYear > 0) || std::floor(iYear) != iYear || std::isinf(iYear))
        Global_Methods::setDetail("'Yr#' should be an Integer > 0");
    if (!(xBasis > 0))
        Global_Methods::setDetail("'Basis' should be > 0.0");
    if (!(xSalv >= 0))
        Global_Methods::setDetail("'Salv' should be ≥ 0.0");
    if (xBasis < xSalv)
        Global_Methods::setDetail("'Basis' should be > 'Salv'");
    return Global_Variables::bError;
}

double DprcBrain::CalcAcrs() { return xBasis * xAcrs / 100; }

// The inner maximum keeps the cap from going negative, so once nothing is left the amount is 0.
double DprcBrain::decliningAmount(double amount) const { return std::min(amount, std::max(dRDV, 0.0)); }

void DprcBrain::calculateYear(Method method)
{
    if (CheckData())
        return;
    dRDV = xBasis - xSalv;
    dRBV = xBasis;
    dDEP = 0;
    // A life of 4.5 years has a fifth, partial year; from year 6 on nothing is depreciated and
    // nothing is left.
    if (iYear > std::ceil(iLife)) {
        dRDV = 0;
        return;
    }
    if (iLife <= 1 && iYear == 1) {
        dDEP = dRDV;
        dRDV = 0;
        return;
    }
    const double straight = rounded((xBasis - xSalv) / iLife);
    const double whole = std::floor(iLife);
    // Handles a fractional life: 5 years give 6 * 5 / 2 = 15, and 4.5 years give 5 * 5 / 2 = 12.5,
    // which is 4.5 + 3.5 + 2.5 + 1.5 + 0.5.
    const double digitsSum = (whole + 1) * (whole + 2 * (iLife - whole)) / 2;
    const double rate = xFact / 100 / iLife;
    for (double d = 1; d <= iYear;) {
        switch (method) {
        case Method::SL: dDEP = straight; break;
        // With a life of 5 and 1500 to depreciate, year 2 takes 4 * 1500 / 15 = 400.
        case Method::SOYD: dDEP = rounded((iLife - d + 1) * (xBasis - xSalv) / digitsSum); break;
        case Method::DB: dDEP = decliningAmount(rounded(dRBV * rate)); break;
        }
        // The final year takes all that remains, which absorbs the rounding of the earlier years.
        if (d >= iLife)
            dDEP = dRDV;
        dRDV -= dDEP;
        dRBV -= dDEP;
        d += 1;
        if (d > static_cast<double>(Global_Variables::maxlistsize)) {
            // The order must follow the Method enum, whose value is the index.
            static const char* const titles[] = {"ERROR: 'SL' calculation", "ERROR: 'SOYD' calculation",
                                                 "ERROR: 'DB' calculation"};
            Global_Methods::setError(titles[static_cast<int>(method)], "To long calculation. Review data");
            return;
        }
    }
}

void DprcBrain::buildList(Method method)
{
    // Cleared before the check, so refused inputs leave an empty list and not the previous
    // schedule.
    depList.clear();
    if (CheckData())
        return;
    dRDV = xBasis - xSalv;
    dRBV = xBasis;
    // The straight-line amount is set once here; the other two methods replace it in each pass.
    dDEP = rounded((xBasis - xSalv) / iLife);
    depList.push_back("Year\tDEP\tRDV\tRBV");
    const int last = static_cast<int>(std::floor(iLife));
    for (int y = 1; y <= last; ++y) {
        if (method == Method::SOYD)
            dDEP = rounded((last - y + 1) * (xBasis - xSalv) / ((iLife + 1) * iLife / 2));
        else if (method == Method::DB)
            dDEP = decliningAmount(rounded(dRBV * xFact / 100 / iLife));
        // The last row takes the remainder, so the schedule ends with dRDV at 0.
        if (y >= last)
            dDEP = dRDV;
        dRDV -= dDEP;
        dRBV -= dDEP;
        depList.push_back(std::to_string(y) + "\t" + Global_Methods::Display(dDEP) + "\t" +
                          Global_Methods::Display(dRDV) + "\t" + Global_Methods::Display(dRBV));
    }
}

void DprcBrain::Cal_SL() { calculateYear(Method::SL); }
void DprcBrain::Cal_SOYD() { calculateYear(Method::SOYD); }
void DprcBrain::Cal_DB() { calculateYear(Method::DB); }
void DprcBrain::List_SL() { buildList(Method::SL); }
void DprcBrain::List_SOYD() { buildList(Method::SOYD); }
void DprcBrain::List_DB() { buildList(Method::DB); }
