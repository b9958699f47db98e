/*
 * Checks the four arithmetic keys, roll down, exchange and last-X by calling their handlers
 * directly on a prepared stack. Each test loads X, Y, Z, T and LastX, may mark X as an entry still
 * being keyed, runs a handler and compares the whole stack, the flags or the tape rows. The last
 * test covers the math keys too: it runs every step once as a key and once as a program line and
 * wants identical outcomes. Stack, flags, error and tape are global state, so loops that reuse
 * them reset what the previous pass left.
 */
#include <array>
#include <cmath>
#include <limits>

#include "arithmetic_helpers.h"
#include "engine/program_exec.h"
#include "engine/step_table.h"
#include "operations/arithmetic_keys.h"
#include "operations/math_keys.h"

using namespace Calculator;

class ArithmeticKeysTest : public CoreTest {
protected:
    // X, Y, Z, T and LastX.
    using Stack = std::array<double, 5>;

    static void load(const Stack& s)
    {
        stack(s[0], s[1], s[2], s[3]);
        LastX() = s[4];
    }
    // Reads in the order load() writes, so a test can compare all five values at once, the
    // untouched ones included.
    static Stack current() { return {X(), Y(), Z(), T(), LastX()}; }
};

TEST_F(ArithmeticKeysTest, ResultsOnTheStack)
{
    struct Case {
        const char* what;
        KeyHandler key;
        bool lift;  // stack lift before the key
        Stack before, after;
    };
    // In "7 ENTER 2 -" X is 2 and Y is 7: the result 5 goes to X, Z and T move down, and the old
    // X, 2, replaces 9 as LastX. The roll, exchange and LSTx rows keep 9, since they compute
    // nothing. The two LSTx rows differ only in the lift flag, which decides whether the old X
    // moves up into Y or is overwritten.
    const Case cases[] = {
        {"+ repeats T downwards", Key40, true, {1, 2, 3, 4, 9}, {3, 3, 4, 4, 1}},
        {"7 ENTER 2 -", Key30, true, {2, 7, 0, 0, 9}, {5, 0, 0, 0, 2}},
        {"x", Key20, true, {3, 4, 5, 6, 9}, {12, 5, 6, 6, 3}},
        {"7 ENTER 2 /", Key10, true, {2, 7, 0, 0, 9}, {3.5, 0, 0, 0, 2}},
        {"/ by a negative", Key10, true, {-4, 1, 0, 0, 9}, {-0.25, 0, 0, 0, -4}},
        {"R-down", Key33, true, {1, 2, 3, 4, 9}, {2, 3, 4, 1, 9}},
        {"x<>y", Key34, true, {1, 2, 3, 4, 9}, {2, 1, 3, 4, 9}},
        {"LSTx after an operation lifts", Key4336, true, {3, 4, 5, 6, 9}, {9, 3, 4, 5, 9}},
        {"LSTx after ENTER replaces X", Key4336, false, {3, 4, 5, 6, 9}, {9, 4, 5, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.before);
        bLift = c.lift;
        // A pending prefix left on purpose, so the check for an empty LastFn shows that the key
        // itself cleared it.
        LastFn = "43";
        c.key();
        EXPECT_EQ(current(), c.after);
        expectCompleted();
    }
}

TEST_F(ArithmeticKeysTest, RollDownFourTimesRestoresTheStack)
{
    load({1, 2, 3, 4, 9});
    for (int i = 0; i < 4; ++i)
        Key33();
    EXPECT_EQ(current(), (Stack{1, 2, 3, 4, 9}));
}

TEST_F(ArithmeticKeysTest, LastXAfterPlusBringsBackTheOldX)
{
    // LastX starts at 0, so the 2 brought back can only have been stored by the addition; the sum
    // 7 is lifted into Y.
    load({2, 5, 0, 0, 0});
    Key40();
    Key4336();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Y(), 7);
}

TEST_F(ArithmeticKeysTest, DivisionByZeroIsRefusedAndEndsTheEntry)
{
    // Both zeros compare equal to 0, yet dividing by them would give infinities of opposite sign;
    // each must be refused.
    for (double zero : {0.0, -0.0}) {
        SCOPED_TRACE(zero);
        tape.rows.clear();
        // The first pass ends with the error set, which would make the second pass succeed without
        // a new refusal.
        Global_Variables::bError = false;
        printing();
        load({0, 6, 1, 2, 4});
        keyedIn(zero);
        LastFn = "43";
        Key10();
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, "ERROR: '÷' operation");
        EXPECT_EQ(Global_Variables::errMsg, "Division by 0.0");
        // Nothing moved: LastX is still 4, so a refused division doesn't save X. The comparison
        // treats 0.0 and -0.0 as equal.
        EXPECT_EQ(current(), (Stack{zero, 6, 1, 2, 4}));
        EXPECT_FALSE(bEdit);
        EXPECT_TRUE(bLift);  // a digit keyed next lifts the 0 into Y
        EXPECT_EQ(LastFn, "");
        // Only the entry reached the tape.
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 0.00"}}));
    }
}

TEST_F(ArithmeticKeysTest, OverflowGoesToXWithoutAReport)
{
    // The product is about 6.6e399, past the largest double of about 1.8e308, so it becomes
    // positive infinity.
    load({8.1e199, 8.1e199, 0, 0, 0});
    Key20();
    EXPECT_TRUE(std::isinf(X()));
    EXPECT_GT(X(), 0);
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(ArithmeticKeysTest, TapeLinesFollowTheEntryLine)
{
    struct Case {
        KeyHandler key;
        const char* keys;
        const char* result;
    };
    // Y 8, X 2 keyed in.
    const Case cases[] = {
        {Key40, "[ + ] =", " 10.00"},    {Key30, "[ - ] =", " 6.00"}, {Key20, "[ x ] =", " 16.00"},
        {Key10, "[ ÷ ] =", " 4.00"},     {Key33, "[ R↓ ]", " 8.00"},  {Key34, "[ X⇄Y ]", " 8.00"},
        {Key4336, "[ LSTX ] ", " 7.00"},
    };
    printing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        tape.rows.clear();
        load({0, 8, 0, 0, 7});
        // Comes after load(), as it marks X as a live entry; that is what puts the extra " 2.00"
        // row ahead of the key's row.
        keyedIn(2);
        c.key();
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 2.00"}, {c.keys, c.result}}));

        // With no entry live only the key's own line is written.
        tape.rows.clear();
        // Only the key column is compared, because a second press works on the changed stack: X⇄Y,
        // for one, now shows 2.00.
        c.key();
        EXPECT_EQ(tapeKeys(), std::vector<std::string>{c.keys});
    }
}

TEST_F(ArithmeticKeysTest, NoTapeWhilePrintingIsOff)
{
    // Leaves a live entry, so with printing on both an entry row and key rows would appear.
    keyedIn(3);
    Key40();
    Key4336();
    EXPECT_TRUE(tape.rows.empty());
}

// Every step of these families, run from a program line, does what its key does,
// refusals included.
TEST_F(ArithmeticKeysTest, ProgramStepsRunLikeTheirKeys)
{
    struct Step {
        const char* text;
        KeyHandler key;
    };
    const Step steps[] = {
        {"10", Key10},      {"20", Key20},      {"30", Key30},      {"40", Key40},      {"33", Key33},
        {"34", Key34},      {"43|36", Key4336}, {"21", Key21},      {"22", Key22},      {"23", Key23},
        {"24", Key24},      {"25", Key25},      {"43|21", Key4321}, {"43|22", Key4322}, {"43|23", Key4323},
        {"43|24", Key4324}, {"43|25", Key4325}, {"42|14", Key4214}, {"43|3", Key433},
    };
    // A plain case, one with zeros that makes the division refuse, and one with a negative X.
    const Stack stacks[] = {{4.25, 2, 3, 5, 7}, {0, 0, 3, 5, 7}, {-2.5, 3, 1, 1, 7}};
    printing();
    // Brings tape, error flag and error texts to the same start for both ways of running. The
    // texts are cleared too because KeyOutcome compares them even without an error, and those of
    // an earlier refusal would count as a difference.
    auto run = [&](auto&& act, const Stack& s) {
        tape.rows.clear();
        Global_Variables::bError = false;
        Global_Variables::errTitle.clear();
        Global_Variables::errMsg.clear();
        load(s);
        keyedIn(s[0]);
        act();
        return outcome(tape);
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        PrgLst[5] = step.text;
        for (const Stack& s : stacks) {
            const KeyOutcome byKey = run(step.key, s);
            prgLine = 5;
            EXPECT_EQ(run(ExecuteCommand, s), byKey);
            EXPECT_EQ(prgLine, 6);
        }
    }
}
