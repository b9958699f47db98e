#include "financial/bond_brain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "financial/report_detail.h"

BondBrain::BondBrain(double yield, double price, double settlement, double maturity, double coupon,
                     double redemption, bool semi, bool basis360)
    : dSett(settlement), dMatu(maturity)
{
    if (!dSett.HasDate()) {
        Global_Methods::setError("ERROR: Bond Settlement date", kInvalidDate);
        return;
    }
    if (!dMatu.HasDate()) {
        Global_Methods::setError("ERROR: Bond Maturity date", kInvalidDate);
        return;
    }
    if (dMatu.DaysTotal("ACT") <= dSett.DaysTotal("ACT")) {
        Global_Methods::setError("ERROR: Bond incompatible dates",
                                 "Maturity Date can't be before of Settlement Date");
        return;
    }
    bSemi = semi;
    b360 = basis360;
    xYtm = yield;
    xPrice = price;
    xCall = redemption;
    xCpn = coupon;

    const std::string basis = b360 ? "360" : "ACT";
    const int monthsApart = 12 / couponsPerYear();
    // Every coupon date is counted from maturity itself, so a day that a month
    // lacks (the 31st) is clamped in that month only and does not drift.
    const DateBrain maturityDate = dMatu;
    const auto couponDate = [&](std::int64_t k) {
        DateBrain date = maturityDate;
        date.AddMonths(-static_cast<double>(monthsApart) * static_cast<double>(k));
        return date;
    };
    double t = dMatu.DaysTotal(basis);
    const double o = dSett.DaysTotal(basis);
    double v = 0;
    xN = 0;
    if (t > o) {
        // The last coupon date on or before settlement. The whole coupon periods
        // between the two months lie after settlement, so the search starts there
        // and is a step or two from it, where stepping back from maturity would
        // take a step per coupon.
        const auto monthIndex = [](const DateBrain& date) {
            return std::int64_t{int(date.dateObj->year())} * 12 + unsigned(date.dateObj->month());
        };
        std::int64_t k =
            std::max<std::int64_t>(1, (monthIndex(maturityDate) - monthIndex(dSett)) / monthsApart);
        while (couponDate(k).DaysTotal(basis) > o)
            ++k;
        dMatu = couponDate(k);
        xN = static_cast<double>(k);
        v = couponDate(k - 1).DaysTotal(basis);
        t = dMatu.DaysTotal(basis);
    }
    xA = o - t;
    xDSC = v - o;
}

double BondBrain::discountedAnnuity(const BondBrain& bond, double ratePerPeriod)
{
    const double base = 1 + ratePerPeriod;
    const double n = bond.xN;
    const double coupon = bond.xCpn / bond.couponsPerYear();
    const double last = std::pow(base, n - 1 + bond.periodAhead());
    const double redemption = bond.xCall / last;
    if (base == 1)
        return redemption + coupon * n;
    // The coupons form a geometric series; it is summed from its largest term (the
    // first at positive rates, the last at negative ones), so it overflows only where
    // the coupons themselves do, and expm1 keeps its digits at rates near 0.
    const double logBase = std::log(base);
    if (base < 1) {
        const double fromLast = std::expm1(n * logBase) / std::expm1(logBase);
        return redemption + coupon * fromLast / last;
    }
    const double fromFirst = std::expm1(-n * logBase) / std::expm1(-logBase);
    return redemption + coupon * fromFirst / std::pow(base, bond.periodAhead());
}

double BondBrain::accrued() const
{
    const double c = couponsPerYear();
    return xA * xCpn / (xA + xDSC) / c;
}

double BondBrain::discounted(double ratePerPeriod, Discounting discount) const
{
    if (xN > 1)
        return discount(*this, ratePerPeriod);
    const double c = couponsPerYear();
    return (xCpn / c + xCall) / (1 + ratePerPeriod * xDSC / (xA + xDSC));
}

double BondBrain::Price(double yield, Discounting discount)
{
    const double x = ratePerPeriod(yield);
    if (x <= -1)
        Global_Methods::setDetail("Yield can't be ≤ -100%");
    return discounted(x, discount) - accrued();
}

namespace {

// The two ends of the yield search and their values, bit for bit, so that a NaN or a
// signed zero counts as unchanged only when it repeats exactly.
using Ends = std::array<std::uint64_t, 4>;

Ends bitsOf(double a, double fa, double b, double fb)
{
    return {std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(fa),
            std::bit_cast<std::uint64_t>(b), std::bit_cast<std::uint64_t>(fb)};
}

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Beyond this share of the price's terms a miss says nothing of a root: one step of the
// yield then moves the price by that much.
constexpr double kLargestMiss = 1e-3;

// The share of the terms by which a target must stay clear of every price to be out of
// reach: the largest miss the end check takes, with room for the prices' own rounding.
constexpr double kClearance = 4 * kLargestMiss;

}  // namespace

// A yield held in a double prices at the target only as nearly as its neighbours do.
// With x the rate a period and b = 1 + x: the search's last two ends are a step apart,
// which moves b by a share eps |x| / b; rounding x and 1 + x moves it by as much again and
// eps, and rounding an exponent e moves a term by eps e |ln b|. A term discounted over
// e <= N periods moves e times the share of b, and the sums add a few eps. With the
// rounding at both ends, the miss of a root stays below 3 eps (N (1 + |x| / b + |ln b|) + 2)
// of the magnitudes of the coupons, the redemption, the accrued interest and the price; the
// check allows 8 eps.
bool BondBrain::isRoot(double yield, double miss, Discounting discount) const
{
    const double x = ratePerPeriod(yield);
    const double base = 1 + x;
    const double steepness = xN * (1 + std::fabs(x) / base + std::fabs(std::log(base))) + 2;
    const double share = std::min(kLargestMiss, 8 * kEpsilon * steepness);
    BondBrain whole = *this;
    whole.xCpn = std::fabs(xCpn);
    whole.xCall = std::fabs(xCall);
    const double magnitudes =
        std::fabs(whole.discounted(x, discount)) + std::fabs(accrued()) + std::fabs(xPrice);
    // Terms lost below the normal numbers can make any price; they show no root.
    return std::isfinite(miss) && magnitudes >= std::numeric_limits<double>::min() &&
           std::fabs(miss) <= share * magnitudes;
}

// Whether no yield can pass the end check, so that every search ends in the report. With
// v = 1 / (1 + x), the price plus the accrued interest is a0 S(v) + a1 w(v): S sums
// v^(k - 1 + DSC/E) over the coupons before the last one, w > 0 discounts the last period,
// a0 is the coupon and a1 the last coupon with the redemption. Mirrored so that the target
// T (the price plus the accrued interest) is negative, a yield passes only where the terms
// come within kLargestMiss of their magnitudes m0 S + m1 w and R = |accrued| + |price| of T.
// With c the clearance and a' = a - c m, the terms stay above T + c (m0 S + m1 w + R) when
// a1' > 0 and -T - c R exceeds how far a0' S + a1' w can fall below 0. The clearance covers
// the rounding of the prices, a hundredth more that of the bound.
bool BondBrain::outOfReach() const
{
    const double coupon = xCpn / couponsPerYear();
    const double accruedInterest = accrued();
    double target = xPrice + accruedInterest;
    double a0 = xN <= 1 ? 0 : coupon;
    double a1 = coupon + xCall;
    if (target > 0) {
        target = -target;
        a0 = -a0;
        a1 = -a1;
    }
    const double rest = std::fabs(accruedInterest) + std::fabs(xPrice);
    const double low0 = a0 - kClearance * std::fabs(a0);
    const double low1 = a1 - kClearance * (std::fabs(coupon) + std::fabs(xCall));
    const double gap = -target - kClearance * rest;
    // Far above the smallest normal numbers, whose rounding no share bounds.
    if (!(low1 > 0) || !(gap > 1e-290))
        return false;
    return low0 >= 0 || gap > 1.01 * deepestTerms(low0, low1);
}

// a0 S + a1 w is negative only up to the v where it turns positive, and S grows with v.
double BondBrain::deepestTerms(double a0, double a1) const
{
    const double periods = xN - 1;
    const double ratio = -a0 / a1;
    const double ahead = periodAhead();
    // One earlier coupon: a0 v^f + a1 v^(1 + f) is least at v = f ratio / (1 + f).
    if (periods == 1)
        return -a0 * std::pow(ahead * ratio / (1 + ahead), ahead) / (1 + ahead);
    // Positive from v = 1 + ratio, where S <= (N - 1) v^(N - 1).
    if (!(ratio * periods < 1))
        return -a0 * periods * std::pow(1 + ratio, periods);
    // Positive from v = u = (ratio (N - 1))^(1 / (N - 1)) < 1, where
    // S <= u^f min(N - 1, 1 / (1 - u)).
    const double turn = std::pow(ratio * periods, 1 / periods);
    return -a0 * std::pow(turn, ahead) * (turn < 1 ? std::min(periods, 1 / (1 - turn)) : periods);
}

double BondBrain::largestRefusedYield() const
{
    double refused = -100.0 * couponsPerYear();
    while (ratePerPeriod(std::nextafter(refused, 0.0)) <= -1)
        refused = std::nextafter(refused, 0.0);
    while (!(ratePerPeriod(refused) <= -1))
        refused = std::nextafter(refused, -std::numeric_limits<double>::infinity());
    return refused;
}

double BondBrain::Yield(Discounting discount, const SearchRounds::Options& options)
{
    double a = xYtm;
    double b = a + 1;
    double fa = Price(a, discount) - xPrice;
    if (Global_Variables::bError)
        return xYtm;
    // No trial can end as a root: the rounds would all be spent on the report.
    if (options.stopWhenOutOfReach && outOfReach()) {
        Global_Methods::setDetail("No Solution. Review the values.");
        return xYtm;
    }
    double fb = Price(b, discount) - xPrice;
    double t = 0;
    double fy = 0;
    bool evaluated = false;
    const double refused = largestRefusedYield();

    for (std::int64_t rounds = 0; rounds < Global_Variables::maxIteration; ++rounds) {
        // The trial depends on the ends alone: a round that leaves them as they were
        // is repeated to the last round, with the same trial.
        const Ends before = bitsOf(a, fa, b, fb);
        if (fa * fb < 0) {
            t = (a + b) / 2;
        } else if (fa == fb) {
            t = a + 100 * std::fabs(b - a);
        } else {
            double s = fa * (b - a) / (fb - fa);
            const double width = 100 * std::fabs(b - a);
            if (std::fabs(s) > width)
                s = s * width / std::fabs(s);
            t = a - s;
        }
        // Pull a trial that the price refuses back toward zero, pricing only the trial
        // kept; a failed trial here is no failure of the search.
        if (std::isfinite(t))
            while (t <= refused)
                t = 0.99 * t;
        const auto saved = std::pair(Global_Variables::bError, Global_Variables::errMsg);
        fy = Price(t, discount) - xPrice;
        std::tie(Global_Variables::bError, Global_Variables::errMsg) = saved;
        evaluated = true;
        // Only an exact zero ends the search here: a bond priced near 0 can miss by
        // next to nothing far from its root.
        if (fy == 0)
            break;
        if (fa * fy < 0) {
            b = t;
            fb = fy;
        } else if (fb * fy < 0) {
            a = t;
            fa = fy;
        } else if (std::fabs(fy) < std::fabs(fa) && std::fabs(fa) < std::fabs(fb)) {
            b = t;
            fb = fy;
        } else if (std::fabs(fy) < std::fabs(fb) && std::fabs(fb) < std::fabs(fa)) {
            a = t;
            fa = fy;
        } else if (std::fabs(fa) < std::fabs(fy) && std::fabs(fy) < std::fabs(fb)) {
            b = t;
            fb = fy;
        } else if (std::fabs(fb) < std::fabs(fy) && std::fabs(fy) < std::fabs(fa)) {
            a = t;
            fa = fy;
        } else if (t == a || t == b) {
            break;
        } else {
            a = t;
            fa = fy;
        }
        if (options.stopWhenSettled && bitsOf(a, fa, b, fb) == before)
            break;
    }

    // Running out of rounds or settling says nothing of the target, so the last
    // trial is taken only when it really prices at it.
    if (!evaluated)
        fy = Price(t, discount) - xPrice;
    if (!std::isfinite(t) || Global_Variables::bError || !isRoot(t, fy, discount)) {
        Global_Methods::setDetail("No Solution. Review the values.");
        return xYtm;
    }
    xYtm = t;
    return t;
}

void BondBrain::Acrrued()
{
    xAccr = accrued();
    xFpfr = periodAhead();
}
