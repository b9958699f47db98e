/*
 * Exercises the bond price and yield keys through the calculator's own state: each key test fills
 * the financial registers and the stack, calls a key handler, then reads back the stack, the
 * registers, the error report and in places the printed tape. Two tests build the coupon schedule
 * directly, without a key. Dates are numbers in month.dayyear form, so 4.282004 is April 28, 2004.
 * The stack takes maturity in X and settlement in Y.
 */
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/bond_brain.h"
#include "financial/bond_keys.h"

using namespace Calculator;
using namespace std::chrono;

class BondTest : public CoreTest {
protected:
    // N = 11 and FV = 22 are markers: a successful key overwrites both, so finding them intact
    // shows that a refused key wrote neither.
    static void registers(double i, double pv, double pmt)
    {
        Fin->N = 11;
        Fin->xI = i;
        Fin->PV = pv;
        Fin->PMT = pmt;
        Fin->FV = 22;
    }

    // Stack and financial registers as they were before a refused key.
    static void expectUnchanged(double i, double pv, double pmt, double settlement, double maturity)
    {
        // Holds only if the caller put 3 and 4 in Z and T and set LastFn to "42" before pressing
        // the key.
        EXPECT_EQ(X(), maturity);
        EXPECT_EQ(Y(), settlement);
        EXPECT_EQ(Z(), 3);
        EXPECT_EQ(T(), 4);
        EXPECT_EQ(Fin->N, 11);
        EXPECT_EQ(Fin->xI, i);
        EXPECT_EQ(Fin->PV, pv);
        EXPECT_EQ(Fin->PMT, pmt);
        EXPECT_EQ(Fin->FV, 22);
        EXPECT_EQ(LastFn, "42");
    }

    static void expectError(const std::string& title, const std::string& message)
    {
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, title);
        EXPECT_EQ(Global_Variables::errMsg, message);
    }

    static double days(year_month_day from, year_month_day to)
    {
        // Calendar dates can't be subtracted as year_month_day; sys_days turns them into day
        // counts first. August 31, 2019 to January 15, 2020 gives 137.
        return static_cast<double>((sys_days(to) - sys_days(from)).count());
    }
};

TEST_F(BondTest, CouponScheduleAroundTheSettlementDate)
{
    struct Case {
        const char* what;
        double settlement, maturity;
        double coupons, accruedDays, daysToCoupon;
    };
    // Half-yearly coupons fall on June 4 and December 4. From December 4, 2003 to April 28, 2004
    // is 146 days, and 37 more reach June 4, 2004; 28 further half-years to maturity make 29
    // coupons. Settling on a coupon date counts that coupon as already paid: 28 remain, nothing
    // has accrued and a full period of 183 days lies ahead.
    const Case cases[] = {
        {"mid period", 4.282004, 6.042018, 29, 146, 37},
        {"on a coupon date", 6.042004, 6.042018, 28, 0, 183},
        {"in the last period", 5.012018, 6.042018, 1, 148, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BondBrain bond(4.75, 0, c.settlement, c.maturity, 6.75, 100, true, false);
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_EQ(bond.xN, c.coupons);
        EXPECT_EQ(bond.xA, c.accruedDays);
        EXPECT_EQ(bond.xDSC, c.daysToCoupon);
    }
}

TEST_F(BondTest, CouponDatesOfABondMaturingOnThe31st)
{
    // Counted from maturity, each date keeps the 31st where its month has one.
    const BondBrain bond(5, 0, 1.152020, 8.312024, 6, 100, true, false);
    ASSERT_FALSE(Global_Variables::bError);
    // After construction dMatu holds the last coupon date before settlement, not the maturity that
    // was passed in. Stepping back from February 29 instead of from maturity would give August 29
    // here.
    EXPECT_EQ(*bond.dMatu.dateObj, 2019y / August / 31);
    EXPECT_EQ(bond.xN, 10);
    EXPECT_EQ(bond.xA, days(2019y / August / 31, 2020y / January / 15));
    EXPECT_EQ(bond.xDSC, days(2020y / January / 15, 2020y / February / 29));

    // With the seventh argument false the coupons are yearly, and February 29 falls back to the
    // 28th in 2023.
    const BondBrain yearly(5, 0, 3.012023, 2.292024, 6, 100, false, false);
    EXPECT_EQ(*yearly.dMatu.dateObj, 2023y / February / 28);
    EXPECT_EQ(yearly.xDSC, days(2023y / March / 1, 2024y / February / 29));
}

TEST_F(BondTest, PriceWithAccruedInterest)
{
    struct Case {
        const char* what;
        double settlement, maturity;
        double price, accrued, fraction;
    };
    // Accrued interest is the half-year coupon times the elapsed share of the period: 3.375 * 146
    // / 183 = 2.69262. In the last period the discount is simple, not compound: 103.375 / (1 +
    // 0.02375 * 34 / 182) - 2.74451 = 100.17386.
    const Case cases[] = {
        {"worked example", 4.282004, 6.042018, 120.37956, 2.69262, 37.0 / 183},
        {"last coupon period", 5.012018, 6.042018, 100.17386, 2.74451, 34.0 / 182},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        registers(4.75, 0, 6.75);
        stack(c.maturity, c.settlement, 3, 4);
        LastX() = 9;
        printing();
        tape.rows.clear();
        Key4221();
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_NEAR(X(), c.price, 5e-6);
        EXPECT_NEAR(Y(), c.accrued, 5e-6);
        // Two results are pushed, so the dates move up to Z and T, and the 3 and 4 drop off the
        // stack.
        EXPECT_EQ(Z(), c.maturity);
        EXPECT_EQ(T(), c.settlement);
        EXPECT_EQ(LastX(), 9);
        // The key leaves its working values in the registers: N is the share of the coupon period
        // still to run, and FV is the redemption plus the last coupon, 100 + 3.375.
        EXPECT_NEAR(Fin->N, c.fraction, 1e-12);
        EXPECT_EQ(Fin->PV, X());
        EXPECT_EQ(Fin->FV, 103.375);
        EXPECT_EQ(Fin->xI, 4.75);
        EXPECT_EQ(Fin->PMT, 6.75);
        const std::vector<TapeRow> expected = {{"Bond [ PRICE ]", ""},
                                               {"Accrued =", Global_Methods::Display(Y())},
                                               {"[ PRICE ] =", Global_Methods::Display(X())}};
        EXPECT_EQ(tape.rows, expected);
    }
}

TEST_F(BondTest, YieldFromThePriceForEveryStartingGuess)
{
    registers(4.75, 0, 6.75);
    stack(6.042018, 4.282004);
    Key4221();
    const double price = X();
    // The rate register supplies the starting guess. -199 sits just above the limit of -200, where
    // half a year's rate reaches -100 % and the discount factor would divide by 0.
    for (double guess : {-199.0, -150.0, -50.0, 0.0, 4.75, 10.0, 100.0, 1000.0}) {
        SCOPED_TRACE(guess);
        registers(guess, price, 6.75);
        stack(6.042018, 4.282004, 3, 4);
        printing();
        tape.rows.clear();
        Key4222();
        EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
        EXPECT_NEAR(X(), 4.75, 5e-6);
        EXPECT_EQ(Fin->xI, X());
        // Only the yield is pushed, so one filler value, the 3, survives in T.
        EXPECT_EQ(Y(), 6.042018);
        EXPECT_EQ(Z(), 4.282004);
        EXPECT_EQ(T(), 3);
        EXPECT_NEAR(Fin->N, 37.0 / 183, 1e-12);
        EXPECT_EQ(Fin->PV, price);
        EXPECT_EQ(Fin->FV, 103.375);
        EXPECT_EQ(tape.rows,
                  (std::vector<TapeRow>{{"Bond [ YTM ]", ""}, {"[ YTM ] =", Global_Methods::Display(X())}}));
    }
}

TEST_F(BondTest, YieldWithSettlementOnACouponDate)
{
    registers(0, 100, 6.75);
    stack(6.042018, 6.042004);
    Key4222();
    EXPECT_FALSE(Global_Variables::bError);
    // At a price of 100 with nothing accrued, the yield equals the coupon rate. N is 1 because the
    // whole period lies ahead.
    EXPECT_NEAR(X(), 6.75, 1e-9);
    EXPECT_EQ(Fin->N, 1);
}

TEST_F(BondTest, RefusedBonds)
{
    struct Case {
        const char* what;
        KeyHandler key;
        double i, settlement, maturity;
        const char* title;
        const char* message;
    };
    const char* const dates = "ERROR: Bond incompatible dates";
    const char* const before = "Maturity Date can't be before of Settlement Date";
    const char* const lowYield = "Yield can't be ≤ -100%";
    // Equal dates are refused like reversed ones. February 30 and June 31 have the right form but
    // don't exist. The yield limit applies to the half-year rate, so -200 is the highest yearly
    // rate refused.
    const Case cases[] = {
        {"same dates", Key4221, 4.75, 6.042018, 6.042018, dates, before},
        {"maturity first", Key4222, 4.75, 6.042018, 6.032018, dates, before},
        {"PRICE at -250", Key4221, -250, 4.282004, 6.042018, "ERROR: 'PRICE' invalid argument", lowYield},
        {"YTM from -250", Key4222, -250, 4.282004, 6.042018, "ERROR: 'YTM' invalid argument", lowYield},
        {"PRICE at -200", Key4221, -200, 4.282004, 6.042018, "ERROR: 'PRICE' invalid argument", lowYield},
        {"settlement impossible", Key4221, 4.75, 2.302004, 6.042018, "ERROR: Bond Settlement date",
         "Invalid date"},
        {"settlement 0", Key4222, 4.75, 0, 6.042018, "ERROR: Bond Settlement date", "Invalid date"},
        {"maturity impossible", Key4222, 4.75, 4.282004, 6.312018, "ERROR: Bond Maturity date",
         "Invalid date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left the flag set; without this reset the check for an error could
        // pass on the old report.
        Global_Variables::bError = false;
        registers(c.i, 98, 6.75);
        stack(c.maturity, c.settlement, 3, 4);
        LastFn = "42";
        printing();
        tape.rows.clear();
        c.key();
        expectError(c.title, c.message);
        expectUnchanged(c.i, 98, 6.75, c.settlement, c.maturity);
        // The key's heading is printed before the refusal, and no result row follows it.
        EXPECT_EQ(tape.rows.size(), 1u);
    }
}

TEST_F(BondTest, YieldWithoutASolutionIsRefused)
{
    struct Case {
        const char* what;
        double i, pv;
    };
    // Positive payments discounted at a rate above -100 % a period never sum to a negative amount,
    // so -1000 plus 2.69 accrued has no yield.
    const Case cases[] = {
        {"price below minus the accrued interest", 5, -1000},
        {"infinite guess", std::numeric_limits<double>::infinity(), 98},
        {"undefined guess", std::numeric_limits<double>::quiet_NaN(), 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global_Variables::bError = false;
        registers(c.i, c.pv, 6.75);
        stack(6.042018, 4.282004, 3, 4);
        LastFn = "42";
        Key4222();
        expectError("ERROR: 'YTM' invalid argument", "No Solution. Review the values.");
        EXPECT_EQ(X(), 6.042018);
        EXPECT_EQ(Y(), 4.282004);
        EXPECT_EQ(Fin->N, 11);
        EXPECT_EQ(Fin->PV, c.pv);
        EXPECT_EQ(Fin->FV, 22);
        // NaN never equals itself, so expectUnchanged can't serve here and the rate is compared by
        // whether it is NaN.
        EXPECT_EQ(std::isnan(Fin->xI), std::isnan(c.i));
        EXPECT_EQ(LastFn, "42");
    }
}

TEST_F(BondTest, NonFinitePriceIsRefused)
{
    // One half-year coupon of 5e307 still fits in a double, but the discounted sum of 29 passes
    // the largest one, about 1.8e308. The registers must stay untouched even though the failure
    // shows only in the result.
    registers(4.75, 98, 1e308);
    stack(6.042018, 4.282004, 3, 4);
    LastFn = "42";
    Key4221();
    expectError("ERROR: 'PRICE' invalid argument", "Result out of range");
    expectUnchanged(4.75, 98, 1e308, 4.282004, 6.042018);
}

TEST_F(BondTest, ProgramStepsReachTheirKeys)
{
    // A recorded program finds a key by its codes, so 42 and 21 must lead to the same handler that
    // the tests above call directly.
    EXPECT_EQ(findStepHandler(42, 21, kNoField), Key4221);
    EXPECT_EQ(findStepHandler(42, 22, kNoField), Key4222);
}
