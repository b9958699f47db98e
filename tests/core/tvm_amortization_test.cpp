/*
 * Exercises loan amortization, simple interest over a number of days and the schedule table. A
 * test fills the registers of the shared Fin object, puts the argument in X and calls the handler,
 * then reads the stack, the registers and the tape. AMORT moves the loan on: it adds the payment
 * count to N and leaves the remaining balance in PV, so a second call continues where the first
 * ended, and a test that needs the original loan must set it again. Payments carry a negative
 * sign, opposite to the loan amount.
 */
#include <cmath>
#include <string>
#include <vector>

#include "key_helper.h"
#include "tvm_helpers.h"

#include "financial/tvm_keys.h"

using namespace Calculator;
using Global_Variables::bError;

class TvmAmortizationTest : public TvmTest {
protected:
    // A 30-year mortgage of 100,000 at 0.5 % a month.
    static void mortgage() { registers(0, 0.5, 100000, -599.55, 0); }
};

TEST_F(TvmAmortizationTest, AmortizesTheFirstYear)
{
    // Both rows split the same 12 × 599.55 = 7,194.60. In BEGIN mode the first payment bears no
    // interest, so more goes to principal and the balance ends lower.
    const struct {
        bool begin;
        double interest, principal, balance;
    } cases[] = {
        {false, -5966.60, -1228.00, 98772.00},
        {true, -5438.40, -1756.20, 98243.80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.begin ? "begin" : "end");
        mortgage();
        fin().Begin = c.begin;
        stack(12, 5, 6, 7);
        LastX() = 9;
        Key4211();
        EXPECT_FALSE(bError);
        EXPECT_TRUE(shownAs(X(), c.interest));
        EXPECT_TRUE(shownAs(Y(), c.principal));
        // The two results are pushed on top of the argument, which stays on the stack: 12 moves to
        // Z and 5 to T.
        EXPECT_EQ(Z(), 12);
        EXPECT_EQ(T(), 5);
        EXPECT_EQ(LastX(), 9);
        EXPECT_EQ(fin().N, 12);
        EXPECT_TRUE(shownAs(fin().PV, c.balance));
    }
}

TEST_F(TvmAmortizationTest, RepeatedPressesWalkThroughTheLoan)
{
    mortgage();
    stack(12);
    Key4211();
    stack(12);
    Key4211();
    // Saved now because the next mortgage() call puts PV back to 100,000.
    const double interest = X(), principal = Y(), balance = fin().PV;
    EXPECT_EQ(fin().N, 24);

    // In END mode two years at once give what the two presses gave for the second one.
    mortgage();
    fin().Amort(13, 24);
    EXPECT_NEAR(fin().xInterest, interest, 1e-6);
    EXPECT_NEAR(fin().xPrincipal, principal, 1e-6);
    EXPECT_NEAR(fin().xBalance, balance, 1e-6);
}

TEST_F(TvmAmortizationTest, ZeroPaymentsOnlyRoundThePresentValue)
{
    registers(5, 0.5, 100000.456, -599.55, 0);
    stack(0);
    // A count of 0 is accepted: N becomes 5 + 0, and PV is still brought to whole cents.
    Key4211();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(fin().N, 5);
    EXPECT_TRUE(shownAs(fin().PV, 100000.46));
}

TEST_F(TvmAmortizationTest, TapeShowsTheKeyThenTheResults)
{
    printing();
    mortgage();
    // The entry is still open when AMORT runs, which is why 12.00 gets a row of its own before the
    // key's line.
    keyIn("12");
    Key4211();
    // clang-format off
    const std::vector<TapeRow> expected = {
        {"", " 12.00"},          {"[ AMORT ]", ""},          {"N =", " 12.00"},
        {"PV =", " 98,772.00"}, {"Principal =", "-1,228.00"}, {"Interest =", "-5,966.60"},
    };
    // clang-format on
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(TvmAmortizationTest, RefusedArgumentsAndLoans)
{
    // Some rows break two rules at once and fix which one is reported: 100000.5 counts as too
    // large, not as a fraction; -1.5 as a fraction, not as negative; and with PV and PMT both 0
    // the report names PMT.
    const struct {
        const char* name;
        double periods, pv, pmt;
        std::int64_t group;
        const char* title;
        const char* detail;
    } cases[] = {
        {"negative", -1, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument", "Amortization Period < 0"},
        {"fraction", 1.5, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument",
         "Non integer amortization period"},
        {"negative fraction", -1.5, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument",
         "Non integer amortization period"},
        {"too many periods", 100001, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument",
         "Amortization Period too large"},
        {"too many, with a fraction", 100000.5, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument",
         "Amortization Period too large"},
        {"infinitely many", HUGE_VAL, 100000, -599.55, 1, "ERROR: 'AMORT' invalid argument",
         "Amortization Period too large"},
        {"same sign", 12, 100000, 599.55, 1, "ERROR: Amortization calculation", "'PV' and 'PMT' equal sign"},
        {"no loan", 12, 0, -599.55, 1, "ERROR: Amortization calculation", "'PV' is equal 0"},
        {"no payment, no loan", 12, 0, 0, 1, "ERROR: Amortization calculation", "'PMT' is equal 0"},
        {"group 0", 12, 100000, -599.55, 0, "ERROR: Amortization calculation", "'Group' out range (1...99)"},
        {"group 100", 12, 100000, -599.55, 100, "ERROR: Amortization calculation",
         "'Group' out range (1...99)"},
    };
    printing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared by hand so that the previous case's error cannot pass for this one's.
        Global_Variables::bError = false;
        tape.rows.clear();
        registers(3, 0.5, c.pv, c.pmt, 0);
        fin().Group = c.group;
        stack(c.periods, 5, 6, 7);
        // Stands for a number still being keyed: a refusal ends the entry even though it leaves
        // the stack and registers as they were.
        bEdit = true;
        Key4211();
        expectError(c.title, c.detail);
        EXPECT_EQ(Stk, (std::array<double, 5>{0, c.periods, 5, 6, 7}));
        EXPECT_EQ(fin().N, 3);
        EXPECT_EQ(fin().PV, c.pv);
        EXPECT_FALSE(bEdit);
        // Calling back() on an empty vector is undefined, hence the fallback row, which fails the
        // comparison. The key's line comes before the refusal and no result rows follow it.
        EXPECT_EQ(tape.rows.empty() ? TapeRow{} : tape.rows.back(), (TapeRow{"[ AMORT ]", ""}));
    }
}

TEST_F(TvmAmortizationTest, LargestPeriodCountIsAccepted)
{
    // 100,000 is the upper limit itself; 100,001 is refused in the table above.
    mortgage();
    stack(100000);
    Key4211();
    EXPECT_FALSE(bError);
    EXPECT_EQ(fin().N, 100000);
}

TEST_F(TvmAmortizationTest, CheckDataClearsAnEarlierFlagForValidData)
{
    mortgage();
    Global_Variables::bError = true;
    // CheckData returns false when it finds nothing wrong, and it resets bError itself, so an
    // error from an earlier calculation does not carry over.
    EXPECT_FALSE(fin().CheckData());
    EXPECT_FALSE(bError);
}

TEST_F(TvmAmortizationTest, SimpleInterestOnBothYearBases)
{
    printing();
    // N is a number of days here and i a yearly rate: 450 × 7 % × 60 / 360 = 5.25, or 5.178 over
    // 365 days. Three results are pushed, so the 123 from X ends up in T.
    registers(60, 7, 450, 0, 0);
    stack(123, 1, 2, 3);
    LastX() = 9;
    Key4212();
    EXPECT_DOUBLE_EQ(X(), -5.25);
    EXPECT_EQ(Y(), -450);
    EXPECT_TRUE(shownAs(Z(), -5.178, 3));
    EXPECT_EQ(T(), 123);
    EXPECT_EQ(LastX(), 9);
    EXPECT_EQ(fin().N, 60);
    const std::vector<TapeRow> expected = {
        {"[ INT ]", ""},
        {"Interest 365-day =", "-5.18"},
        {"Principal =", "-450.00"},
        {"Interest 360-day =", "-5.25"},
    };
    EXPECT_EQ(tape.rows, expected);

    // Each pass zeroes one of days, rate and principal; the interest is then 0 and no error is
    // raised.
    for (int zero = 0; zero < 3; ++zero) {
        registers(zero == 0 ? 0 : 60, zero == 1 ? 0 : 7, zero == 2 ? 0 : 450, 0, 0);
        Key4212();
        EXPECT_EQ(X(), 0);
        EXPECT_EQ(Z(), 0);
        EXPECT_FALSE(bError);
    }
}

TEST_F(TvmAmortizationTest, ScheduleRowsPerGroup)
{
    mortgage();
    fin().Group = 12;
    // Deliberately unlike the table's format: the rows must still show two decimals, and both
    // settings must be back in place afterwards.
    Settings_Vars::nDecs = 4;
    Settings_Vars::fixMode = "SCI";
    fin().Schedule();
    // Thirty years and the few cents the rounded payments leave over; each month's
    // interest is booked at the cent the display shows, as exact decimals give it.
    ASSERT_EQ(fin().AmrtTable.size(), 32u);
    // The 32 entries are this heading and 372 / 12 = 31 groups. In the last group 0.45 × 0.5 % is
    // 0.00225, which rounds to no interest.
    EXPECT_EQ(fin().AmrtTable[0], "Period\tInterest\tPrincipal\tBalance");
    EXPECT_EQ(fin().AmrtTable[1], "1To12\t-5,966.60\t-1,228.00\t 98,772.00");
    EXPECT_EQ(fin().AmrtTable[2], "13To24\t-5,890.86\t-1,303.74\t 97,468.26");
    // The last payment repays only the balance left.
    EXPECT_EQ(fin().AmrtTable[31], "361To372\t 0.00\t-0.45\t 0.00");
    EXPECT_EQ(Settings_Vars::nDecs, 4);
    EXPECT_EQ(Settings_Vars::fixMode, "SCI");
}

TEST_F(TvmAmortizationTest, ScheduleInBeginModeChargesNoInterestFirst)
{
    mortgage();
    fin().Begin = true;
    fin().Schedule();
    ASSERT_GT(fin().AmrtTable.size(), 2u);
    EXPECT_EQ(fin().AmrtTable[1], "1\t 0.00\t-599.55\t 99,400.45");
    // 99,400.45 × 0.5 % rounds to 497.00, which leaves 599.55 - 497.00 = 102.55 for principal.
    EXPECT_EQ(fin().AmrtTable[2], "2\t-497.00\t-102.55\t 99,297.90");
}

TEST_F(TvmAmortizationTest, ScheduleOutsideTheGroupRangeHasOnlyItsHeading)
{
    // Valid groups run from 1 to 99; 0 and 100 are the nearest values outside.
    for (std::int64_t group : {0, -3, 100, 999}) {
        SCOPED_TRACE(group);
        mortgage();
        fin().Group = group;
        fin().Schedule();
        EXPECT_EQ(fin().AmrtTable, (std::vector<std::string>{"Period\tInterest\tPrincipal\tBalance"}));
    }
}

// As no solver stores an infinity, neither do AMORT and INT: nothing changes.
TEST_F(TvmAmortizationTest, NonFiniteResultsAreRefused)
{
    // The first loan grows about elevenfold per period, so 400 periods pass the largest double,
    // near 1.8e308. In the second, ENTER and * square 1e99, and n times PV would be 1e396.
    const struct {
        const char* setup;
        const char* key;
        const char* report;
    } cases[] = {
        {"1000 PV 999 i 1 CHS PMT 400", "f AMORT", "ERROR: Amortization calculation\nResult out of range"},
        {"1 EEX 99 ENTER * n 1 EEX 99 ENTER * PV 5 i", "f INT",
         "ERROR: 'INT' calculation\nResult out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        resetState();
        dialogs.errors.clear();
        keys(c.setup);
        // Copied after the setup keys, so a difference can only come from the key under test.
        const auto stackBefore = Stk;
        const TvmBrain registersBefore = fin();
        keys(c.key);
        EXPECT_EQ(Stk, stackBefore);
        EXPECT_EQ(fin(), registersBefore);
        EXPECT_EQ(dialogs.errors, std::vector<std::string>{c.report});
    }
}
