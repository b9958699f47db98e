#include "financial/bond_brain.h"

#include <cmath>
#include <cstdint>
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
        Global_Methods::setError("ERROR: Bond incompatible dates", "Maturity Date can't be before of Settlement Date");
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
    double t = dMatu.DaysTotal(basis);
    const double o = dSett.DaysTotal(basis);
    double v = 0;
    xN = 0;
    while (t > o) {
        dMatu = maturityDate;
        dMatu.AddMonths(-monthsApart * (xN + 1));
        xN = xN + 1;
        v = t;
        t = dMatu.DaysTotal(basis);
    }
    xA = o - t;
    xDSC = v - o;
}

double BondBrain::Price(double yield)
{
    const double c = couponsPerYear();
    const double x = yield / 100 / c;
    if (x <= -1)
        Global_Methods::setDetail("Yield can't be ≤ -100%");
    const double e = xA + xDSC;
    const double accrued = xA * xCpn / e / c;
    if (xN <= 1)
        return (xCpn / c + xCall) / (1 + x * xDSC / e) - accrued;
    double sum = 0;
    for (double k = 1; k <= xN; k += 1)
        sum += (xCpn / c) / std::pow(1 + x, k - 1 + xDSC / e);
    return xCall / std::pow(1 + x, xN - 1 + xDSC / e) + sum - accrued;
}

double BondBrain::Yield()
{
    double a = xYtm;
    double b = a + 1;
    double fa = Price(a) - xPrice;
    if (Global_Variables::bError)
        return xYtm;
    double fb = Price(b) - xPrice;
    double t = 0;
    double fy = 0;
    bool evaluated = false;

    for (std::int64_t rounds = 0; rounds < Global_Variables::maxIteration; ++rounds) {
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
        // Pull a trial at or below -100 % a period back toward zero; a failed
        // trial here is no failure of the search.
        const auto saved = std::pair(Global_Variables::bError, Global_Variables::errMsg);
        double price = Price(t);
        while (Global_Variables::bError && std::isfinite(t)) {
            Global_Variables::bError = false;
            t = 0.99 * t;
            price = Price(t);
        }
        std::tie(Global_Variables::bError, Global_Variables::errMsg) = saved;
        fy = price - xPrice;
        evaluated = true;
        if (std::fabs(fy) < 1e-99)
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
    }

    // The search ends mostly by running out of rounds, so the last trial is
    // taken only when it really prices at the target.
    if (!evaluated)
        fy = Price(t) - xPrice;
    if (!std::isfinite(t) || Global_Variables::bError || !(std::fabs(fy) <= 1e-6)) {
        Global_Methods::setDetail("No Solution. Review the values.");
        return xYtm;
    }
    xYtm = t;
    return t;
}

void BondBrain::Acrrued()
{
    const double c = couponsPerYear();
    xAccr = xCpn * xA / (xA + xDSC) / c;
    xFpfr = xDSC / (xA + xDSC);
}
