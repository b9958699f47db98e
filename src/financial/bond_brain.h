// One coupon bond between a settlement and a maturity date: price for a yield,
// yield for a price, and the interest accrued since the last coupon date.
#pragma once

#include "financial/date_brain.h"
#include "financial/search_rounds.h"

class BondBrain {
public:
    bool bSemi = false;  // two coupons a year
    bool b360 = false;   // the coupon schedule counts 30/360 days
    DateBrain dSett;
    DateBrain dMatu;    // after the constructor: the last coupon date on or before settlement
    double xCpn = 0;    // annual coupon, percent of face value
    double xCall = 0;   // redemption value per 100
    double xA = 0;      // days from the last coupon date to settlement
    double xDSC = 0;    // days from settlement to the next coupon date
    double xYtm = 0;    // annual yield in percent
    double xPrice = 0;  // the price the yield search aims at
    double xN = 0;      // coupons still to be paid, the one at maturity included
    double xAccr = 0;   // accrued interest per 100
    double xFpfr = 0;   // part of the current coupon period still ahead

    // On failure fills the error report, title included, and builds no schedule.
    BondBrain(double yield, double price, double settlement, double maturity, double coupon,
              double redemption, bool semi, bool basis360);

    // The coupons still to be paid and the redemption, discounted to settlement at a
    // rate per coupon period, for bonds of more than one coupon.
    using Discounting = double (*)(const BondBrain& bond, double ratePerPeriod);
    // Sums the coupons as one annuity, in a form that keeps its digits at rates near 0.
    static double discountedAnnuity(const BondBrain& bond, double ratePerPeriod);

    // Price per 100 without accrued interest; a yield at or below -100 % a period
    // raises the error report (no title) and the value is not to be used.
    double Price(double yield, Discounting discount = &discountedAnnuity);
    // The yield whose price is xPrice, from the guess xYtm; a failure raises the
    // error report without a title.
    double Yield(Discounting discount = &discountedAnnuity, const SearchRounds::Options& options = {});
    void Acrrued();

    // Part of the current coupon period that lies ahead of settlement.
    double periodAhead() const { return xDSC / (xA + xDSC); }

private:
    int couponsPerYear() const { return bSemi ? 2 : 1; }
    double ratePerPeriod(double yield) const { return yield / 100 / couponsPerYear(); }
    double accrued() const;
    // The coupons and the redemption discounted to settlement, accrued interest not taken off.
    double discounted(double ratePerPeriod, Discounting discount) const;
    // Whether the last trial of a search, missing the target by miss, is a root.
    bool isRoot(double yield, double miss, Discounting discount) const;
    // Whether no yield at all can pass that check.
    bool outOfReach() const;
    // How far below 0 the discounted terms a0 S + a1 w can fall, for a0 < 0 < a1.
    double deepestTerms(double a0, double a1) const;
    // The largest yield that Price refuses as -100 % a period or below.
    double largestRefusedYield() const;
};
