/*
 * Checks the three depreciation methods, straight line (SL), sum of the years' digits (SOYD) and
 * declining balance (DB), through the calculator keys and through DprcBrain's schedules. A key
 * takes the asset from the financial registers and the year from X, and returns the year's amount
 * in X and the remaining depreciable value in Y. Refused input must set the global error fields
 * and leave the stack values alone. Those fields and the registers are shared state, so the tests
 * set the asset first, then the year, and clear bError between cases.
 */
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/depreciation_keys.h"
#include "financial/dprc_brain.h"

using namespace Calculator;

namespace {

// One year of a table: dep is the amount expected in X, rdv the depreciable value still left,
// expected in Y. The salvage value is not part of rdv.
struct Year {
    double dep, rdv;
};

}  // namespace

class DepreciationTest : public CoreTest {
protected:
    // Loads the registers the keys read: basis in PV, salvage in FV, life in N and the
    // declining-balance factor in xI. The factor is a percentage, so 200 over a life of 5 years
    // means 40 percent of the book value a year.
    static void asset(double basis, double salvage, double life, double factor = 0)
    {
        Fin->PV = basis;
        Fin->FV = salvage;
        Fin->N = life;
        Fin->xI = factor;
    }

    // Runs the key for years 1, 2, ... and compares X and Y with the table.
    static void expectYears(KeyHandler key, const std::vector<Year>& years)
    {
        for (std::size_t y = 0; y < years.size(); ++y) {
            SCOPED_TRACE("year " + std::to_string(y + 1));
            Global_Variables::bError = false;  // each year's report its own
            // The table counts from index 0 but the keys count years from 1. The year is stacked
            // anew each time because the previous result has replaced X.
            stack(static_cast<double>(y + 1));
            key();
            EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
            EXPECT_NEAR(X(), years[y].dep, 1e-9);
            EXPECT_NEAR(Y(), years[y].rdv, 1e-9);
        }
    }

    // Fills the calculation object directly, without registers or stack, for the tests that read
    // its schedule or a single amount.
    static DprcBrain brainFor(double basis, double salvage, double life, double factor = 0)
    {
        DprcBrain brain;
        brain.xBasis = basis;
        brain.xSalv = salvage;
        brain.iLife = life;
        brain.xFact = factor;
        brain.iYear = 1;  // the checks want a valid year for a schedule too
        return brain;
    }

    // Builds a schedule line in the layout of depList, with tabs between the columns and amounts
    // in the current display format. The last column is the book value, rdv plus salvage: 7200 +
    // 1000 = 8200 in the first SL year.
    static std::string row(int year, double dep, double rdv, double rbv)
    {
        using Global_Methods::Display;
        return std::to_string(year) + "\t" + Display(dep) + "\t" + Display(rdv) + "\t" + Display(rbv);
    }
};

// The tables below were worked by hand and checked with Python's decimal module:
// SL (basis - salvage) / life a year; SOYD (basis - salvage) x the years left / the
// sum of the years' digits, W (W + 1) / 2 + F (W + 1) for a life of W whole years and
// a fraction F; DB factor / life of the book value, never below the salvage, and the
// rest in the last year of the life.
TEST_F(DepreciationTest, WorkedExampleForTheThreeMethods)
{
    asset(10000, 1000, 5, 200);
    // SL gives 9000 / 5 = 1800 a year. The sixth year lies beyond the life and gives 0 and 0, not
    // an error.
    expectYears(Key4223, {{1800, 7200}, {1800, 5400}, {1800, 3600}, {1800, 1800}, {1800, 0}, {0, 0}});
    // The digits 1 to 5 add up to 15, so the first year takes 9000 x 5 / 15 = 3000.
    expectYears(Key4224, {{3000, 6000}, {2400, 3600}, {1800, 1800}, {1200, 600}, {600, 0}, {0, 0}});
    // Each year takes 40 percent of the book value: 4000 of 10000, 2400 of 6000, 1440 of 3600, 864
    // of 2160. The fifth year ignores the rate and takes the 296 that remain above the salvage.
    expectYears(Key4225, {{4000, 5000}, {2400, 2600}, {1440, 1160}, {864, 296}, {296, 0}, {0, 0}});
}

TEST_F(DepreciationTest, FractionalAndShortLives)
{
    // SL takes 9000 / 4.5 = 2000 for four years and half of that in the fifth. For SOYD the sum is
    // 10 + 0.5 x 5 = 12.5, so the first year takes 9000 x 4.5 / 12.5 = 3240.
    asset(10000, 1000, 4.5, 200);
    expectYears(Key4223, {{2000, 7000}, {2000, 5000}, {2000, 3000}, {2000, 1000}, {1000, 0}, {0, 0}});
    expectYears(Key4224, {{3240, 5760}, {2520, 3240}, {1800, 1440}, {1080, 360}, {360, 0}, {0, 0}});
    // With a life below one year the first year is also the last, so every method takes the full
    // 9000 at once.
    asset(10000, 1000, 0.5, 200);
    for (KeyHandler key : {Key4223, Key4224, Key4225})
        expectYears(key, {{9000, 0}, {0, 0}});
}

TEST_F(DepreciationTest, DecliningBalanceStopsAtTheSalvageValue)
{
    asset(1000, 1000, 5, 200);
    expectYears(Key4225, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    asset(1000, 900, 5, 200);
    // The rate asks for 400, but only 100 lies above the salvage, so the first year is cut to 100
    // and the others get nothing.
    expectYears(Key4225, {{100, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    asset(10000, 1000, 4.5, 200);
    // The rate is 200 / 4.5, about 44.44 percent. In year 4 it would take about 762 of the book
    // value 1714.68, which is more than the 714.68 left, so the cut falls before the last year.
    expectYears(Key4225, {{4444.44, 4555.56}, {2469.14, 2086.42}, {1371.74, 714.68}, {714.68, 0}, {0, 0}});
    asset(10000, 1000, 5, 0);
    // A factor of 0 takes nothing until the last year, which then has to take the whole 9000.
    expectYears(Key4225, {{0, 9000}, {0, 9000}, {0, 9000}, {0, 9000}, {9000, 0}});
    // A negative factor is taken as it is: the amounts grow the depreciable value.
    asset(10000, 1000, 2, -100);
    expectYears(Key4225, {{-5000, 14000}, {14000, 0}});
    // Basis equal to salvage gives nothing to depreciate by any method.
    asset(1000, 1000, 5, 200);
    expectYears(Key4223, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    expectYears(Key4224, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
}

TEST_F(DepreciationTest, AmountsAreRoundedToTheDisplayDecimals)
{
    // The yearly amount is rounded before it is subtracted, and the last year takes what is left.
    // At 0 decimals that gives 333 + 333 + 334 = 1000, so rounding loses nothing over the life.
    asset(1000, 0, 3);
    Settings_Vars::nDecs = 0;
    expectYears(Key4223, {{333, 667}, {333, 334}, {334, 0}});
    Settings_Vars::nDecs = 4;
    expectYears(Key4223, {{333.3333, 666.6667}, {333.3333, 333.3334}, {333.3334, 0}});
}

TEST_F(DepreciationTest, RefusedInputs)
{
    struct Case {
        const char* what;
        double basis, salvage, life, year;
        const char* message;
    };
    // The order of the checks shows in the row with all registers 0: basis and life are both wrong
    // there, and the message is the one about the basis.
    const Case cases[] = {
        {"year 2.5", 10000, 1000, 5, 2.5, "'Yr#' should be an Integer > 0"},
        {"year 0", 10000, 1000, 5, 0, "'Yr#' should be an Integer > 0"},
        {"year -1", 10000, 1000, 5, -1, "'Yr#' should be an Integer > 0"},
        {"all registers 0", 0, 0, 0, 1, "'Basis' should be > 0.0"},
        {"basis -5", -5, 0, 5, 1, "'Basis' should be > 'Salv'"},
        {"negative salvage", 100, -1, 5, 1, "'Salv' should be ≥ 0.0"},
        {"salvage above basis", 100, 101, 5, 1, "'Basis' should be > 'Salv'"},
        {"life 999.5", 10000, 1000, 999.5, 1, "Useful 'Life' Overflow. 'n' > allowed size (999)"},
        {"life 0", 10000, 1000, 0, 1, "Useful 'Life' should > 0"},
    };
    const struct {
        KeyHandler key;
        const char* title;
    } keys[] = {{Key4223, "ERROR: 'SL' Depreciation calculation"},
                {Key4224, "ERROR: 'SOYD' Depreciation calculation"},
                {Key4225, "ERROR: 'DB' Depreciation calculation"}};
    for (const auto& k : keys) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.title) + ": " + c.what);
            Global_Variables::bError = false;
            asset(c.basis, c.salvage, c.life, 200);
            stack(c.year, 2, 3, 4);
            // The key is called with the year still being typed and the f prefix pending. A
            // refusal must keep the stack values and still close the entry.
            bEdit = true;
            LastFn = "42";
            k.key();
            EXPECT_TRUE(Global_Variables::bError);
            EXPECT_EQ(Global_Variables::errTitle, k.title);
            EXPECT_EQ(Global_Variables::errMsg, c.message);
            EXPECT_EQ(X(), c.year);
            EXPECT_EQ(Y(), 2);
            EXPECT_EQ(T(), 4);
            // The keyed year was entered all the same.
            EXPECT_FALSE(bEdit);
            EXPECT_TRUE(bLift);
            EXPECT_EQ(Fin->PV, c.basis);
        }
    }
}

TEST_F(DepreciationTest, LongestLife)
{
    // 999 is the longest life accepted. At 99900 / 999 = 100 a year, year 998 leaves exactly one
    // more amount of 100.
    asset(99900, 0, 999);
    stack(998);
    Key4223();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Y(), 100);

    const struct {
        KeyHandler key;
        const char* title;
    } keys[] = {{Key4223, "ERROR: 'SL' calculation"},
                {Key4224, "ERROR: 'SOYD' calculation"},
                {Key4225, "ERROR: 'DB' calculation"}};
    // Year 999 itself is refused by all three methods, with a title that lacks the word
    // "Depreciation" and so differs from the refusals above.
    for (const auto& k : keys) {
        Global_Variables::bError = false;
        stack(999, 2, 3, 4);
        k.key();
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, k.title);
        EXPECT_EQ(Global_Variables::errMsg, "To long calculation. Review data");
        EXPECT_EQ(X(), 999);
        EXPECT_EQ(Y(), 2);
    }
}

TEST_F(DepreciationTest, NonFiniteAmountIsRefused)
{
    // Basis times factor goes far beyond the largest double, about 1.8e308, although each input is
    // finite. The result must be refused before it reaches the stack.
    asset(1e308, 0, 2, -1e308);
    stack(1, 2);
    Key4225();
    EXPECT_TRUE(Global_Variables::bError);
    EXPECT_EQ(Global_Variables::errTitle, "ERROR: 'DB' Depreciation calculation");
    EXPECT_EQ(Global_Variables::errMsg, "Result out of range");
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Y(), 2);
}

TEST_F(DepreciationTest, StackAndTapeLines)
{
    asset(10000, 1000, 5);
    stack(2, 7, 8, 9);
    LastX() = 6;
    bEdit = true;
    printing();
    Key4223();
    // The two results push the stack up: the year 2 moves to Z and the 7 from Y to T, while 8 and
    // 9 fall off. LastX keeps its 6.
    EXPECT_EQ(X(), 1800);
    EXPECT_EQ(Y(), 5400);
    EXPECT_EQ(Z(), 2);
    EXPECT_EQ(T(), 7);
    EXPECT_EQ(LastX(), 6);
    EXPECT_EQ(Fin->PV, 10000);
    // The first row is the keyed year, printed because entry was open. The second key below finds
    // no open entry, and its tape starts with the heading.
    const std::vector<TapeRow> expected = {{"", Global_Methods::Display(2)},
                                           {"Depreciation [ SL ]", ""},
                                           {"RDV =", Global_Methods::Display(5400)},
                                           {"[ SL ] =", Global_Methods::Display(1800)}};
    EXPECT_EQ(tape.rows, expected);

    tape.rows.clear();
    stack(6);
    Key4224();
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Depreciation [ SOYD ]", ""},
                                               {"RDV =", Global_Methods::Display(0)},
                                               {"[ SOYD ] =", Global_Methods::Display(0)}}));
    tape.rows.clear();
    printing(false);
    stack(1);
    Key4225();
    EXPECT_TRUE(tape.rows.empty());
}

TEST_F(DepreciationTest, Schedules)
{
    DprcBrain sl = brainFor(10000, 1000, 5);
    sl.List_SL();
    EXPECT_EQ(sl.depList, (std::vector<std::string>{"Year\tDEP\tRDV\tRBV", row(1, 1800, 7200, 8200),
                                                    row(2, 1800, 5400, 6400), row(3, 1800, 3600, 4600),
                                                    row(4, 1800, 1800, 2800), row(5, 1800, 0, 1000)}));
    DprcBrain soyd = brainFor(10000, 1000, 5);
    soyd.List_SOYD();
    EXPECT_EQ(soyd.depList, (std::vector<std::string>{"Year\tDEP\tRDV\tRBV", row(1, 3000, 6000, 7000),
                                                      row(2, 2400, 3600, 4600), row(3, 1800, 1800, 2800),
                                                      row(4, 1200, 600, 1600), row(5, 600, 0, 1000)}));
    DprcBrain half = brainFor(10000, 1000, 4.5);
    half.List_SL();
    // A life of 4.5 gives a header and only four rows. The last row takes 2000 for the fourth year
    // and 1000 for the half year together, unlike the key, which has a fifth year.
    ASSERT_EQ(half.depList.size(), 5u);
    EXPECT_EQ(half.depList[4], row(4, 3000, 0, 1000));

    DprcBrain db = brainFor(1000, 900, 5, 200);
    db.List_DB();
    EXPECT_EQ(db.depList,
              (std::vector<std::string>{"Year\tDEP\tRDV\tRBV", row(1, 100, 0, 900), row(2, 0, 0, 900),
                                        row(3, 0, 0, 900), row(4, 0, 0, 900), row(5, 0, 0, 900)}));

    // A refused input leaves no rows at all, not even the header.
    DprcBrain bad = brainFor(-5, 0, 5);
    // The old line is put in to show that a refused schedule empties the list instead of leaving
    // earlier rows.
    bad.depList = {"old"};
    bad.List_SL();
    EXPECT_TRUE(bad.depList.empty());
    EXPECT_TRUE(Global_Variables::bError);
}

TEST_F(DepreciationTest, CostRecoveryAmount)
{
    DprcBrain brain = brainFor(2500, 0, 5);
    brain.xAcrs = 15;
    // 15 is a percentage of the basis: 2500 x 15 / 100 = 375.
    EXPECT_EQ(brain.CalcAcrs(), 375);
}

TEST_F(DepreciationTest, ProgramStepsReachTheirKeys)
{
    // Program steps find these keys by the f code 42 and the key's own code. kNoField stands for
    // the third field, which these steps do not have.
    EXPECT_EQ(findStepHandler(42, 23, kNoField), Key4223);
    EXPECT_EQ(findStepHandler(42, 24, kNoField), Key4224);
    EXPECT_EQ(findStepHandler(42, 25, kNoField), Key4225);
}
