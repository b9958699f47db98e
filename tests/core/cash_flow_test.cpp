/*
 * Checks net present value, the internal rate of return and the keys that enter and recall grouped
 * cash flows. The tests put values on the stack, call the key handlers directly or through typed
 * key strings, and then read the stack, the registers, the tape and the error globals. enter
 * builds a timeline through the real entry keys, and presentValue works out the same timeline term
 * by term, so expected values do not come from the engine. Since calculator state is global, loops
 * over cases reset memory, and where an error may be left over they clear that as well, before the
 * next case.
 */
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.h"
#include "engine/global_methods.h"
#include "engine/step_table.h"
#include "financial/cash_flow_keys.h"
#include "financial/cash_flows.h"
#include "key_helper.h"

using namespace Calculator;

namespace {

const std::string kNpvTitle = "ERROR: 'NPV' calculation";
const std::string kBestEstimate = "The best estimate is shown.\nPlease review the Cash Flow Data.";
const std::string kDiscontinuity = "Can't Calculate the IRR%.\nThe solution is a discontinuity.";

struct Flow {
    double amount;
    std::int64_t count = 1;
};

}  // namespace

// Adds cash flow helpers to the common fixture. They are static because they work only on the
// global calculator state and their arguments.
class CashFlowTest : public CoreTest {
protected:
    // Keys the flows in with CFo, CFj and Nj, as a user would.
    static void enter(std::initializer_list<Flow> flows)
    {
        bool first = true;
        // The order of keys matters: CFo takes the first flow, CFj moves on to the next index, and
        // Nj then applies to the flow just stored. A count of 1 is not keyed, so the default count
        // gets tested too.
        for (const Flow& f : flows) {
            stack(f.amount);
            first ? Key4313() : Key4314();
            first = false;
            if (f.count != 1) {
                stack(static_cast<double>(f.count));
                Key4315();
            }
        }
        // A failed ASSERT leaves only this helper, not the calling test, so the checks that follow
        // in the test would still run.
        ASSERT_FALSE(Global_Variables::bError);
    }

    // The value of the timeline computed term by term, for comparison.
    static double presentValue(std::initializer_list<Flow> flows, double rate)
    {
        // The period runs on across groups: {100, 3}, {100} at 10 % gives 100 + 90.91 + 82.64 +
        // 75.13 = 348.69. The max makes a count of 0 behave as 1, so {-100}, {10, 3}, {5, 0} at 0
        // % is -100 + 30 + 5 = -65.
        double sum = 0;
        int period = 0;
        for (const Flow& f : flows)
            for (std::int64_t r = 0; r < std::max<std::int64_t>(1, f.count); ++r)
                sum += f.amount / std::pow(1 + rate / 100, period++);
        return sum;
    }

    static void expectError(const std::string& title, const std::string& message)
    {
        // Reads the globals that the last failing key left behind. A test that expects two errors
        // in a row must clear them in between, or the second check could pass on the first report.
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, title);
        EXPECT_EQ(Global_Variables::errMsg, message);
    }
};

TEST_F(CashFlowTest, NetPresentValueOfGroupedFlows)
{
    struct Case {
        const char* what;
        std::initializer_list<Flow> flows;
        double rate;
    };
    const Case cases[] = {
        {"plain sum at 0 %, a count of 0 counts once", {{-100}, {10, 3}, {5, 0}}, 0},
        {"CF0 repeated on periods 0 to 2", {{100, 3}, {100}}, 10},
        {"long groups", {{-5000}, {250, 99}, {-40, 12}, {700}}, 1.5},
        {"negative rate", {{-1000}, {300, 4}}, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitMemory();
        enter(c.flows);
        Fin->xI = c.rate;
        // Four different values show the lift: the result goes to X, 1 moves up to Y, 3 reaches T
        // and the old 4 drops off.
        stack(1, 2, 3, 4);
        LastFn = "42";
        Key4213();
        EXPECT_FALSE(Global_Variables::bError);
        // The tolerance is relative, since results differ in size from case to case: for a value
        // of -65 it is 6.5e-8.
        EXPECT_NEAR(X(), presentValue(c.flows, c.rate), 1e-9 * std::fabs(presentValue(c.flows, c.rate)));
        EXPECT_EQ(Fin->PV, X());
        EXPECT_EQ(Y(), 1);
        EXPECT_EQ(T(), 3);
        EXPECT_EQ(LastFn, "");
    }
}

TEST_F(CashFlowTest, NpvWithoutLiftReplacesX)
{
    enter({{-1000}, {300, 4}});
    Fin->xI = 0;
    stack(7, 8);
    // With lift off the result overwrites the 7 in X and the 8 stays in Y. At 0 % the sum is -1000
    // + 4 * 300 = 200.
    bLift = false;
    Key4213();
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(Y(), 8);
}

TEST_F(CashFlowTest, InternalRateOfReturnOfTheWorkedExample)
{
    enter({{-1000}, {300}, {300}, {300}, {300}});
    stack(5, 6);
    LastX() = 9;
    printing();
    Key4215();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_NEAR(X(), 7.7138, 5e-5);
    EXPECT_EQ(Fin->xI, X());
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(LastX(), 9);
    EXPECT_EQ(tape.rows.back(), (TapeRow{"[ IRR ] =", Global_Methods::Display(X())}));

    // The key before left its rate in Fin->xI, so NPV can follow at once and must come out near
    // zero.
    Key4213();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_NEAR(X(), 0, 1e-6);
}

TEST_F(CashFlowTest, NpvAtTheComputedRateIsAboutZero)
{
    // The sets differ in shape: one group, several sign changes, two outlays at the start, money
    // received first and paid back later, and a run of 297 periods after CF0.
    const std::initializer_list<Flow> sets[] = {
        {{-1000}, {300, 4}},
        {{-2500}, {100, 10}, {200, 10}, {-50}, {3000}},
        {{-100}, {-100}, {40, 20}},
        {{500}, {-120, 6}},
        {{-10}, {1, 99}, {1, 99}, {1, 99}},
    };
    for (const auto& flows : sets) {
        InitMemory();
        enter(flows);
        Key4215();
        EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
        EXPECT_NEAR(presentValue(flows, X()), 0, 1e-6);
    }
}

TEST_F(CashFlowTest, SearchOutcomesThatAreNotSolutions)
{
    // The first secant step is cut to 100 points and reaches -100 %.
    enter({{-1000}, {100}});
    Key4215();
    expectError(kNpvTitle, kBestEstimate);
    // A best estimate is reported as an error but still stored, in X as well as in Fin->xI. A
    // discontinuity, by contrast, stores nothing.
    EXPECT_EQ(X(), -100);
    EXPECT_EQ(Fin->xI, -100);

    // All flows 0: the equal-residual step lands on an exact zero.
    InitMemory();
    // enter ends by asserting that bError is false, so the flag from the search above has to be
    // cleared first.
    Global_Variables::bError = false;
    enter({{0}, {0}, {0}});
    Key4215();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(X(), 100);
}

TEST_F(CashFlowTest, TypedTimelinesReportOnlyRatesThatAreNoRoots)
{
    // The dialog receives title and message as one string joined by a line break, whereas
    // expectError compares the two globals separately.
    const std::string bestEstimate = kNpvTitle + "\n" + kBestEstimate;
    struct Case {
        const char* what;
        const char* keys;
        bool solved;
        const char* shows;  // at FIX 2, or null
    };
    // In the first row the flows add up to 250,000 + 99 * 2,000 = 448,000, and as only 198,000
    // comes back the rate is negative. The last row stores -2.98E306 as flow 2: at 1.45E156 % the
    // growth factor is about 1.45E154, and its square, 2.1E308, exceeds the largest double, about
    // 1.8E308.
    const Case cases[] = {
        // 4.8e-6 against flows of 448,000: the root the 10 decimals allow.
        {"a root of large flows", "250000 CHS g CFo 2000 g CFj 99 g Nj f IRR", true, "-0.45"},
        // The value falls below 1e-10 only because the rate grows without end.
        {"one flow after a CF0 of 0", "3 g CFj f IRR", false, nullptr},
        // Every power overflows at 1.45E156 %, where the value is -0.014.
        {"a flow whose power overflows",
         "2.98 EEX 99 ENTER 1 EEX 99 * 1 EEX 99 * 1 EEX 09 * CHS STO 2 95 n f IRR", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetState();
        // The recorded dialogs belong to the fake and not to the calculator state, so they are
        // emptied separately for each case.
        dialogs.errors.clear();
        keys(c.keys);
        EXPECT_EQ(Fin->xI, X());
        if (c.shows != nullptr) {
            EXPECT_EQ(Global_Methods::Display(X()), c.shows);
        }
        EXPECT_EQ(dialogs.errors,
                  c.solved ? std::vector<std::string>{} : std::vector<std::string>{bestEstimate});
    }
    resetState();
    keys("250000 CHS g CFo 2000 g CFj 99 g Nj f IRR");
    // An exact comparison works here because the rate comes back with ten decimals. The table
    // above sees only the two that the display shows.
    EXPECT_EQ(X(), -0.4488754299);
}

TEST_F(CashFlowTest, RateSearchThatRunsOutOfStepsGivesTheBestEstimate)
{
    enter({{-1000}, {300, 4}});
    // Three steps are too few for this timeline, which IRR solves under the default limit in the
    // tests above.
    Global_Variables::maxIteration = 3;
    Global_Methods::RateOutcome outcome;
    const double rate = Global_Methods::cfloRateFor(0, 0, outcome);
    EXPECT_EQ(outcome, Global_Methods::RateOutcome::BestEstimate);
    expectError(kNpvTitle, kBestEstimate);
    // Confirms that the returned rate is no root: its residual lies above 1e-6, the bound that
    // solved rates stay within elsewhere in these tests.
    EXPECT_GT(std::fabs(presentValue({{-1000}, {300, 4}}, rate)), 1e-6);
}

TEST_F(CashFlowTest, SearchDrivenToInfinityFailsAndStoresNothing)
{
    // Without a sign change the trial rate grows a hundredfold per step.
    enter({{100}, {100}, {100}});
    Fin->xI = 3;
    stack(5, 6);
    LastFn = "42";
    Key4215();
    // Three positive flows have a positive value at every rate above -100 %, so there is no root
    // to find. X, Y, the stored rate and the pending prefix must then be as they were before the
    // key.
    expectError(kNpvTitle, kDiscontinuity);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 6);
    EXPECT_EQ(Fin->xI, 3);
    EXPECT_EQ(LastFn, "42");
}

TEST_F(CashFlowTest, NonFiniteResultsAreRefused)
{
    // A discount power that underflows to 0 makes the sum infinite.
    enter({{1}, {1e300, 99}, {1e300, 99}, {1e300, 99}});
    // The factor per period is 1 - 0.99999 = 1e-5. Its 65th power, 1e-325, is below the smallest
    // double, about 4.9e-324, and the three groups run on to period 297.
    Fin->xI = -99.999;
    Fin->PV = 12;
    stack(5);
    Key4213();
    expectError(kNpvTitle, "Result out of range");
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Fin->PV, 12);

    // Flag and title are cleared so that the direct call below has to set them itself. Both errors
    // share the same title.
    Global_Variables::bError = false;
    Global_Variables::errTitle.clear();
    Global_Methods::RateOutcome outcome;
    Global_Methods::cfloRateFor(0, std::numeric_limits<double>::infinity(), outcome);
    EXPECT_EQ(outcome, Global_Methods::RateOutcome::Failed);
    expectError(kNpvTitle, kDiscontinuity);
}

TEST_F(CashFlowTest, RefusedInputsOfNpvAndIrr)
{
    struct Case {
        const char* what;
        KeyHandler key;
        double n, rate, x;
        std::int64_t count;
        const char* message;
    };
    const char* const illegalN = "Illegal 'n'. Must be an integer in range 1...99";
    const char* const lowRate = "Interest rate ≤ -100%";
    const char* const badCount = "Cash flow repeat count out of range (0...99)";
    // Each row breaks one rule and keeps the other inputs valid, so the message can come only from
    // the check that the row names.
    const Case cases[] = {
        {"NPV with n = 0", Key4213, 0, 5, 1, 1, illegalN},
        {"NPV with n = 1.5", Key4213, 1.5, 5, 1, 1, illegalN},
        {"NPV with n = 100", Key4213, 100, 5, 1, 1, illegalN},
        {"NPV at -100 %", Key4213, 2, -100, 1, 1, lowRate},
        {"NPV with a count of 100", Key4213, 2, 5, 1, 100, badCount},
        {"NPV with a negative count", Key4213, 2, 5, 1, -1, badCount},
        {"IRR with n = 0", Key4215, 0, 5, 1, 1, illegalN},
        {"IRR with a count of 1000", Key4215, 2, 5, 1, 1000, badCount},
        {"IRR seed -100", Key454331, 2, 5, -100, 1, lowRate},
        {"IRR seed with n = -1", Key454331, -1, 5, 10, 1, illegalN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitMemory();
        Global_Variables::bError = false;
        Global_Variables::errTitle = "ERROR: earlier key";  // no stale title may pass for the right one
        // Flows, count and n are written straight to memory because the entry keys would refuse
        // some of them: Nj does not accept a count of 100 or -1. The flows -100, 60, 60 have an
        // ordinary root near 13 %.
        StoReg[0] = -100;
        StoReg[1] = 60;
        StoReg[2] = 60;
        Nj[2] = c.count;
        Fin->N = c.n;
        Fin->xI = c.rate;
        Fin->PV = 77;
        stack(c.x, 2);
        LastFn = c.key == Key454331 ? "45|43" : "42";
        c.key();
        expectError(kNpvTitle, c.message);
        EXPECT_EQ(X(), c.x);
        EXPECT_EQ(Y(), 2);
        EXPECT_EQ(Fin->PV, 77);
        EXPECT_EQ(Fin->xI, c.rate);
        // A refused NPV or IRR keeps its prefix, unlike CFj and Nj, which clear it even when they
        // refuse.
        EXPECT_EQ(LastFn, c.key == Key454331 ? "45|43" : "42");
    }
}

TEST_F(CashFlowTest, IrrFromTheSeedInX)
{
    enter({{-1000}, {300, 4}});
    printing();
    stack(20, 1);
    Key454331();
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_NEAR(X(), 7.7138, 5e-5);
    EXPECT_EQ(Y(), 20);  // the seed moved up
    EXPECT_EQ(tape.rows.back(), (TapeRow{"[ IRR seed ]", ""}));

    stack(20, 1);
    // With lift off the rate replaces the seed itself, so the 20 is gone and Y keeps its 1.
    bLift = false;
    Key454331();
    EXPECT_NEAR(X(), 7.7138, 5e-5);
    EXPECT_EQ(Y(), 1);

    // A seed of 2^53 cannot be moved by 1: both ends coincide.
    stack(9007199254740992.0);
    // Doubles above 2^53 are 2 apart, so 2^53 + 1 rounds back to 2^53. The refused search leaves
    // the seed in X.
    Key454331();
    expectError(kNpvTitle, kDiscontinuity);
    EXPECT_EQ(X(), 9007199254740992.0);
}

TEST_F(CashFlowTest, EnteringFlowsAndCounts)
{
    printing();
    stack(-500, 9);
    LastX() = 4;
    Key4313();
    stack(120, 9);
    // Pretends that a number is still being typed. CFj then prints the open entry first, which
    // gives the tape row with an empty key column ahead of the CF[1 ] row.
    bEdit = true;
    Key4314();
    stack(3, 9);
    Key4315();
    EXPECT_EQ(StoReg[0], -500);
    EXPECT_EQ(StoReg[1], 120);
    EXPECT_EQ(Nj[1], 3);
    EXPECT_EQ(Fin->N, 1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(Y(), 9);
    EXPECT_EQ(LastX(), 4);
    const std::vector<TapeRow> expected = {
        {"[ CFo ] =", Global_Methods::Display(-500)},
        {"", Global_Methods::Display(120)},
        {"CF[1 ] =", Global_Methods::Display(120)},
        {"Nj[1 ] =", "3"},
    };
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(CashFlowTest, IndexAndCountChecks)
{
    struct Case {
        const char* what;
        KeyHandler key;
        double n, x;
        const char* title;
        const char* message;  // null: accepted
    };
    const char* const cfj = "ERROR:'CFj' invalid argument";
    const char* const nj = "ERROR:'Nj' invalid argument";
    // CFj stores at n + 1, so 98 is the last n it accepts, while Nj uses n itself and accepts 99.
    // Some rows fix the order of the checks: 98.5 reports overflow before non-integer, and -0.5
    // reports non-integer before negative.
    const Case cases[] = {
        {"CFj at 98 stores CF99", Key4314, 98, 5, cfj, nullptr},
        {"CFj at 99", Key4314, 99, 5, cfj, "Cash Flow Index Overflow. 'n' > 99."},
        {"CFj at 98.5", Key4314, 98.5, 5, cfj, "Cash Flow Index Overflow. 'n' > 99."},
        {"CFj at -0.5", Key4314, -0.5, 5, cfj, "Non-integer Cash Flow Index 'n'"},
        {"CFj at -1", Key4314, -1, 5, cfj, "Negative Cash Flow Index. 'n' < 0"},
        {"Nj at 99", Key4315, 99, 5, nj, nullptr},
        {"Nj of 0", Key4315, 3, 0, nj, nullptr},
        {"Nj at 100", Key4315, 100, 5, nj, "Cash Flow Index Overflow. 'n' > 99."},
        {"Nj of 100", Key4315, 3, 100, nj, "Cash Flow Index: stack-X > 99"},
        {"Nj of -1", Key4315, 3, -1, nj, "Cash Flow Index: stack-X < 0"},
        {"Nj of -1.5", Key4315, 3, -1.5, nj, "Cash Flow Index: stack-X Non-integer"},
        {"Nj n checked before X", Key4315, -1, 100, nj, "Negative Cash Flow Index. 'n' < 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitMemory();
        Global_Variables::bError = false;
        Fin->N = c.n;
        stack(c.x);
        LastFn = "43";
        c.key();
        EXPECT_EQ(LastFn, "");  // accepted or not, no prefix stays
        if (c.message == nullptr) {
            EXPECT_FALSE(Global_Variables::bError);
            if (c.key == Key4314) {
                // The one accepted CFj row starts at n = 98, hence the fixed index 99.
                EXPECT_EQ(StoReg[99], c.x);
                EXPECT_EQ(Fin->N, 99);
            } else {
                EXPECT_EQ(Nj[static_cast<int>(c.n)], c.x);
            }
            continue;
        }
        expectError(c.title, c.message);
        EXPECT_EQ(Fin->N, c.n);
        EXPECT_EQ(X(), c.x);
    }
}

TEST_F(CashFlowTest, RecallWalksBackThroughTheFlows)
{
    enter({{-10}, {20, 4}, {30}});
    printing();
    stack(1, 2);
    Key454315();
    // X holds 1 before the recall as well, so it is Y changing from 2 to 1 that proves a value was
    // pushed.
    EXPECT_EQ(X(), 1);  // the count of CF2
    EXPECT_EQ(Y(), 1);
    std::vector<double> recalled;
    for (int press = 0; press < 3; ++press) {
        Key454314();
        recalled.push_back(X());
    }
    // Each press recalls the flow at n and then lowers n, taking it from 2 to -1. A group comes
    // back once, whatever its count: 20 appears a single time although its count is 4.
    EXPECT_EQ(recalled, (std::vector<double>{30, 20, -10}));
    EXPECT_EQ(Fin->N, -1);
    EXPECT_EQ(tape.rows[0], (TapeRow{"[ RCL ] Nj[ 02 ] =", Global_Methods::Display(1)}));
    EXPECT_EQ(tape.rows[1], (TapeRow{"[ RCL ] CFj[ 02 ] =", Global_Methods::Display(30)}));
    EXPECT_EQ(tape.rows[3], (TapeRow{"[ RCL ] CFj[ 00 ] =", Global_Methods::Display(-10)}));

    const double before = X();
    Key454314();
    expectError("ERROR:'CFj' invalid argument", "Negative Cash Flow Index. 'n' < 0");
    EXPECT_EQ(X(), before);

    Fin->N = 1;
    // With lift off the count 4 overwrites X. That recall turns lift on again, because the next
    // one pushes the 4 up to Y.
    bLift = false;
    Key454315();
    EXPECT_EQ(X(), 4);
    Key454313();
    EXPECT_EQ(X(), -10);
    EXPECT_EQ(Y(), 4);
    EXPECT_EQ(tape.rows.back(), (TapeRow{"[ RCL ] [ CFo ] =", Global_Methods::Display(-10)}));
}

TEST_F(CashFlowTest, ProgramStepsReachTheirKeys)
{
    // A program step is looked up by its key codes, with kNoField as the third where there are
    // only two. Comparing function pointers proves the link without running a key.
    const std::pair<StepRow, KeyHandler> steps[] = {
        {{42, 13, kNoField, nullptr}, Key4213}, {{42, 15, kNoField, nullptr}, Key4215},
        {{43, 13, kNoField, nullptr}, Key4313}, {{43, 14, kNoField, nullptr}, Key4314},
        {{43, 15, kNoField, nullptr}, Key4315}, {{45, 43, 13, nullptr}, Key454313},
        {{45, 43, 14, nullptr}, Key454314},     {{45, 43, 15, nullptr}, Key454315},
        {{45, 43, 31, nullptr}, Key454331},
    };
    for (const auto& [step, handler] : steps)
        EXPECT_EQ(findStepHandler(step.first, step.second, step.third), handler)
            << step.first << "|" << step.second << "|" << step.third;
}
