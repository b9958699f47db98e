#include <cmath>

#include "tvm_helpers.h"

using Global_Variables::bError;
using Global_Variables::errMsg;
using Global_Variables::errTitle;

using TvmSolverTest = TvmTest;

namespace {

// Ten payments of 100 at 5 %: the PV in each payment timing and odd-period mode.
// Reference PVs from the closed forms, evaluated with Python's decimal module:
// 100 (1 - 1.05^-10) / 0.05, times 1.05 for payments at the start, divided by
// 1 + 0.05 x 0.5 (simple) or 1.05^0.5 (compound) for the odd half period; the
// fractional case is 100 (1 - 1.05^-10.5) / 0.05.
struct AnnuityCase {
    const char* name;
    double n;
    bool begin;
    bool odd;
    bool decPer;
    double pv;
};

const AnnuityCase kAnnuityCases[] = {
    {"end", 10, false, false, false, 772.17},
    {"begin", 10, true, false, false, 810.78},
    {"odd period simple", 10.5, false, false, false, 753.34},
    {"odd period compound", 10.5, false, true, false, 753.56},
    {"fractional periods", 10.5, false, false, true, 801.76},
    {"begin, odd period compound", 10.5, true, true, false, 791.24},
    {"begin, odd period simple", 10.5, true, false, false, 791.01},
};

}  // namespace

TEST_F(TvmSolverTest, EachSolveGivesBackTheRegistersThePvWasSolvedFrom)
{
    for (const AnnuityCase& c : kAnnuityCases) {
        SCOPED_TRACE(c.name);
        Settings_Vars::bDecPer = c.decPer;
        fin().Begin = c.begin;
        fin().Odd = c.odd;
        registers(c.n, 5, 0, -100, 0);

        fin().CalcPV();
        EXPECT_FALSE(bError);
        EXPECT_TRUE(shownAs(fin().PV, c.pv));

        fin().PMT = 0;
        fin().CalcPMT();
        EXPECT_NEAR(fin().PMT, -100, 1e-9);

        fin().FV = 55;
        fin().CalcFV();
        EXPECT_NEAR(fin().FV, 0, 1e-9);

        fin().xI = 0;
        fin().CalcI();
        EXPECT_NEAR(fin().xI, 5, 1e-9);

        // The n solver knows no odd period: it only gives a fractional n back unsplit.
        if (c.decPer || c.n == std::floor(c.n)) {
            fin().N = 0;
            fin().CalcN();
            EXPECT_NEAR(fin().N, c.n, 1e-9);
        }
        EXPECT_FALSE(bError);
    }
}

TEST_F(TvmSolverTest, MortgageAndSavingsSolvesRoundTrip)
{
    // 30 years of monthly payments at 0.5 % a month: 100000 x 0.005 / (1 - 1.005^-360),
    // and the doubling rate 2^(1/10) - 1, both in Python's decimal module.
    registers(360, 0.5, 100000, 0, 0);
    fin().CalcPMT();
    EXPECT_TRUE(shownAs(fin().PMT, -599.55));
    fin().N = 0;
    fin().CalcN();
    EXPECT_NEAR(fin().N, 360, 1e-7);

    // Money doubled in ten periods, also with the payments at the start of each.
    for (bool begin : {false, true}) {
        fin().Begin = begin;
        registers(10, 0, -1000, 0, 2000);
        fin().CalcI();
        EXPECT_TRUE(shownAs(fin().xI, 7.177346, 6));
        fin().FV = 0;
        fin().CalcFV();
        EXPECT_NEAR(fin().FV, 2000, 1e-9);
        fin().N = 0;
        fin().CalcN();
        EXPECT_NEAR(fin().N, 10, 1e-9);
    }
    EXPECT_FALSE(bError);
}

TEST_F(TvmSolverTest, ZeroRateSolvesAreLinear)
{
    registers(10, 0, 1000, -100, 0);
    fin().CalcFV();
    EXPECT_EQ(fin().FV, 0);
    fin().CalcPV();
    EXPECT_EQ(fin().PV, 1000);
    fin().PMT = 0;
    fin().CalcPMT();
    EXPECT_EQ(fin().PMT, -100);

    // With whole periods split off, the odd fraction is simple interest (none at 0 %).
    registers(10.5, 0, 1050, 0, 0);
    fin().CalcPMT();
    EXPECT_EQ(fin().PMT, -105);
}

TEST_F(TvmSolverTest, RateSeedPicksTheRoot)
{
    const struct {
        double n, pv, pmt, fv, seed, rate;
    } cases[] = {
        // One root whatever the seed.
        {10, -1000, 0, 2000, -150, 7.177346},
        {10, -1000, 0, 2000, 0, 7.177346},
        {10, -1000, 0, 2000, 7, 7.177346},
        {10, -1000, 0, 2000, 50, 7.177346},
        {10, -1000, 0, 2000, 1000, 7.177346},
        // Two roots, 10 % and 20 %: only a seed between them finds 20 %. The roots, worked
        // by hand, are those of 100 x^2 - 230 x + 132 for x = 1 + i (and of
        // 100 x^2 - 221 x + 122.1016 below); 15 / (1 + i) = 1 gives 1400 %.
        {2, -100, 230, -362, 15, 20},
        {2, -100, 230, -362, 0, 10},
        {2, -100, 230, -362, 5, 10},
        {2, -100, 230, -362, 50, 10},
        {2, -100, 230, -362, 1000, 10},
        {2, -100, 230, -362, -150, 10},
        // Roots of 10.2 % and 10.8 %: from a seed between them the 10.8 % one.
        {2, -100, 221, -343.1016, 10.5, 10.8},
        // A root above 999 % is reached only from a seed beyond it.
        {1, -1, 0, 15, 1500, 1400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " fv " << c.fv);
        registers(c.n, c.seed, c.pv, c.pmt, c.fv);
        fin().CalcI();
        EXPECT_FALSE(bError) << errMsg;
        EXPECT_TRUE(shownAs(fin().xI, c.rate, 6));
    }
}

TEST_F(TvmSolverTest, RateWithoutRootInRangeFailsAndKeepsTheSeed)
{
    registers(1, 0, -1, 0, 15);
    fin().CalcI();
    expectError("ERROR: 'I%YR' calculation", "No Solution in the range -99% to 999%. Review the values.");
    EXPECT_EQ(fin().xI, 0);

    // Two roots within one step of the scan cancel out: the scan sees no sign change.
    Global_Variables::bError = false;
    registers(2, 0, -100, 221, -343.1016);
    fin().CalcI();
    expectError("ERROR: 'I%YR' calculation", "No Solution in the range -99% to 999%. Review the values.");

    // A seed of -100 % or less is replaced before the search, also when it fails.
    Global_Variables::bError = false;
    fin().xI = -150;
    fin().CalcI();
    EXPECT_TRUE(bError);
    EXPECT_EQ(fin().xI, -99);
}

TEST_F(TvmSolverTest, RateInputTestsReportTheLastThatHolds)
{
    const struct {
        double n, pv, pmt, fv;
        const char* detail;
    } cases[] = {
        {0, -100, 10, 10, "Can't calculate. 'N' = 0"},
        {5, 100, 10, 10, "Can't calculate. 'PV', 'PMT' & 'FV' of same sign"},
        {5, -100, -10, -10, "Can't calculate. 'PV', 'PMT' & 'FV' of same sign"},
        {5, 100, 0, 10, "Can't calculate. 'PMT' = 0 and 'PV','FV' of same sign"},
        {5, 0, 10, 10, "Can't calculate. 'PV' = 0 and 'PMT', 'FV' of same sign"},
        {5, 100, 10, 0, "Can't calculate. 'FV' = 0 and 'PV', 'PMT' of same sign"},
        {5, 0, 0, 10, "Can't calculate. 'PMT' = 0 and 'PV' or 'FV' equal 0"},
        {5, 0, 10, 0, "Can't calculate. 'FV' = 0 and 'PV' or 'PMT' equal 0"},
        {0, 100, 0, 0, "Can't calculate. 'FV' = 0 and 'PV' or 'PMT' equal 0"},
        {0, 0, 0, 0, "Can't calculate. 'FV' = 0 and 'PV' or 'PMT' equal 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        Global_Variables::bError = false;
        registers(c.n, 3, c.pv, c.pmt, c.fv);
        fin().CalcI();
        expectError("ERROR: 'I%YR' calculation", c.detail);
        EXPECT_EQ(fin().xI, 3);
    }
}

TEST_F(TvmSolverTest, PeriodsSolve)
{
    const struct {
        double i, pmt;
        bool begin;
        double n;
    } solved[] = {
        // n = -ln(1 + i PV / ((1 + i S) PMT)) / ln(1 + i), S 1 for payments at the start,
        // in Python's decimal module; 1000 / 200 at no interest.
        {1, -100, false, 10.5886},
        {0, -200, false, 5},
        {10, -200, true, 6.3596},
    };
    for (const auto& c : solved) {
        SCOPED_TRACE(c.n);
        fin().Begin = c.begin;
        registers(0, c.i, 1000, c.pmt, 0);
        fin().CalcN();
        EXPECT_FALSE(bError);
        EXPECT_TRUE(shownAs(fin().N, c.n, 4));
    }
}

TEST_F(TvmSolverTest, PeriodsSolveFailures)
{
    const struct {
        double i, pv, pmt;
        const char* title;
        const char* detail;
    } cases[] = {
        {0, 1000, 0, "ERROR: 'N' calculation", "Can't calculate 'N' with 'i' = 0% & 'PMT' = 0.0"},
        {-100, 1000, -10, "ERROR: 'N' calculation", "Can't calculate 'N' with 'i' ≤ -100%"},
        {-150, 1000, -10, "ERROR: 'N' calculation", "Can't calculate 'N' with 'i' ≤ -100%"},
        // The payment only covers the interest.
        {10, 1000, -100, "ERROR: 'N' calculation", "Division by 0.0"},
        {10, 1000, -50, "ERROR: Illegal argument", "'LN' of a x ≤ 0"},
        // 1 + i is 1 in double precision.
        {1e-15, 1000, -100, "ERROR: Illegal argument", "Division by 0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        Global_Variables::bError = false;
        registers(7, c.i, c.pv, c.pmt, 0);
        fin().CalcN();
        expectError(c.title, c.detail);
        EXPECT_EQ(fin().N, 7);
    }
}

TEST_F(TvmSolverTest, PaymentAndFutureValueRefusals)
{
    registers(0, 5, 100, 0, 0);
    fin().CalcPMT();
    expectError("ERROR: 'PMT' calculation", "Can't calculate 'PMT' with 'N' = 0");

    // Both tests hold: the second text stands.
    Global_Variables::bError = false;
    registers(0, -100, 100, 7, 0);
    fin().CalcPMT();
    expectError("ERROR: 'PMT' calculation", "Can't calculate 'PMT' with 'i' ≤ -100%");
    EXPECT_EQ(fin().PMT, 7);

    Global_Variables::bError = false;
    registers(10, -100, 100, 7, 9);
    fin().CalcFV();
    expectError("ERROR: 'FV' calculation", "Can't calculate 'FV' with 'i' ≤ -100%.");
    EXPECT_EQ(fin().FV, 9);

    // No period at all: the future value is the present value given back.
    Global_Variables::bError = false;
    registers(0, 5, 100, -10, 9);
    fin().CalcFV();
    EXPECT_FALSE(bError);
    EXPECT_EQ(fin().FV, -100);
}

TEST_F(TvmSolverTest, PvSolveAtMinusHundredPercentReportsItsOwnDetail)
{
    Global_Variables::errMsg = "Division by 0.0";  // left by an earlier report
    registers(10, -100, 7, -100, 0);
    fin().CalcPV();
    EXPECT_TRUE(bError);
    EXPECT_EQ(errMsg, "Can't calculate 'PV' with 'i' ≤ -100%");
    EXPECT_EQ(fin().PV, 7);
}

TEST_F(TvmSolverTest, PaymentWithoutAWholePeriodIsRefused)
{
    for (double n : {0.5, -0.5}) {
        SCOPED_TRACE(n);
        for (double i : {5.0, 0.0}) {
            Global_Variables::bError = false;
            registers(n, i, 1000, 7, 0);
            fin().CalcPMT();
            expectError("ERROR: 'PMT' calculation", "Can't calculate 'PMT' with less than one whole period");
            EXPECT_EQ(fin().PMT, 7);
        }
    }
    // Used unsplit, half a period is a period like any other.
    Global_Variables::bError = false;
    Settings_Vars::bDecPer = true;
    registers(0.5, 5, 1000, 7, 0);
    fin().CalcPMT();
    EXPECT_FALSE(bError);
    EXPECT_TRUE(std::isfinite(fin().PMT));
    EXPECT_LT(fin().PMT, -1000);
}

TEST_F(TvmSolverTest, ResultsOutsideTheDoubleRangeAreRefused)
{
    const struct {
        const char* name;
        double n, i, pv, pmt, fv;
        void (TvmBrain::*solve)();
        double TvmBrain::*reg;
        const char* title;
    } cases[] = {
        {"FV overflow", 10, 100, 1e308, 0, 3, &TvmBrain::CalcFV, &TvmBrain::FV, "ERROR: 'FV' calculation"},
        {"FV with a discount that underflows", 1e5, 100, 1, -2, 3, &TvmBrain::CalcFV, &TvmBrain::FV,
         "ERROR: 'FV' calculation"},
        {"PV overflow", 1000, 1, 3, -1e308, 0, &TvmBrain::CalcPV, &TvmBrain::PV, "ERROR: 'PV' calculation"},
        {"PV with a discount that underflows", 1e6, -50, 3, -1, 0, &TvmBrain::CalcPV, &TvmBrain::PV,
         "ERROR: 'PV' calculation"},
        {"PMT overflow", 1, 0, 1e308, 3, 1e308, &TvmBrain::CalcPMT, &TvmBrain::PMT,
         "ERROR: 'PMT' calculation"},
        {"n overflow", 3, 0, 1e308, -1e-10, 1e308, &TvmBrain::CalcN, &TvmBrain::N, "ERROR: 'n' calculation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Global_Variables::bError = false;
        registers(c.n, c.i, c.pv, c.pmt, c.fv);
        const double before = fin().*c.reg;
        (fin().*c.solve)();
        expectError(c.title, "Result out of range");
        EXPECT_EQ(fin().*c.reg, before);
    }
}

TEST_F(TvmSolverTest, PvAtRateZeroIgnoresTimingAndOddPeriod)
{
    fin().Begin = true;
    fin().Odd = true;
    registers(10.5, 8, 0, -100, -50);
    EXPECT_EQ(fin().PVforRate(0), 1100);  // -(n PMT + FV)

    // A rate of -100 % only raises the flag: the caller writes the report.
    errMsg = "untouched";
    EXPECT_EQ(fin().PVforRate(-100), 0);
    EXPECT_TRUE(bError);
    EXPECT_EQ(errMsg, "untouched");
}

TEST_F(TvmSolverTest, CompoundFactors)
{
    const struct {
        double (TvmBrain::*factor)();
        double value;
        const char* title;
    } factors[] = {
        {&TvmBrain::Tvm_SPFV, 1.21, "ERROR: 'SPFV' calculation"},
        {&TvmBrain::Tvm_SPPV, 1 / 1.21, "ERROR: 'SPPV' calculation"},
        {&TvmBrain::Tvm_USFV, 2.1, "ERROR: 'USFV' calculation"},
        {&TvmBrain::Tvm_USPV, 0.21 / (0.1 * 1.21), "ERROR: 'USPV' calculation"},
    };
    registers(2, 10, 0, 0, 0);
    for (const auto& f : factors) {
        SCOPED_TRACE(f.title);
        errTitle.clear();
        EXPECT_NEAR((fin().*f.factor)(), f.value, 1e-12);
        EXPECT_EQ(errTitle, f.title);
    }

    // Zero interest: 0 is the sign of failure, the flag stays clear.
    fin().xI = 0;
    EXPECT_EQ(fin().Tvm_USPV(), 0);
    EXPECT_EQ(errMsg, "Interest = 0");
    EXPECT_EQ(fin().Tvm_USFV(), 0);
    EXPECT_FALSE(bError);

    // A negative base to a fractional power is refused by the power itself.
    registers(0.5, -200, 0, 0, 0);
    EXPECT_EQ(fin().Tvm_SPPV(), 0);
    expectError("ERROR: 'SPPV' calculation", "Negative Number Raised to a Non-integer Exponent");
}

TEST_F(TvmSolverTest, ClearTvmDataKeepsTheModes)
{
    registers(1, 2, 3, 4, 5);
    fin().Begin = true;
    fin().Odd = true;
    fin().Group = 12;
    fin().AmrtTable = {"row"};
    Global_Variables::bError = true;
    fin().ClearTvmData();
    EXPECT_EQ(fin().N + fin().xI + fin().PV + fin().PMT + fin().FV, 0);
    EXPECT_EQ(fin().Group, 1);
    EXPECT_TRUE(fin().AmrtTable.empty());
    EXPECT_TRUE(fin().Begin);
    EXPECT_TRUE(fin().Odd);
    EXPECT_FALSE(bError);
    fin().ClearTvmMode();
    EXPECT_FALSE(fin().Begin);
    EXPECT_FALSE(fin().Odd);
}
