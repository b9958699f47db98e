/*
 * Does arithmetic between X and a register: the STO keys write the result to the register, the RCL
 * keys write it to X. Each handler only calls perform() with its own address; perform() finds the
 * row of that address in kKeys and takes the operator, register, error title and tape text from
 * it. registerArithmeticStepRows() builds the program steps from the same table, so keys and steps
 * agree. Failures travel through Global_Variables::bError and the error texts, not through return
 * values.
 */
#include "operations/register_arithmetic.h"

#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "engine/global_methods.h"
#include "engine/global_variables.h"
#include "engine/number_text.h"
#include "operations/guarded_math.h"
#include "operations/register_keys.h"

namespace Calculator {

namespace {

constexpr int kSto = 44;
constexpr int kDigitRegister = kNoField;  // target chosen by a digit, R0 to R9
constexpr int kLastDigitRegister = 9;

// Divide and Power can raise the error flag while calculating. Times, Minus and Plus refuse no
// operand.
enum class Op {
    Divide,          // through divideBy, which refuses a zero divisor
    DivideNonZeroX,  // plain division after a test of X itself
    Times,
    Power,  // through raiseTo
    Minus,
    Plus,
};

// What sets one handler apart from the other fifty-nine. The title, where there is one,
// is set before any check and stays after a success; "#" in the tape text stands for
// one digit of the register number.
struct RegisterArithmetic {
    // Identifies the row: perform() compares this address, so a handler belongs in one row only.
    KeyHandler handler;
    int family;     // 44 STO, 45 RCL
    int operation;  // key code of the operator
    int target;     // key code of n, i, PV, PMT or FV, or kDigitRegister
    Op op;
    // When empty, the title of the last report is left as it is.
    const char* title;
    const char* tape;
};

// Two families, five operators and six targets give sixty rows. Key4410 alone tests X itself and
// prints two digits, so register 5 appears as 05 there and as 5 in the other digit rows. The RCL
// texts end in "=", and the X printed beside them is the result; beside an STO text it is the
// operand.
constexpr RegisterArithmetic kKeys[] = {
    {Key4410, 44, 10, kDigitRegister, Op::DivideNonZeroX, "ERROR: 'STO÷' operation", "[ STO ][ ÷ ] ##"},
    {Key441011, 44, 10, 11, Op::Divide, "ERROR: 'STO÷n' operation", "[ STO ][ ÷ ] [ n ]"},
    {Key441012, 44, 10, 12, Op::Divide, "ERROR: 'STO÷i' operation", "[ STO ][ ÷ ] [ i ]"},
    {Key441013, 44, 10, 13, Op::Divide, "ERROR: 'STO÷PV' operation", "[ STO ][ ÷ ] [ PV ]"},
    {Key441014, 44, 10, 14, Op::Divide, "ERROR: 'STO÷PMT' operation", "[ STO ][ ÷ ] [ PMT ]"},
    {Key441015, 44, 10, 15, Op::Divide, "ERROR: 'STO÷FV' operation", "[ STO ][ ÷ ] [ FV ]"},
    {Key4420, 44, 20, kDigitRegister, Op::Times, "ERROR: 'STOx' operation", "[ STO ][ x ] #"},
    {Key442011, 44, 20, 11, Op::Times, "", "[ STO ][ x ] [ n ]"},
    {Key442012, 44, 20, 12, Op::Times, "", "[ STO ][ x ] [ i ]"},
    {Key442013, 44, 20, 13, Op::Times, "", "[ STO ][ x ] [ PV ]"},
    {Key442014, 44, 20, 14, Op::Times, "", "[ STO ][ x ] [ PMT ]"},
    {Key442015, 44, 20, 15, Op::Times, "", "[ STO ][ x ] [ FV ]"},
    {Key4421, 44, 21, kDigitRegister, Op::Power, "ERROR: 'STO^' operation", "[ STO ][ ^ ] #"},
    {Key442111, 44, 21, 11, Op::Power, "ERROR: 'STO^n' operation", "[ STO ][ ^ ] [ n ]"},
    {Key442112, 44, 21, 12, Op::Power, "ERROR: 'STO^i' operation", "[ STO ][ ^ ] [ i ]"},
    {Key442113, 44, 21, 13, Op::Power, "ERROR: 'STO^PV' operation", "[ STO ][ ^ ] [ PV ]"},
    {Key442114, 44, 21, 14, Op::Power, "ERROR: 'STO^PMT' operation", "[ STO ][ ^ ] [ PMT ]"},
    {Key442115, 44, 21, 15, Op::Power, "ERROR: 'STO^FV' operation", "[ STO ][ ^ ] [ FV ]"},
    {Key4430, 44, 30, kDigitRegister, Op::Minus, "ERROR: 'STO-' operation", "[ STO ][ - ] #"},
    {Key443011, 44, 30, 11, Op::Minus, "", "[ STO ][ - ] [ n ]"},
    {Key443012, 44, 30, 12, Op::Minus, "", "[ STO ][ - ] [ i ]"},
    {Key443013, 44, 30, 13, Op::Minus, "", "[ STO ][ - ] [ PV ]"},
    {Key443014, 44, 30, 14, Op::Minus, "", "[ STO ][ - ] [ PMT ]"},
    {Key443015, 44, 30, 15, Op::Minus, "", "[ STO ][ - ] [ FV ]"},
    {Key4440, 44, 40, kDigitRegister, Op::Plus, "ERROR: 'STO+' operation", "[ STO ][ + ] #"},
    {Key444011, 44, 40, 11, Op::Plus, "", "[ STO ][ + ] [ n ]"},
    {Key444012, 44, 40, 12, Op::Plus, "", "[ STO ][ + ] [ i ]"},
    {Key444013, 44, 40, 13, Op::Plus, "", "[ STO ][ + ] [ PV ]"},
    {Key444014, 44, 40, 14, Op::Plus, "", "[ STO ][ + ] [ PMT ]"},
    {Key444015, 44, 40, 15, Op::Plus, "", "[ STO ][ + ] [ FV ]"},
    {Key4510, 45, 10, kDigitRegister, Op::Divide, "ERROR: 'RCL÷' operation", "[ RCL ][ ÷ ] # ="},
    {Key451011, 45, 10, 11, Op::Divide, "ERROR: 'RCL÷n' operation", "[ RCL ][ ÷ ] [ n ] ="},
    {Key451012, 45, 10, 12, Op::Divide, "ERROR: 'RCL÷i' operation", "[ RCL ][ ÷ ] [ i ] ="},
    {Key451013, 45, 10, 13, Op::Divide, "ERROR: 'RCL÷PV' operation", "[ RCL ][ ÷ ] [ PV ] ="},
    {Key451014, 45, 10, 14, Op::Divide, "ERROR: 'RCL÷PMT' operation", "[ RCL ][ ÷ ] [ PMT ] ="},
    {Key451015, 45, 10, 15, Op::Divide, "ERROR: 'RCL÷FV' operation", "[ RCL ][ ÷ ] [ FV ] ="},
    {Key4520, 45, 20, kDigitRegister, Op::Times, "ERROR: 'RCLx' operation", "[ RCL ][ x ] # ="},
    {Key452011, 45, 20, 11, Op::Times, "", "[ RCL ][ x ] [ n ] ="},
    {Key452012, 45, 20, 12, Op::Times, "", "[ RCL ][ x ] [ i ] ="},
    {Key452013, 45, 20, 13, Op::Times, "", "[ RCL ][ x ] [ PV ] ="},
    {Key452014, 45, 20, 14, Op::Times, "", "[ RCL ][ x ] [ PMT ] ="},
    {Key452015, 45, 20, 15, Op::Times, "", "[ RCL ][ x ] [ FV ] ="},
    {Key4521, 45, 21, kDigitRegister, Op::Power, "ERROR: 'RCL^' operation", "[ RCL ][ ^ ] # ="},
    {Key452111, 45, 21, 11, Op::Power, "ERROR: 'RCL^n' operation", "[ RCL ][ ^ ] [ n ] ="},
    {Key452112, 45, 21, 12, Op::Power, "ERROR: 'RCL^i' operation", "[ RCL ][ ^ ] [ i ] ="},
    {Key452113, 45, 21, 13, Op::Power, "ERROR: 'RCL^PV' operation", "[ RCL ][ ^ ] [ PV ] ="},
    {Key452114, 45, 21, 14, Op::Power, "ERROR: 'RCL^PMT' operation", "[ RCL ][ ^ ] [ PMT ] ="},
    {Key452115, 45, 21, 15, Op::Power, "ERROR: 'RCL^FV' operation", "[ RCL ][ ^ ] [ FV ] ="},
    {Key4530, 45, 30, kDigitRegister, Op::Minus, "ERROR: 'RCL-' operation", "[ RCL ][ - ] # ="},
    {Key453011, 45, 30, 11, Op::Minus, "", "[ RCL ][ - ] [ n ] ="},
    {Key453012, 45, 30, 12, Op::Minus, "", "[ RCL ][ - ] [ i ] ="},
    {Key453013, 45, 30, 13, Op::Minus, "", "[ RCL ][ - ] [ PV ] ="},
    {Key453014, 45, 30, 14, Op::Minus, "", "[ RCL ][ - ] [ PMT ] ="},
    {Key453015, 45, 30, 15, Op::Minus, "", "[ RCL ][ - ] [ FV ] ="},
    {Key4540, 45, 40, kDigitRegister, Op::Plus, "ERROR: 'RCL+' operation", "[ RCL ][ + ] # ="},
    {Key454011, 45, 40, 11, Op::Plus, "", "[ RCL ][ + ] [ n ] ="},
    {Key454012, 45, 40, 12, Op::Plus, "", "[ RCL ][ + ] [ i ] ="},
    {Key454013, 45, 40, 13, Op::Plus, "", "[ RCL ][ + ] [ PV ] ="},
    {Key454014, 45, 40, 14, Op::Plus, "", "[ RCL ][ + ] [ PMT ] ="},
    {Key454015, 45, 40, 15, Op::Plus, "", "[ RCL ][ + ] [ FV ] ="},
};

// Returns a reference so that STO can write through it. The default case serves code 15, the only
// other one in kKeys.
double& financialRegister(int keyCode)
{
    switch (keyCode) {
    case 11: return Fin->N;
    case 12: return Fin->xI;
    case 13: return Fin->PV;
    case 14: return Fin->PMT;
    default: return Fin->FV;
    }
}

// The left operand is the one the result will replace. On a refusal divideBy() and raiseTo()
// return it unchanged, and perform() then stores nothing.
double combine(Op op, double left, double right)
{
    switch (op) {
    case Op::Divide: return Global_Methods::divideBy(left, right);
    case Op::DivideNonZeroX: return left / right;
    case Op::Times: return left * right;
    case Op::Power: return Global_Methods::raiseTo(left, right);
    case Op::Minus: return left - right;
    case Op::Plus: return left + right;
    }
    // The switch covers all of Op; this only gives the function a value after it.
    return left;
}

// For these the error flag must be read after combine(). DivideNonZeroX is not among them, because
// perform() has tested X before the division.
bool isGuarded(Op op) { return op == Op::Divide || op == Op::Power; }

// Replaces the first run of "#" with the register number, as wide as the run. A pattern without
// "#", as the financial rows have, comes back as it is.
std::string tapeText(const std::string& pattern, std::int64_t reg)
{
    const std::size_t first = pattern.find('#');
    if (first == std::string::npos)
        return pattern;
    // When the run ends the pattern, as in "[ STO ][ + ] #", nothing follows it and its width is
    // counted up to the end of the text.
    const std::size_t end = pattern.find_first_not_of('#', first);
    const std::size_t width = (end == std::string::npos ? pattern.size() : end) - first;
    return pattern.substr(0, first) + wholeNumberText(reg, static_cast<int>(width)) +
           pattern.substr(first + width);
}

// The whole course of one key: find the row, check X and the register number, calculate, store,
// print. Each check comes before the first store, so a refused key leaves both X and the register
// with their old values and prints no line.
void perform(KeyHandler self)
{
    // A handler that calls this must have its row in kKeys, as the pointer is used right after the
    // loop.
    const RegisterArithmetic* found = nullptr;
    for (const auto& key : kKeys)
        if (key.handler == self)
            found = &key;
    const RegisterArithmetic& key = *found;

    const bool sto = key.family == kSto;
    const bool byDigit = key.target == kDigitRegister;
    // The pressed digit arrives in parVal as text. A financial key has no number; its 0 is passed
    // to tapeText() but never printed.
    const std::int64_t reg = byDigit ? NumberText::parseInteger(parVal) : 0;
    // STO ends the entry before anything can fail; RCL ends it on every way out.
    if (sto)
        EndOfEditing();
    // Ends the entry for RCL alone, since STO has done so above and would otherwise do it twice.
    auto refuse = [sto] {
        if (!sto)
            EndOfEditing();
    };
    if (*key.title)
        Global_Variables::errTitle = key.title;
    // Comes before the register check, so with X at 0 and an invalid register the report is about
    // X.
    if (key.op == Op::DivideNonZeroX && Stk[1] == 0) {
        Global_Methods::setDetail("'STO÷' with stack-X = 0.0");
        return refuse();
    }
    // Has to stand before StoReg is indexed below.
    if (byDigit && (reg < 0 || reg > kLastDigitRegister)) {
        Global_Methods::setDetail(invalidRegisterDetail(reg));
        return refuse();
    }
    // A reference, not a copy: the assignment further down writes the real register.
    double& target = byDigit ? StoReg[static_cast<std::size_t>(reg)] : financialRegister(key.target);
    const double x = Stk[1];
    // The operands change sides with the family. With 10 in the register and 4 in X, STO -
    // computes 10 - 4 and stores 6 in the register, while RCL - computes 4 - 10 and puts -6 in X.
    const double result = sto ? combine(key.op, target, x) : combine(key.op, x, target);
    // The flag may also come from a report that was already pending, which stops a division or
    // power too. The other operators do not look at it.
    if (isGuarded(key.op) && Global_Variables::bError)
        return refuse();
    if (sto) {
        target = result;
    } else {
        // Y stays where it is, and the old X is not saved to Stk[0] here, unlike in the
        // two-operand and one-number keys.
        Stk[1] = result;
        EndOfEditing();
    }
    Global_Methods::printTape(tapeText(key.tape, reg), Global_Methods::displayOfX());
}

}  // namespace

// Each handler must pass its own name: with another's, it would silently do that key's work. The
// functions exist because a KeyHandler takes no arguments and so cannot be told which row it
// stands for.
void Key4410() { perform(Key4410); }
void Key441011() { perform(Key441011); }
void Key441012() { perform(Key441012); }
void Key441013() { perform(Key441013); }
void Key441014() { perform(Key441014); }
void Key441015() { perform(Key441015); }
void Key4420() { perform(Key4420); }
void Key442011() { perform(Key442011); }
void Key442012() { perform(Key442012); }
void Key442013() { perform(Key442013); }
void Key442014() { perform(Key442014); }
void Key442015() { perform(Key442015); }
// The register is the base and X the exponent: 2 in the register and 3 in X store 8.
void Key4421() { perform(Key4421); }
void Key442111() { perform(Key442111); }
void Key442112() { perform(Key442112); }
void Key442113() { perform(Key442113); }
void Key442114() { perform(Key442114); }
void Key442115() { perform(Key442115); }
void Key4430() { perform(Key4430); }
void Key443011() { perform(Key443011); }
void Key443012() { perform(Key443012); }
void Key443013() { perform(Key443013); }
void Key443014() { perform(Key443014); }
void Key443015() { perform(Key443015); }
void Key4440() { perform(Key4440); }
void Key444011() { perform(Key444011); }
void Key444012() { perform(Key444012); }
void Key444013() { perform(Key444013); }
void Key444014() { perform(Key444014); }
void Key444015() { perform(Key444015); }
// From here on X receives the result and the register is only read.
void Key4510() { perform(Key4510); }
void Key451011() { perform(Key451011); }
void Key451012() { perform(Key451012); }
void Key451013() { perform(Key451013); }
void Key451014() { perform(Key451014); }
void Key451015() { perform(Key451015); }
void Key4520() { perform(Key4520); }
void Key452011() { perform(Key452011); }
void Key452012() { perform(Key452012); }
void Key452013() { perform(Key452013); }
void Key452014() { perform(Key452014); }
void Key452015() { perform(Key452015); }
// Now X is the base: 2 in X and 3 in the register give 8 in X.
void Key4521() { perform(Key4521); }
void Key452111() { perform(Key452111); }
void Key452112() { perform(Key452112); }
void Key452113() { perform(Key452113); }
void Key452114() { perform(Key452114); }
void Key452115() { perform(Key452115); }
void Key4530() { perform(Key4530); }
void Key453011() { perform(Key453011); }
void Key453012() { perform(Key453012); }
void Key453013() { perform(Key453013); }
void Key453014() { perform(Key453014); }
void Key453015() { perform(Key453015); }
void Key4540() { perform(Key4540); }
void Key454011() { perform(Key454011); }
void Key454012() { perform(Key454012); }
void Key454013() { perform(Key454013); }
void Key454014() { perform(Key454014); }
void Key454015() { perform(Key454015); }
// A financial key gives one row and a digit key ten, so the sixty keys make 50 + 100 = 150 rows.
std::vector<StepRow> registerArithmeticStepRows()
{
    std::vector<StepRow> rows;
    for (const auto& key : kKeys) {
        if (key.target != kDigitRegister) {
            rows.push_back({key.family, key.operation, key.target, key.handler});
            continue;
        }
        // The ten rows share one handler, which is not told the digit of its row. It reads parVal,
        // so that must hold the step's register digit before the handler runs. Digits 0 to 9
        // cannot clash with the financial codes 11 to 15 in the same place.
        for (int digit = 0; digit <= kLastDigitRegister; ++digit)
            rows.push_back({key.family, key.operation, digit, key.handler});
    }
    return rows;
}

}  // namespace Calculator
