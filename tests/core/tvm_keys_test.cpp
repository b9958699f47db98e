/*
 * Covers the keys that store, solve, recall and clear the five loan registers, together with their
 * tape rows and program steps. A register key has two behaviours: it stores X, or, when LastFn
 * holds "TVM", it solves for its register from the other four and puts the result in X. The tests
 * reach the second case by pressing keys in sequence or by setting LastFn directly. Since
 * registers() and stack() leave the marker as it is, a test can change the numbers between two
 * keys without changing which behaviour comes next.
 */
#include "tvm_helpers.h"

#include "engine/number_text.h"
#include "engine/step_table.h"
#include "financial/tvm_keys.h"

using namespace Calculator;
using Global_Variables::bError;

using TvmKeysTest = TvmTest;

TEST_F(TvmKeysTest, RegisterKeysStoreUntilOneFollowsATvmKey)
{
    printing();
    keyIn("10");
    Key11();
    // Keying a number between two register keys makes the second one store, although Key11 has
    // just run.
    keyIn("8");
    Key12();
    keyIn("1000");
    Key13();
    EXPECT_EQ(fin().N, 10);
    EXPECT_EQ(fin().xI, 8);
    EXPECT_EQ(fin().PV, 1000);
    EXPECT_EQ(X(), 1000);

    Key14();  // directly after PV: solves
    EXPECT_TRUE(shownAs(fin().PMT, -149.03));
    EXPECT_EQ(X(), fin().PMT);
    // The solved payment is pushed onto the stack, so the 1,000 stored before it moves to Y.
    EXPECT_EQ(Y(), 1000);
    EXPECT_EQ(LastFn, "TVM");

    Key15();  // and so does the next one
    EXPECT_NEAR(fin().FV, 0, 1e-9);
    EXPECT_EQ(X(), fin().FV);

    // An asterisk in the label marks a solved value; a stored one is printed without it.
    const std::vector<TapeRow> expected = {
        {"[ n ] =", " 10.00"},     {"[ i ] =", " 8.00"},   {"[ PV ] =", " 1,000.00"},
        {"[ PMT ]* =", "-149.03"}, {"[ FV ]* =", " 0.00"},
    };
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(TvmKeysTest, SecondPressOfTheSameKeySolves)
{
    registers(0, 0, 1000, -200, 0);
    stack(10);
    Key11();
    EXPECT_EQ(fin().N, 10);
    // Nothing was keyed since the first press, so N is solved as 1000 / 200 = 5 and replaces the
    // 10 just stored.
    Key11();
    EXPECT_EQ(fin().N, 5);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(Y(), 10);
}

TEST_F(TvmKeysTest, ModeAndConversionKeysMakeTheNextRegisterKeySolve)
{
    const struct {
        const char* name;
        KeyHandler key;
    } keys[] = {{"BEG", Key437}, {"END", Key438}, {"12x", Key4311}, {"12÷", Key4312}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        stack(1);
        k.key();
        // Set after the key because 12x and 12÷ write N and xI themselves. One period at 0 % makes
        // PV 100 in either payment mode, while a mere store would have put X there.
        registers(1, 0, 0, -100, 0);
        Key13();
        EXPECT_EQ(fin().PV, 100);
    }
}

TEST_F(TvmKeysTest, StoreAndRecallKeysLeaveNoMarker)
{
    registers(4, 0, 0, -100, 0);
    stack(250);
    Key4413();  // STO PV
    EXPECT_EQ(fin().PV, 250);
    // With no marker left by STO, this key stores the 250 from X instead of solving a payment.
    Key14();
    EXPECT_EQ(fin().PMT, 250);

    Key4511();  // RCL n
    // RCL n brought 4 into X, and PV receives that 4 for the same reason.
    Key13();
    EXPECT_EQ(fin().PV, 4);
}

TEST_F(TvmKeysTest, SolvedPeriodsCountAStartedPeriodAsWhole)
{
    // The count is rounded up once its fraction is large enough: 11.3 gives 12 and 4.01 gives 5,
    // but 4.004 stays 4. Up means towards the larger number, so -2.3 becomes -2. With bDecPer set,
    // 11.3 is kept.
    const struct {
        double pv, pmt;
        bool decPer;
        double n;
        const char* shown;
    } cases[] = {
        {113, -10, false, 12, " 12.00"}, {4004, -1000, false, 4, " 4.00"},
        {401, -100, false, 5, " 5.00"},  {359999, -1000, false, 360, " 360.00"},
        {-23, -10, false, -2, "-2.00"},  {113, -10, true, 11.3, " 11.30"},
    };
    printing();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Settings_Vars::bDecPer = c.decPer;
        tape.rows.clear();
        registers(0, 0, c.pv, c.pmt, 0);
        LastFn = "TVM";
        Key11();
        EXPECT_DOUBLE_EQ(fin().N, c.n);
        EXPECT_EQ(X(), fin().N);
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"[ n ]* =", c.shown}}));
    }
}

TEST_F(TvmKeysTest, SolvedResultLiftsOnlyWhenLiftIsEnabled)
{
    registers(10, 0, 0, -100, 0);
    stack(7, 8);
    LastFn = "TVM";
    Key13();
    EXPECT_EQ(X(), 1000);
    EXPECT_EQ(Y(), 7);

    stack(7, 8);
    // With lift off the result overwrites the 7 in X, so Y keeps its 8; with lift on, the 7 was
    // pushed to Y.
    bLift = false;  // as right after ENTER
    LastFn = "TVM";
    Key13();
    EXPECT_EQ(X(), 1000);
    EXPECT_EQ(Y(), 8);
}

TEST_F(TvmKeysTest, FailedSolveChangesNothingAndSolvesAgainNextPress)
{
    printing();
    registers(0, 5, 100, 0, 0);  // n = 0: no payment can be solved
    stack(1, 2, 3, 4);
    LastX() = 9;
    LastFn = "TVM";
    // A recognisable text, to show that a failed solve does not redraw the display line.
    dspLine = "shown";
    Key14();
    expectError("ERROR: 'PMT' calculation", "Can't calculate 'PMT' with 'N' = 0");
    EXPECT_EQ(Stk, (std::array<double, 5>{9, 1, 2, 3, 4}));
    EXPECT_EQ(fin().PMT, 0);
    // The marker survives the failure, so once N is corrected the next press solves again instead
    // of storing X. One period at 5 % on 100 then gives -105.
    EXPECT_EQ(LastFn, "TVM");
    EXPECT_EQ(dspLine, "shown");
    EXPECT_TRUE(tape.rows.empty());

    Global_Variables::bError = false;
    fin().N = 1;
    Key14();
    EXPECT_FALSE(bError);
    EXPECT_NEAR(fin().PMT, -105, 1e-9);
}

TEST_F(TvmKeysTest, FailedSolvesReportUnderTheirTitles)
{
    // Key11 reports under two titles, depending on the failure. The overflow rows use numbers no
    // double can hold: 100 % over 1e5 periods doubles the amount 100,000 times, and 1e308 + 1e308
    // is already too large.
    const struct {
        KeyHandler key;
        double n, i, pv, pmt, fv;
        const char* title;
        const char* detail;
    } cases[] = {
        {Key11, 0, 0, 100, 0, 0, "ERROR: 'N' calculation", "Can't calculate 'N' with 'i' = 0% & 'PMT' = 0.0"},
        {Key12, 0, 0, 100, -1, 0, "ERROR: 'I%YR' calculation", "Can't calculate. 'N' = 0"},
        {Key13, 10, -100, 0, -1, 0, "ERROR: 'PV' calculation", "Can't calculate 'PV' with 'i' ≤ -100%"},
        {Key14, 0.5, 5, 100, 0, 0, "ERROR: 'PMT' calculation",
         "Can't calculate 'PMT' with less than one whole period"},
        {Key15, 1e5, 100, 1, -2, 0, "ERROR: 'FV' calculation", "Result out of range"},
        {Key11, 3, 0, 1e308, -1e-10, 1e308, "ERROR: 'n' calculation", "Result out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        Global_Variables::bError = false;
        // Filled beforehand so that a solve which sets the flag without writing its own detail is
        // noticed.
        Global_Variables::errMsg = "an earlier report";
        registers(c.n, c.i, c.pv, c.pmt, c.fv);
        stack(42);
        LastFn = "TVM";
        c.key();
        expectError(c.title, c.detail);
        EXPECT_EQ(X(), 42);
    }
}

TEST_F(TvmKeysTest, TwelveTimesAndTwelveDivide)
{
    printing();
    stack(30, 5);
    LastX() = 9;
    // X is replaced in place: 30 × 12 goes to both X and N, with no lift and no change to LastX.
    // Key4312 does the same with a division and xI.
    Key4311();
    EXPECT_EQ(X(), 360);
    EXPECT_EQ(fin().N, 360);
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(LastX(), 9);

    keyIn("12");
    Key4312();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(fin().xI, 1);
    EXPECT_EQ(LastFn, "TVM");

    const std::vector<TapeRow> expected = {
        {"[12x] -> [ n ] =", " 360.00"}, {"", " 12.00"}, {"[12÷] -> [ i ] =", " 1.00"}};
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(TvmKeysTest, RecallWhileKeyingInPrintsTheEntryAndLifts)
{
    printing();
    fin().PV = 250;
    stack(0, 1);
    keyIn("7");
    Key4513();
    EXPECT_EQ(X(), 250);
    // The open entry counts as a finished number, so the recalled 250 pushes the 7 to Y rather
    // than replacing it.
    EXPECT_EQ(Y(), 7);
    EXPECT_FALSE(bEdit);
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 7.00"}, {"[ RCL ] [ PV ] =", " 250.00"}}));
}

TEST_F(TvmKeysTest, RecallOfYearlyFigures)
{
    printing();
    registers(360, 0.5, 0, 0, 0);
    // Recall works the other way round from 12x and 12÷: N is divided by 12 and the rate
    // multiplied, 360 to 30 and 0.5 to 6. Both registers keep their monthly figures.
    Key454311();
    EXPECT_EQ(X(), 30);
    Key454312();
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(Y(), 30);
    EXPECT_EQ(fin().N, 360);
    EXPECT_EQ(fin().xI, 0.5);
    EXPECT_EQ(tape.rows,
              (std::vector<TapeRow>{{"[ RCL ] [ 12x ] =", " 30.00"}, {"[ RCL ] [ 12÷ ] =", " 6.00"}}));
}

TEST_F(TvmKeysTest, StoreKeysWriteTheirRegisterOnly)
{
    printing();
    // Pointers to members let the loop below check all five registers by index; the order must
    // match the arguments of registers().
    double TvmBrain::*const regs[] = {&TvmBrain::N, &TvmBrain::xI, &TvmBrain::PV, &TvmBrain::PMT,
                                      &TvmBrain::FV};
    const struct {
        KeyHandler key;
        int reg;
        const char* label;
    } keys[] = {
        {Key4411, 0, "[ STO ] [ n ]"},   {Key4412, 1, "[ STO ] [ i ]"},  {Key4413, 2, "[ STO ] [ PV ]"},
        {Key4414, 3, "[ STO ] [ PMT ]"}, {Key4415, 4, "[ STO ] [ FV ]"},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.label);
        tape.rows.clear();
        registers(1, 2, 3, 4, 5);
        keyIn("9");
        k.key();
        // Register r was filled with r + 1, so a store into the wrong place shows up as a changed
        // neighbour.
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(fin().*regs[r], r == k.reg ? 9 : r + 1);
        EXPECT_EQ(X(), 9);
        EXPECT_EQ(LastFn, "");
        // Unlike a recall, a store prints no separate row for the keyed number; the 9 appears
        // beside the label.
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{k.label, " 9.00"}}));
    }
}

TEST_F(TvmKeysTest, TimingAndOddPeriodSwitches)
{
    printing();
    stack(1, 2, 3, 4);
    Key437();
    EXPECT_TRUE(fin().Begin);
    Key438();
    EXPECT_FALSE(fin().Begin);
    // This key is a toggle, while BEG and END each set a fixed state.
    Key4426();
    EXPECT_TRUE(fin().Odd);
    Key4426();
    EXPECT_FALSE(fin().Odd);
    EXPECT_EQ(Stk, (std::array<double, 5>{0, 1, 2, 3, 4}));
    const std::vector<TapeRow> expected = {
        {"[ BEG ] Mode", ""}, {"[ END ] Mode", ""}, {"[ STO ] [ EEX ]", ""}, {"[ STO ] [ EEX ]", ""}};
    EXPECT_EQ(tape.rows, expected);
}

TEST_F(TvmKeysTest, ClearFinZeroesTheRegistersAndLeavesUndoRecords)
{
    printing();
    registers(360, 0.5, 100000, -599.55, 0.25);
    fin().Begin = true;
    fin().Odd = true;
    // A leftover record from another action, which must be gone once the registers are cleared.
    UndoStack = {"STK|1|3"};
    keyIn("5");
    Key4234();
    EXPECT_EQ(fin().N + fin().xI + fin().PV + fin().PMT + fin().FV, 0);
    EXPECT_TRUE(fin().Begin);
    EXPECT_TRUE(fin().Odd);
    EXPECT_EQ(X(), 5);
    // Each record reads back to the value the register held.
    const std::pair<std::string, double> records[] = {
        {"FIN|N|", 360}, {"FIN|I|", 0.5}, {"FIN|PV|", 100000}, {"FIN|PMT|", -599.55}, {"FIN|FV|", 0.25}};
    // Stops the test here on a wrong count, because the loop below indexes five records.
    ASSERT_EQ(UndoStack.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& [prefix, value] = records[k];
        EXPECT_EQ(UndoStack[k].substr(0, prefix.size()), prefix);
        // Parsed back rather than compared as text, so the test fixes the value and not its
        // spelling.
        EXPECT_EQ(NumberText::parseNumber(UndoStack[k].substr(prefix.size())), value);
    }
    EXPECT_TRUE(bUndo);
    EXPECT_EQ(LastFn, "42|34");
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 5.00"}, {"Clear [ FIN ]", ""}}));
}

TEST_F(TvmKeysTest, ClearFinRightAfterItselfInAProgramClearsNothing)
{
    printing();
    const KeyHandler clearFin = findStepHandler(42, 34, kNoField);
    // An unknown step would yield a null handler, and calling it would crash the whole run.
    ASSERT_NE(clearFin, nullptr);
    clearFin();
    registers(1, 2, 3, 4, 5);  // as if written between, without touching the marker
    tape.rows.clear();
    // LastFn still holds "42|34" from the first call, so this one keeps the registers, drops the
    // undo records and prints its row all the same.
    clearFin();
    EXPECT_TRUE(UndoStack.empty());
    EXPECT_FALSE(bUndo);
    EXPECT_EQ(fin().FV, 5);
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Clear [ FIN ]", ""}}));
}

TEST_F(TvmKeysTest, ProgramStepsReachTheKeysAndSeeThePreviousMarker)
{
    // Steps 11 then 13 run back to back: the PV step solves.
    registers(0, 0, 0, -100, 0);
    stack(10);
    // This step stores 10 in N and leaves the marker, so the next one computes 10 × 100 = 1,000
    // for PV.
    findStepHandler(11, kNoField, kNoField)();
    findStepHandler(13, kNoField, kNoField)();
    EXPECT_EQ(fin().N, 10);
    EXPECT_EQ(fin().PV, 1000);

    // The handlers are compared as function pointers: a program step must resolve to the very
    // function the key calls. Steps of two fields pass kNoField as the third.
    const struct {
        int first, second, third;
        KeyHandler key;
    } steps[] = {
        {43, 7, kNoField, Key437},   {44, 26, kNoField, Key4426}, {45, 43, 11, Key454311},
        {45, 43, 12, Key454312},     {42, 11, kNoField, Key4211}, {42, 12, kNoField, Key4212},
        {45, 15, kNoField, Key4515}, {44, 11, kNoField, Key4411}, {43, 12, kNoField, Key4312},
    };
    for (const auto& s : steps)
        EXPECT_EQ(findStepHandler(s.first, s.second, s.third), s.key) << s.first << "|" << s.second;
}

TEST_F(TvmKeysTest, NothingIsPrintedWithTheTapeOff)
{
    registers(10, 5, 1000, -100, 0);
    const KeyHandler keys[] = {Key11,     Key12,     Key13,   Key14,   Key15,   Key437,  Key438,
                               Key4311,   Key4312,   Key4411, Key4412, Key4413, Key4414, Key4415,
                               Key4426,   Key4511,   Key4512, Key4513, Key4514, Key4515, Key4234,
                               Key454311, Key454312, Key4212, Key4211};
    for (KeyHandler key : keys) {
        // An open entry before each key covers the row for the keyed number as well as the key's
        // own rows. The registers change along the way, which does not matter here.
        keyIn("3");
        key();
    }
    EXPECT_TRUE(tape.rows.empty());
}
