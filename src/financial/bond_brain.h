// One coupon bond between a settlement and a maturity date: price for a yield,
// yield for a price, and the interest accrued since the last coupon date.
#pragma once

#include "financial/date_brain.h"

class BondBrain {
public:
    bool bSemi = false;  // two coupons a year
    bool b360 = false;   // the coupon schedule counts 30/360 days
    DateBrain dSett;
    DateBrain dMatu;     // after the constructor: the last coupon date on or before settlement
    double xCpn = 0;     // annual coupon, percent of face value
    double xCall = 0;    // redemption value per 100
    double xA = 0;       // days from the last coupon date to settlement
    double xDSC = 0;     // days from settlement to the next coupon date
    double xYtm = 0;     // annual yield in percent
    double xPrice = 0;   // the price the yield search aims at
    double xN = 0;       // coupons still to be paid, the one at maturity included
    double xAccr = 0;    // accrued interest per 100
    double xFpfr = 0;    // part of the current coupon period still ahead

    // On failure fills the error report, title included, and builds no schedule.
    BondBrain(double yield, double price, double settlement, double maturity, double coupon, double redemption,
              bool semi, bool basis360);

    // Price per 100 without accrued interest; a yield at or below -100 % a period
    // raises the error report (no title) and the value is not to be used.
    double Price(double yield);
    // The yield whose price is xPrice, from the guess xYtm; a failure raises the
    // error report without a title.
    double Yield();
    void Acrrued();

private:
    int couponsPerYear() const { return bSemi ? 2 : 1; }
};
