/*
 * Checks the register arithmetic of STO and RCL, where STO changes a register by X and RCL changes
 * X by a register. Tables pair a key handler with the register it works on; a test seeds the
 * memory, presses the handler and compares the complete RegisterState with the expected one, so a
 * write to a wrong place shows as well as a wrong result. Further tests cover refused operations,
 * the order of the operands, overflow, and the agreement between pressed keys and program steps.
 */
#include <cmath>
#include <string>
#include <vector>

#include "operations/register_arithmetic.h"
#include "register_helpers.h"

using namespace Calculator;
using register_test::liveEntry;
using register_test::press;
using register_test::RegisterState;
using register_test::registerState;
using register_test::runProgram;

namespace {

// The register a handler works on: storage register `reg`, or field `fin` of Fin
// (0 n, 1 i, 2 PV, 3 PMT, 4 FV).
struct Target {
    // Only one of the two numbers is in use; the other is -1. The financial field is tested first,
    // so reg is not read for n, i, PV, PMT or FV.
    int reg;
    int fin;
    // Returns a reference into the state it is given, so the same Target can place the seed value
    // and mark the expected change.
    double& in(RegisterState& m) const
    {
        return fin >= 0 ? m.financial[static_cast<std::size_t>(fin)]
                        : m.registers[static_cast<std::size_t>(reg)];
    }
};
constexpr Target R(int reg) { return {reg, -1}; }
constexpr Target kN{-1, 0};
constexpr Target kI{-1, 1};
constexpr Target kPV{-1, 2};
constexpr Target kPMT{-1, 3};
constexpr Target kFV{-1, 4};

// Put into errTitle before a successful key. Rows that expect it back show a handler that leaves
// the title alone; the others set their own title even though no error is raised.
constexpr const char* kUntouched = "earlier title";

struct Success {
    KeyHandler handler;
    const char* argument;
    Target target;
    double result;  // of the register for STO, of X for RCL
    const char* keys;
    const char* display;
    const char* title;  // left in errTitle after the success
};

// Fills the storage registers and the five financial ones with one value; the stack is not
// touched.
void setAllRegisters(double value)
{
    StoReg.fill(value);
    Fin->N = Fin->xI = Fin->PV = Fin->PMT = Fin->FV = value;
}

}  // namespace

class RegisterArithmeticTest : public CoreTest {
protected:
    // The target holds `reg` and every other register 100; X holds `x` and is being keyed
    // in; the decoder has left the prefix code in LastFn. Only the target (STO) or X (RCL)
    // may change.
    void expectSuccess(const Success& c, bool sto, double reg, double x)
    {
        // Adds the row's key text to a failure message, since the rows share the checks below.
        SCOPED_TRACE(c.keys);
        InitMemory();
        setAllRegisters(100);
        // The background value goes in first, then the state is read, changed at the target and
        // loaded back; in another order the target's value would be overwritten.
        RegisterState seed = registerState();
        c.target.in(seed) = reg;
        register_test::load(seed);
        // The stack levels and LastX get values that differ from one another, so a level that
        // moves by mistake can be seen.
        stack(x, 2, 3, 4);
        LastX() = 9;
        liveEntry(x);
        Global_Variables::errTitle = kUntouched;
        // Copied after the seeding and just before the key, then changed in a single place: the
        // target for STO, stack[1], which is X, for RCL. Whatever else differs afterwards is a
        // failure.
        RegisterState expected = registerState();
        (sto ? c.target.in(expected) : expected.stack[1]) = c.result;
        printing();
        tape.rows.clear();

        // The prefix names addition even for the other operations, and the expected results still
        // follow the handler in the row.
        press(c.handler, sto ? "44|40" : "45|40", c.argument);

        EXPECT_EQ(registerState(), expected);
        EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        // The key ends the number being typed and lets the next digit lift the stack, so a
        // following number does not run into the old one.
        EXPECT_FALSE(bEdit);
        EXPECT_TRUE(bLift);
        EXPECT_EQ(LastFn, "");
        // Comparing the full list also proves that one key writes one row.
        EXPECT_EQ(tape.rows, (std::vector<TapeRow>{{c.keys, c.display}}));
    }
};

// Register 12, X 4: the register becomes register op X.
TEST_F(RegisterArithmeticTest, StoCombinesTheRegisterWithX)
{
    const char* x = " 4.00";
    // The results are 12 / 4 = 3, 12 * 4 = 48, 12 ^ 4 = 20736, 12 - 4 = 8 and 12 + 4 = 16, with
    // the register as the left operand. The tape shows 4.00 throughout because STO leaves X as it
    // was. An empty argument addresses register 0, and the division row prints its register as 05.
    const Success cases[] = {
        {Key4410, "5", R(5), 3, "[ STO ][ ÷ ] 05", x, "ERROR: 'STO÷' operation"},
        {Key441011, "", kN, 3, "[ STO ][ ÷ ] [ n ]", x, "ERROR: 'STO÷n' operation"},
        {Key441012, "", kI, 3, "[ STO ][ ÷ ] [ i ]", x, "ERROR: 'STO÷i' operation"},
        {Key441013, "", kPV, 3, "[ STO ][ ÷ ] [ PV ]", x, "ERROR: 'STO÷PV' operation"},
        {Key441014, "", kPMT, 3, "[ STO ][ ÷ ] [ PMT ]", x, "ERROR: 'STO÷PMT' operation"},
        {Key441015, "", kFV, 3, "[ STO ][ ÷ ] [ FV ]", x, "ERROR: 'STO÷FV' operation"},
        {Key4420, "9", R(9), 48, "[ STO ][ x ] 9", x, "ERROR: 'STOx' operation"},
        {Key442011, "", kN, 48, "[ STO ][ x ] [ n ]", x, kUntouched},
        {Key442012, "", kI, 48, "[ STO ][ x ] [ i ]", x, kUntouched},
        {Key442013, "", kPV, 48, "[ STO ][ x ] [ PV ]", x, kUntouched},
        {Key442014, "", kPMT, 48, "[ STO ][ x ] [ PMT ]", x, kUntouched},
        {Key442015, "", kFV, 48, "[ STO ][ x ] [ FV ]", x, kUntouched},
        {Key4421, "2", R(2), 20736, "[ STO ][ ^ ] 2", x, "ERROR: 'STO^' operation"},
        {Key442111, "", kN, 20736, "[ STO ][ ^ ] [ n ]", x, "ERROR: 'STO^n' operation"},
        {Key442112, "", kI, 20736, "[ STO ][ ^ ] [ i ]", x, "ERROR: 'STO^i' operation"},
        {Key442113, "", kPV, 20736, "[ STO ][ ^ ] [ PV ]", x, "ERROR: 'STO^PV' operation"},
        {Key442114, "", kPMT, 20736, "[ STO ][ ^ ] [ PMT ]", x, "ERROR: 'STO^PMT' operation"},
        {Key442115, "", kFV, 20736, "[ STO ][ ^ ] [ FV ]", x, "ERROR: 'STO^FV' operation"},
        {Key4430, "7", R(7), 8, "[ STO ][ - ] 7", x, "ERROR: 'STO-' operation"},
        {Key443011, "", kN, 8, "[ STO ][ - ] [ n ]", x, kUntouched},
        {Key443012, "", kI, 8, "[ STO ][ - ] [ i ]", x, kUntouched},
        {Key443013, "", kPV, 8, "[ STO ][ - ] [ PV ]", x, kUntouched},
        {Key443014, "", kPMT, 8, "[ STO ][ - ] [ PMT ]", x, kUntouched},
        {Key443015, "", kFV, 8, "[ STO ][ - ] [ FV ]", x, kUntouched},
        {Key4440, "", R(0), 16, "[ STO ][ + ] 0", x, "ERROR: 'STO+' operation"},
        {Key444011, "", kN, 16, "[ STO ][ + ] [ n ]", x, kUntouched},
        {Key444012, "", kI, 16, "[ STO ][ + ] [ i ]", x, kUntouched},
        {Key444013, "", kPV, 16, "[ STO ][ + ] [ PV ]", x, kUntouched},
        {Key444014, "", kPMT, 16, "[ STO ][ + ] [ PMT ]", x, kUntouched},
        {Key444015, "", kFV, 16, "[ STO ][ + ] [ FV ]", x, kUntouched},
    };
    for (const Success& c : cases)
        expectSuccess(c, true, 12, 4);
}

// Register 4, X 12: X becomes X op register.
TEST_F(RegisterArithmeticTest, RclCombinesXWithTheRegister)
{
    const char* quotient = " 3.00";
    const char* product = " 48.00";
    const char* power = " 20,736.00";
    const char* difference = " 8.00";
    const char* sum = " 16.00";
    // The operands change sides: X is 12 and on the left, the register is 4. The tape shows the
    // new X, hence the equals sign after the keys and a different display text for each operation.
    const Success cases[] = {
        {Key4510, "3", R(3), 3, "[ RCL ][ ÷ ] 3 =", quotient, "ERROR: 'RCL÷' operation"},
        {Key451011, "", kN, 3, "[ RCL ][ ÷ ] [ n ] =", quotient, "ERROR: 'RCL÷n' operation"},
        {Key451012, "", kI, 3, "[ RCL ][ ÷ ] [ i ] =", quotient, "ERROR: 'RCL÷i' operation"},
        {Key451013, "", kPV, 3, "[ RCL ][ ÷ ] [ PV ] =", quotient, "ERROR: 'RCL÷PV' operation"},
        {Key451014, "", kPMT, 3, "[ RCL ][ ÷ ] [ PMT ] =", quotient, "ERROR: 'RCL÷PMT' operation"},
        {Key451015, "", kFV, 3, "[ RCL ][ ÷ ] [ FV ] =", quotient, "ERROR: 'RCL÷FV' operation"},
        {Key4520, "8", R(8), 48, "[ RCL ][ x ] 8 =", product, "ERROR: 'RCLx' operation"},
        {Key452011, "", kN, 48, "[ RCL ][ x ] [ n ] =", product, kUntouched},
        {Key452012, "", kI, 48, "[ RCL ][ x ] [ i ] =", product, kUntouched},
        {Key452013, "", kPV, 48, "[ RCL ][ x ] [ PV ] =", product, kUntouched},
        {Key452014, "", kPMT, 48, "[ RCL ][ x ] [ PMT ] =", product, kUntouched},
        {Key452015, "", kFV, 48, "[ RCL ][ x ] [ FV ] =", product, kUntouched},
        {Key4521, "2", R(2), 20736, "[ RCL ][ ^ ] 2 =", power, "ERROR: 'RCL^' operation"},
        {Key452111, "", kN, 20736, "[ RCL ][ ^ ] [ n ] =", power, "ERROR: 'RCL^n' operation"},
        {Key452112, "", kI, 20736, "[ RCL ][ ^ ] [ i ] =", power, "ERROR: 'RCL^i' operation"},
        {Key452113, "", kPV, 20736, "[ RCL ][ ^ ] [ PV ] =", power, "ERROR: 'RCL^PV' operation"},
        {Key452114, "", kPMT, 20736, "[ RCL ][ ^ ] [ PMT ] =", power, "ERROR: 'RCL^PMT' operation"},
        {Key452115, "", kFV, 20736, "[ RCL ][ ^ ] [ FV ] =", power, "ERROR: 'RCL^FV' operation"},
        {Key4530, "5", R(5), 8, "[ RCL ][ - ] 5 =", difference, "ERROR: 'RCL-' operation"},
        {Key453011, "", kN, 8, "[ RCL ][ - ] [ n ] =", difference, kUntouched},
        {Key453012, "", kI, 8, "[ RCL ][ - ] [ i ] =", difference, kUntouched},
        {Key453013, "", kPV, 8, "[ RCL ][ - ] [ PV ] =", difference, kUntouched},
        {Key453014, "", kPMT, 8, "[ RCL ][ - ] [ PMT ] =", difference, kUntouched},
        {Key453015, "", kFV, 8, "[ RCL ][ - ] [ FV ] =", difference, kUntouched},
        {Key4540, "", R(0), 16, "[ RCL ][ + ] 0 =", sum, "ERROR: 'RCL+' operation"},
        {Key454011, "", kN, 16, "[ RCL ][ + ] [ n ] =", sum, kUntouched},
        {Key454012, "", kI, 16, "[ RCL ][ + ] [ i ] =", sum, kUntouched},
        {Key454013, "", kPV, 16, "[ RCL ][ + ] [ PV ] =", sum, kUntouched},
        {Key454014, "", kPMT, 16, "[ RCL ][ + ] [ PMT ] =", sum, kUntouched},
        {Key454015, "", kFV, 16, "[ RCL ][ + ] [ FV ] =", sum, kUntouched},
    };
    for (const Success& c : cases)
        expectSuccess(c, false, 4, 12);
}

TEST_F(RegisterArithmeticTest, RefusalsLeaveEveryRegisterAndTheTapeAlone)
{
    // reg and x are the seed values of the target and of X; title and detail are the two parts of
    // the expected report.
    struct Refusal {
        KeyHandler handler;
        const char* argument;
        Target target;
        double reg;
        double x;
        const char* title;
        const char* detail;
    };
    // In a power the base is what the key changes: STO^ raises the register, so -8 in R2 with X
    // 0.5 is refused, and RCL^ raises X, so the same two values sit the other way round. Where the
    // argument is 10, 12 or negative, the target only says where the 5 is kept, since the argument
    // names no register; the success tables use 0 to 9.
    const Refusal cases[] = {
        {Key4410, "3", R(3), 5, 0, "ERROR: 'STO÷' operation", "'STO÷' with stack-X = 0.0"},
        {Key4410, "3", R(3), 5, -0.0, "ERROR: 'STO÷' operation", "'STO÷' with stack-X = 0.0"},
        // X is tested before the register number.
        {Key4410, "12", R(3), 5, 0, "ERROR: 'STO÷' operation", "'STO÷' with stack-X = 0.0"},
        {Key4410, "12", R(3), 5, 2, "ERROR: 'STO÷' operation", "Invalid register index 12"},
        {Key4420, "10", R(3), 5, 2, "ERROR: 'STOx' operation", "Invalid register index 10"},
        {Key4440, "-1", R(3), 5, 2, "ERROR: 'STO+' operation", "Invalid register index -1"},
        {Key441013, "", kPV, 5, 0, "ERROR: 'STO÷PV' operation", "Division by 0.0"},
        {Key4421, "2", R(2), -8, 0.5, "ERROR: 'STO^' operation",
         "Negative Number Raised to a Non-integer Exponent"},
        {Key442111, "", kN, 0, -1, "ERROR: 'STO^n' operation", "0.0 Raised to a Negative Exponent"},
        {Key442115, "", kFV, 0, 0, "ERROR: 'STO^FV' operation", "0.0 Raised to 0.0"},
        {Key4510, "3", R(3), 0, 10, "ERROR: 'RCL÷' operation", "Division by 0.0"},
        {Key451012, "", kI, 0, 10, "ERROR: 'RCL÷i' operation", "Division by 0.0"},
        {Key4521, "2", R(2), 0.5, -8, "ERROR: 'RCL^' operation",
         "Negative Number Raised to a Non-integer Exponent"},
        {Key452113, "", kPV, 0, 0, "ERROR: 'RCL^PV' operation", "0.0 Raised to 0.0"},
        {Key4530, "12", R(3), 5, 2, "ERROR: 'RCL-' operation", "Invalid register index 12"},
        {Key4540, "-3", R(3), 5, 2, "ERROR: 'RCL+' operation", "Invalid register index -3"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.detail);
        InitMemory();
        setAllRegisters(7);
        RegisterState seed = registerState();
        c.target.in(seed) = c.reg;
        register_test::load(seed);
        stack(c.x, 2, 3, 4);
        LastX() = 9;
        liveEntry(c.x);
        // Taken after the seeding and the entry, so it is the exact state that a refused key has
        // to leave behind.
        const RegisterState before = registerState();
        printing();
        tape.rows.clear();

        // One prefix serves the STO and the RCL rows alike, as the handler alone tells them apart
        // here.
        press(c.handler, "44|10", c.argument);

        EXPECT_TRUE(Global_Variables::bError);
        EXPECT_EQ(Global_Variables::errTitle, c.title);
        EXPECT_EQ(Global_Variables::errMsg, c.detail);
        EXPECT_EQ(registerState(), before);
        // 0.0 and -0.0 compare equal, so the state comparison cannot see a lost sign; the row with
        // X -0.0 needs this check.
        EXPECT_TRUE(std::signbit(X()) == std::signbit(c.x));
        // Although nothing is calculated, the key still ends the entry and clears the prefix, so
        // the next key starts afresh.
        EXPECT_FALSE(bEdit);
        EXPECT_EQ(LastFn, "");
        EXPECT_TRUE(tape.rows.empty());
    }
}

// Subtraction shows the order of the operands. STO takes X from the register, 10 - 3 = 7, and RCL
// takes the register from X, again 10 - 3 = 7; swapped operands would give -7. The other operand
// keeps its value.
TEST_F(RegisterArithmeticTest, RegisterMinusXAndXMinusRegister)
{
    StoReg[4] = 10;
    stack(3);
    press(Key4430, "44|30", "4");
    EXPECT_EQ(StoReg[4], 7);
    EXPECT_EQ(X(), 3);

    Fin->N = 3;
    stack(10);
    press(Key453011, "45|30");
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(Fin->N, 3);
}

TEST_F(RegisterArithmeticTest, OverflowIsKeptWithoutAReport)
{
    // Ten times 1e308 is beyond the largest double, about 1.8e308, so the register becomes
    // infinite. X is still 10 after STO, and multiplying it by the register makes X infinite too.
    StoReg[1] = 1e308;
    stack(10);
    press(Key4420, "44|20", "1");
    EXPECT_TRUE(std::isinf(StoReg[1]));
    press(Key4520, "45|20", "1");
    EXPECT_TRUE(std::isinf(X()));
    EXPECT_FALSE(Global_Variables::bError);
}

TEST_F(RegisterArithmeticTest, ProgramStepsGiveWhatTheKeysGive)
{
    // Starts from emptied memory, so both passes begin with the same values and nothing of the
    // first pass is left in the second.
    auto seed = [] {
        InitMemory();
        StoReg[7] = 12;
        StoReg[2] = 2;
        StoReg[0] = 5;
        Fin->PV = 12;
        Fin->FV = 1;
    };
    seed();
    // R7 becomes 12 - 3 = 9 and PV 12 / 3 = 4. X then becomes 3 ^ 2 = 9 through R2 and 9 + 1 = 10
    // through FV, and at last R0 becomes 5 + 10 = 15.
    register_test::typeNumber("3");
    press(Key4430, "44|30", "7");
    press(Key441013, "44|10");
    press(Key4521, "45|21", "2");
    press(Key454015, "45|40");
    press(Key4440, "44|40", "0");
    const RegisterState byKeys = registerState();
    // Pins one number down, because two passes that went wrong in the same way would still agree
    // with each other.
    EXPECT_EQ(byKeys.registers[0], 15);

    seed();
    // An empty third field addresses R0.
    runProgram({"3", "44|30|7", "44|10|13", "45|21|2", "45|40|15", "44|40|"});
    EXPECT_FALSE(Global_Variables::bError) << Global_Variables::errMsg;
    // The complete state is compared, so the program must leave the stack and the registers just
    // as the keys did.
    EXPECT_EQ(registerState(), byKeys);
}
