/*
 * Solves N, xI, PV, PMT and FV each from the other four, and gives four compound interest factors.
 * The solvers with a closed formula work in a local variable and store it only after the finite
 * test, so a refusal leaves the register as it was. The rate has no such formula: CalcI looks for
 * two rates where the residual has opposite signs and halves the gap between them. The shared
 * bError carries failures out of the helpers, so one already set on entry also stops a solver.
 */
#include "financial/tvm_brain.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/settings_vars.h"
#include "financial/report_detail.h"
#include "financial/search_rounds.h"
#include "operations/guarded_math.h"

using Global_Methods::refuseNonFinite;
using Global_Methods::setDetail;
using Global_Variables::bError;
using Global_Variables::errMsg;
using Global_Variables::errTitle;

namespace {

// Two or three values share a sign only when all are strictly positive or all negative.
bool sameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

// A zero makes this false, which is why CalcI tests the cases with a zero value separately.
bool sameSign(double a, double b, double c) { return (a > 0 && b > 0 && c > 0) || (a < 0 && b < 0 && c < 0); }

// The whole state of a bisection step, compared bit for bit: a NaN residual or a
// signed zero repeats exactly as it was.
struct SearchState {
    std::uint64_t lo, rLo, hi, rHi;
    // A step that raises the error flag counts as a change even if the bracket stays.
    bool error;
    SearchState(double lo_, double rLo_, double hi_, double rHi_, bool error_)
        : lo(std::bit_cast<std::uint64_t>(lo_)), rLo(std::bit_cast<std::uint64_t>(rLo_)),
          hi(std::bit_cast<std::uint64_t>(hi_)), rHi(std::bit_cast<std::uint64_t>(rHi_)), error(error_)
    {
    }
    bool operator==(const SearchState&) const = default;
};

// The limits are in percent. The lower one stays above -100, where 1 + x becomes 0 and pvAt raises
// the error flag.
constexpr double kLowestRate = -99;
constexpr double kHighestRate = 999;

}  // namespace

// Also clears the shared error flag and the amortization table, but leaves Begin and Odd to
// ClearTvmMode.
void TvmBrain::ClearTvmData()
{
    Global_Variables::bError = false;
    N = 0;
    xI = 0;
    PV = 0;
    PMT = 0;
    FV = 0;
    Group = 1;
    AmrtTable.clear();
}

void TvmBrain::ClearTvmMode()
{
    Begin = false;
    Odd = false;
}

// With bDecPer set, N is used as it stands, fraction included. Otherwise 36.5 is split into 36 and
// 0.5, and the fraction is treated as an odd period by oddPV and pvAt.
TvmBrain::Periods TvmBrain::periods() const
{
    if (Settings_Vars::bDecPer)
        return {N, 0, false};
    return {Global_Methods::intPart(N), Global_Methods::fracPart(N), true};
}

double TvmBrain::oddPV(double i, const Periods& p) const
{
    if (!p.split)
        return PV;
    // Carries PV across the odd period with compound interest if Odd is set, else with simple
    // interest. For 1000 at 1% and half a period that is about 1004.99 against 1005.
    return Odd ? std::pow(1 + i, p.f) * PV : (1 + p.f * i) * PV;
}

double TvmBrain::PVforRate(double xRate) { return pvAt(xRate, periods()); }

double TvmBrain::pvAt(double xRate, const Periods& p)
{
    // The general formula divides by the rate, so zero needs its own sum.
    if (xRate == 0)
        return -(PMT * N + FV);
    const double x = xRate / 100;
    if (x <= -1) {
        bError = true;
        return 0;
    }
    const double k = Begin ? 1 : 0;
    const double a = -(1 + k * x);
    const double v = Global_Methods::raiseTo(1 + x, p.w);
    if (bError)
        return 0;
    // Discounts the payments and FV over the whole periods. A PMT of -100 at 1% for 12 periods
    // with FV 0 gives about 1125.51.
    const double pv = ((a * PMT) * (1 - 1 / v)) / x - FV / v;
    if (!p.split)
        return pv;
    // Divides by the same growth that oddPV multiplies by, so the PV found here fits the one the
    // other solvers use.
    return Odd ? pv / std::pow(1 + x, p.f) : pv / (1 + x * p.f);
}

void TvmBrain::CalcPV()
{
    // PVforRate only flags this case; the report needs its own detail.
    if (xI / 100 <= -1) {
        setDetail("Can't calculate 'PV' with 'i' ≤ -100%");
        return;
    }
    // A failed evaluation returns 0 with bError set, so the flag must be tested before that 0
    // could be stored.
    const double pv = PVforRate(xI);
    if (bError || refuseNonFinite({pv}, TvmKeyTitle::PV))
        return;
    PV = pv;
}

void TvmBrain::CalcN()
{
    errTitle = "ERROR: 'N' calculation";
    const double i = xI / 100;
    // Without interest or payments the balance never changes, so no number of periods can be
    // found.
    if (i == 0 && PMT == 0) {
        setDetail("Can't calculate 'N' with 'i' = 0% & 'PMT' = 0.0");
        return;
    }
    if (i <= -1) {
        setDetail("Can't calculate 'N' with 'i' ≤ -100%");
        return;
    }
    double n = 0;
    if (i == 0) {
        // A PV of 1200 with a PMT of -100 and no FV gives 12.
        n = -(PV + FV) / PMT;
    } else {
        // With b as PMT / i, the result is ln((b - FV) / (b + PV)) / ln(1 + i). At 1%, a PMT of
        // -100 and a PV of 1125.51 give ln(1.126825) / ln(1.01), about 12. Payments at the start
        // of a period earn one more period of interest, hence the factor for Begin.
        double b = PMT / i;
        if (Begin)
            b = (1 + i) * b;
        double c = Global_Methods::divideBy(b - FV, b + PV);
        // Each helper can raise the flag, so it is tested after every one to keep a failed value
        // out of the next step.
        if (bError)
            return;
        c = Global_Methods::logFn(c, "LN");
        if (bError)
            return;
        const double d = Global_Methods::logFn(1 + i, "LN");
        if (bError)
            return;
        n = Global_Methods::divideBy(c, d);
        if (bError)
            return;
    }
    if (refuseNonFinite({n}, TvmKeyTitle::n))
        return;
    N = n;
}

void TvmBrain::CalcPMT()
{
    errTitle = TvmKeyTitle::PMT;
    const double i = xI / 100;
    if (N == 0)
        setDetail("Can't calculate 'PMT' with 'N' = 0");
    if (i <= -1)
        setDetail("Can't calculate 'PMT' with 'i' ≤ -100%");
    // Both tests above run first, then their shared flag ends the call before the formula can
    // divide by zero.
    if (bError)
        return;
    const Periods p = periods();
    // Without a whole period the payment equation divides by zero.
    if (p.split && p.w == 0) {
        setDetail("Can't calculate 'PMT' with less than one whole period");
        return;
    }
    const double k = Begin ? 1 : 0;
    const double pv = oddPV(i, p);
    double pmt = 0;
    if (i == 0) {
        pmt = -(pv + FV) / p.w;
    } else {
        const double q = std::pow(1 + i, -p.w);
        // Here q is the discount factor over the whole periods. At 1% for 12 periods it is about
        // 0.887449, and a PV of 1125.51 with no FV gives a PMT of about -100.
        pmt = -(q * FV + pv) * i / (1 - q) / (1 + k * i);
    }
    if (refuseNonFinite({pmt}, TvmKeyTitle::PMT))
        return;
    PMT = pmt;
}

void TvmBrain::CalcFV()
{
    errTitle = TvmKeyTitle::FV;
    const double i = xI / 100;
    if (i <= -1) {
        setDetail("Can't calculate 'FV' with 'i' ≤ -100%.");
        return;
    }
    const Periods p = periods();
    const double k = Begin ? 1 : 0;
    const double pv = oddPV(i, p);
    double fv = 0;
    if (i == 0) {
        fv = -(PMT * p.w + pv);
    } else {
        const double q = std::pow(1 + i, -p.w);
        // Dividing by q moves the value to the end of the term: a PV of -1000 at 1% for 12 periods
        // without payments gives about 1126.83. With N at 0, q is 1 and the result is -PV, so zero
        // periods need no refusal.
        fv = -((1 + k * i) * PMT * (1 - q) / i + pv) / q;
    }
    if (refuseNonFinite({fv}, TvmKeyTitle::FV))
        return;
    FV = fv;
}

void TvmBrain::CalcI(const SearchRounds::Options& options)
{
    errTitle = "ERROR: 'I%YR' calculation";
    // Every test runs; the last one that holds is the one reported.
    const struct {
        bool holds;
        const char* detail;
    } tests[] = {
        {N == 0, "Can't calculate. 'N' = 0"},
        {sameSign(PV, FV, PMT), "Can't calculate. 'PV', 'PMT' & 'FV' of same sign"},
        {PMT == 0 && sameSign(PV, FV), "Can't calculate. 'PMT' = 0 and 'PV','FV' of same sign"},
        {PV == 0 && sameSign(PMT, FV), "Can't calculate. 'PV' = 0 and 'PMT', 'FV' of same sign"},
        {FV == 0 && sameSign(PV, PMT), "Can't calculate. 'FV' = 0 and 'PV', 'PMT' of same sign"},
        {PV == 0 && (PMT == 0 || FV == 0), "Can't calculate. 'PV' = 0 and 'PMT' or 'FV' equal 0"},
        {PMT == 0 && (PV == 0 || FV == 0), "Can't calculate. 'PMT' = 0 and 'PV' or 'FV' equal 0"},
        {FV == 0 && (PV == 0 || PMT == 0), "Can't calculate. 'FV' = 0 and 'PV' or 'PMT' equal 0"},
    };
    for (const auto& test : tests)
        if (test.holds)
            setDetail(test.detail);
    if (bError)
        return;

    // The rate already stored is the starting guess, so it is first moved into the range where the
    // residual can be evaluated.
    if (xI <= -100)
        xI = kLowestRate;
    const Periods p = periods();
    const double s = xI;
    const double rL = residual(kLowestRate, p);
    const double r0 = residual(0, p);
    const double rS = residual(s, p);
    const double rH = residual(kHighestRate, p);

    // Brackets holding the seed first, so the seed picks the root among several.
    const struct {
        double a, ra, b, rb;
    } candidates[] = {
        {s, rS, kHighestRate, rH}, {s, rS, 0, r0},           {s, rS, kLowestRate, rL},
        {0, r0, kHighestRate, rH}, {kLowestRate, rL, 0, r0}, {kLowestRate, rL, kHighestRate, rH},
    };
    double lo = 0, rLo = 0, hi = 0, rHi = 0;
    bool bracketed = false;
    for (const auto& c : candidates) {
        // A negative product means the residual changes sign between the two rates. A zero or NaN
        // product does not count as a bracket.
        if (c.ra * c.rb < 0) {
            // The guess may lie above its partner, so the ends are put in order: a guess of 5
            // paired with 0 becomes 0 to 5.
            if (c.a < c.b) {
                lo = c.a, rLo = c.ra, hi = c.b, rHi = c.rb;
            } else {
                lo = c.b, rLo = c.rb, hi = c.a, rHi = c.ra;
            }
            bracketed = true;
            break;
        }
    }
    if (!bracketed) {
        // Equal signs at the tested rates can hide a pair of roots between them, so the range is
        // walked from the bottom. The first step is 0.01, the later ones one percentage point, and
        // the first sign change is taken.
        lo = kLowestRate;
        rLo = rL;
        double r = kLowestRate + 0.01;
        double rr = residual(r, p);
        while (r < kHighestRate) {
            if (rLo * rr < 0) {
                hi = r;
                rHi = rr;
                bracketed = true;
                break;
            }
            lo = r;
            rLo = rr;
            r = r + 1;
            rr = residual(r, p);
        }
        if (!bracketed) {
            setDetail("No Solution in the range -99% to 999%. Review the values.");
            return;
        }
    }

    // Runs to the step bound in an ordinary solve: neighbouring ends still change sign.
    // Once a step leaves the bracket as it was, every later step repeats it and the
    // midpoint stays, so the search may end there with the same result.
    double r = (lo + hi) / 2;
    for (std::int64_t step = 0; step < Global_Variables::maxIteration; ++step) {
        const SearchState before{lo, rLo, hi, rHi, bError};
        r = (lo + hi) / 2;
        const double rr = residual(r, p);
        // The tolerance is so small that in practice only a residual of zero or a closed bracket
        // ends the search here.
        if (std::fabs(rr) < 1e-99 || std::fabs(hi - lo) < 1e-99)
            break;
        if (rLo * rr < 0) {
            hi = r;
            rHi = rr;
        } else if (rHi * rr < 0) {
            lo = r;
            rLo = rr;
        } else {
            // Neither product is negative when one underflows to zero or a residual is NaN. The
            // lower end then moves up, unless the midpoint already equals an end and no double
            // lies between them.
            if (r == lo || r == hi)
                break;
            lo = r;
            rLo = rr;
        }
        if (options.stopWhenSettled && before == SearchState{lo, rLo, hi, rHi, bError})
            break;
    }
    // A midpoint of finite bounds: no range test is needed here.
    xI = r;
}

// Gives (1 + i)^N, about 1.126825 for 1% and 12 periods. Callers must test bError before using it.
double TvmBrain::compoundFactor(const char* title)
{
    errTitle = title;
    return Global_Methods::raiseTo(1 + xI / 100, N);
}

double TvmBrain::Tvm_SPPV()
{
    const double a = compoundFactor("ERROR: 'SPPV' calculation");
    if (bError)
        return 0;
    if (a != 0)
        return 1 / a;
    // A factor of 0 has no reciprocal, so the result is 0 with a message.
    errMsg = "(1 + I÷100)^N = 0";
    return 0;
}

double TvmBrain::Tvm_SPFV()
{
    const double a = compoundFactor("ERROR: 'SPFV' calculation");
    return bError ? 0 : a;
}

double TvmBrain::Tvm_USPV()
{
    const double a = compoundFactor("ERROR: 'USPV' calculation");
    if (bError)
        return 0;
    if (a == 0) {
        errMsg = "(1 + I÷100)^N = 0";
        return 0;
    }
    // Multiplying by 100 / xI divides by the rate as a fraction. At 1% for 12 periods the result
    // is about 11.2551, the present value of 1 paid each period.
    if (xI != 0)
        return (a - 1) * 100 / xI / a;
    errMsg = "Interest = 0";
    return 0;
}

double TvmBrain::Tvm_USFV()
{
    const double a = compoundFactor("ERROR: 'USFV' calculation");
    if (bError)
        return 0;
    // The same payments valued at the end of the term, so without the division by the factor:
    // about 12.6825 for 1% and 12 periods. A zero rate would divide by zero and gets a message
    // instead.
    if (xI != 0)
        return (a - 1) * 100 / xI;
    errMsg = "Interest = 0";
    return 0;
}
