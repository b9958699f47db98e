/*
 * The tests set up a four-level stack, run a key handler directly or through typed keys, and
 * compare the registers, LastX, error text and tape with tables of expected values. Successful
 * results, refusals and tape output have separate tables, because a refused key must leave the
 * stack as it was. Fixture state lives on from row to row, so the loops set the stack again and,
 * where they check them, clear the tape and the error flag before the next key runs.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "arithmetic_helpers.h"
#include "engine/global_methods.h"
#include "engine/number_text.h"
#include "engine/step_table.h"
#include "key_helper.h"
#include "operations/arithmetic_keys.h"
#include "operations/math_keys.h"

using namespace Calculator;

namespace {

// Used both as the expected e^1 and as the input of LN; the comparison allows a few units in the
// last place, so neither handler has to be exact to the last bit.
constexpr double kE = 2.718281828459045;

}  // namespace

class MathKeysTest : public CoreTest {};

TEST_F(MathKeysTest, ResultsOnTheStack)
{
    // x and y are the X and Y registers, so for y^x the exponent comes first: x 10 over y 2 gives
    // 1024. That key uses up both operands and the stack drops, which brings Z's 5 into Y and T's
    // 7 into Z, while T keeps its 7.
    struct Case {
        const char* what;
        KeyHandler key;
        double x, y;
        double newX, newY;  // Z 5 and T 7 before; only y^x moves them
    };
    // The percent keys keep Y as the base: 50 of a total of 200 is 25 %T, and 50 to 60 is (60 -
    // 50) / 50 = 20 %. The 12-digit values do not fit in 32 bits, so INTG and FRAC must not go
    // through an int. FRAC expects -2.7 + 2 rather than -0.7, since that sum holds the same binary
    // remainder. 70! would pass 1E+100, so the largest displayable number stands in for it,
    // without an error.
    const Case cases[] = {
        {"2 ^ 10", Key21, 10, 2, 1024, 5},
        {"-8 ^ 3", Key21, 3, -8, -512, 5},
        {"1/x", Key22, 4, 9, 0.25, 9},
        {"%T", Key23, 50, 200, 25, 200},
        {"delta% 50 -> 60", Key24, 60, 50, 20, 50},
        {"15 % of 200", Key25, 15, 200, 30, 200},
        {"% of a zero Y", Key25, 15, 0, 0, 0},
        {"sqrt 16", Key4321, 16, 1, 4, 1},
        {"sqrt 0", Key4321, 0, 1, 0, 1},
        {"e^1", Key4322, 1, 1, kE, 1},
        {"LN e", Key4323, kE, 1, 1, 1},
        {"FRAC -2.7", Key4324, -2.7, 1, -2.7 + 2, 1},
        {"INTG -2.7", Key4325, -2.7, 1, -2, 1},
        {"INTG of 12 digits", Key4325, 123456789012, 1, 123456789012, 1},
        {"FRAC of 12 digits", Key4324, 123456789012, 1, 0, 1},
        {"RND to 2 decimals", Key4214, 1.23456, 1, 1.23, 1},
        {"0!", Key433, 0, 1, 1, 1},
        {"70! is not computed", Key433, 70, 1, 9.999999999E+99, 1},
        {"1000! is not computed", Key433, 1000, 1, 9.999999999E+99, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack(c.x, c.y, 5, 7);
        LastFn = "43";
        // A success leaves an earlier report's title alone (LN is not the guarded logFn).
        Global_Variables::errTitle = "earlier title";
        c.key();
        EXPECT_EQ(Global_Variables::errTitle, "earlier title");
        // X is computed and gets a tolerance of a few units in the last place; Y, Z, T and LastX
        // are moved or kept whole and must match exactly.
        EXPECT_DOUBLE_EQ(X(), c.newX);
        EXPECT_EQ(Y(), c.newY);
        EXPECT_EQ(Z(), c.key == Key21 ? 7 : 5);
        EXPECT_EQ(T(), 7);
        EXPECT_EQ(LastX(), c.x);
        expectCompleted();
    }
}

TEST_F(MathKeysTest, FactorialJustBelowTheBoundIsComputed)
{
    // 69! is the largest factorial below 1E+100. The result is divided by the expected value
    // because neighbouring doubles of this size lie far more than 1e-9 apart, so an absolute
    // tolerance would be useless; for 5! = 120 an absolute one will do.
    stack(69);
    Key433();
    EXPECT_NEAR(X() / 1.711224524281413e98, 1.0, 1e-9);
    stack(5);
    Key433();
    EXPECT_NEAR(X(), 120, 1e-9);
}

TEST_F(MathKeysTest, RoundsToTheDecimalsSettingInEveryFormat)
{
    struct Case {
        const char* format;
        std::int64_t decimals;
        double x, rounded;
    };
    // The format name has no influence on the rounding, just the number of decimals. Halves go
    // away from zero, so 2.5 at 0 decimals becomes 3 and not the even 2. The exact comparison asks
    // for the double nearest to the decimal result.
    const Case cases[] = {{"FIX", 0, 2.5, 3},
                          {"SCI", 2, -1.23456, -1.23},
                          {"ALL", 4, 0.123456, 0.1235},
                          {"ENG", 9, 1.0000000003, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Settings_Vars::fixMode = c.format;
        Settings_Vars::nDecs = c.decimals;
        stack(c.x);
        Key4214();
        EXPECT_EQ(X(), c.rounded);
        EXPECT_EQ(LastX(), c.x);
    }
}

// RND leaves in X the number that FIX shows at the same decimals, the display's nudge
// of a half stored a hair below it included.
TEST_F(MathKeysTest, RoundsToWhatTheFixDisplayShows)
{
    struct Case {
        double x;
        int decimals;
        double rounded;
        bool shownInFix;  // FIX shows 0.5 at 0 decimals in SCI
    };
    // 1.005 is stored as about 1.00499999999999989, yet must round to 1.01. The nudge also has to
    // lift 1.00499999995, which is 5e-11 short of the half, but not 1.0049999, which is 1e-7
    // short. 0.125 and 1234567.125 are exact halves in binary and go away from zero without any
    // help.
    const Case cases[] = {
        {1.005, 2, 1.01, true},      {2.675, 2, 2.68, true},         {1.0049999, 2, 1.0, true},
        {0.125, 2, 0.13, true},      {-1.005, 2, -1.01, true},       {1234567.125, 2, 1234567.13, true},
        {1.0049999, 6, 1.005, true}, {0.0000000015, 9, 2e-9, true},  {2.5, 0, 3, true},
        {0.5, 0, 1, false},          {1.00499999995, 2, 1.01, true}, {-2.675, 1, -2.7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " at FIX " << c.decimals);
        keys("f " + std::to_string(c.decimals));
        stack(c.x);
        const std::string shown = Global_Methods::Display(c.x);
        keys("f RND");
        EXPECT_EQ(X(), c.rounded);
        // The shown text has a sign column and grouping commas, so it is read back into a number
        // before it is compared with X.
        if (c.shownInFix) {
            EXPECT_EQ(NumberText::parsePasted(shown, ".", ","), X()) << shown;
        }
    }
}

// A refused key leaves the stack and LastX alone and writes only the entry line;
// 1/x and y^x even leave the entry live.
TEST_F(MathKeysTest, RefusalsKeepTheStack)
{
    struct Case {
        KeyHandler key;
        double x, y;
        const char* title;
        const char* detail;
        bool entryEnds;
    };
    const char* yx = "ERROR: 'y^x' calculation";
    // Some rows fix the order of the checks: -2.5 is reported as negative, not as a non-integer,
    // so n! tests the sign first, and 0 to the power 0 has a message of its own, apart from 0 to a
    // negative power. Negative zero counts as zero in a divisor.
    const Case cases[] = {
        {Key21, 1.0 / 3, -8, yx, "Negative Number Raised to a Non-integer Exponent", false},
        {Key21, 0, 0, yx, "0.0 Raised to 0.0", false},
        {Key21, -1, 0, yx, "0.0 Raised to a Negative Exponent", false},
        {Key22, 0, 3, "ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0", false},
        {Key22, -0.0, 3, "ERROR: '1/X' calculation", "Division by 0. X-stack = 0.0", false},
        {Key23, 4, 0, "ERROR: '%T' calculation", "Division by 0. Y-stack = 0.0", true},
        {Key24, 4, -0.0, "ERROR: '∆%' calculation", "Division by 0. Y-stack = 0.0", true},
        {Key4321, -4, 1, "ERROR: '√x' calculation", "stack-X < 0.0", true},
        {Key4323, 0, 1, "ERROR: 'LN' calculation", "stack-X ≤ 0.0", true},
        {Key4323, -1, 1, "ERROR: 'LN' calculation", "stack-X ≤ 0.0", true},
        {Key433, 3.5, 1, "ERROR: 'n!' calculation", "stack-X is Non-integer", true},
        {Key433, -3, 1, "ERROR: 'n!' calculation", "stack-X is < 0", true},
        {Key433, -2.5, 1, "ERROR: 'n!' calculation", "stack-X is < 0", true},
    };
    printing();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.title << " " << c.detail << " x=" << c.x);
        tape.rows.clear();
        // A flag left over from the previous row would let a key that reports nothing pass.
        Global_Variables::bError = false;
        stack(0, c.y, 5, 7);
        // 9 occurs as no row's x, so a refused key that saved X would be noticed.
        LastX() = 9;
        keyedIn(c.x);
        LastFn = "43";
        c.key();
        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        EXPECT_EQ(Global_Variables::errMsg, c.detail);
        // -0.0 == 0.0 holds, so the value comparison alone would miss a lost sign on the negative
        // zero row.
        EXPECT_EQ(std::signbit(X()), std::signbit(c.x));
        EXPECT_EQ(X(), c.x);
        EXPECT_EQ(Y(), c.y);
        EXPECT_EQ(Z(), 5);
        EXPECT_EQ(T(), 7);
        EXPECT_EQ(LastX(), 9);
        EXPECT_EQ(bEdit, !c.entryEnds);
        EXPECT_EQ(LastFn, c.entryEnds ? "" : "43");
        // A single row with an empty key column is the entry line; a label here would mean that
        // the refused key had printed itself.
        EXPECT_EQ(tapeKeys(), std::vector<std::string>{""});
    }
}

TEST_F(MathKeysTest, TapeLinesFollowTheEntryLine)
{
    struct Case {
        KeyHandler key;
        double x;  // keyed in over Y 200
        const char* entry;
        const char* keys;
        const char* result;
    };
    // Results follow from Y 200 at two decimals: 200 ^ 0.5 prints as 14.14, and 250 against 200 is
    // a change of 25 %. The entry line is already rounded for display, so 1.006 prints as 1.01
    // before RND changes X. The first column is kept for the sign, and the uneven spacing inside
    // the labels is part of the expected text.
    const Case cases[] = {
        {Key21, 0.5, " 0.50", "[ x^y ] =", " 14.14"},    {Key22, 4, " 4.00", "[ 1/X ]  =", " 0.25"},
        {Key23, 50, " 50.00", "[ %T ]  =", " 25.00"},    {Key24, 250, " 250.00", "[ ∆% ]  =", " 25.00"},
        {Key25, 15, " 15.00", "[ % ]  =", " 30.00"},     {Key4321, 2.25, " 2.25", "[ √x ] =", " 1.50"},
        {Key4322, 0, " 0.00", "[ eˣ ] =", " 1.00"},      {Key4323, 1, " 1.00", "[ LN ] =", " 0.00"},
        {Key4324, 2.75, " 2.75", "[ FRAC ] =", " 0.75"}, {Key4325, -2.75, "-2.75", "[ INTG ] =", "-2.00"},
        {Key4214, 1.006, " 1.01", "[ RND ] =", " 1.01"}, {Key433, 3, " 3.00", "[ n! ] =", " 6.00"},
    };
    printing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        tape.rows.clear();
        stack(0, 200);
        keyedIn(c.x);
        c.key();
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", c.entry}, {c.keys, c.result}}));
    }
}

// In program mode the end of editing writes the current line's step to the tape, which
// shows on which side of it each key writes its own line.
TEST_F(MathKeysTest, TapeLineComesBeforeOrAfterTheEndOfEditing)
{
    struct Case {
        KeyHandler key;
        const char* keys;
        bool tapeFirst;
    };
    const Case cases[] = {
        {Key40, "[ + ] =", true},       {Key30, "[ - ] =", true},       {Key20, "[ x ] =", true},
        {Key10, "[ ÷ ] =", true},       {Key33, "[ R↓ ]", true},        {Key34, "[ X⇄Y ]", true},
        {Key4336, "[ LSTX ] ", false},  {Key21, "[ x^y ] =", true},     {Key22, "[ 1/X ]  =", true},
        {Key23, "[ %T ]  =", true},     {Key24, "[ ∆% ]  =", true},     {Key25, "[ % ]  =", true},
        {Key4321, "[ √x ] =", false},   {Key4322, "[ eˣ ] =", false},   {Key4323, "[ LN ] =", false},
        {Key4324, "[ FRAC ] =", false}, {Key4325, "[ INTG ] =", false}, {Key4214, "[ RND ] =", false},
        {Key433, "[ n! ] =", false},
    };
    printing();
    bPrgMode = true;
    PrgLst[1] = "36";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        prgLine = 1;
        tape.rows.clear();
        stack(2, 4);
        c.key();
        EXPECT_EQ(tape.rows.size(), 2u);
        // An ASSERT would leave the whole test at the first bad row. Skipping just this row avoids
        // indexing past the end and still checks the remaining keys.
        if (tape.rows.size() != 2u)
            continue;
        EXPECT_EQ(tape.rows[c.tapeFirst ? 0 : 1].keys, c.keys);
        EXPECT_NE(tape.rows[c.tapeFirst ? 1 : 0].keys, c.keys);
    }
}
