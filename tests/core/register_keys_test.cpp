/*
 * Checks the handlers that store, recall and clear registers, both called directly and reached
 * through program steps. A direct test prepares the stack, registers and flags, passes prefix and
 * argument through press(), and compares what is left in the stack, registers, error report, undo
 * list or tape. All of that is shared global state, so tests that loop over cases reset it before
 * each one. The program tests put the same key codes into program memory and let runProgram() step
 * through them, so both routes have to agree. The last test calls no handler and only looks them
 * up in the step table.
 */
#include <string>
#include <vector>

#include "operations/register_arithmetic.h"
#include "operations/register_keys.h"
#include "register_helpers.h"

using namespace Calculator;
using register_test::press;
using register_test::runProgram;
using register_test::typeNumber;

class RegisterKeysTest : public CoreTest {
protected:
    // Every register holds its own index plus a half, so a wrong index shows.
    static void numberRegisters()
    {
        // Register 42 gets 42.5, for example. The halves are exact in binary, so the tests can
        // compare with EXPECT_EQ and expect undo texts such as "REG|42|42.5|43".
        for (int j = 0; j < kRegisterCount; ++j)
            StoReg[static_cast<std::size_t>(j)] = j + 0.5;
    }
};

TEST_F(RegisterKeysTest, StoreAndRecallReachTheirIndex)
{
    // The index is what the argument must resolve to. The point handlers add ten, so "3" reaches
    // register 13; an empty argument counts as 0, and "7.9" is cut to 7.
    struct Case {
        KeyHandler store;
        KeyHandler recall;
        bool dot;
        const char* argument;
        int index;
    };
    // clang-format off
    const Case cases[] = {
        {Key44, Key45, false, "5", 5},     {Key44, Key45, false, "10", 10},     {Key44, Key45, false, "99", 99},
        {Key44, Key45, false, "", 0},      {Key44, Key45, false, "7.9", 7},     {Key4448, Key4548, true, "3", 13},
        {Key4448, Key4548, true, "0", 10}, {Key4448, Key4548, true, "9", 19},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dot ? "STO . " : "STO ") + c.argument);
        // Without a fresh memory a 42 stored by an earlier case could hide a store that went to
        // the wrong register: index 10 occurs twice in the table.
        InitMemory();
        stack(42, 2, 3, 4);
        LastX() = 9;
        press(c.store, c.dot ? "44|48" : "44", c.argument);
        EXPECT_EQ(StoReg[static_cast<std::size_t>(c.index)], 42);
        // Stk[0] is LSTx and Stk[1] is X, so storing has moved nothing on the stack.
        EXPECT_EQ(Stk, (std::array<double, 5>{9, 42, 2, 3, 4}));

        // X no longer holds 42, so the 42 expected below can only have come from the register.
        stack(1, 2, 3, 4);
        bLift = false;  // as after ENTER: the recall replaces X
        press(c.recall, c.dot ? "45|48" : "45", c.argument);
        EXPECT_EQ(Stk, (std::array<double, 5>{9, 42, 2, 3, 4}));
        EXPECT_FALSE(Global_Variables::bError);
        EXPECT_TRUE(bLift);
        EXPECT_EQ(LastFn, "");
        EXPECT_EQ(parVal, "");
    }
}

// With lift on, the recalled value enters X, the old X, Y and Z move up one level and the old T is
// lost: 1 2 3 4 becomes 50 1 2 3. LSTx keeps its 9.
TEST_F(RegisterKeysTest, RecallLiftsOnlyWhenStackLiftIsOn)
{
    StoReg[5] = 50;
    stack(1, 2, 3, 4);
    LastX() = 9;
    press(Key45, "45", "5");
    EXPECT_EQ(Stk, (std::array<double, 5>{9, 50, 1, 2, 3}));

    StoReg[13] = 130;
    // The first recall leaves lift on, so this one pushes 50 up to Y instead of overwriting it.
    press(Key4548, "45|48", "3");
    EXPECT_EQ(Stk, (std::array<double, 5>{9, 130, 50, 1, 2}));
}

TEST_F(RegisterKeysTest, RefusedIndexesChangeNothing)
{
    // The detail names the index after the ten is added for the point handlers. The last field
    // tells whether the refusal closes the number entry that was open.
    struct Case {
        KeyHandler handler;
        const char* argument;
        const char* title;
        const char* detail;
        bool endsEntry;
    };
    // The point handlers judge the argument itself and not just the sum: "-5" gives 5, a register
    // that exists, and is still refused. "1e30" saturates at the largest 64-bit integer, and
    // adding ten must leave it there, not wrap to a negative index.
    const Case cases[] = {
        {Key44, "100", "ERROR: 'STO' operation", "Invalid register index 100", true},
        {Key44, "-1", "ERROR: 'STO' operation", "Invalid register index -1", true},
        {Key44, "1e30", "ERROR: 'STO' operation", "Invalid register index 9223372036854775807", true},
        {Key45, "100", "ERROR: 'RCL' operation", "Invalid register index 100", false},
        {Key45, "-7", "ERROR: 'RCL' operation", "Invalid register index -7", false},
        {Key4448, "12", "ERROR: 'STO.' operation", "Invalid register index 22", true},
        {Key4448, "-5", "ERROR: 'STO.' operation", "Invalid register index 5", true},
        {Key4448, "-20", "ERROR: 'STO.' operation", "Invalid register index -10", true},
        {Key4448, "1e30", "ERROR: 'STO.' operation", "Invalid register index 9223372036854775807", true},
        {Key4548, "10", "ERROR: 'RCL.' operation", "Invalid register index 20", true},
        {Key4548, "-1", "ERROR: 'RCL.' operation", "Invalid register index 9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.argument);
        InitMemory();
        Global_Variables::bError = false;
        numberRegisters();
        const auto registers = StoReg;
        stack(1, 2, 3, 4);
        // Opens an entry, so that the check on bEdit has something to observe. The stack is copied
        // only afterwards because the digit itself changes X.
        typeNumber("7");
        const auto stackBefore = Stk;
        printing();
        // Only rows written by the handler may remain for the comparison below.
        tape.rows.clear();

        press(c.handler, nullptr, c.argument);

        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        EXPECT_EQ(Global_Variables::errMsg, c.detail);
        EXPECT_EQ(StoReg, registers);
        EXPECT_EQ(Stk, stackBefore);
        // A refused RCL d leaves the entry open; the other three handlers close it even though
        // they refuse.
        EXPECT_EQ(bEdit, !c.endsEntry);
        // Only STO d leaves out the pending-entry line; a refusal writes no line of its own.
        const std::vector<TapeRow> pending = {{"", " 7.00"}};
        EXPECT_EQ(tape.rows, c.handler == Key44 ? std::vector<TapeRow>{} : pending);
        printing(false);
    }
}

TEST_F(RegisterKeysTest, TapeLines)
{
    printing();
    // STO replaces this 3 with 12, so the RCL line for register 5 shows whether the new value is
    // read.
    StoReg[5] = 3;
    StoReg[10] = 2.5;

    typeNumber("12");
    press(Key44, "44", "5");  // the STO line shows the stored value: no entry line
    EXPECT_EQ(StoReg[5], 12);
    typeNumber("7");
    EXPECT_EQ(Y(), 12);  // the entry after STO lifted the stack
    press(Key45, "45", "5");
    press(Key4448, "44|48", "3");
    press(Key4548, "45|48", "0");
    press(Key44, "44", "10");

    // One row per operation, plus one for the 7 that was still being entered when RCL came. The
    // point forms print the resolved index, 13 and 10. The STO right after a recall of register 5
    // prints no value, while the one that ends a keyed entry does.
    const std::vector<TapeRow> expected = {
        {"[ STO ] 5", " 12.00"}, {"", " 7.00"},           {"[ RCL ] 5 =", " 12.00"},
        {"[ STO ] 13", ""},      {"[ RCL ] 10", " 2.50"}, {"[ STO ] 10", " 2.50"},
    };
    EXPECT_EQ(tape.rows, expected);
    EXPECT_EQ(StoReg[13], 12);
    // 12 is keyed, 7 lifts it to Y, and the recalls of 12 and 2.5 lift twice more, which leaves
    // 2.5, 12, 7, 12 from X to T.
    EXPECT_EQ(Stk, (std::array<double, 5>{0, 2.5, 12, 7, 12}));
}

TEST_F(RegisterKeysTest, ClearRegisterClearsAfterItsUndoRecords)
{
    numberRegisters();
    for (int j = 0; j < kRegisterCount; ++j)
        Nj[static_cast<std::size_t>(j)] = j + 1;
    stack(1.25, 2, 3, 4);
    LastX() = -0.5;
    Fin->N = 360;
    Fin->xI = 0.5;
    Fin->PV = -1000;
    Fin->PMT = 8.25;
    Fin->FV = 1e20;
    Fin->Begin = true;
    Fin->Odd = true;
    Fin->Group = 3;
    PrgLst[1] = "44|5";
    // An older record that must be gone afterwards: the list has to start with register 0.
    UndoStack = {"STK|1|3"};
    Global_Variables::bError = true;
    printing();

    press(Key4235, "42");

    // 100 registers, 5 stack levels and 5 financial values make 110 records. They hold the values
    // from before the clearing, so they must be written first.
    EXPECT_EQ(UndoStack.size(), 110u);
    EXPECT_EQ(UndoStack[0], "REG|0|0.5|1");
    EXPECT_EQ(UndoStack[42], "REG|42|42.5|43");
    EXPECT_EQ(UndoStack[99], "REG|99|99.5|100");
    const std::vector<std::string> tail(UndoStack.begin() + 100, UndoStack.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"STK|0|-0.5", "STK|1|1.25", "STK|2|2", "STK|3|3", "STK|4|4",
                                              "FIN|N|360", "FIN|I|0.5", "FIN|PV|-1000", "FIN|PMT|8.25",
                                              "FIN|FV|1e+20"}));
    // The counts in Nj go back to 1, not to 0.
    for (int j = 0; j < kRegisterCount; ++j) {
        EXPECT_EQ(StoReg[static_cast<std::size_t>(j)], 0);
        EXPECT_EQ(Nj[static_cast<std::size_t>(j)], 1);
    }
    EXPECT_EQ(Stk, (std::array<double, 5>{}));
    EXPECT_EQ((std::array<double, 5>{Fin->N, Fin->xI, Fin->PV, Fin->PMT, Fin->FV}),
              (std::array<double, 5>{}));
    // Group returns to 1, but the Begin and Odd modes and the program survive.
    EXPECT_EQ(Fin->Group, 1);
    EXPECT_TRUE(Fin->Begin);
    EXPECT_TRUE(Fin->Odd);
    EXPECT_EQ(PrgLst[1], "44|5");
    EXPECT_FALSE(Global_Variables::bError);
    EXPECT_TRUE(bUndo);
    // The handler leaves its own code in LastFn, and its next call looks for that marker.
    EXPECT_EQ(LastFn, "42|35");
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Clear [ REG ]", " 0.00"}}));
}

TEST_F(RegisterKeysTest, ClearRegisterFindingItsOwnMarkerClearsNothing)
{
    press(Key4235, "42");
    StoReg[7] = 7;
    X() = 3;
    printing();

    press(Key4235);  // as the second of two steps in a row: the marker is still there
    EXPECT_EQ(StoReg[7], 7);
    EXPECT_EQ(X(), 3);
    // The repeated call clears no values but drops the 110 records of the first one, so that
    // clearing can no longer be undone.
    EXPECT_TRUE(UndoStack.empty());
    EXPECT_FALSE(bUndo);
    EXPECT_EQ(LastFn, "");
    EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{"Clear [ REG ]", " 3.00"}}));

    press(Key4235, "42");  // from the keyboard f replaces the marker: every press clears
    EXPECT_EQ(StoReg[7], 0);
    EXPECT_EQ(UndoStack.size(), 110u);
}

TEST_F(RegisterKeysTest, ProgramStepsActAsTheKeys)
{
    StoReg[9] = 90;
    StoReg[16] = 160;
    // The digits build 42, which goes to registers 5, 13 and 10. The recalls then bring in 90, 160
    // and 42, each lifting the stack, so the first 42 ends in T.
    runProgram({"4", "2", "44|5", "44|48|3", "44|10", "45|9", "45|48|6", "45|43|5"});
    EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
    EXPECT_EQ(StoReg[5], 42);
    EXPECT_EQ(StoReg[13], 42);
    EXPECT_EQ(StoReg[10], 42);
    // RCL g 5 recalls R5 like RCL 5.
    EXPECT_EQ(Stk, (std::array<double, 5>{0, 42, 160, 90, 42}));

    runProgram({"44|48|-5"});
    EXPECT_EQ(Global_Variables::errMsg, "Invalid register index 5");
}

TEST_F(RegisterKeysTest, TwoClearRegisterStepsInARowClearOnce)
{
    StoReg[3] = 3;
    // Keying 1 and storing it removes the marker, so the fourth step clears register 3. The fifth
    // finds the marker and empties the undo list.
    runProgram({"42|35", "1", "44|3", "42|35", "42|35"});
    EXPECT_EQ(StoReg[3], 0);
    EXPECT_TRUE(UndoStack.empty());

    // The 5 between the two clearing steps removes the marker, so the second one clears again and
    // leaves a full set of records.
    runProgram({"1", "44|3", "42|35", "5", "42|35"});
    EXPECT_EQ(StoReg[3], 0);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(UndoStack.size(), 110u);
}

TEST_F(RegisterKeysTest, StepRowsNameTheirHandlers)
{
    struct Case {
        int first, second, third;
        KeyHandler handler;  // null: the step names no operation
    };
    // The accepted range depends on the leading codes: 44 takes 10 as its second field but 45 does
    // not, and 45|43 stops at 9 while 44|48 accepts 57. 44|30 takes 9 but neither 10 nor 16.
    const Case cases[] = {
        {44, 0, kNoField, Key44},     {44, 10, kNoField, Key44},   {45, 9, kNoField, Key45},
        {45, 10, kNoField, nullptr},  {45, 43, 0, Key45},          {45, 43, 9, Key45},
        {45, 43, 10, nullptr},        {44, 48, 0, Key4448},        {44, 48, 57, Key4448},
        {45, 48, kAnyField, Key4548}, {42, 35, kNoField, Key4235}, {44, 30, 9, Key4430},
        {44, 30, 10, nullptr},        {44, 30, 16, nullptr},       {45, 40, 15, Key454015},
        {45, 21, 0, Key4521},         {44, 36, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "|" + std::to_string(c.second) + "|" +
                     std::to_string(c.third));
        EXPECT_EQ(findStepHandler(c.first, c.second, c.third), c.handler);
    }
}
