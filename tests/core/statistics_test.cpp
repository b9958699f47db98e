/*
 * Runs the statistics keys and compares the sums in R1 to R6, the stack, the tape and the LastFn
 * marker afterwards. The helpers key pairs in or write sums straight into StoReg; a test then
 * calls a handler through press or runs it as a step through runProgram. Two pieces of shared
 * state shape the results: bLift settles how far a result pushes the stack, and LastFn tells a key
 * what ran before it. Setup order therefore matters, since a key used to prepare a test also
 * leaves its lift state and marker for the next one.
 */
#include <array>
#include <string>
#include <vector>

#include "operations/statistics_keys.h"
#include "register_helpers.h"

using namespace Calculator;
using register_test::load;
using register_test::press;
using register_test::RegisterState;
using register_test::registerState;
using register_test::runProgram;
using register_test::typeNumber;

namespace {

using Sums = std::array<double, 6>;  // R1 to R6

// The order is n, Σx, Σx², Σy, Σy², Σxy, so the pairs (1, 2) and (2, 4) read as 2, 3, 5, 6, 20,
// 10.
Sums sums() { return {StoReg[1], StoReg[2], StoReg[3], StoReg[4], StoReg[5], StoReg[6]}; }

void setSums(const Sums& s)
{
    // The index is shifted by one because the sums begin at R1; R0 keeps its value.
    for (std::size_t j = 0; j < s.size(); ++j)
        StoReg[j + 1] = s[j];
}

// y ENTER x Σ+, as keyed.
void addPair(const char* x, const char* y)
{
    // y goes first so that ENTER copies it to Y and x then overwrites X. The other way round, x
    // and y would swap places in the sums.
    typeNumber(y);
    Key36();
    typeNumber(x);
    press(Key49);
}

using Stack = std::array<double, kStackSize>;

}  // namespace

class StatisticsTest : public CoreTest {};

// The pairs (1, 2) and (2, 4), keyed as 2 ENTER 1 Σ+ 4 ENTER 2 Σ+. Worked by hand: means
// 1.5 and 3, s √0.5 and √2, weighted mean Σxy / Σx = 10 / 3, and y = 2 x exactly (r² 1).
TEST_F(StatisticsTest, WorkedExample)
{
    addPair("1", "2");
    addPair("2", "4");
    EXPECT_EQ(sums(), (Sums{2, 3, 5, 6, 20, 10}));
    // Slot 0 is LastX, followed by X, Y, Z and T. Σ+ leaves the last x in LastX and the count in
    // X, both 2 here; the 2 in Z is the first pair's y, pushed up by the second ENTER.
    EXPECT_EQ(Stk, (Stack{2, 2, 4, 2, 0}));
    EXPECT_FALSE(bLift);
    EXPECT_EQ(LastFn, "49");
    // Loaded again for each case, so that a result left by one key cannot feed the next.
    const RegisterState summed = registerState();

    struct Case {
        KeyHandler handler;
        const char* given;  // keyed before the key; empty: none
        Stack stack;
        std::vector<TapeRow> tape;
        const char* title;  // left in errTitle
    };
    const Case cases[] = {
        {Key430, "", {2, 1.5, 3, 4, 2}, {{"[ Y-mean ] =", " 3.00"}, {"[ X-mean ] =", " 1.50"}}, ""},
        {Key4348,
         "",
         {2, 0.7071067811865476, 1.4142135623730951, 4, 2},
         {{"[ Y-std ] =", " 1.41"}, {"[ X-std ] =", " 0.71"}},
         "ERROR: 's' calculation"},
        {Key436, "", {2, 3.3333333333333335, 4, 2, 0}, {{"[ X,w ] =", " 3.33"}}, ""},
        {Key431,
         "6",
         {6, 3, 1, 4, 2},
         {{"", " 6.00"}, {"[ R² ] =", " 1.00"}, {"[ X-estimation ] =", " 3.00"}},
         "ERROR: 'X,r' calculation"},
        {Key432,
         "5",
         {5, 10, 1, 4, 2},
         {{"", " 5.00"}, {"[ R² ] =", " 1.00"}, {"[ Y-estimation ] =", " 10.00"}},
         "ERROR: 'Y,r' calculation"},
    };
    for (const Case& c : cases) {
        // The case is named after the last row it prints, so each case needs at least one tape
        // row.
        SCOPED_TRACE(c.tape.back().keys);
        load(summed);
        // Recreates the state straight after Σ+. With lift off, the first result or keyed number
        // overwrites the count in X: the means give X 1.5 and Y 3, and the old 4 and 2 follow in Z
        // and T.
        bLift = false;
        LastFn = "49";
        typeNumber(c.given);
        printing();
        // Emptied after the number is keyed but before the key is pressed; the unlabelled row for
        // the 6 or the 5 appears when the press closes the entry.
        tape.rows.clear();
        Global_Variables::errTitle.clear();

        press(c.handler, "43");

        EXPECT_EQ(Stk, c.stack);
        EXPECT_EQ(tape.rows, c.tape);
        EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
        // A title is no sign of failure: the deviation and estimation keys leave theirs set on
        // success too, so bError has to be read to tell the two apart.
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        EXPECT_EQ(sums(), (Sums{2, 3, 5, 6, 20, 10}));
        EXPECT_TRUE(bLift);
        EXPECT_EQ(LastFn, "");
        printing(false);
    }
}

// With stack lift on the two-result keys lift twice, x̄w once; RCL Σ then leaves the marker.
TEST_F(StatisticsTest, LiftsWithStackLiftOn)
{
    struct Case {
        KeyHandler handler;
        const char* prefix;
        Stack stack;
        bool liftAfter;
        const char* lastFn;
    };
    // The estimation key uses up its argument: 7 moves to LastX, 7 / 2 = 3.5 and r² take its
    // place, and 8 and 9 move up just one slot. The means keep LastX at 9 and push 7 and 8 to Z
    // and T.
    const Case cases[] = {
        {Key430, "43", {9, 1.5, 3, 7, 8}, true, ""},
        {Key4348, "43", {9, 0.7071067811865476, 1.4142135623730951, 7, 8}, true, ""},
        {Key436, "43", {9, 3.3333333333333335, 7, 8, 9}, true, ""},
        {Key431, "43", {7, 3.5, 1, 8, 9}, true, ""},
        {Key4549, "45", {9, 3, 6, 7, 8}, false, "49"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stack[1]);
        setSums({2, 3, 5, 6, 20, 10});
        stack(7, 8, 9, 10);
        LastX() = 9;
        bLift = true;
        press(c.handler, c.prefix);
        EXPECT_EQ(Stk, c.stack);
        EXPECT_EQ(bLift, c.liftAfter);
        EXPECT_EQ(LastFn, c.lastFn);
    }
}

// While LastFn is "49", Σ+ adds x but takes y as 0. Otherwise the 2 still standing in Y would be
// added again and Σy would be 4 instead of 2.
TEST_F(StatisticsTest, YIsNotCountedAgainAfterTheMarker)
{
    // 2 ENTER 1 Σ+ 2 Σ+: only number entry between the two.
    addPair("1", "2");
    typeNumber("2");
    press(Key49);
    EXPECT_EQ(sums(), (Sums{2, 3, 5, 2, 4, 2}));

    // Σ+ twice: the count in X is the next x.
    InitMemory();
    addPair("1", "2");
    press(Key49);
    EXPECT_EQ(sums(), (Sums{2, 2, 2, 2, 4, 2}));

    // RCL Σ leaves the marker as well.
    InitMemory();
    addPair("1", "2");
    press(Key4549, "45");
    typeNumber("5");
    press(Key49);
    // The x sums grow by 5 and 25 from 1 and 1, while the y sums stay as the first pair left them.
    EXPECT_EQ(sums(), (Sums{2, 6, 26, 2, 4, 2}));
}

// A number being keyed gets its own line first; the result line shows the new X.
TEST_F(StatisticsTest, SumKeysTapeLines)
{
    typeNumber("2");
    Key36();
    // Switched on after ENTER, so the 2 leaves no row on the expected tape.
    printing();
    typeNumber("1");
    press(Key49);
    typeNumber("5");
    press(Key4549, "45");
    press(Key4549, "45");
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 1.00"},
                                               {"[ ∑+ ]", " 1.00"},
                                               {"", " 5.00"},
                                               {"[ RCL ] [ ∑ ]", " 1.00"},
                                               {"[ RCL ] [ ∑ ]", " 1.00"}}));
    // The first RCL Σ lifted twice over the live 5; the second, with stack lift off, once.
    EXPECT_EQ(Stk, (Stack{1, 1, 2, 2, 5}));
}

// The g prefix replaces the marker, so a keyed Σ− always takes Y away; a program step
// straight after a Σ+ step does not.
TEST_F(StatisticsTest, RemovingAPairByKeyAndByStep)
{
    addPair("1", "2");
    typeNumber("3");
    press(Key49);
    typeNumber("3");
    printing();
    press(Key4349, "43");
    // The sums stood at 2, 4, 10, 2, 4, 2, the lone 3 having gone in without a y. Taking (3, 2)
    // away leaves Σy 0 and Σxy 2 - 6 = -4.
    EXPECT_EQ(sums(), (Sums{1, 1, 1, 0, 0, -4}));
    EXPECT_EQ(Stk, (Stack{3, 1, 2, 0, 0}));
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 3.00"}, {"[ ∑- ] =", " 1.00"}}));
    EXPECT_FALSE(bLift);
    EXPECT_EQ(LastFn, "");

    InitMemory();
    printing(false);
    runProgram({"2", "36", "1", "49", "3", "49", "3", "43|49"});
    // "43|49" is a single step, so LastFn still holds "49" when it runs and y counts as 0: the 3
    // and its square go, the y sums stay.
    EXPECT_EQ(sums(), (Sums{1, 1, 1, 2, 4, 2}));
}

TEST_F(StatisticsTest, RefusalsKeepTheSumsAndTheStack)
{
    struct Case {
        KeyHandler handler;
        Sums sums;
        const char* title;
        const char* detail;
    };
    const Sums zero{};
    // With n 0, Σx -1 and Σy -2 the product is (-1)•(-4) = 4, which passes, so the count is what
    // gets reported. Sums that start 2, 3, 4 give 2•4 - 3² = -1 for the deviation of x.
    const Case cases[] = {
        {Key430, zero, "ERROR: Mean calculation", "Division by 0. 'R₁' = 0.0"},
        // The detail of the last check that holds is reported.
        {Key431, zero, "ERROR: 'X,r' calculation", "[R₁•∑x^2-(∑x)^2]•[R₁•∑y^2-(∑y)^2] ≤ 0"},
        {Key431,
         {0, -1, -3, -2, -8, -5},
         "ERROR: 'X,r' calculation",
         "Insufficient number of data samples. 'R₁' = 0"},
        // The pairs (-1, 1), (0, 0), (1, 1): no linear relation.
        {Key432, {3, 0, 2, 2, 2, 0}, "ERROR: 'Y,r' calculation", "R₁•∑x•y - ∑x•∑y = 0"},
        {Key432, {2, 3, 5, 2, 2, 3}, "ERROR: 'Y,r' calculation", "[R₁•∑x^2-(∑x)^2]•[R₁•∑y^2-(∑y)^2] ≤ 0"},
        {Key4348, zero, "ERROR: 's' calculation", "Insufficient number of data samples. 'R₁' < 2"},
        {Key4348,
         {1, 1, 1, 2, 4, 2},
         "ERROR: 's' calculation",
         "Insufficient number of data samples. 'R₁' < 2"},
        {Key4348, {2, 3, 4, 0, 0, 0}, "ERROR: 's' calculation", "n•∑x^2 - (∑x)^2 < 0"},
        {Key4348, {2, 3, 5, 3, 4, 0}, "ERROR: 's' calculation", "n•∑y^2 - (∑y)^2 < 0"},
        {Key436, {2, 0, 5, 6, 20, 10}, "ERROR: 'X,w' calculation", "∑x in R₂ = 0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        InitMemory();
        setSums(c.sums);
        stack(1, 2, 3, 4);
        typeNumber("7");
        // Taken with the 7 already keyed, so a refused key has to leave that 7 in X. bEdit and
        // LastFn are compared separately because their outcome depends on the key.
        const RegisterState before = registerState();
        printing();
        tape.rows.clear();

        press(c.handler, "43");

        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        EXPECT_EQ(Global_Variables::errMsg, c.detail);
        EXPECT_EQ(registerState(), before);
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"", " 7.00"}}));
        // Only the weighted mean ends the entry on a refusal; the others leave it open.
        const bool closed = c.handler == Key436;
        EXPECT_EQ(bEdit, !closed);
        // Where the entry stays open, the prefix given to press stays in LastFn as well.
        EXPECT_EQ(LastFn, closed ? "" : "43");
        printing(false);
    }
}

// For x 1 and 1, 2•2 - 2² is exactly 0. The deviation key refuses negative values but lets 0
// through, whereas the estimation keys refuse a product of 0.
TEST_F(StatisticsTest, EqualXValuesGiveAZeroDeviation)
{
    addPair("1", "2");
    addPair("1", "4");
    press(Key4348, "43");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Y(), 1.4142135623730951);
}

// Removing a pair that was not added is accepted: (1, 1) less (2, 3) gives n 0, Σx 1 - 2, Σx² 1 -
// 4, Σy² 1 - 9 and Σxy 1 - 6.
TEST_F(StatisticsTest, SumsMayFallBelowZero)
{
    addPair("1", "1");
    typeNumber("3");
    Key36();
    typeNumber("2");
    press(Key4349, "43");
    EXPECT_EQ(sums(), (Sums{0, -1, -3, -2, -8, -5}));
}

TEST_F(StatisticsTest, ClearSumsByKeyAlwaysClears)
{
    for (int j = 0; j < kRegisterCount; ++j) {
        StoReg[static_cast<std::size_t>(j)] = j;
        Nj[static_cast<std::size_t>(j)] = 5;
    }
    stack(1.5, 2, 3, 4);
    LastX() = 8;
    UndoStack = {"DEL|+12"};
    printing();

    press(Key4232, "42");

    // The earlier record is dropped. A register record holds number, value and Nj; a stack record
    // holds slot and value, slot 1 being X. LastX has no record, as clearing leaves its 8 alone.
    EXPECT_EQ(UndoStack,
              (std::vector<std::string>{"REG|1|1|5", "REG|2|2|5", "REG|3|3|5", "REG|4|4|5", "REG|5|5|5",
                                        "REG|6|6|5", "STK|1|1.5", "STK|2|2", "STK|3|3", "STK|4|4"}));
    EXPECT_EQ(sums(), Sums{});
    EXPECT_EQ(StoReg[7], 7);
    EXPECT_EQ(Nj[6], 1);
    EXPECT_EQ(Nj[7], 5);
    EXPECT_EQ(Stk, (Stack{8, 0, 0, 0, 0}));
    EXPECT_TRUE(bUndo);
    EXPECT_EQ(LastFn, "42|32");
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Clear [ ∑ ]", " 0.00"}}));

    // A nonzero R1 makes a second clearing visible. It happens because the prefix replaces the
    // "42|32" marker left by the first press.
    StoReg[1] = 1;
    press(Key4232, "42");
    EXPECT_EQ(StoReg[1], 0);
    EXPECT_EQ(UndoStack.size(), 10u);
}

TEST_F(StatisticsTest, TwoClearSumsStepsInARowClearOnce)
{
    setSums({1, 2, 3, 4, 5, 6});
    // Storing with 44|1 replaces the marker, so the following 42|32 clears again and wipes the 9.
    // The last step comes directly after it and empties the undo list.
    runProgram({"42|32", "9", "44|1", "42|32", "42|32"});
    EXPECT_EQ(sums(), Sums{});
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(UndoStack.empty());

    // The second of two steps in a row only ends the entry and drops the undo records.
    runProgram({"42|32", "9", "44|1", "42|32"});
    EXPECT_EQ(UndoStack.size(), 10u);
    setSums({1, 2, 3, 4, 5, 6});
    stack(9);
    // Pressed without a prefix, so LastFn still holds "42|32" from the program and the key acts as
    // the second of two steps; setSums and stack leave the marker alone.
    press(Key4232);
    EXPECT_EQ(sums(), (Sums{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(X(), 9);
    EXPECT_TRUE(UndoStack.empty());
    EXPECT_FALSE(bUndo);
}

TEST_F(StatisticsTest, ProgramStepsGiveWhatTheKeysGive)
{
    struct Case {
        const char* given;
        const char* step;
        KeyHandler handler;
        const char* prefix;
    };
    const Case cases[] = {
        {"", "43|0", Key430, "43"},   {"", "43|48", Key4348, "43"}, {"", "43|6", Key436, "43"},
        {"6", "43|1", Key431, "43"},  {"5", "43|2", Key432, "43"},  {"", "45|49", Key4549, "45"},
        {"", "42|32", Key4232, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        InitMemory();
        addPair("1", "2");
        addPair("2", "4");
        typeNumber(c.given);
        press(c.handler, c.prefix);
        const RegisterState byKeys = registerState();

        InitMemory();
        // An empty number is not a program step, so the list is built without it.
        if (*c.given)
            runProgram({"2", "36", "1", "49", "4", "36", "2", "49", c.given, c.step});
        else
            runProgram({"2", "36", "1", "49", "4", "36", "2", "49", c.step});
        EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
        EXPECT_EQ(registerState(), byKeys);
    }
}
